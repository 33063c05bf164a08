// stage-tool run as the built program: the checks, the conversions and the autopilot's proof.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/tools/sim_runner.h"

namespace {

namespace fs = std::filesystem;

// Both paths are built from folder names the build defines. The map's file name places it at stage
// 4 of course 12, and the source holds that same course, so the conversion test can compare the
// two byte for byte only while they agree.
const std::string kShippedMap = std::string(ZB_MAP_FOLDER) + "/map-12-4.dat";
const std::string kShippedSource = std::string(ZB_STAGE_SOURCES) + "/course-12.stages";

// The fixture's run() starts the simulator. This goes through runProgram() instead, so one fixture
// can hand the same files to both programs.
SimRun tool(const SimFixture& f, const std::vector<std::string>& args) {
    return f.runProgram(STAGE_TOOL_PATH, args);
}

// A plain block at (5, 10) sealed in by indestructible ones: nothing can reach it.
std::map<std::pair<int, int>, int> sealedPlainBlock() {
    std::map<std::pair<int, int>, int> cells;
    for (int c = 4; c <= 6; ++c) {
        for (int r = 9; r <= 11; ++r) cells[{c, r}] = 13;
    }
    // This has to follow the loop, which fills all nine cells of columns 4 to 6 and rows 9 to 11
    // with code 13, the centre included.
    cells[{5, 10}] = 1;
    return cells;
}

TEST(StageToolTest, CheckReportsEachFindingWithFileStageAndCell) {
    SimFixture f;
    // A plain block sealed in by indestructible ones, and a code that is no block.
    std::map<std::pair<int, int>, int> cells = sealedPlainBlock();
    cells[{1, 1}] = 1;
    cells[{2, 1}] = 40;
    const std::string bad = f.writeMap("map1-3.dat", cells);
    const std::string good = f.writeMap("map1-4.dat", {{{1, 1}, 1}});

    // A map and a course source go through one call. No findings means exit code 0 and no output
    // at all, not even a line per file.
    const SimRun clean = tool(f, {"check", good, kShippedSource});
    EXPECT_EQ(clean.exit_code, 0) << clean.out << clean.err;
    EXPECT_EQ(clean.out, "");

    const SimRun found = tool(f, {"check", good, bad});
    EXPECT_EQ(found.exit_code, 1);
    // The whole output is compared, so this also pins what is left out: nothing for the good map
    // named first, and nothing yet about the sealed block at (5, 10) while the unknown code is in
    // the map.
    EXPECT_EQ(
        found.outLines(),
        (std::vector<std::string>{bad + ": stage 3, column 2, row 1: code 40 is not a block"}));
    // With code 40 gone the map is written again under the same name, so the path in bad still
    // holds. Now the sealed block is the finding that is reported.
    cells.erase({2, 1});
    f.writeMap("map1-3.dat", cells);
    EXPECT_EQ(
        tool(f, {"check", bad}).outLines(),
        (std::vector<std::string>{bad + ": stage 3, column 5, row 10: can never be cleared"}));

    const std::string broken = f.writeFile("map1-5.dat", "1\r\n2\r\n");
    // A file that cannot be read gives exit code 1, as findings do. Exit code 2 is kept for a
    // command line that is refused.
    const SimRun unreadable = tool(f, {"check", broken});
    EXPECT_EQ(unreadable.exit_code, 1);
    EXPECT_EQ(unreadable.outLines(),
              (std::vector<std::string>{broken + ": 2 lines; a map file has 10002"}));
}

// The findings in the player's language: a whole sentence a finding, the file, stage and cell in
// their places.
TEST(StageToolTest, CheckSpeaksJapaneseWhenAsked) {
    SimFixture f;
    const std::string sealed = f.writeMap("map1-3.dat", sealedPlainBlock(), "T", "");
    // Title and author are left to the fixture's defaults here, so this map has just the one
    // finding. The map above passes its author explicitly to get the finding about it.
    const std::string unknown = f.writeMap("map1-4.dat", {{{1, 1}, 1}, {{2, 1}, 40}});

    const SimRun found = tool(f, {"--lang", "ja", "check", sealed, unknown});
    EXPECT_EQ(found.exit_code, 1) << found.err;
    // The order is part of the check: files as they were named on the command line, and within a
    // file first its form, then its author, then its cells.
    EXPECT_EQ(found.outLines(),
              (std::vector<std::string>{
                  // The library writes no map without an author: this one is only read.
                  sealed + ": マップファイルの書き方と違います（ゲームは読めます）。convert "
                           "で書き直してください",
                  sealed + ": ステージ 3、作者が空です",
                  sealed + ": ステージ 3、列 5、行 10：このブロックは決して消せません",
                  unknown + ": ステージ 4、列 2、行 1：コード 40 はブロックではありません"}))
        << found.out;
    // A file it cannot read: the reader's own sentence, still under the path the author gave.
    const std::string broken = f.writeFile("map1-5.dat", "1\r\n2\r\n");
    // The separator differs from the findings above: a full-width colon with no space after the
    // path, where a finding has a plain colon and a space.
    EXPECT_EQ(
        tool(f, {"--lang", "ja", "check", broken}).outLines(),
        (std::vector<std::string>{broken + "：2 行しかありません。マップファイルは 10002 行です"}));
    // Here --lang stands after the command, where the calls above put it before; both places have
    // to work. The three findings keep the order they have in Japanese.
    EXPECT_EQ(tool(f, {"check", "--lang", "en", sealed}).outLines(),
              (std::vector<std::string>{sealed + ": not as map files are written (the game reads "
                                                 "it); convert it to rewrite it",
                                        sealed + ": stage 3, author is empty",
                                        sealed + ": stage 3, column 5, row 10: can never be "
                                                 "cleared"}));
    // The proof's options are refused in the player's language too, the value as it was given.
    const SimRun refused = tool(f, {"--lang", "ja", "verify", sealed, "--player", "robot"});
    EXPECT_EQ(refused.exit_code, 2);
    EXPECT_EQ(refused.err,
              "zelvon-stage-tool: --player に指定できるのは autopilot か human "
              "です（「robot」ではなく）\n");
}

// Files the game reads but the library does not write, and files that are no files.
TEST(StageToolTest, CheckNamesEachFileOnceWithItsLineFromOne) {
    SimFixture f;
    const std::string good = f.writeMap("map1-4.dat", {{{1, 1}, 1}});
    std::string bytes;
    {
        // Binary mode hands over every CR as it stands in the file. The LF copy below is made by
        // dropping exactly those bytes, so they must not be translated on reading.
        std::ifstream in(good, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::string lfOnly;
    for (char c : bytes) {
        if (c != '\r') lfOnly += c;
    }
    const std::string lfMap = f.writeFile("map1-6.dat", lfOnly);
    std::string badCode = bytes;
    // One byte is enough: the first line holds a single character, so after the replacement it
    // reads "x", which is the text the message quotes.
    badCode.replace(0, 1, "x");
    const std::string notANumber = f.writeFile("map1-7.dat", badCode);
    // The name is a proper map name, so only the kind of the entry can give the folder away.
    fs::create_directory(f.path("map1-8.dat"));

    const SimRun run = tool(f, {"check", lfMap, notANumber, f.path("map1-8.dat")});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.outLines(),
              (std::vector<std::string>{
                  lfMap + ": LF line ends; the game reads them, but map files are written with "
                          "CR LF; convert it to rewrite it",
                  notANumber + " line 1: \"x\" is not a whole number",
                  f.path("map1-8.dat") + ": this is a folder where a file should be"}))
        << run.out;
}

TEST(StageToolTest, ConvertingAShippedMapIntoItsSourceAndBackKeepsEveryByte) {
    SimFixture f;
    fs::copy_file(kShippedSource, f.path("course-12.stages"));
    // The target already exists, so the map goes into the stage its own name gives, 4, and the
    // other nine stages of the source have to stay as they were.
    const SimRun toSource = tool(f, {"convert", kShippedMap, f.path("course-12.stages")});
    ASSERT_EQ(toSource.exit_code, 0) << toSource.err;
    // In this direction the name of the target decides which stage is taken out of the course.
    const SimRun toMap = tool(f, {"convert", f.path("course-12.stages"), f.path("map-12-4.dat")});
    ASSERT_EQ(toMap.exit_code, 0) << toMap.err;
    // cmp exits with 0 only for identical files; a difference or a file that is not there gives
    // another code, so both fail the check.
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
    // One line for each of the two seeds, then the closing median line.
    ASSERT_EQ(lines.size(), 3u) << verify.out;
    // Seeds count from 1 and lines from 0, hence lines[seed - 1] below. The simulator gets 9600
    // ticks, which is 150 seconds of 64.
    for (int seed = 1; seed <= 2; ++seed) {
        // CONTOROLL's stages are proved by the autopilot that may explode the ball.
        const SimRun sim = f.run({kShippedMap, "--autopilot-explode", "--ticks", "9600",
                                  "--ticks-per-second", "64", "--seed", std::to_string(seed)});
        const std::string summary = sim.summary();
        // Reads one field of the summary, from behind "name=" to the next space. In "ticks=15
        // score=151 hp=3", score starts at 15 and the space is at 18, so three characters are
        // taken: 151. The last field has no space after it; the count is then far too large and
        // substr stops at the end. The name must occur in the summary.
        const auto value = [&](const std::string& name) {
            const size_t at = summary.find(name + "=") + name.size() + 1;
            return summary.substr(at, summary.find(' ', at) - at);
        };
        // Out of TIME or of ticks, the proof says timeout, as the editor does.
        const std::string outcome = value("outcome") == "clear" || value("outcome") == "gameover"
                                        ? value("outcome")
                                        : "timeout";
        char seconds[32];
        // The divisor is 64.0 to keep the fraction: 100 ticks are 1.5625 seconds and print as 1.6,
        // where whole numbers would give 1.0.
        std::snprintf(seconds, sizeof seconds, "%.1f", std::stoi(value("ticks")) / 64.0);
        EXPECT_EQ(lines[seed - 1], "seed=" + std::to_string(seed) + " outcome=" + outcome +
                                       " ticks=" + value("ticks") + " seconds=" + seconds +
                                       " score=" + value("score"));
    }
    EXPECT_TRUE(lines[2].starts_with("median cleared=")) << lines[2];

    // Each of these is refused as a mistake on the command line, exit code 2, and not as a failed
    // proof, which would be 1.
    for (const char* seeds : {"0", "-1", "2x", ""}) {
        EXPECT_EQ(tool(f, {"verify", kShippedMap, "--seeds", seeds}).exit_code, 2) << seeds;
    }
}

// A stage the autopilot cannot clear under most seeds fails the proof; a whole course is proved
// stage by stage. The course is made from one map by convert, without a source to go into.
TEST(StageToolTest, VerifyFailsAStageNotClearedAndProvesACourseStageByStage) {
    SimFixture f;
    const SimRun unproved =
        tool(f, {"verify", f.writeMap("map1-3.dat", sealedPlainBlock()), "--seeds", "1"});
    // The one seed played is not cleared, so the proof fails with 1, yet its line is still printed
    // and says why.
    EXPECT_EQ(unproved.exit_code, 1) << unproved.out << unproved.err;
    EXPECT_NE(unproved.out.find("seed=1 outcome=timeout"), std::string::npos) << unproved.out;

    const std::string map = f.writeMap("map7-4.dat", {{{1, 1}, 1}});
    const SimRun converted = tool(f, {"convert", map, f.path("mine.stages")});
    ASSERT_EQ(converted.exit_code, 0) << converted.err;
    const SimRun course = tool(f, {"verify", f.path("mine.stages"), "--seeds", "1"});
    EXPECT_EQ(course.exit_code, 0) << course.out << course.err;
    const std::vector<std::string> lines = course.outLines();
    // A course prints one line per stage, 0 to 9, and no median line. Only stage 4 had a map, but
    // all ten are expected to be cleared, so the stages convert filled in must be playable too.
    ASSERT_EQ(lines.size(), 10u) << course.out;
    for (int stage = 0; stage < 10; ++stage) {
        EXPECT_TRUE(lines[static_cast<size_t>(stage)].starts_with("stage=" + std::to_string(stage) +
                                                                  " cleared=1/1 ticks="))
            << lines[static_cast<size_t>(stage)];
    }
}

TEST(StageToolTest, VerifyAsThePersonPlaysAsStageSimDoesAndCountsBallsLost) {
    SimFixture f;
    std::map<std::pair<int, int>, int> cells;
    for (int c = 1; c <= 10; ++c) cells[{c, 15}] = 1;
    const std::string map = f.writeMap("map1-0.dat", cells);
    // One list of options serves both programs. If they differed, the runs compared below would
    // not be of the same player.
    const std::vector<std::string> person{"--player", "human", "--reaction-ticks", "20"};
    std::vector<std::string> args{"verify", map, "--seeds", "2"};
    args.insert(args.end(), person.begin(), person.end());
    const SimRun verify = tool(f, args);
    // Both 0 and 1 are possible here, since this player may or may not clear the stage. Only a
    // refused command line stops the test; the exact code is checked at the end.
    ASSERT_NE(verify.exit_code, 2) << verify.err;
    const std::vector<std::string> lines = verify.outLines();
    ASSERT_EQ(lines.size(), 3u) << verify.out;
    int cleared = 0;
    for (int seed = 1; seed <= 2; ++seed) {
        // No --ticks-per-second is given: the simulator's default is 64 slots a second, the same
        // number the seconds are worked out with below.
        std::vector<std::string> simArgs{map, "--ticks", "9600", "--seed", std::to_string(seed)};
        simArgs.insert(simArgs.end(), person.begin(), person.end());
        const std::string summary = f.run(simArgs).summary();
        const auto value = [&](const std::string& name) {
            const size_t at = summary.find(name + "=") + name.size() + 1;
            return summary.substr(at, summary.find(' ', at) - at);
        };
        const std::string outcome = value("outcome") == "clear" || value("outcome") == "gameover"
                                        ? value("outcome")
                                        : "timeout";
        // Counted from the simulator's runs, not from verify's output, so the exit code is checked
        // against a separate result.
        if (outcome == "clear") ++cleared;
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f", std::stoi(value("ticks")) / 64.0);
        // Only the start of the line is compared, because the simulator's summary has no count of
        // lost balls to hold against the last field.
        EXPECT_TRUE(lines[seed - 1].starts_with(
            "seed=" + std::to_string(seed) + " outcome=" + outcome + " ticks=" + value("ticks") +
            " seconds=" + seconds + " score=" + value("score") + " balls_lost="))
            << lines[seed - 1] << " against " << summary;
    }
    EXPECT_TRUE(lines[2].find(" mean_balls_lost=") != std::string::npos) << lines[2];
    // The person's verify fails as the autopilot's does: not cleared under most seeds.
    EXPECT_EQ(verify.exit_code, 2 * cleared > 2 ? 0 : 1) << verify.out;

    // An option that belongs to the person is refused without --player human, not quietly ignored.
    const SimRun unplayed = tool(f, {"verify", map, "--foresee", "3"});
    EXPECT_EQ(unplayed.exit_code, 2);
    EXPECT_NE(unplayed.err.find("go with --player human"), std::string::npos) << unplayed.err;
}

TEST(StageToolTest, VerifyAsThePopulationPlaysEveryMemberAsAlone) {
    SimFixture f;
    std::map<std::pair<int, int>, int> cells;
    for (int c = 1; c <= 10; ++c) cells[{c, 12}] = 1;
    const std::string map = f.writeMap("map1-0.dat", cells);
    // With no trait and no member named, verify plays the whole population, here one seed each.
    const SimRun all = tool(f, {"verify", map, "--player", "human", "--seeds", "1"});
    ASSERT_NE(all.exit_code, 2) << all.err;
    const std::vector<std::string> lines = all.outLines();
    const SimRun people = tool(f, {"population"});
    ASSERT_EQ(people.exit_code, 0) << people.err;
    const std::vector<std::string> members = people.outLines();
    // The number of members comes from the population command, so the test holds when members are
    // added. The one extra line is the median.
    ASSERT_EQ(lines.size(), members.size() + 1) << all.out;
    EXPECT_EQ(members.front(),
              "member=1 reaction_ticks=12 aim_error=14.0 hand_speed=24 foresee=2 launch_x=200 "
              "launch_scatter=192");
    // The first and the last member stand for the rest. The 1 is written as size_t because both
    // values in the braces must have the same type.
    for (const size_t member : {size_t{1}, members.size()}) {
        const std::string number = std::to_string(member);
        EXPECT_TRUE(members[member - 1].starts_with("member=" + number + " "))
            << members[member - 1];
        // A member played alone runs as it ran among the others.
        const SimRun alone =
            tool(f, {"verify", map, "--player", "human", "--seeds", "1", "--member", number});
        // front() needs at least one line, so an empty output has to stop the test here.
        ASSERT_FALSE(alone.outLines().empty()) << alone.err;
        EXPECT_EQ(alone.outLines().front(), lines[member - 1]);
        EXPECT_TRUE(lines[member - 1].starts_with("member=" + number + " seed=1 outcome="))
            << lines[member - 1];
    }
    EXPECT_TRUE(lines.back().starts_with("median cleared=")) << lines.back();
    // One seed each makes the total of runs equal to the number of members. The space after it
    // keeps a total of 8 from matching 80.
    EXPECT_NE(lines.back().find("/" + std::to_string(members.size()) + " "), std::string::npos)
        << lines.back();
}

}  // namespace
