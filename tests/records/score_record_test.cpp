/*
 * Runs saveRecords, readScoreRecord and the grade panel against real files in a test game's own
 * folder and compares the resulting bytes and state. The progress in my_data decides which of the
 * 18 heading-and-score pairs are present, so it is set or read before the record is read or saved.
 * Saving picks the pairs to write by the same progress and takes their scores from hi_score_of.
 * The later cases break the record file on purpose, to pin down what stays in memory after a
 * GameError and what the next save then writes.
 */
#include "records/score_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "platform/error.h"
#include "platform/line_list.h"
#include "records/progress_file.h"
#include "tests/records/record_files.h"
#include "tests/support/test_game.h"

namespace {

using Progress = std::array<std::int32_t, 10>;

// The pairs of the record file in file order: heading name and high-score slot.
struct Pair {
    const char* name;
    int slot;
};
// File position and slot part ways after the eighth pair: positions 9 to 17 hold slots 9 to 17,
// and slot 8 comes last, at position 18. Expectations given as positions must therefore go through
// this table, while those on hi_score_of use slots directly.
const Pair kPairs[18] = {
    {"FIRST CORSE", 0},
    {"BEST HITS CORSE", 1},
    {"FANS CORSE", 2},
    {"STAR-DUST CORSE", 3},
    {"PIKORA CORSE", 4},
    {"NERIS THE DARK CORSE", 5},
    {"FANTOM TOPPA!!! CORSE", 6},
    {"FUTURE OF US CORSE", 7},
    {"UNDER WORLD CORSE", 9},
    {"PALU RESKA CORSE", 10},
    {"NERIStheDARK REBIRTH CORSE", 11},
    {"ACHELONE CORSE", 12},
    {"STELTH CORSE", 13},
    {"HELL CORSE", 14},
    {"FULL COMBO CORSE", 15},
    {"TIME ATTACK CORSE", 16},
    {"CONTOROLL CORSE", 17},
    {"BLACK TRAGER CORSE", 8},
};

// A game whose two files were read in full: a new player's.
class ScoreRecord : public ::testing::Test {
  protected:
    ScoreRecord() {
        t.folder.write("dat/my.dat", progressFile({}, "0"));
        t.folder.write("成績.txt", firstCourseOnlyRecord());
        // Progress has to be read first, because readScoreRecord parses only the pairs that
        // my_data marks as present.
        readProgress(t.game);
        readScoreRecord(t.game);
    }

    // The record as it must read with the given pairs (1-based file positions) present.
    std::string expectedRecord(const std::set<int>& present) const {
        // Scores come from the live state when this is called, so a test sets its slots before
        // asking for the expected bytes.
        std::string bytes;
        for (int i = 0; i < 18; ++i) {
            if (present.count(i + 1)) {
                bytes += kSjisSquare + kPairs[i].name + "\r\n" +
                         std::to_string(t.game.state.hi_score_of[kPairs[i].slot]) + "\r\n";
            } else {
                // An absent pair still takes two lines, each a single space. Every pair thus keeps
                // its fixed place in the file, and the pairs always fill 36 lines.
                bytes += " \r\n \r\n";
            }
        }
        return bytes;
    }

