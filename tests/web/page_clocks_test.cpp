// The page's timers driven by the browser's frames, at the rates screens run at and with frames
// that come late: the game tick keeps 64 a second without drift, catches up a few missed ticks
// and drops the rest, and stands still while the play waits.
#include "web/page_clocks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace {

constexpr std::int64_t kMs = 1'000'000;
constexpr std::int64_t kSecond = 1000 * kMs;
constexpr std::int64_t kTick = kSecond / 64;

// The form's timers as the game sets them: a tick asked for every 3 ms (the finest the desktop
// gives is 1/64 s), 50 ms for the effects and 1 s for TIME. Every fire is noted with its time and
// followed by sync(), as the dispatcher's update does after a handler.
struct Clocks {
    Timer tick{.interval = 3};
    Timer effects{.interval = 50};
    Timer seconds{.interval = 1000};
    Timer fourth{.interval = 50};
    std::int64_t now = 0;
    std::vector<std::pair<GameTimer, std::int64_t>> fired;
    std::function<void(GameTimer)> handler = [](GameTimer) {};
    PageClocks clocks{{{{&tick, GameTimer::Timer1, true, true},
                        {&effects, GameTimer::Timer2, false, false},
                        {&seconds, GameTimer::Timer3, false, true},
                        {&fourth, GameTimer::Timer4, false, false}}},
                      [this](GameTimer t) {
                          fired.emplace_back(t, now);
                          handler(t);
                          clocks.sync(now);
                      }};

    void switchOn(Timer& t) {
        t.setEnabled(true);
        clocks.sync(now);
    }
    int frameAt(std::int64_t at) {
        now = at;
        return clocks.frame(at);
    }
    int count(GameTimer t) const {
        int n = 0;
        for (const auto& f : fired) n += f.first == t;
        return n;
    }
};

struct FrameRate {
    double hertz;
    int most_ticks_a_frame;
};

void PrintTo(const FrameRate& rate, std::ostream* out) {
    *out << rate.hertz << " Hz";
}

class FrameRates : public testing::TestWithParam<FrameRate> {};

