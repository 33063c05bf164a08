// stage-tool run as the built program: the checks, the conversions and the autopilot's proof.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/tools/sim_runner.h"

namespace {

namespace fs = std::filesystem;

const std::string kShippedMap = std::string(ZB_MAP_FOLDER) + "/map-12-4.dat";
const std::string kShippedSource = std::string(ZB_STAGE_SOURCES) + "/course-12.stages";

SimRun tool(const SimFixture& f, const std::vector<std::string>& args) {
    return f.runProgram(STAGE_TOOL_PATH, args);
}

TEST(StageToolTest, CheckReportsEachFindingWithFileStageAndCell) {
    SimFixture f;
    // A plain block sealed in by indestructible ones, and a code that is no block.
    std::map<std::pair<int, int>, int> cells;
    for (int c = 4; c <= 6; ++c) {
        for (int r = 9; r <= 11; ++r) cells[{c, r}] = 13;
    }
    cells[{5, 10}] = 1;
    cells[{1, 1}] = 1;
    cells[{2, 1}] = 40;
    const std::string bad = f.writeMap("map1-3.dat", cells);
    const std::string good = f.writeMap("map1-4.dat", {{{1, 1}, 1}});

    const SimRun clean = tool(f, {"check", good, kShippedSource});
    EXPECT_EQ(clean.exit_code, 0) << clean.out << clean.err;
    EXPECT_EQ(clean.out, "");

    const SimRun found = tool(f, {"check", good, bad});
    EXPECT_EQ(found.exit_code, 1);
    EXPECT_EQ(
        found.outLines(),
        (std::vector<std::string>{bad + ": stage 3, column 2, row 1: code 40 is not a block"}));
    cells.erase({2, 1});
    f.writeMap("map1-3.dat", cells);
    EXPECT_EQ(
        tool(f, {"check", bad}).outLines(),
        (std::vector<std::string>{bad + ": stage 3, column 5, row 10: can never be cleared"}));

    const std::string broken = f.writeFile("map1-5.dat", "1\r\n2\r\n");
    const SimRun unreadable = tool(f, {"check", broken});
    EXPECT_EQ(unreadable.exit_code, 1);
    EXPECT_NE(unreadable.out.find("map1-5.dat: 2 lines; a map file has 10002"), std::string::npos)
        << unreadable.out;
}

TEST(StageToolTest, ConvertingAShippedMapIntoItsSourceAndBackKeepsEveryByte) {
    SimFixture f;
    fs::copy_file(kShippedSource, f.path("course-12.stages"));
    const SimRun toSource = tool(f, {"convert", kShippedMap, f.path("course-12.stages")});
    ASSERT_EQ(toSource.exit_code, 0) << toSource.err;
    const SimRun toMap = tool(f, {"convert", f.path("course-12.stages"), f.path("map-12-4.dat")});
    ASSERT_EQ(toMap.exit_code, 0) << toMap.err;
    const SimRun same = f.runProgram("/usr/bin/cmp", {kShippedMap, f.path("map-12-4.dat")});
    EXPECT_EQ(same.exit_code, 0) << "the map changed on its way through the source";
    const SimRun sourceSame =
        f.runProgram("/usr/bin/cmp", {kShippedSource, f.path("course-12.stages")});
    EXPECT_EQ(sourceSame.exit_code, 0) << "the source changed when its own map came back";

    // A folder takes all ten maps; a map needs a name that says which stage.
    fs::create_directory(f.path("dat"));
    ASSERT_EQ(tool(f, {"convert", kShippedSource, f.path("dat")}).exit_code, 0);
    EXPECT_EQ(f.runProgram("/usr/bin/cmp", {kShippedMap, f.path("dat/map-12-4.dat")}).exit_code, 0);
    const SimRun unnamed = tool(f, {"convert", kShippedSource, f.path("stage.dat")});
    EXPECT_EQ(unnamed.exit_code, 1);
    EXPECT_NE(unnamed.err.find("map<course>-<stage>.dat"), std::string::npos) << unnamed.err;
}

TEST(StageToolTest, VerifyPlaysEachSeedAsStageSimDoes) {
    SimFixture f;
    const SimRun verify = tool(f, {"verify", kShippedMap, "--seeds", "2"});
    ASSERT_EQ(verify.exit_code, 0) << verify.err;
    const std::vector<std::string> lines = verify.outLines();
    ASSERT_EQ(lines.size(), 3u) << verify.out;
    for (int seed = 1; seed <= 2; ++seed) {
        // CONTOROLL's stages are proved by the autopilot that may explode the ball.
        const SimRun sim = f.run({kShippedMap, "--autopilot-explode", "--ticks", "9600",
                                  "--ticks-per-second", "64", "--seed", std::to_string(seed)});
        const std::string summary = sim.summary();
        const auto field = [&](const std::string& name) {
            const size_t at = summary.find(name + "=");
            return summary.substr(at, summary.find(' ', at) - at);
        };
        EXPECT_EQ(lines[seed - 1], "seed=" + std::to_string(seed) + " " + field("outcome") + " " +
                                       field("ticks") + " " + field("score"));
    }
    EXPECT_TRUE(lines[2].starts_with("median cleared=")) << lines[2];

    EXPECT_EQ(tool(f, {"verify", kShippedMap, "--seeds", "0"}).exit_code, 2);
    EXPECT_EQ(tool(f, {"verify", kShippedSource}).exit_code, 1);
}

TEST(StageToolTest, VerifyAsThePersonPlaysAsStageSimDoesAndCountsBallsLost) {
    SimFixture f;
    std::map<std::pair<int, int>, int> cells;
    for (int c = 1; c <= 10; ++c) cells[{c, 15}] = 1;
    const std::string map = f.writeMap("map1-0.dat", cells);
    const std::vector<std::string> person{"--player", "human", "--reaction-ticks", "20"};
    std::vector<std::string> args{"verify", map, "--seeds", "2"};
    args.insert(args.end(), person.begin(), person.end());
    const SimRun verify = tool(f, args);
    ASSERT_EQ(verify.exit_code, 0) << verify.err;
    const std::vector<std::string> lines = verify.outLines();
    ASSERT_EQ(lines.size(), 3u) << verify.out;
    for (int seed = 1; seed <= 2; ++seed) {
        std::vector<std::string> simArgs{map, "--ticks", "9600", "--seed", std::to_string(seed)};
        simArgs.insert(simArgs.end(), person.begin(), person.end());
        const std::string summary = f.run(simArgs).summary();
        const auto field = [&](const std::string& name) {
            const size_t at = summary.find(name + "=");
            return summary.substr(at, summary.find(' ', at) - at);
        };
        EXPECT_TRUE(lines[seed - 1].starts_with("seed=" + std::to_string(seed) + " " +
                                                field("outcome") + " " + field("ticks") + " " +
                                                field("score") + " balls_lost="))
            << lines[seed - 1] << " against " << summary;
    }
    EXPECT_TRUE(lines[2].find(" mean_balls_lost=") != std::string::npos) << lines[2];

    const SimRun unplayed = tool(f, {"verify", map, "--foresee", "3"});
    EXPECT_EQ(unplayed.exit_code, 2);
    EXPECT_NE(unplayed.err.find("go with --player human"), std::string::npos) << unplayed.err;
}

}  // namespace
