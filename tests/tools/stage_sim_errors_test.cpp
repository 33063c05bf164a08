// What the simulator says and returns when its input is wrong: one "error:" line and status 1
// for files it cannot use, status 2 and the usage for a command line it cannot read.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/tools/sim_runner.h"

namespace {

// One failing command line and what must come of it. The name becomes part of the test's name, so
// it has to be unique and hold only letters, digits and underscores.
struct ErrorCase {
    const char* name;
    std::vector<std::string> args;  // file names are relative to the test's folder
    int exit_code;
    std::vector<std::string> mentions;  // texts the message must hold
};

// Each case gets a fresh folder holding the whole set of files below and picks from them through
// its arguments; names that are not written here, such as missing.dat and none.txt, serve as the
// missing files.
class StageSimErrors : public ::testing::TestWithParam<ErrorCase> {
  protected:
    void SetUp() override {
        sim.writeMap("good.dat", {{{5, 5}, 1}});
        auto bad = SimFixture::mapLines({});
        bad[105] = "1x";  // cell [1][5]
        sim.writeLines("bad.dat", bad);
        // The grid is there, the title and author lines are not.
        sim.writeLines("short.dat", std::vector<std::string>(1200, "0"));

        sim.writeFile("launch.txt", "1 down left\n");
        // A single draw: together with launch.txt the run uses it up and asks for another, which
        // gives "exhausted after 1 draws".
        sim.writeFile("one.txt", "7");
        // Here and in word.txt the bad value stands between good ones, so the message has to pick
        // out the right one.
        sim.writeFile("negative.txt", "3 -1 4");
        sim.writeFile("word.txt", "3 x4 4");
        sim.writeFile("bad-event.txt", "1 move 100\n2 jump\n");
        sim.writeFile("bad-button.txt", "2 down both\n");
        sim.writeFile("bad-tick.txt", "2.5 second\n");
    }

    SimFixture sim;
};

TEST_P(StageSimErrors, FailsWithOneClearMessage) {
    const ErrorCase& c = GetParam();
    const SimRun run = sim.run(c.args);

    EXPECT_EQ(run.exit_code, c.exit_code);
    EXPECT_EQ(run.out, "") << "no summary after a failure";
    // Searching backwards from position 0 can match only at the very start. The ASSERT also stops
    // the test on an empty message, before back() is called on it.
    ASSERT_EQ(run.err.rfind("error: ", 0), 0u) << run.err;
    for (const auto& text : c.mentions) EXPECT_NE(run.err.find(text), std::string::npos) << run.err;
    const auto lineEnds = std::count(run.err.begin(), run.err.end(), '\n');
    // One newline in all, and that one at the end, means exactly one line. With status 2 the usage
    // follows the error, so the lines are not counted there.
    if (c.exit_code == 1) {
        EXPECT_EQ(lineEnds, 1) << run.err;
        EXPECT_EQ(run.err.back(), '\n');
    } else {
        EXPECT_NE(run.err.find("usage: stage-sim MAP_FILE"), std::string::npos) << run.err;
    }
}

// The quoted mentions check that the offending text itself is repeated to the user.
// RandomExhausted includes the newline, so nothing may follow its wording. TwoMaps expects 2
// although bad.dat is also unreadable as a map: the surplus argument has to be refused before the
// content of that file matters.
INSTANTIATE_TEST_SUITE_P(
    Cases, StageSimErrors,
    ::testing::Values(
        ErrorCase{"MissingMap", {"missing.dat"}, 1, {"missing.dat"}},
        ErrorCase{"NonIntegerLine", {"bad.dat"}, 1, {"'1x'", "line 106", "bad.dat"}},
        ErrorCase{"MapWithoutTitleLines", {"short.dat"}, 1, {"10001", "short.dat"}},
        ErrorCase{"RandomExhausted",
                  {"good.dat", "--random", "one.txt", "--input", "launch.txt"},
                  1,
                  {"error: random sequence exhausted after 1 draws\n"}},
        ErrorCase{"RandomNegative", {"good.dat", "--random", "negative.txt"}, 1, {"'-1'"}},
        ErrorCase{"RandomNotANumber", {"good.dat", "--random", "word.txt"}, 1, {"'x4'"}},
        ErrorCase{"RandomFileMissing", {"good.dat", "--random", "none.txt"}, 1, {"none.txt"}},
        ErrorCase{"UnknownEvent",
                  {"good.dat", "--input", "bad-event.txt"},
                  1,
                  {"'2 jump'", "line 2", "bad-event.txt"}},
        ErrorCase{"UnknownButton", {"good.dat", "--input", "bad-button.txt"}, 1, {"'both'"}},
        ErrorCase{"TickNotAnInteger", {"good.dat", "--input", "bad-tick.txt"}, 1, {"'2.5'"}},
        ErrorCase{"InputFileMissing", {"good.dat", "--input", "none.txt"}, 1, {"none.txt"}},
        ErrorCase{"NoMap", {"--ticks", "5"}, 2, {"no map file"}},
        ErrorCase{"TwoMaps", {"good.dat", "bad.dat"}, 2, {"bad.dat"}},
        ErrorCase{"UnknownOption", {"good.dat", "--fast"}, 2, {"--fast"}},
        ErrorCase{"TicksNotANumber", {"good.dat", "--ticks", "ten"}, 2, {"--ticks", "ten"}},
        ErrorCase{"NegativeRate", {"good.dat", "--ticks-per-second", "-1"}, 2, {"-1"}},
        ErrorCase{"OptionWithoutValue", {"good.dat", "--seed"}, 2, {"--seed"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