// Ten seconds of frames, steady and then with jitter: 640 ticks either way, each frame running
// only the ticks its time covers.
TEST_P(FrameRates, TheTickRunsSixtyFourTimesASecondWithoutDrift) {
    for (const bool jitter : {false, true}) {
        Clocks c;
        c.switchOn(c.tick);
        std::mt19937 random(7);
        std::uniform_int_distribution<std::int64_t> late(0, 4 * kMs);
        const double frame_ns = 1e9 / GetParam().hertz;
        int most = 0;
        for (int i = 1; i * frame_ns <= 10 * kSecond; ++i) {
            std::int64_t at = std::llround(i * frame_ns);
            if (jitter) at = std::min(at + late(random), 10 * kSecond);
            most = std::max(most, c.frameAt(at));
        }
        c.frameAt(10 * kSecond);
        EXPECT_EQ(c.count(GameTimer::Timer1), 640) << GetParam().hertz << " Hz, jitter " << jitter;
        if (!jitter) {
            EXPECT_LE(most, GetParam().most_ticks_a_frame) << GetParam().hertz << " Hz";
        }
        // Every tick runs at or after its time, never before.
        for (std::size_t k = 0; k < c.fired.size(); ++k) {
            EXPECT_GE(c.fired[k].second, static_cast<std::int64_t>(k + 1) * kTick);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FrameRates,
                         testing::Values(FrameRate{144, 1}, FrameRate{60, 2}, FrameRate{30, 3},
                                         FrameRate{20, 4}),
                         [](const testing::TestParamInfo<FrameRate>& info) {
                             return std::to_string(static_cast<int>(info.param.hertz)) + "Hz";
                         });

TEST(PageClocks, AFewMissedTicksCatchUpAndALongGapDropsTheRest) {
    Clocks c;
    c.switchOn(c.tick);
    // Three periods late: all three run in that frame.
    EXPECT_EQ(c.frameAt(3 * kTick), 3);
    // A second with no frame (a busy page): one tick, not a burst of 64...
    EXPECT_EQ(c.frameAt(3 * kTick + kSecond), 1);
    // ...and the beat goes on from the schedule, not from the late frame.
    EXPECT_EQ(c.frameAt(3 * kTick + kSecond + kTick / 2), 0);
    EXPECT_EQ(c.frameAt(3 * kTick + 2 * kSecond), 1);
}

TEST(PageClocks, TheOtherTimersMissedFiringsComeAsOne) {
    Clocks c;
    c.switchOn(c.seconds);
    c.switchOn(c.effects);
    EXPECT_EQ(c.frameAt(3500 * kMs), 2);
    EXPECT_EQ(c.count(GameTimer::Timer3), 1);
    EXPECT_EQ(c.count(GameTimer::Timer2), 1);
    // Their beat is kept: the next second falls at 4 s.
    c.frameAt(3999 * kMs);
    EXPECT_EQ(c.count(GameTimer::Timer3), 1);
    c.frameAt(4000 * kMs);
    EXPECT_EQ(c.count(GameTimer::Timer3), 2);
}

// A pause: the tick and TIME stand still, the effects go on; on release the tick starts afresh
// and TIME goes on with the time it had left.
TEST(PageClocks, AHoldStopsTheTickAndTimeAndTheReleaseGoesOnFromThere) {
    Clocks c;
    c.switchOn(c.tick);
    c.switchOn(c.seconds);
    c.switchOn(c.effects);
    c.frameAt(600 * kMs);
    const int ticks = c.count(GameTimer::Timer1);
    const int effects = c.count(GameTimer::Timer2);
    c.clocks.hold(true, 600 * kMs);
    EXPECT_TRUE(c.clocks.running()) << "the effects still need frames";
    c.frameAt(5000 * kMs);
    EXPECT_EQ(c.count(GameTimer::Timer1), ticks);
    EXPECT_EQ(c.count(GameTimer::Timer3), 0);
    EXPECT_EQ(c.count(GameTimer::Timer2), effects + 1);

    c.clocks.hold(false, 5000 * kMs);
    EXPECT_EQ(c.frameAt(5000 * kMs + kTick - 1), 0) << "a fresh count: nothing due at once";
    c.frameAt(5000 * kMs + kTick);
    EXPECT_EQ(c.count(GameTimer::Timer1), ticks + 1);
    c.frameAt(5399 * kMs);
    EXPECT_EQ(c.count(GameTimer::Timer3), 0) << "400 ms of the second were left";
    c.frameAt(5400 * kMs);
    EXPECT_EQ(c.count(GameTimer::Timer3), 1);
}

TEST(PageClocks, HoldsNestAndATimerStartedWhileHeldWaitsForTheRelease) {
    Clocks c;
    c.clocks.hold(true, 0);
    c.clocks.hold(true, 0);  // a question asked over a pause
    c.switchOn(c.tick);
    EXPECT_FALSE(c.clocks.running());
    c.frameAt(kSecond);
    c.clocks.hold(false, kSecond);
    c.frameAt(2 * kSecond);
    EXPECT_EQ(c.count(GameTimer::Timer1), 0);
    c.clocks.hold(false, 2 * kSecond);
    EXPECT_TRUE(c.clocks.running());
    c.frameAt(3 * kSecond);
    EXPECT_EQ(c.count(GameTimer::Timer1), 1) << "counted from the release, one late frame";
    c.frameAt(3 * kSecond + 64 * kTick);
    EXPECT_EQ(c.count(GameTimer::Timer1), 2) << "after a long gap, one";
}

// A handler that stops the tick, or switches it off and on again, ends the frame's catch-up:
// no tick runs after the play that stopped it, and a restarted count begins at the frame.
TEST(PageClocks, AHandlerThatStopsOrRestartsTheTickEndsTheCatchUp) {
    for (const bool restart : {false, true}) {
        Clocks c;
        c.switchOn(c.tick);
        c.handler = [&](GameTimer t) {
            if (t != GameTimer::Timer1 || c.count(GameTimer::Timer1) != 2) return;
            c.tick.setEnabled(false);
            if (restart) c.tick.setEnabled(true);
        };
        EXPECT_EQ(c.frameAt(4 * kTick), 2) << "restart " << restart;
        EXPECT_EQ(c.frameAt(5 * kTick - 1), 0);
        EXPECT_EQ(c.frameAt(5 * kTick), restart ? 1 : 0);
        EXPECT_EQ(c.clocks.running(), restart);
    }
}

}  // namespace
