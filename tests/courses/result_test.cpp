/*
 * Checks what follows the end of a course: how a score becomes a rank, how showResult fills the
 * result panel, and what Button5Click does when the player leaves that panel. The first two run
 * from tables of cases, the panel ones each against a fresh TestGame. The last uses a fixture that
 * writes a progress file and a score record to the test folder and reads both in before it sets
 * the panel's state, because the click writes the scores back to disk and brings the course
 * selection up to date.
 */
#include "courses/result.h"
#include "records/result_ok.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

#include "engine/course_table.h"
#include "platform/error.h"
#include "platform/line_list.h"
#include "records/progress_file.h"
#include "records/score_record.h"
#include "tests/records/record_files.h"
#include "tests/support/test_game.h"

namespace {

struct RankCase {
    std::int32_t score;
    const char* rank;
};

class Rank : public ::testing::TestWithParam<RankCase> {};

// The score is streamed into the message because a failing comparison alone would print two ranks
// and not the input behind them.
TEST_P(Rank, IsTheRankOfTheHighestThresholdTheScoreExceeds) {
    EXPECT_EQ(rankFor(GetParam().score), GetParam().rank) << GetParam().score;
}

// Each threshold is a strict test: a score equal to it gets the rank below.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, Rank,
    ::testing::Values(RankCase{std::numeric_limits<std::int32_t>::min(), "G"}, RankCase{-5, "G"},
                      RankCase{0, "G"}, RankCase{1000, "G"}, RankCase{1001, "F"},
                      RankCase{10000, "F"}, RankCase{10001, "E"}, RankCase{50000, "E"},
                      RankCase{50001, "D"}, RankCase{100000, "D"}, RankCase{100001, "C"},
                      RankCase{200000, "C"}, RankCase{200001, "B"}, RankCase{500000, "B"},
                      RankCase{500001, "A"}, RankCase{1000000, "A"}, RankCase{1000001, "S"},
                      RankCase{2000000, "S"}, RankCase{2000001, "SS"}, RankCase{5000000, "SS"},
                      RankCase{5000001, "SSS"}, RankCase{9000000, "SSS"}, RankCase{9000001, "XXX"},
                      RankCase{10000000, "XXX"}, RankCase{10000001, "999"},
                      RankCase{15000000, "999"}, RankCase{15000001, "Zelvonian"},
                      RankCase{20000000, "Zelvonian"}, RankCase{20000001, "VURAREZOVU"},
                      RankCase{1000000000, "VURAREZOVU"}, RankCase{1000000001, "END OF CENTURY"},
                      RankCase{std::numeric_limits<std::int32_t>::max(), "END OF CENTURY"}));

// One finished run: the course, its score and the high score before it, followed by what the panel
// must show. newHighScore is true only for a score above the old high score, so 3500 against 3500
// is no new one.
struct ResultCase {
    std::int32_t course;
    std::int32_t score;
    std::int32_t hiScore;
    bool newHighScore;
    const char* scoreText;
    const char* hiText;
    const char* title;  // the panel's title afterwards
    const char* rank;
};

class ShowResult : public ::testing::TestWithParam<ResultCase> {};

TEST_P(ShowResult, FillsAndShowsThePanel) {
    const ResultCase& c = GetParam();
    TestGame t;
    Form& f = t.form();
    // A recognisable title from an earlier run, so that courses without a result title can be seen
    // to leave it in place.
    f.end_corse_l.caption = "CORSE TITLE NAME";
    // Starts as the opposite of the expected value, so showResult has to write the notice's
    // visibility in both cases: hiding a stale notice counts as much as showing a new one.
    f.end_get_hiscore.visible = !c.newHighScore;
    f.end_box.visible = false;
    t.state().corse_no = c.course;
    t.state().score = c.score;
    t.state().hi_score = c.hiScore;

    showResult(t.game);

    EXPECT_EQ(f.end_get_hiscore.visible, c.newHighScore);
    EXPECT_EQ(f.end_corse_l.caption, c.title);
    EXPECT_EQ(f.end_score_l.caption, c.scoreText);
    EXPECT_EQ(f.end_hi_l.caption, c.hiText);
    EXPECT_EQ(f.end_rank_l.caption, c.rank);
    // The high score is raised in the game state as well as on the panel: 4200 against 3500 leaves
    // 4200, while 100 against 2000000 leaves 2000000.
    EXPECT_EQ(t.state().hi_score, std::max(c.score, c.hiScore));
    EXPECT_EQ(t.state().score, c.score);
    EXPECT_TRUE(f.end_box.visible);
}

