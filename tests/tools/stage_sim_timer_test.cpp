// The one-second timer under --ticks-per-second: after every K-th slot that ends with it running,
// counted from its last start, besides the "second" events of the input.
#include <gtest/gtest.h>

#include "tests/tools/sim_runner.h"
#include "tests/tools/trace_json.h"

namespace {

struct ClockCase {
    const char* name;
    const char* rate;
    std::string input;
    std::vector<int> time_left;  // after slots 1..7
};

class StageSimClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(StageSimClock, CountsTimeBySlots) {
    const ClockCase& c = GetParam();
    SimFixture sim;
    // One block far down the left side, out of the ball's way for these few ticks.
    const auto map = sim.writeMap("stage.dat", {{{1, 20}, 1}});
    const auto input = sim.writeFile("input.txt", c.input);
    const SimRun run = sim.run(
        {map, "--ticks", "7", "--ticks-per-second", c.rate, "--input", input, "--trace", "-"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    auto lines = run.outLines();
    ASSERT_EQ(lines.size(), 8u);
    lines.pop_back();  // the summary
    EXPECT_EQ(fieldOfEach(lines, "time_left"), c.time_left);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, StageSimClock,
    ::testing::Values(
        ClockCase{"EveryThirdSlot", "3", "1 down left\n", {150, 150, 149, 149, 149, 148, 148}},
        ClockCase{"EverySlot", "1", "1 down left\n", {149, 148, 147, 146, 145, 144, 143}},
        // A second of the input comes on top and leaves the count alone.
        ClockCase{
            "SecondEventsAdd", "3", "1 down left\n2 second\n", {150, 149, 148, 148, 148, 147, 147}},
        // Rate 0: only the input's seconds count, and only while the timer runs.
        ClockCase{"OnlyEvents",
                  "0",
                  "1 second\n1 down left\n4 second\n",
                  {150, 150, 150, 149, 149, 149, 149}},
        // The explosion stops the timer, the new launch starts its count afresh.
        ClockCase{"RestartCountsAfresh",
                  "3",
                  "1 down left\n2 down left\n3 down left\n",
                  {150, 150, 150, 150, 149, 149, 149}},
        // Resting: nothing runs the clock.
        ClockCase{"StoppedWhileResting", "1", "3 second\n", {150, 150, 150, 150, 150, 150, 150}}),
    [](const auto& info) { return info.param.name; });

TEST(StageSimClockDefault, SixtyFourSlotsMakeASecond) {
    SimFixture sim;
    // A block shut in by blocks that never break: the autopilot keeps the ball in play and
    // the stage never ends.
    std::map<std::pair<int, int>, int> cells = {{{5, 3}, 1}};
    for (int c = 4; c <= 6; ++c) {
        for (int r = 2; r <= 4; ++r) {
            if (c != 5 || r != 3) cells[{c, r}] = 13;
        }
    }
    const auto map = sim.writeMap("stage.dat", cells);
    const SimRun run = sim.run({map, "--ticks", "129", "--autopilot", "--trace", "-"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const auto times = fieldOfEach(run.outLines(), "time_left");
    ASSERT_EQ(times.size(), 130u);
    EXPECT_EQ(times[62], 150);  // slot 63
    EXPECT_EQ(times[63], 149);  // slot 64
    EXPECT_EQ(times[126], 149);
    EXPECT_EQ(times[127], 148);  // slot 128
    EXPECT_EQ(run.summary(), "ticks=129 score=0 hp=3 time_left=148 outcome=running");
}

}  // namespace
