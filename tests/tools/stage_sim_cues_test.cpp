// What a scripted run tells its driver: the cues of each slot in the trace, in the order play
// gave them, and in the slot that gave them.
#include <gtest/gtest.h>

#include "tests/tools/sim_runner.h"
#include "tests/tools/trace_json.h"

namespace {

using Cells = std::map<std::pair<int, int>, int>;

struct CueCase {
    const char* name;
    Cells cells;
    std::string input;
    int ticks;
    std::vector<std::string> cues;  // "slot cue", every cue of the run
};

class StageSimCues : public ::testing::TestWithParam<CueCase> {};

TEST_P(StageSimCues, TraceListsEachSlotsCues) {
    const CueCase& c = GetParam();
    SimFixture sim;
    const auto map = sim.writeMap("stage.dat", c.cells);
    const auto input = sim.writeFile("input.txt", c.input);
    const SimRun run =
        sim.run({map, "--ticks", std::to_string(c.ticks), "--input", input, "--trace", "-"});
    ASSERT_EQ(run.exit_code, 0) << run.err;

    std::vector<std::string> cues;
    auto lines = run.outLines();
    lines.pop_back();  // the summary
    for (const auto& line : lines) {
        const QJsonObject slot = traceObject(line);
        ASSERT_TRUE(slot.value("cues").isArray()) << line;
        for (const auto& cue : slot.value("cues").toArray()) {
            cues.push_back(std::to_string(slot.value("tick").toInt()) + " " +
                           cue.toString().toStdString());
        }
    }
    EXPECT_EQ(cues, c.cues);
}

std::vector<std::string> launchThenThirtyMirrors() {
    std::vector<std::string> cues{"1 launch"};
    cues.insert(cues.end(), 30, "2 mirror");
    cues.push_back("2 time-over");
    return cues;
}

std::string thirtyMirrors() {
    std::string input = "1 down left\n";
    for (int i = 0; i < 30; ++i) input += "2 down right\n";
    return input;
}

// The ball rests at (200, 366): its probes meet [5][19] on the left and [6][19] on the right,
// above and below, every tick, and the bar's touch puts the combo back to 1 after them.
INSTANTIATE_TEST_SUITE_P(
    Runs, StageSimCues,
    ::testing::Values(
        CueCase{"PlainBreak", {{{6, 19}, 1}}, "", 2, {"1 combo:1", "1 block-break:1"}},
        // The right probe leaves a 1, which the probe above breaks in the same tick.
        CueCase{"TwoHitBlock",
                {{{6, 19}, 2}},
                "",
                1,
                {"1 combo:1", "1 block-hit:2", "1 combo:2", "1 block-break:1"}},
        // The cells a bomb clears go with it, and tell nothing of their own.
        CueCase{"Bomb",
                {{{6, 19}, 10}, {{6, 18}, 1}, {{7, 18}, 25}},
                "",
                1,
                {"1 combo:1", "1 area-clear:10"}},
        CueCase{"Item", {{{6, 19}, 17}}, "", 1, {"1 combo:1", "1 item:17"}},
        // Three probes meet the same grey block; each hit is heard.
        CueCase{"Indestructible",
                {{{6, 19}, 13}},
                "",
                1,
                {"1 combo:1", "1 indestructible:13", "1 combo:2", "1 indestructible:13",
                 "1 combo:3", "1 indestructible:13"}},
        // The fuse races right in one pass, then each cell burns out on a raised combo.
        CueCase{"Fuse",
                {{{6, 19}, 30}, {{7, 19}, 30}, {{8, 19}, 30}, {{1, 1}, 1}},
                "",
                10,
                {"1 combo:1", "1 fuse:30", "2 fuse:30", "2 fuse:30", "10 combo:2", "10 combo:3",
                 "10 combo:4"}},
        // Up and right to the right wall, the ceiling, the left wall on the way down, and past
        // the bar waiting at 200.
        CueCase{"WallsAndALostBall",
                {{{1, 1}, 1}},
                "1 down left\n",
                70,
                {"1 launch", "23 wall", "27 wall", "64 wall", "64 ball-lost"}},
        // The bar under the ball's fall sends it up again.
        CueCase{"Bar",
                {{{1, 1}, 1}},
                "1 down left\n2 move 40\n",
                64,
                {"1 launch", "23 wall", "27 wall", "61 bar", "64 wall"}},
        // The last block's break effect ends in tick 10; tick 11 finds the field empty.
        CueCase{"Clear",
                {{{6, 19}, 1}},
                "2 down left\n",
                15,
                {"1 combo:1", "1 block-break:1", "2 launch", "11 clear"}},
        // Poison takes Hp 3 to 1, then to 0 under the bar moved to 100: lost, and over.
        CueCase{"GameOver",
                {{{5, 19}, 20}, {{6, 19}, 20}, {{3, 19}, 20}},
                "2 move 100\n",
                3,
                {"1 combo:1", "1 item:20", "1 combo:2", "1 item:20", "2 combo:2", "2 item:20",
                 "2 ball-lost", "2 game-over"}},
        CueCase{
            "MirrorsUntilTimeOver", {{{1, 1}, 1}}, thirtyMirrors(), 3, launchThenThirtyMirrors()},
        CueCase{
            "Explode", {{{1, 1}, 1}}, "1 down left\n3 down left\n", 4, {"1 launch", "3 explode"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
