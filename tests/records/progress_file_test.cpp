/*
 * Checks how dat/my.dat is read into my_data and music_flag and written back from them. The file
 * holds ten progress numbers, then the music switch, one to a line. One table of cases reads whole
 * files and saves them unchanged, which shows the form a save gives them. A second table reads
 * files that stop the reading partway, changes one value and saves, which shows what a save keeps,
 * fills in or leaves alone. Two single tests cover changed values and a write that fails.
 */
#include "records/progress_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "platform/error.h"
#include "tests/records/record_files.h"
#include "tests/support/test_game.h"

namespace {

using Progress = std::array<std::int32_t, 10>;

// One readable file with the values it should give. A progress list shorter than ten is filled up
// with zeros, so {3, 1} stands for 3, 1 and eight zeros.
struct ReadCase {
    const char* name;
    std::string file;
    Progress progress;
    const char* music;
    std::string writtenBack;  // the file after reading it and writing it again unchanged
};

class ProgressRoundTrip : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ProgressRoundTrip, ReadsTheValuesAndWritesThemBackInCanonicalForm) {
    const ReadCase& c = GetParam();
    TestGame t;
    t.folder.write("dat/my.dat", c.file);
    readProgress(t.game);
    EXPECT_EQ(t.state().my_data, c.progress);
    EXPECT_EQ(t.state().music_flag, c.music);

    // Nothing changed in memory, so any difference in the file comes from the writing itself:
    // "007" comes back as "7", and a bare line feed as CR LF.
    writeProgress(t.game);
    EXPECT_EQ(t.folder.read("dat/my.dat"), c.writtenBack);
}

// These follow the eleventh line, the last one the game uses. The spaces around the 7 must survive
// too, so a save may not trim or reformat these lines as it does the numbers above them.
const std::string kExtraLines = "\x82\xA0\x82\xA2 kept\r\n\r\n  7 \r\n";  // Shift-JIS, blank, odd