// The ranks follow the strict thresholds tested above: 4200 exceeds 1000 but not 10000 and gives
// F, and 60000 exceeds 50000 but not 100000 and gives D.
INSTANTIATE_TEST_SUITE_P(
    Runs, ShowResult,
    ::testing::Values(
        ResultCase{1, 4200, 3500, true, "SCORE >> 4200", "(HI:4200)", "FIRST CORSE", "F"},
        ResultCase{2, 3500, 3500, false, "SCORE >> 3500", "(HI:3500)", "BEST HITS CORSE", "F"},
        ResultCase{1, 0, 0, false, "SCORE >> 0", "(HI:0)", "FIRST CORSE", "G"},
        ResultCase{8, 100, 2000000, false, "SCORE >> 100", "(HI:2000000)", "FUTURE OF US CORSE",
                   "G"},
        // The second page's first two courses carry titles of their own.
        ResultCase{-1, 60000, 0, true, "SCORE >> 60000", "(HI:60000)", "PALURESKA FAN CORSE", "D"},
        ResultCase{-2, 1, 0, true, "SCORE >> 1", "(HI:1)", "PALURESKA FAN CORSE2", "G"},
        // Courses without a result title leave the last one on the panel.
        ResultCase{9, 20000001, 5, true, "SCORE >> 20000001", "(HI:20000001)", "CORSE TITLE NAME",
                   "VURAREZOVU"},
        ResultCase{-12, 7, 9, false, "SCORE >> 7", "(HI:9)", "CORSE TITLE NAME", "G"},
        ResultCase{0, 7, 9, false, "SCORE >> 7", "(HI:9)", "CORSE TITLE NAME", "G"}));

// ---- OK on the result panel --------------------------------------------------------------

