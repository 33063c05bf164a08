#include "platform/tick_schedule.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t kTick = TickSchedule::kFastestPeriodNs;  // 1/64 s

struct PeriodCase {
    int interval_ms;
    std::int64_t period_ns;
};

class PeriodFor : public testing::TestWithParam<PeriodCase> {};

TEST_P(PeriodFor, RoundsUpToWholeSixtyFourths) {
    EXPECT_EQ(TickSchedule::periodFor(GetParam().interval_ms), GetParam().period_ns);
}

INSTANTIATE_TEST_SUITE_P(Intervals, PeriodFor,
                         testing::Values(PeriodCase{3, kTick}, PeriodCase{1, kTick},
                                         PeriodCase{15, kTick}, PeriodCase{16, 2 * kTick},
                                         PeriodCase{50, 4 * kTick}));

TEST(TickSchedule, SixtyFourTicksInExactlyOneSecond) {
    TickSchedule s;
    s.start(0, kTick);
    std::int64_t ran = 0;
    for (std::int64_t now = 0; now <= TickSchedule::kNsPerSecond; now += kTick / 4) {
        while (s.takeDue(now)) ++ran;
    }
    EXPECT_EQ(ran, 64);
}

TEST(TickSchedule, NothingIsDueBeforeTheFirstPeriod) {
    TickSchedule s;
    s.start(1000, kTick);
    EXPECT_FALSE(s.takeDue(1000 + kTick - 1));
    EXPECT_EQ(s.untilNext(1000), kTick);
    EXPECT_TRUE(s.takeDue(1000 + kTick));
}

// A late timer runs the missed ticks and the next one stays where it was: no drift.
TEST(TickSchedule, ALateFireCatchesUpWithoutMovingTheNextTick) {
    TickSchedule s;
    s.start(0, kTick);
    std::int64_t late = 2 * kTick + kTick / 2;
    EXPECT_TRUE(s.takeDue(late));
    EXPECT_TRUE(s.takeDue(late));
    EXPECT_FALSE(s.takeDue(late));
    EXPECT_EQ(s.untilNext(late), kTick / 2);
}

// After a long stall the backlog is dropped instead of being run in one burst.
TEST(TickSchedule, ALongStallRunsOneTickNotABurst) {
    TickSchedule s;
    s.start(0, kTick);
    std::int64_t stalled = 100 * kTick + 10;
    EXPECT_TRUE(s.takeDue(stalled));
    EXPECT_FALSE(s.takeDue(stalled));
    EXPECT_EQ(s.untilNext(stalled), kTick - 10);
}

TEST(TickSchedule, StartingAgainCountsAfresh) {
    TickSchedule s;
    s.start(0, kTick);
    while (s.takeDue(10 * kTick)) {
    }
    s.start(10 * kTick + 5, kTick);
    EXPECT_EQ(s.lastDue(), 10 * kTick + 5);  // no tick counted since the new start
    EXPECT_FALSE(s.takeDue(11 * kTick));
    EXPECT_EQ(s.untilNext(11 * kTick), 5);
}

}  // namespace
