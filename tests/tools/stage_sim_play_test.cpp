// How runs end: the outcome on the summary line, and the autopilot that plays a stage through.
#include <gtest/gtest.h>

#include "tests/tools/sim_runner.h"
#include "tests/tools/trace_json.h"

namespace {

using Cells = std::map<std::pair<int, int>, int>;

struct EndingCase {
    const char* name;
    Cells cells;
    std::string input;
    std::string summary;
    int show_result_calls;
};

class StageSimEndings : public ::testing::TestWithParam<EndingCase> {};

TEST_P(StageSimEndings, SummaryNamesTheOutcome) {
    const EndingCase& c = GetParam();
    SimFixture sim;
    const auto map = sim.writeMap("stage.dat", c.cells);
    const auto input = sim.writeFile("input.txt", c.input);
    const SimRun run = sim.run({map, "--ticks", "15", "--input", input, "--trace", "-"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.summary(), c.summary);
    const auto lines = run.outLines();
    ASSERT_EQ(lines.size(), 16u) << "without the autopilot every slot runs";
    EXPECT_EQ(traceObject(lines[14]).value("show_result_calls").toInt(), c.show_result_calls);
}

std::string thirtyMirrors() {
    std::string input = "1 down left\n";
    for (int i = 0; i < 30; ++i) input += "2 down right\n";
    return input;
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, StageSimEndings,
    ::testing::Values(
        // The resting ball breaks the only block in tick 1 (1 point x combo 1). After the launch
        // its break effect runs to tick 10; tick 11 finds the field empty: clear, 150 seconds of
        // bonus. NEXT stays enabled to the end.
        EndingCase{"Clear",
                   {{{6, 19}, 1}},
                   "2 down left\n",
                   "ticks=15 score=151 hp=3 time_left=150 outcome=clear",
                   0},
        // Two poison blocks under the resting ball take Hp 3 -> 1 in tick 1, a third under x 100
        // takes it to 0 in tick 2: the ball is lost, Hp -1, the game is over.
        EndingCase{"GameOver",
                   {{{5, 19}, 20}, {{6, 19}, 20}, {{3, 19}, 20}},
                   "2 move 100\n",
                   "ticks=15 score=0 hp=-1 time_left=150 outcome=gameover",
                   1},
        // Thirty mirrors cost 150 seconds: the next tick ends the course by time over.
        EndingCase{"TimeOver",
                   {{{1, 20}, 1}},
                   thirtyMirrors(),
                   "ticks=15 score=0 hp=0 time_left=0 outcome=timeover",
                   1},
        EndingCase{"StillRunning",
                   {{{1, 20}, 1}},
                   "",
                   "ticks=15 score=0 hp=3 time_left=150 outcome=running",
                   0}),
    [](const auto& info) { return info.param.name; });

// Four rows of plain blocks across the field.
Cells wallOfBlocks() {
    Cells cells;
    for (int c = 1; c <= 10; ++c) {
        for (int r = 2; r <= 5; ++r) cells[{c, r}] = 1;
    }
    return cells;
}

// Blocks above a ceiling that never breaks, wall to wall: only an explosion opens it.
Cells sealedAttic() {
    Cells cells;
    for (int c = 1; c <= 10; ++c) cells[{c, 5}] = 13;
    for (int c = 3; c <= 8; ++c) cells[{c, 3}] = 25;
    for (int c = 2; c <= 9; ++c) cells[{c, 8}] = 1;
    return cells;
}

TEST(StageSimAutopilot, ClearsAStageAndStopsThere) {
    SimFixture sim;
    const auto map = sim.writeMap("stage.dat", wallOfBlocks());
    const SimRun run = sim.run({map, "--autopilot", "--ticks", "9700", "--trace", "-"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    auto lines = run.outLines();
    const std::string summary = lines.back();
    lines.pop_back();
    ASSERT_FALSE(lines.empty());
    const QJsonObject last = traceObject(lines.back());

    EXPECT_NE(summary.find("outcome=clear"), std::string::npos) << summary;
    EXPECT_EQ(summary.find("ticks=" + std::to_string(lines.size()) + " "), 0u) << summary;
    EXPECT_LT(lines.size(), 9700u);
    EXPECT_TRUE(last.value("next_enabled").toBool());
    EXPECT_EQ(last.value("hp").toInt(), 3) << "the autopilot returned every ball";
    EXPECT_EQ(last.value("died").toInt(), 0);
}

TEST(StageSimAutopilot, SameGameSameMoves) {
    SimFixture sim;
    const auto map = sim.writeMap("stage.dat", wallOfBlocks());
    const std::vector<std::string> args = {map, "--autopilot", "--seed", "7", "--trace", "-"};
    const SimRun first = sim.run(args);
    const SimRun second = sim.run(args);
    ASSERT_EQ(first.exit_code, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
}

TEST(StageSimAutopilot, ExplodesOnlyWhenAllowed) {
    SimFixture sim;
    const auto map = sim.writeMap("stage.dat", sealedAttic());

    // Without explosions the ball never gets above the ceiling: 150 seconds of 64 slots, and
    // the tick after the last one ends the stage by time over, every ball still in hand.
    const SimRun plain = sim.run({map, "--autopilot", "--ticks", "9700", "--trace", "-"});
    ASSERT_EQ(plain.exit_code, 0) << plain.err;
    const auto lines = plain.outLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(plain.summary().rfind("ticks=9601 ", 0), 0u) << plain.summary();
    EXPECT_NE(plain.summary().find("outcome=timeover"), std::string::npos) << plain.summary();
    EXPECT_EQ(traceObject(lines[lines.size() - 3]).value("hp").toInt(), 3);

    const SimRun exploding = sim.run({map, "--autopilot-explode", "--ticks", "9700"});
    ASSERT_EQ(exploding.exit_code, 0) << exploding.err;
    EXPECT_NE(exploding.summary().find("hp=2 "), std::string::npos) << "one explosion";
    EXPECT_NE(exploding.summary().find("outcome=clear"), std::string::npos) << exploding.summary();
}

}  // namespace