// Course 2 has ended with a new high score, chosen from the second page of a player who has
// cleared course 1.
class ResultOk : public ::testing::Test {
  protected:
    // The files must exist before they are read, and the state is set only after reading, so that
    // nothing read from disk replaces it. The record holds a title line and a score line for just
    // two courses, with 500 as the old score of course 2.
    ResultOk() {
        t.folder.write("dat/my.dat", progressFile({1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "0"));
        t.folder.write("成績.txt", crlfLines({kSjisSquare + "FIRST CORSE", "300",
                                              kSjisSquare + "BEST HITS CORSE", "500"}));
        readProgress(t.game);
        readScoreRecord(t.game);

        Form& f = t.form();
        f.Timer1.setEnabled(true);
        f.Timer2.setEnabled(true);
        f.Timer3.setEnabled(true);
        f.end_box.visible = true;
        // With select_box hidden and select_box2 visible, the test can tell that the click shows
        // the selection again without switching away from the second page.
        f.select_box.visible = false;
        f.select_box2.visible = true;
        f.start.enabled = true;
        // Course 2's button and the progress line start out wrong on purpose: only a refresh of
        // the selection puts them right.
        f.c2_b.visible = false;
        f.my_clear_l.caption = "a";
        t.state().corse_no = 2;
        t.state().score = 700;
        // The 700 is so far only the running high score; the slot for course 2 still holds the 500
        // read from the record, and the click has to carry it over.
        t.state().hi_score = 700;
        t.state().stage_title = "title";
        t.state().stage_author = "author";
    }
    TestGame t;
};

TEST_F(ResultOk, SavesRefreshesAndReturnsToThePageItCameFrom) {
    Button5Click(t.game);
    const Form& f = t.form();
    EXPECT_FALSE(f.Timer1.enabled);
    EXPECT_FALSE(f.Timer2.enabled);
    EXPECT_FALSE(f.Timer3.enabled);
    EXPECT_FALSE(f.end_box.visible);
    EXPECT_FALSE(f.start.enabled);
    EXPECT_EQ(t.state().stage_title, "");
    EXPECT_EQ(t.state().stage_author, "");
    // Course 2 is kept in slot 1, since the slots count from zero.
    EXPECT_EQ(t.state().hi_score_of[1], 700);
    const LineList record = LineList::fromBytes(t.folder.read("成績.txt"));
    // Two lines for each of 18 courses: the save writes the whole table, although the file it
    // replaces had only four lines. The count is an ASSERT because the line lookups below depend
    // on it.
    ASSERT_EQ(record.count(), 36);
    EXPECT_EQ(record.line(1), "300");
    EXPECT_EQ(record.line(2), kSjisSquare + "BEST HITS CORSE");
    // Lines count from zero, so course 2 has its title at 2 and its score at 3.
    EXPECT_EQ(record.line(3), "700");
    // A new high score does not touch the progress: the player has still cleared up to course 1,
    // which is also what the progress line says below.
    EXPECT_EQ(t.folder.read("dat/my.dat"), progressFile({1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "0"));
    EXPECT_EQ(f.my_clear_l.caption, "1面までクリアしている");
    EXPECT_TRUE(f.c2_b.visible);
    // Guards the access to the first call, which must be the black field painted by the refresh.
    ASSERT_FALSE(t.canvas.calls.empty());
    EXPECT_EQ(t.canvas.calls[0].kind, DrawCall::Rectangle);
    EXPECT_EQ(t.canvas.calls[0].brush, colours::kBlack);
    EXPECT_TRUE(f.select_box.visible);
    EXPECT_TRUE(f.select_box2.visible);
}

// A save that fails (here a folder stands where the record should be) must not leave the player
// on a black field with nothing to click: the selection comes back, the records wait in memory.
TEST_F(ResultOk, AFailedSaveStillBringsTheSelectionBackAndKeepsTheRecordsForTheNextSave) {
    // The record written by the fixture has to go first, as a folder cannot take a name that is in
    // use.
    std::filesystem::remove(t.folder.path() / "成績.txt");
    std::filesystem::create_directory(t.folder.path() / "成績.txt");

    try {
        Button5Click(t.game);
        // Reached only when nothing was thrown. FAIL ends the test there, so the checks below
        // never run after a save that went through.
        FAIL() << "the failed save is reported";
    } catch (const GameError& e) {
        EXPECT_EQ(std::string(e.what()), "成績.txt: this is a folder where a file should be");
    }
    const Form& f = t.form();
    EXPECT_FALSE(f.Timer1.enabled);
    EXPECT_FALSE(f.end_box.visible);
    EXPECT_FALSE(f.start.enabled);
    EXPECT_EQ(f.my_clear_l.caption, "1面までクリアしている");
    EXPECT_TRUE(f.c2_b.visible);
    EXPECT_TRUE(f.select_box.visible);
    EXPECT_EQ(t.state().hi_score_of[1], 700);

    // Works because the folder is empty; remove does not delete a folder with contents. With the
    // name free again, the next save can create the file.
    std::filesystem::remove(t.folder.path() / "成績.txt");
    saveRecords(t.game);  // the next save, at close
    const LineList record = LineList::fromBytes(t.folder.read("成績.txt"));
    ASSERT_EQ(record.count(), 36);
    // The 700 reaches the file without another click, which shows that the failed save had already
    // put it into the course's slot.
    EXPECT_EQ(record.line(3), "700");
}

}  // namespace
