/*
 * Runs the maintenance handlers on a TestGame and compares the game state, the form, the player's
 * log and the files on disk with what should come of them. The reset tests take two steps: the
 * handler clears the values in memory, and a later saveRecords carries them into the two record
 * files. The two field-clearing commands share a fixture that lays out the same cells for both and
 * checks them afterwards. The remaining tests cover which course buttons appear and how the
 * window's height switches.
 */
#include "records/maintenance.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "records/progress_file.h"
#include "records/score_record.h"
#include "tests/records/record_files.h"
#include "tests/support/test_game.h"

namespace {

TEST(Reset, ZeroesEveryRecordWhichTheNextSaveWrites) {
    TestGame t;
    t.folder.write("dat/my.dat", progressFile({9, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "1"));
    std::string record;
    // Eighteen heading and score pairs, 36 lines in all, with scores 1000 to 1017, so a slot the
    // reset missed would show as a nonzero value.
    for (int i = 0; i < 18; ++i) record += "h\r\n" + std::to_string(1000 + i) + "\r\n";
    t.folder.write("成績.txt", record);
    readProgress(t.game);
    readScoreRecord(t.game);
    t.form().c9_b.visible = true;
    t.form().c1_s.visible = true;
    t.form().grade_b.visible = true;
    // The music on, as the switch says.
    t.form().music_b.caption = "MUSIC ON";
    t.player.setFileName(GameFile::atPath("mid/proje2.mid"));
    t.player.open();
    t.player.play();
    // Drops what the setup logged, so the whole log can be compared with the single "stop" that
    // the reset should cause.
    t.player.log.clear();
    t.state().corse_no = 4;
    t.state().score = 1234;
    t.state().hi_score = 5000;

    Button4Click(t.game);
    EXPECT_EQ(t.state().score, 0);
    EXPECT_EQ(t.state().hi_score, 0);
    EXPECT_EQ(t.state().hi_score_of, (std::array<std::int32_t, 18>{}));
    EXPECT_EQ(t.state().my_data, (std::array<std::int32_t, 10>{}));
    EXPECT_EQ(t.state().music_flag, "0");
    // Seen at once: the selection as a new player's, the music off; nothing is written yet.
    EXPECT_FALSE(t.form().c9_b.visible);
    EXPECT_FALSE(t.form().c1_s.visible);
    EXPECT_FALSE(t.form().grade_b.visible);
    EXPECT_EQ(t.form().my_clear_l.caption, "0面までクリアしている");
    EXPECT_EQ(t.form().music_b.caption, "MUSIC OFF");
    EXPECT_EQ(t.player.log, std::vector<std::string>{"stop"});
    EXPECT_EQ(t.folder.read("成績.txt"), record);

    saveRecords(t.game);
    // With the progress back at zero, the first course alone is listed: the save replaces the
    // eighteen "h" pairs with one heading, a score of 0 and 34 lines holding a single space.
    EXPECT_EQ(t.folder.read("dat/my.dat"), progressFile({}, "0"));
    EXPECT_EQ(t.folder.read("成績.txt"), firstCourseOnlyRecord(0));
}

TEST(Reset, MakesTheRecordsWritableEvenWhenStartUpCouldNotReadThem) {
    TestGame t;  // start-up found neither file
    std::filesystem::create_directory(t.folder.path() / "dat");
    Button4Click(t.game);
    // Played after the reset and before the save, so the 30 must reach the first course's line
    // although no record file was ever read.
    t.state().corse_no = 1;
    t.state().score = 30;
    saveRecords(t.game);
    EXPECT_EQ(t.folder.read("dat/my.dat"), progressFile({}, "0"));
    EXPECT_EQ(t.folder.read("成績.txt"), firstCourseOnlyRecord(30));
}

// A field with one of every kind of cell: blocks in play cells, an effect on an empty cell,
// and blocks in the margin.
class ClearingCommand : public ::testing::Test {
  protected:
    ClearingCommand() {
        GameState& s = t.state();
        // This cell and [10][20] are opposite corners of the play area, columns 1 to 10 and rows 1
        // to 20, so a loop that stops one short leaves a block behind.
        s.block[1][1] = 1;
        s.block[10][20] = 13;  // indestructible
        s.block[5][7] = 30;
        s.block_fx[5][7] = 803;  // a burning fuse
        s.block_fx[2][2] = 205;  // an effect on an empty cell
        s.block[11][5] = 22;     // margin
        s.block[0][0] = 3;
        s.block[4][21] = 2;
        s.score = 900;
        s.combo = 12;
        s.stage_no = 2;
    }

    // Effect 1 must stand where a block was, replacing even the fuse's 803, while the empty cells
    // keep their 205 and 0. The margin keeps its blocks and gets no effect, and clearing this way
    // changes neither score nor combo.
    void expectFieldCleared() {
        const GameState& s = t.state();
        for (int c = 1; c <= 10; ++c) {
            for (int r = 1; r <= 20; ++r) EXPECT_EQ(s.block[c][r], 0) << c << "," << r;
        }
        EXPECT_EQ(s.block_fx[1][1], 1);
        EXPECT_EQ(s.block_fx[10][20], 1);
        EXPECT_EQ(s.block_fx[5][7], 1);
        EXPECT_EQ(s.block_fx[2][2], 205);
        EXPECT_EQ(s.block_fx[3][3], 0);
        EXPECT_EQ(s.block[11][5], 22);
        EXPECT_EQ(s.block[0][0], 3);
        EXPECT_EQ(s.block[4][21], 2);
        EXPECT_EQ(s.block_fx[11][5], 0);
        EXPECT_EQ(s.score, 900);
        EXPECT_EQ(s.combo, 12);
    }

    TestGame t;
};

TEST_F(ClearingCommand, ClearEmptiesEveryPlayCellWithTheBreakEffect) {
    Button7Click(t.game);
    expectFieldCleared();
    EXPECT_EQ(t.state().stage_no, 2);
}

TEST_F(ClearingCommand, AllClearAlsoMakesThisTheLastStage) {
    Button9Click(t.game);
    expectFieldCleared();
    // The fixture starts at stage 2, so the 9 comes from this command; the plain clear leaves the
    // 2 alone.
    EXPECT_EQ(t.state().stage_no, 9);
}

TEST(HiddenCourses, ShowsTheListedButtonsAndNothingElse) {
    TestGame t;
    Form& f = t.form();
    Button* listed[] = {&f.c2_b,  &f.c3_b,  &f.c4_b, &f.c5_b, &f.c6_b,   &f.c7_b,
                        &f.cc1_b, &f.cc2_b, &f.m_b,  &f.my_b, &f.grade_b};
    Control* unlisted[] = {&f.c8_b,  &f.c9_b,   &f.cc3_b,  &f.cc4_b,   &f.cc5_b,
                           &f.cc6_b, &f.ccc1_b, &f.ccc2_b, &f.ccc3_b,  &f.select2_b,
                           &f.c1_s,  &f.c2_s,   &f.my_s,   &f.grade_s, &f.m_s};
    // All buttons start hidden, so one that is visible afterwards was shown by the handler.
    for (Button* b : listed) b->visible = false;
    for (Control* c : unlisted) c->visible = false;

    Button6Click(t.game);
    for (Button* b : listed) EXPECT_TRUE(b->visible) << b->caption;
    for (Control* c : unlisted) EXPECT_FALSE(c->visible);
    // Showing a course is not the same as earning it: the progress values stay at zero, so a later
    // save would not record these courses as cleared.
    EXPECT_EQ(t.state().my_data, (std::array<std::int32_t, 10>{}));
}

// The same key opens the maintenance row and closes it.
TEST(DebugMode, MakesTheWindowTallEnoughForTheMaintenanceRowAndBack) {
    TestGame t;
    t.form().window.outer_width = 552;
    t.form().window.outer_height = 446;
    Button8Click(t.game);
    // The first press adds 102 to the height, 446 to 548, and the second takes the same amount off
    // again; the width stays as it was.
    EXPECT_EQ(t.form().window.outer_height, 548);
    Button8Click(t.game);
    EXPECT_EQ(t.form().window.outer_height, 446);
    EXPECT_EQ(t.form().window.outer_width, 552);
}

}  // namespace