    TestGame t;
};

struct PresenceCase {
    const char* name;
    Progress progress;
    std::set<int> present;
};

class RecordPairs : public ScoreRecord, public ::testing::WithParamInterface<PresenceCase> {};

// Main courses are listed once offered, the second page's once cleared, course 9 last.
TEST_P(RecordPairs, AreWrittenWhenTheirConditionHolds) {
    const PresenceCase& c = GetParam();
    // Each slot gets a different score, so a score written under the wrong heading shows up.
    // Position 9 must read 907 and position 18 must read 807.
    for (int slot = 0; slot < 18; ++slot) t.state().hi_score_of[slot] = 100 * slot + 7;
    t.state().my_data = c.progress;
    saveRecords(t.game);
    EXPECT_EQ(t.folder.read("成績.txt"), expectedRecord(c.present));
}

// The first progress value n offers positions 1 to n + 1, held between 1 and 8: {1} gives two
// pairs, {9} gives eight and {-4} gives one. A flag at index k from 1 to 9 adds position k + 8,
// but only when it is exactly 1, so index 6 adds 14. Position 18 needs more than a high first
// value: {9} alone does not bring it, nor does {8} with only index 6 set, while {8} with indexes 6
// and 9 set does.
INSTANTIATE_TEST_SUITE_P(
    Progress, RecordPairs,
    ::testing::Values(
        PresenceCase{"NewPlayer", {}, {1}}, PresenceCase{"FirstCleared", {1}, {1, 2}},
        PresenceCase{"SeventhCleared", {7}, {1, 2, 3, 4, 5, 6, 7, 8}},
        PresenceCase{"NinthClearedButNoChainEnds", {9}, {1, 2, 3, 4, 5, 6, 7, 8}},
        PresenceCase{"UnderWorldCleared", {3, 1}, {1, 2, 3, 4, 9}},
        PresenceCase{"HellWithoutControl", {8, 0, 0, 0, 0, 0, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 14}},
        PresenceCase{"LastCourseOffered",
                     {8, 0, 0, 0, 0, 0, 1, 0, 0, 1},
                     {1, 2, 3, 4, 5, 6, 7, 8, 14, 17, 18}},
        PresenceCase{"EverythingCleared",
                     {9, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
        PresenceCase{"FlagsOtherThanOne", {0, 5, 2, 5, 5, 5, 5, 5, 5, 5}, {1}},
        PresenceCase{"NegativeHighestCourse", {-4}, {1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScoreRecord, ANewPlayersRecordIsTheFirstCourseAndThirtyFourBlanks) {
    saveRecords(t.game);
    EXPECT_EQ(t.folder.read("成績.txt"), firstCourseOnlyRecord(0));
    EXPECT_EQ(t.folder.read("dat/my.dat"), progressFile({}, "0"));
}

struct SaveCase {
    const char* name;
    std::int32_t course;
    std::int32_t score;
    std::int32_t hiScore;
    // A slot of -1 matches no index in the loop, so that case expects all 18 slots to stay at 500
    // and slotAfter goes unused.
    int slot;  // the slot that may change; every slot holds 500 before
    std::int32_t slotAfter;
};

class SaveHighScore : public ScoreRecord, public ::testing::WithParamInterface<SaveCase> {};

// The slot receives the larger of score and hi_score and is not itself compared, which is how 500
// can drop to 10 when hi_score is 0. With course 0 the running hi_score still rises to 900, though
// no slot is written. Course 3 belongs to slot 2 and course -10 to slot 15.
TEST_P(SaveHighScore, StoresTheHigherOfScoreAndHighScoreInTheCoursesSlot) {
    const SaveCase& c = GetParam();
    t.state().hi_score_of.fill(500);
    t.state().corse_no = c.course;
    t.state().score = c.score;
    t.state().hi_score = c.hiScore;
    saveRecords(t.game);
    EXPECT_EQ(t.state().hi_score, std::max(c.score, c.hiScore));
    for (int slot = 0; slot < 18; ++slot) {
        EXPECT_EQ(t.state().hi_score_of[slot], slot == c.slot ? c.slotAfter : 500) << slot;
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, SaveHighScore,
                         ::testing::Values(SaveCase{"RunBeatsTheRecord", 3, 900, 500, 2, 900},
                                           SaveCase{"RunFallsShort", 3, 400, 500, 2, 500},
                                           // After a reset the stored value may go down.
                                           SaveCase{"AfterAReset", 3, 10, 0, 2, 10},
                                           SaveCase{"SecondPage", -10, 900, 0, 15, 900},
                                           SaveCase{"NoCourseChosen", 0, 900, 0, -1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScoreRecord, LinesAfterThePairsSurviveByteForByte) {
    // The tail mixes non-ASCII bytes, an empty line, a blank like those of absent pairs and a bare
    // number, so a save that decoded, trimmed or parsed it would change it.
    const std::string extra = "\x90\xAC\x90\xD1 memo\r\n\r\n \r\n99\r\n";
    t.folder.write("成績.txt", firstCourseOnlyRecord(1200) + extra);
    // The fixture's game read its record before the tail was added, so a second game with its own
    // folder does the reading here.
    TestGame reread;
    reread.folder.write("dat/my.dat", progressFile({}, "0"));
    std::filesystem::copy_file(t.folder.path() / "成績.txt", reread.folder.path() / "成績.txt");
    readProgress(reread.game);
    readScoreRecord(reread.game);
    EXPECT_EQ(reread.state().hi_score_of[0], 1200);

    reread.state().corse_no = 1;
    reread.state().score = 1500;
    saveRecords(reread.game);
    // The second save shows that the tail is neither doubled nor lost when the file is written
    // again.
    saveRecords(reread.game);
    EXPECT_EQ(reread.folder.read("成績.txt"), firstCourseOnlyRecord(1500) + extra);
}

TEST_F(ScoreRecord, WhatASaveWritesIsReadBackByTheNextStartUp) {
    // Flags at indexes 1, 2, 6, 7 and 9 bring slots 9, 10, 14, 15 and 17. The 8 brings slots 0 to
    // 7 and, together with indexes 6 and 9, slot 8. Slots 11, 12, 13 and 16 hold scores in memory
    // but are saved as blanks, so they come back as 0.
    t.state().my_data = {8, 1, 1, 0, 0, 0, 1, 1, 0, 1};
    for (int slot = 0; slot < 18; ++slot) t.state().hi_score_of[slot] = 1000 + slot;
    saveRecords(t.game);

    TestGame next;
    // copy_file does not create parent folders, so the target's dat folder has to be there first.
    std::filesystem::create_directories(next.folder.path() / "dat");
    std::filesystem::copy_file(t.folder.path() / "dat" / "my.dat",
                               next.folder.path() / "dat" / "my.dat");
    std::filesystem::copy_file(t.folder.path() / "成績.txt", next.folder.path() / "成績.txt");
    readProgress(next.game);
    readScoreRecord(next.game);
    for (int slot : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 15, 17}) {
        EXPECT_EQ(next.state().hi_score_of[slot], 1000 + slot) << slot;
    }
    for (int slot : {11, 12, 13, 16}) EXPECT_EQ(next.state().hi_score_of[slot], 0) << slot;
}

TEST_F(ScoreRecord, AFailedRecordWriteKeepsBothFilesAsTheyWere) {
    // Progress now differs from what is on disk, so a my.dat written before the record failed
    // would be noticed.
    t.state().my_data[0] = 4;
    std::filesystem::remove(t.folder.path() / "成績.txt");
    // A directory under the record's name makes writing the file fail.
    std::filesystem::create_directory(t.folder.path() / "成績.txt");
    EXPECT_THROW(saveRecords(t.game), GameError);
    EXPECT_EQ(t.folder.read("dat/my.dat"), progressFile({}, "0"));
}

// ---- Reading -----------------------------------------------------------------------------

TEST(ReadScoreRecord, ReadsOnlyThePairsTheProgressSaysArePresent) {
    TestGame t;
    // Positions 1, 2, 3 and 9 are present, so "junk" at position 4 must not be parsed. The file
    // also ends after the ninth pair, which is no error because nothing later is present. The
    // headings are plain "h", as reading does not check them.
    t.state().my_data = {2, 1};
    // Absent pairs may hold anything: they are never read.
    t.folder.write("成績.txt", crlfLines({"h", "11", "h", "22", "h", "33", "h", "junk", "h", "55",
                                          "h", "66", "h", "77", "h", "88", "h", "99"}));
    readScoreRecord(t.game);
    std::array<std::int32_t, 18> expected{};
    expected[0] = 11;
    expected[1] = 22;
    expected[2] = 33;
    expected[9] = 99;
    EXPECT_EQ(t.state().hi_score_of, expected);
    // record_known is indexed by slot, like hi_score_of.
    for (int slot : {0, 1, 2, 9}) EXPECT_TRUE(t.state().record_known[slot]) << slot;
    EXPECT_FALSE(t.state().record_known[3]) << "an absent pair is not read";
}

// A record that cannot be read to its end stops the reading at the bad line. A later save
// writes the pairs that were read, fills the pairs that hold no score (a missing file holds
// none), and keeps a pair whose text it could not read as a score.
struct BrokenRecordCase {
    const char* name;
    Progress progress;
    // No value means that no file is written at all, unlike an empty string, which gives an empty
    // file.
    std::optional<std::string> file;
    std::array<std::int32_t, 18> readBeforeTheStop;
    int pairsKnown;
    std::string afterSave;  // after a run of course 1 scored 77
};

// Counts lines, not pairs: 16 absent pairs need blanks(32).
std::string blanks(int lines) {
    std::string bytes;
    for (int i = 0; i < lines; ++i) bytes += " \r\n";
    return bytes;
}

class BrokenRecord : public ::testing::TestWithParam<BrokenRecordCase> {};

TEST_P(BrokenRecord, StopsAtTheBadLineAndASaveKeepsWhatWasNotRead) {
    const BrokenRecordCase& c = GetParam();
    TestGame t;
    t.folder.write("dat/my.dat", progressFile(c.progress, "0"));
    t.state().my_data = c.progress;
    if (c.file) t.folder.write("成績.txt", *c.file);
    EXPECT_THROW(readScoreRecord(t.game), GameError);
    // Scores read before the bad line stay in the state although the call throws, and the save
    // below relies on them.
    EXPECT_EQ(t.state().hi_score_of, c.readBeforeTheStop);
    EXPECT_EQ(std::count(t.state().record_known.begin(), t.state().record_known.end(), true),
              c.pairsKnown);

    t.state().corse_no = 1;
    t.state().score = 77;
    saveRecords(t.game);
    EXPECT_EQ(t.folder.read("成績.txt"), c.afterSave);
}

// In CutShort, {3} calls for four pairs but the file stops after the fourth heading, so that pair
// is saved with 0 and 14 absent pairs follow as 28 blanks. In NotANumber, 24 bare newlines stand
// for positions 2 to 13, which puts "1.5" at position 14. That pair is kept as it was, while the
// absent ones around it become ordinary blanks.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenRecord,
    ::testing::Values(
        BrokenRecordCase{"Missing", {}, std::nullopt, {}, 0, firstCourseOnlyRecord(77)},
        BrokenRecordCase{"Empty", {}, "", {}, 0, firstCourseOnlyRecord(77)},
        // More progress than the record was written with: the new pair is filled in.
        BrokenRecordCase{
            "BlankPresentPair",
            {1},
            firstCourseOnlyRecord(40),
            {40},
            1,
            crlfLines({kSjisSquare + "FIRST CORSE", "77", kSjisSquare + "BEST HITS CORSE", "0"}) +
                blanks(32)},
        BrokenRecordCase{
            "CutShort",
            {3},
            crlfLines({"h", "1", "h", "2", "h", "3", "h"}),
            {1, 2, 3},
            3,
            crlfLines({kSjisSquare + "FIRST CORSE", "77", kSjisSquare + "BEST HITS CORSE", "2",
                       kSjisSquare + "FANS CORSE", "3", kSjisSquare + "STAR-DUST CORSE", "0"}) +
                blanks(28)},
        BrokenRecordCase{"NotANumber",
                         {0, 0, 0, 0, 0, 0, 1},
                         crlfLines({"h", "5"}) + std::string(24, '\n') + "h\r\n1.5\r\n",
                         {5},
                         1,
                         crlfLines({kSjisSquare + "FIRST CORSE", "77"}) + blanks(24) +
                             "h\r\n1.5\r\n" + blanks(8)}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The grade panel ---------------------------------------------------------------------

TEST(GradePanel, ShowsTheRecordAsStoredDecodedForTheScreen) {
    TestGame t;
    t.folder.write("成績.txt", firstCourseOnlyRecord(321));
    t.form().grade_box.visible = false;
    grade_bClick(t.game);
    ASSERT_EQ(t.form().grade_l.lines.size(), 36u);
    EXPECT_EQ(t.form().grade_l.lines[0], "■FIRST CORSE");
    EXPECT_EQ(t.form().grade_l.lines[1], "321");
    EXPECT_EQ(t.form().grade_l.lines[2], " ");
    EXPECT_TRUE(t.form().grade_box.visible);
    EXPECT_EQ(t.form().c_l.caption,
              "◆コピー＆ペーストして、ホームページのゲストブックに書き込もう。");

    Button11Click(t.game);
    EXPECT_FALSE(t.form().grade_box.visible);
    EXPECT_EQ(t.form().c_l.caption,
              "◆コピー＆ペーストして、ホームページのゲストブックに書き込もう。");
}

// No record is written here, so the read fails. The marker values prove that the panel is touched
// only after a successful read.
TEST(GradePanel, StaysHiddenWhenTheRecordCannotBeRead) {
    TestGame t;
    t.form().grade_box.visible = false;
    t.form().grade_l.lines = {"grade_l"};
    t.form().c_l.caption = "before";
    EXPECT_THROW(grade_bClick(t.game), GameError);
    EXPECT_FALSE(t.form().grade_box.visible);
    EXPECT_EQ(t.form().grade_l.lines, std::vector<std::string>{"grade_l"});
    EXPECT_EQ(t.form().c_l.caption, "before");
}

}  // namespace
