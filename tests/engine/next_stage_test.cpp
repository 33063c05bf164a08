/*
 * Checks what a press on NEXT does after a cleared stage: it pays a bonus, then either loads the
 * following map of the course or ends the course and shows the result. The fixture sets up the
 * moment after a clear, and the tests write the map that next_bClick should find. The order of
 * steps shows in the failure and course-end tests, where the bonus stands although no stage
 * follows. Further tables cover the limit on the number of stages and the record of cleared
 * courses kept in my_data.
 */
#include <gtest/gtest.h>

#include "engine/next_stage.h"
#include "platform/error.h"
#include "tests/engine/map_file.h"
#include "tests/support/test_game.h"

namespace {

// Just after a clear: tick stopped, NEXT enabled, the ball at rest.
class NextTest : public ::testing::Test {
  protected:
    TestGame t;
    GameState& s = t.state();
    Form& f = t.form();

    void SetUp() override {
        s.corse_no = 4;
        s.stage_no = 2;
        s.time_left = 30;
        s.hp = 2;
        s.score = 777;
        s.combo = 5;
        s.banner_1 = "CLEAR !!";
        s.banner_2 = "TimeBOUNS >> +30";
        f.next_b.enabled = true;
        f.start.enabled = false;
    }
};

// The bonus takes the time from 30 to 80 and hp from 2 to 3. Score and combo carry over into the
// next stage, unlike a press on START, which sets the score to 0.
TEST_F(NextTest, PaysTheBonusAndLoadsTheNextStage) {
    MapFile().cell(2, 2, 18).title("Third").author("Rin").writeTo(t.folder, 4, 3);
    s.ending = Ending::Cleared;
    next_bClick(t.game);
    EXPECT_EQ(s.ending, Ending::None);  // the next stage has not ended
    EXPECT_EQ(s.time_left, 80);
    EXPECT_EQ(s.hp, 3);
    EXPECT_EQ(f.score_l2.caption, "<TIME+50,HP+1>");
    EXPECT_TRUE(f.Timer1.enabled);
    EXPECT_FALSE(f.next_b.enabled);
    EXPECT_EQ(s.stage_no, 3);
    EXPECT_EQ(s.block[2][2], 18);
    EXPECT_EQ(s.banner_1, "『Third』");
    EXPECT_EQ(s.banner_2, "by Rin");
    EXPECT_EQ(s.score, 777);
    EXPECT_EQ(s.combo, 5);
    EXPECT_EQ(t.show_result_calls, 0);
}

TEST_F(NextTest, AnEmptyTitleLeavesTheBracketsEmptyButNamesTheStage) {
    MapFile().title("").author("").writeTo(t.folder, 4, 3);
    next_bClick(t.game);
    EXPECT_EQ(s.banner_1, "『』");
    EXPECT_EQ(s.banner_2, "by ");
    EXPECT_EQ(s.stage_title, "NonName");
    EXPECT_EQ(s.stage_author, "UnKnow");
}

// No map is written, so the load throws. What has already changed by then stays changed: bonus,
// buttons, tick, stage number and the emptied banner.
TEST_F(NextTest, AMissingMapKeepsTheBonusAndTheRunningTickButNoBanner) {
    EXPECT_THROW(next_bClick(t.game), GameError);
    EXPECT_EQ(s.time_left, 80);
    EXPECT_EQ(s.hp, 3);
    EXPECT_FALSE(f.next_b.enabled);
    EXPECT_TRUE(f.Timer1.enabled);
    EXPECT_EQ(s.stage_no, 3);
    EXPECT_EQ(s.banner_1, "");
    EXPECT_EQ(s.banner_2, "");
}

// Where a course ends: the stage cleared, whether a ball was lost, and the limit's draw.
struct Limit {
    const char* name;
    std::int32_t clearedStage;
    std::int32_t died;
    std::vector<std::int32_t> draws;
    bool courseEnds;
};

// The parameter comes through WithParamInterface because NextTest already derives from Test;
// TestWithParam would bring in a second Test base.
class LimitTest : public NextTest, public ::testing::WithParamInterface<Limit> {};

TEST_P(LimitTest, EndsTheCourseAtTheLimit) {
    const auto& p = GetParam();
    s.stage_no = p.clearedStage;
    s.died = p.died;
    // The draws are queued in advance, and remaining() at 0 proves that the press used them up.
    for (auto d : p.draws) t.random.append(d);
    // The next map exists even in rows where the course ends, so an ending comes from the limit
    // and not from a missing file.
    MapFile().writeTo(t.folder, 4, p.clearedStage + 1);
    next_bClick(t.game);
    EXPECT_EQ(t.random.remaining(), 0);
    EXPECT_EQ(t.show_result_calls, p.courseEnds ? 1 : 0);
    EXPECT_EQ(s.stage_no, p.courseEnds ? 0 : p.clearedStage + 1);
    EXPECT_EQ(f.Timer1.enabled, !p.courseEnds);
    // The lost ball is remembered across stages, which is why each later NEXT draws again.
    EXPECT_EQ(s.died, p.died);
}

// Without a lost ball the course runs through stage 9. With one, a number is drawn even at stage
// 3, where it changes nothing; after stage 8, 30 lets the course go on and 7 ends it. After stage
// 9 even a draw of 0 cannot extend it.
INSTANTIATE_TEST_SUITE_P(
    Runs, LimitTest,
    ::testing::Values(Limit{"CleanRunPlaysStageNine", 8, 0, {}, false},
                      Limit{"CleanRunEndsAfterStageNine", 9, 0, {}, true},
                      Limit{"LostBallDrawsOnEveryNext", 3, 1, {7}, false},
                      Limit{"LostBallUsuallyStopsAfterStageEight", 8, 1, {7}, true},
                      Limit{"LostBallReachesStageNineOnAMultipleOfTen", 8, 1, {30}, false},
                      Limit{"StageNineAlwaysEnds", 9, 1, {0}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NextTest, TheCourseEndStopsEverythingAndKeepsTheBonus) {
    s.stage_no = 9;
    s.playing = true;
    f.Timer3.setEnabled(true);
    std::string captionAtResult;
    // The caption is read inside the callback, which proves that it is set before the result is
    // shown.
    t.game.showResult = [&](Game& g) { captionAtResult = g.form.end_clear_l.caption; };
    next_bClick(t.game);
    EXPECT_EQ(captionAtResult, "--CLEAR!!--");
    EXPECT_FALSE(f.Timer1.enabled);
    EXPECT_FALSE(f.Timer3.enabled);
    EXPECT_FALSE(s.playing);
    EXPECT_EQ(s.time_left, 80);
    EXPECT_EQ(s.hp, 3);
    EXPECT_EQ(f.score_l2.caption, "<TIME+50,HP+1>");
}

// Index 0 holds the highest positive course cleared: course 6 raises 5 to 6, while course 3 leaves
// 5 alone. Negative courses set a flag of their own: -1 at index 1, -6 at 6, and after the gap
// -10, -11 and -12 at 7, 8 and 9.
struct Progress {
    std::int32_t course;
    std::array<std::int32_t, 10> before;
    std::array<std::int32_t, 10> after;
};

class ProgressTest : public NextTest, public ::testing::WithParamInterface<Progress> {};

TEST_P(ProgressTest, RecordsTheClearedCourse) {
    const auto& p = GetParam();
    s.corse_no = p.course;
    // Clearing stage 9 ends the course whatever is drawn, and the end of the course is when the
    // record is made.
    s.stage_no = 9;
    s.my_data = p.before;
    next_bClick(t.game);
    EXPECT_EQ(s.my_data, p.after);
}

INSTANTIATE_TEST_SUITE_P(
    Courses, ProgressTest,
    ::testing::Values(Progress{1, {0}, {1}}, Progress{3, {5}, {5}}, Progress{6, {5}, {6}},
                      Progress{9, {8, 0, 0, 0, 0, 0, 1, 0, 0, 1}, {9, 0, 0, 0, 0, 0, 1, 0, 0, 1}},
                      Progress{-1, {3}, {3, 1}}, Progress{-6, {3}, {3, 0, 0, 0, 0, 0, 1}},
                      Progress{-10, {7}, {7, 0, 0, 0, 0, 0, 0, 1}},
                      Progress{-11, {7}, {7, 0, 0, 0, 0, 0, 0, 0, 1}},
                      Progress{-12, {7}, {7, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
                      // Numbers that name no course record nothing.
                      Progress{0, {2}, {2}}, Progress{-7, {2}, {2}}, Progress{10, {2}, {2}}));

}  // namespace