// The switch is kept as text and not limited to 0 and 1: "007" becomes "7", and "2" stays "2". The
// last case also ends without a line break, and its final "1" must still be read as the switch.
// The lambda names each test after its case, so the names must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Files, ProgressRoundTrip,
    ::testing::Values(
        ReadCase{"NewPlayer", progressFile({}, "0"), {}, "0", progressFile({}, "0")},
        ReadCase{"MusicOn", progressFile({3, 1}, "1"), {3, 1}, "1", progressFile({3, 1}, "1")},
        ReadCase{"LeadingZerosDropped",
                 crlfLines({"007", "0", "0", "0", "0", "0", "0", "0", "0", "01", "007"}),
                 {7, 0, 0, 0, 0, 0, 0, 0, 0, 1},
                 "7",
                 progressFile({7, 0, 0, 0, 0, 0, 0, 0, 0, 1}, "7")},
        ReadCase{"OddValuesKept",
                 progressFile({12, 5, -1, 0, 0, 0, 0, 0, 0, 2}, "2"),
                 {12, 5, -1, 0, 0, 0, 0, 0, 0, 2},
                 "2",
                 progressFile({12, 5, -1, 0, 0, 0, 0, 0, 0, 2}, "2")},
        ReadCase{"LinesAfterTheSwitchSurviveByteForByte",
                 progressFile({1}, "0") + kExtraLines,
                 {1},
                 "0",
                 progressFile({1}, "0") + kExtraLines},
        ReadCase{"LineFeedsBecomeCrLf",
                 "4\n0\n0\n0\n0\n0\n0\n0\n0\n0\n1",
                 {4},
                 "1",
                 progressFile({4}, "1")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WriteProgress, WritesTheValuesInMemory) {
    TestGame t;
    t.folder.write("dat/my.dat", progressFile({}, "0"));
    readProgress(t.game);
    // Differs from the stored zeros in all ten places, so a value that was not taken from memory
    // would show.
    t.state().my_data = {9, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    t.state().music_flag = "1";
    writeProgress(t.game);
    EXPECT_EQ(t.folder.read("dat/my.dat"), progressFile({9, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "1"));
}

TEST(WriteProgress, AFailedWriteLeavesTheOldFileWhole) {
    TestGame t;
    const std::string stored = progressFile({6}, "1");
    t.folder.write("dat/my.dat", stored);
    readProgress(t.game);
    t.state().my_data[0] = 7;
    // A folder cannot be renamed over.
    std::filesystem::remove(t.folder.path() / "dat" / "my.dat");
    // The folder takes the file's place, so the finished text cannot be moved there and the save
    // has to fail with a GameError.
    std::filesystem::create_directory(t.folder.path() / "dat" / "my.dat");
    EXPECT_THROW(writeProgress(t.game), GameError);
    EXPECT_TRUE(std::filesystem::is_directory(t.folder.path() / "dat" / "my.dat"));
    // The one entry allowed in dat is that folder; a temporary file left by the failed save would
    // make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.folder.path() / "dat"),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file is left behind";
}

// A file that cannot be read to its end stops the reading at the bad line. The values before it
// stay read; a later save writes those, fills the lines that hold no value (a missing file holds
// none), and keeps a line whose text it could not read.
struct BrokenCase {
    const char* name;
    std::string file;  // empty: no file
    // Values from the bad line onward stay at zero in memory, even where later lines hold good
    // numbers.
    Progress readBeforeTheStop;
    // How many entries of progress_known are true after the failed read; these mark the values
    // that really came from the file.
    int linesKnown;
    std::string afterSave;  // after my_data[0] became 9 in memory
};

class BrokenProgress : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenProgress, KeepsWhatWasReadAndNeverOverwritesWhatWasNot) {
    const BrokenCase& c = GetParam();
    TestGame t;
    if (!c.file.empty()) t.folder.write("dat/my.dat", c.file);
    EXPECT_THROW(readProgress(t.game), GameError);
    EXPECT_EQ(t.state().my_data, c.readBeforeTheStop);
    // The switch is the last line read, and each case stops at it or before it, so the flag is
    // still empty. Where its line holds no value, the save writes "0" for it.
    EXPECT_EQ(t.state().music_flag, "");
    EXPECT_EQ(std::count(t.state().progress_known.begin(), t.state().progress_known.end(), true),
              c.linesKnown);

    // A new first value shows that saving still works after a failed read, even when the first
    // line itself was blank or the file was missing.
    t.state().my_data[0] = 9;
    writeProgress(t.game);
    EXPECT_EQ(t.folder.read("dat/my.dat"), c.afterSave);
}

// In BadLine the reading stops at "x1", the fourth line, with three values known. The save changes
// the first line to 9 but leaves "x1" and the seven lines after it as they were, although memory
// holds zeros for them. In FiveLines there is no text to protect, so the five missing numbers and
// the switch are filled with 0.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenProgress,
    ::testing::Values(BrokenCase{"Missing", "", {}, 0, progressFile({9}, "0")},
                      BrokenCase{"BlankFirstLine", "\r\n", {}, 0, progressFile({9}, "0")},
                      BrokenCase{"ShortOfTheSwitch",
                                 crlfLines({"3", "1", "0", "0", "0", "0", "0", "0", "0", "1"}),
                                 {3, 1, 0, 0, 0, 0, 0, 0, 0, 1},
                                 10,
                                 progressFile({9, 1, 0, 0, 0, 0, 0, 0, 0, 1}, "0")},
                      BrokenCase{"FiveLines",
                                 crlfLines({"3", "1", "0", "1", "0"}),
                                 {3, 1, 0, 1, 0},
                                 5,
                                 progressFile({9, 1, 0, 1, 0}, "0")},
                      BrokenCase{
                          "BadLine",
                          crlfLines({"2", "1", "0", "x1", "1", "1", "0", "0", "0", "0", "1"}),
                          {2, 1, 0},
                          3,
                          crlfLines({"9", "1", "0", "x1", "1", "1", "0", "0", "0", "0", "1"})},
                      BrokenCase{"EmptySwitch",
                                 crlfLines({"8", "1", "1", "1", "1", "1", "1", "1", "1", "1", ""}),
                                 {8, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                                 10,
                                 progressFile({9, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "0")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
