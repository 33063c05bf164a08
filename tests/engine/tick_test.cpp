/*
 * Runs Timer1Timer, the handler that advances the game by one frame, on a hand-made stage and
 * checks the state, form and canvas afterwards. A test changes what it needs in the fixture,
 * places the ball, queues the random draws and calls tick. A moving ball takes two draws, x and
 * then y, after those of the field pass, so the script's order matters. A lost ball, time running
 * out and a cleared field can fall in the same tick, and several tests fix which of them wins.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/tick.h"
#include "platform/error.h"
#include "tests/support/test_game.h"

namespace {

// A ball in play on a stage with one far, never-touched block that keeps the stage going.
class TickTest : public ::testing::Test {
  protected:
    TestGame t;
    GameState& s = t.state();
    Form& f = t.form();

    void SetUp() override {
        s.block[10][20] = 33;
        s.playing = true;
        s.speed = 9;
        s.hp = 3;
        s.time_left = 100;
        s.bar_x = 200;
        s.bar_y = 370;
        // Measured from the bar's centre to one end, so this bar covers 165 to 235.
        s.bar_w = 35;
        f.Timer1.setEnabled(true);
        f.Timer3.setEnabled(true);
        f.start.enabled = false;
        f.next_b.enabled = false;
    }
    void ball(int x, int y, int dx, int dy) {
        s.ball_x[0] = x;
        s.ball_y[0] = y;
        s.ball_dx[0] = dx;
        s.ball_dy[0] = dy;
    }
    void tick() { Timer1Timer(t.game); }
};

struct Move {
    const char* name;
    int x, y, dx, dy;
    std::int32_t drawX, drawY;
    int expectX, expectY;
};

class MoveTest : public TickTest, public ::testing::WithParamInterface<Move> {};

TEST_P(MoveTest, DriftsAndSpeedsUpLowerDown) {
    const auto& p = GetParam();
    s.all_broken = true;  // a ball deep below the field is not lost
    ball(p.x, p.y, p.dx, p.dy);
    t.script({p.drawX, p.drawY});
    tick();
    EXPECT_EQ(t.random.remaining(), 0);
    EXPECT_EQ(s.ball_x[0], p.expectX);
    EXPECT_EQ(s.ball_y[0], p.expectY);
}

// Each draw's remainder by 2 is subtracted whichever way the ball goes: at speed 9, x 200 with an
// odd draw becomes 200 + 9 - 1 = 208 to the right and 200 - 9 - 1 = 190 to the left. y gets a
// further term that depends on the height: going down, 300 becomes 300 + 9 + 5 = 314 but 20
// becomes 20 + 9 - 1 = 28.
INSTANTIATE_TEST_SUITE_P(
    Steps, MoveTest,
    ::testing::Values(Move{"XDrawsFirst", 200, 200, 1, -1, 1, 0, 208, 187},
                      Move{"YDrawsSecond", 200, 200, 1, -1, 0, 1, 209, 186},
                      Move{"OddDrawsOnlyCountByTheirRemainder", 200, 200, -1, -1, 7, 4, 190, 187},
                      Move{"DownwardsLow", 50, 300, 1, 1, 0, 0, 59, 314},
                      Move{"DownwardsHigh", 50, 20, 1, 1, 0, 0, 59, 28},
                      Move{"SinksNoFurtherThan510", 50, 498, 1, 1, 0, 0, 59, 510},
                      Move{"StaysAt510", 50, 510, -1, 1, 1, 1, 40, 510}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TickTest, ARestingBallDrawsNothingAndHitsWhatTouchesIt) {
    s.playing = false;
    ball(200, 366, 0, 0);
    s.block[6][19] = 9;  // probes b, c and d all find it
    tick();
    tick();
    // Three probes hit it in each of the two ticks and each hit takes one: 9 - 2 x 3 = 3.
    EXPECT_EQ(s.block[6][19], 3);
    EXPECT_EQ(s.ball_x[0], 200);
    EXPECT_EQ(s.ball_y[0], 366);
    EXPECT_EQ(s.combo, 1);  // the bar under the ball resets it after the hits
}

// The slow block changes the speed at once, but probe b still looks ahead at the old speed 9. The
// move uses the new 4: x is 228 - 4 = 224, and y is 200 - 4 - 4 = 192, the second 4 being the
// height term.
TEST_F(TickTest, SlowFromTheFirstProbeOnlySlowsTheMove) {
    ball(228, 200, -1, -1);
    s.block[6][11] = 11;  // probe a
    s.block[7][11] = 1;   // only in reach of probe b at speed 9
    t.script({0, 0});
    tick();
    EXPECT_EQ(s.block[6][11], 0);
    EXPECT_EQ(s.block[7][11], 0);
    EXPECT_EQ(s.speed, 4);
    EXPECT_EQ(s.ball_dx[0], -1);
    EXPECT_EQ(s.ball_x[0], 224);
    EXPECT_EQ(s.ball_y[0], 192);
}

TEST_F(TickTest, TheFieldPassDrawsBeforeTheBallMoves) {
    s.block[1][1] = 31;
    ball(200, 200, 1, -1);
    // If the ball drew first, 5 and 1 would still give x 208, as 5 is odd, but y would be 186; the
    // y check is what pins the order.
    t.script({5, 1, 0});  // the spreader's chance, then x, then y
    tick();
    EXPECT_EQ(t.random.remaining(), 0);
    EXPECT_EQ(s.ball_x[0], 208);
    EXPECT_EQ(s.ball_y[0], 187);
}

// The values reach both ends of int, where adding a probe's offset in int can overflow. A column
// worked out from such an x must be rejected before it indexes the block array.
TEST_F(TickTest, ProbesFarOutsideTheGridTouchNothing) {
    s.playing = false;
    for (int x : {-100000, INT_MIN, INT_MAX, 2147483000}) {
        ball(x, 366, 0, 0);
        tick();
        EXPECT_EQ(s.block[10][20], 33);
    }
}

struct Wall {
    const char* name;
    int x, y, dx, dy;
    int expectDx, expectDy;
};

class WallTest : public TickTest, public ::testing::WithParamInterface<Wall> {};

// The turn is judged by where the ball would be next: at speed 9, x 10 would become 1 and x 390
// would become 399.
TEST_P(WallTest, TurnsTheBallOneStepAhead) {
    const auto& p = GetParam();
    ball(p.x, p.y, p.dx, p.dy);
    t.script({0, 0});
    tick();
    EXPECT_EQ(s.ball_dx[0], p.expectDx);
    EXPECT_EQ(s.ball_dy[0], p.expectDy);
}

INSTANTIATE_TEST_SUITE_P(Walls, WallTest,
                         ::testing::Values(Wall{"Left", 10, 200, -1, -1, 1, -1},
                                           Wall{"Right", 390, 200, 1, -1, -1, -1},
                                           Wall{"Top", 200, 20, 1, -1, 1, 1},
                                           Wall{"NoBottom", 200, 300, 1, 1, 1, 1},
                                           Wall{"Open", 100, 100, -1, -1, -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BarHit {
    const char* name;
    int barW, x, dx;
    int expectDx, expectDy, expectCombo;
};

class BarTest : public TickTest, public ::testing::WithParamInterface<BarHit> {};

// The ball comes down from y 350 and is one step above the bar at 365.
TEST_P(BarTest, SendsTheBallUpAndBackFromTheEnds) {
    const auto& p = GetParam();
    s.bar_w = p.barW;
    // A hit sets the combo back to 1, so a 9 afterwards means the ball missed.
    s.combo = 9;
    ball(p.x, 350, p.dx, 1);
    t.script({0, 0});
    tick();
    EXPECT_EQ(s.ball_dx[0], p.expectDx);
    EXPECT_EQ(s.ball_dy[0], p.expectDy);
    EXPECT_EQ(s.combo, p.expectCombo);
}

// The end of the bar is judged by the ball's next x and its distance from the centre at 200. With
// bar_w 70 the end begins 52 out: 135 + 9 = 144 is 56 away and turns back, 140 + 9 = 149 is 51
// away and does not. With 17 it begins 12 out, so 184 turns back and 189 does not.
INSTANTIATE_TEST_SUITE_P(
    Ends, BarTest,
    ::testing::Values(BarHit{"Middle", 35, 200, 1, 1, -1, 1},
                      BarHit{"LeftEndMovingRightTurnsBack", 35, 160, 1, -1, -1, 1},
                      BarHit{"LeftEndMovingLeftKeepsGoing", 35, 180, -1, -1, -1, 1},
                      BarHit{"RightEndMovingLeftTurnsBack", 35, 240, -1, 1, -1, 1},
                      BarHit{"Missed", 35, 300, 1, 1, 1, 9},
                      BarHit{"LongBarEndReaches52", 70, 135, 1, -1, -1, 1},
                      BarHit{"LongBarInsideTheEnd", 70, 140, 1, 1, -1, 1},
                      BarHit{"SmallBarEndReaches12", 17, 175, 1, -1, -1, 1},
                      BarHit{"SmallBarInsideTheEnd", 17, 180, 1, 1, -1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TickTest, ALostBallCostsAnHpAndWaitsOnTheBar) {
    ball(50, 396, 1, 1);
    s.banner_2 = "keep";
    t.script({0, 0});
    tick();
    EXPECT_EQ(s.banner_1, "DIE...");
    EXPECT_EQ(s.banner_2, "keep");
    // The clock stops while the ball waits for its launch, but the frame tick goes on.
    EXPECT_FALSE(f.Timer3.enabled);
    EXPECT_TRUE(f.Timer1.enabled);
    EXPECT_EQ(s.died, 1);
    EXPECT_FALSE(s.playing);
    EXPECT_EQ(s.hp, 2);
    EXPECT_EQ(f.score_l2.caption, "<-1 Hp>");
    EXPECT_EQ(s.ball_x[0], 200);
    EXPECT_EQ(s.ball_y[0], 366);
    EXPECT_EQ(s.ball_dx[0], 0);
    EXPECT_EQ(s.bar_x, 200);
    EXPECT_EQ(s.bar_w, 40);
    EXPECT_EQ(t.show_result_calls, 0);
}

TEST_F(TickTest, TheLastBallLostEndsTheCourse) {
    s.hp = 1;
    ball(50, 396, 1, 1);
    t.script({0, 0});
    tick();
    EXPECT_EQ(s.hp, 0);
    EXPECT_FALSE(f.Timer1.enabled);
    EXPECT_EQ(f.end_clear_l.caption, "--GAME OVER!!--");
    EXPECT_EQ(t.show_result_calls, 1);
}

// hp falls by two in one tick, from 1 to -1, and the ball is put back at y 366 although it never
// left the field. Code that reads hp after a game over must allow for values below 0.
TEST_F(TickTest, PoisonOnTheLastHpEndsTheGameWithTheBallInTheField) {
    s.hp = 1;
    ball(200, 200, -1, -1);
    s.block[5][11] = 20;
    t.script({0, 0});
    tick();
    EXPECT_EQ(s.hp, -1);
    EXPECT_EQ(f.end_clear_l.caption, "--GAME OVER!!--");
    EXPECT_EQ(t.show_result_calls, 1);
    EXPECT_EQ(s.ball_y[0], 366);
}

// all_broken is set in the same tick and before the loss is judged, so the ball falls on from 396
// to 412 with play and hp untouched.
TEST_F(TickTest, OnceEveryBlockIsBrokenAFallingBallIsNotLost) {
    s.block[10][20] = 0;
    s.block_fx[3][3] = 5;  // an effect still running holds the clear back
    ball(50, 396, 1, 1);
    t.script({0, 0});
    tick();
    EXPECT_TRUE(s.all_broken);
    EXPECT_TRUE(s.playing);
    EXPECT_EQ(s.hp, 3);
    EXPECT_EQ(s.ball_y[0], 412);
}

// Zero already counts as time over. It takes the remaining hp to 0, yet the ball keeps its move,
// 100 + 9 = 109, where a lost ball would be put on the bar.
TEST_F(TickTest, TimeOverEndsTheCourseWithoutResettingTheBall) {
    s.time_left = 0;
    ball(100, 100, 1, -1);
    t.script({0, 0});
    tick();
    EXPECT_EQ(s.hp, 0);
    EXPECT_EQ(f.end_clear_l.caption, "--TIME OVER!!--");
    EXPECT_EQ(t.show_result_calls, 1);
    EXPECT_FALSE(f.Timer1.enabled);
    EXPECT_FALSE(f.Timer3.enabled);
    EXPECT_FALSE(s.playing);
    EXPECT_EQ(s.ball_x[0], 109);
}

// The loss is handled first and time over is then not applied in this tick, although time_left is
// -2: one hp goes, not all three.
TEST_F(TickTest, ABallLostInTheSameTickComesBeforeTimeOver) {
    s.time_left = -2;
    ball(50, 396, 1, 1);
    t.script({0, 0});
    tick();
    EXPECT_EQ(s.hp, 2);
    EXPECT_EQ(f.end_clear_l.caption, "");
    EXPECT_EQ(t.show_result_calls, 0);
    EXPECT_TRUE(f.Timer1.enabled);
}

// How a stage ends: the value the tick reports and the captions set from it.
struct EndingCase {
    const char* name;
    std::int32_t hp, time_left;
    bool field_cleared;
    bool falls;      // the ball falls out of the field this tick, or flies high
    Ending earlier;  // an ending the stage already had  // an ending the stage already had
    Ending expect;
    const char* caption;  // the result panel's
    const char* banner;
};

class EndingTest : public TickTest, public ::testing::WithParamInterface<EndingCase> {};

// The panel's caption has to follow s.ending and not the event of this tick: in the last case the
// ball takes the last hp, but the ending stays TimeOver and so does the text.
TEST_P(EndingTest, TheFirstEndingStandsAndTheCaptionsComeFromIt) {
    const auto& p = GetParam();
    s.hp = p.hp;
    s.time_left = p.time_left;
    if (p.field_cleared) s.block[10][20] = 0;
    s.ending = p.earlier;
    if (p.falls) {
        ball(50, 396, 1, 1);
    } else {
        ball(100, 100, 1, -1);
    }
    t.script({0, 0});
    tick();
    EXPECT_EQ(s.ending, p.expect);
    EXPECT_EQ(f.end_clear_l.caption, p.caption);
    EXPECT_EQ(s.banner_1, p.banner);
    // A clear leaves end_clear_l empty in this tick and reports itself through banner_1.
    if (p.expect != Ending::Cleared) {
        EXPECT_EQ(f.end_clear_l.caption, endingCaption(s.ending));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Endings, EndingTest,
    ::testing::Values(EndingCase{"ClearedAsTheBallFalls", 3, 100, true, true, Ending::None,
                                 Ending::Cleared, "", "CLEAR !!"},
                      EndingCase{"TimeUp", 3, 0, false, false, Ending::None, Ending::TimeOver,
                                 "--TIME OVER!!--", ""},
                      EndingCase{"LastBallLost", 1, 100, false, true, Ending::None,
                                 Ending::GameOver, "--GAME OVER!!--", "DIE..."},
                      EndingCase{"BallLostWithHpLeft", 3, 100, false, true, Ending::None,
                                 Ending::None, "", "DIE..."},
                      EndingCase{"AnEarlierEndingStands", 1, 100, false, true, Ending::TimeOver,
                                 Ending::TimeOver, "--TIME OVER!!--", "DIE..."}),
    [](const auto& info) { return std::string(info.param.name); });

struct Bonus {
    std::int32_t time_left;
    const char* banner;
    const char* caption;
};

class ClearTest : public TickTest, public ::testing::WithParamInterface<Bonus> {};

// The time is added as it stands, negative values included: with -3 the score goes from 1000 to
// 997 and the text reads +-3. The combo of 7 does not multiply it. The clear also wins over time
// over, as the cases at 0 and -3 show.
TEST_P(ClearTest, PaysTheTimeLeftLiterallyAndEnablesNext) {
    const auto& p = GetParam();
    s.block[10][20] = 13;  // indestructible blocks do not hold the clear back
    s.time_left = p.time_left;
    s.score = 1000;
    s.combo = 7;
    ball(100, 100, 0, 0);  // at rest, so the rest of the tick draws nothing
    tick();
    EXPECT_FALSE(s.playing);
    EXPECT_FALSE(f.Timer1.enabled);
    EXPECT_FALSE(f.Timer3.enabled);
    EXPECT_TRUE(f.next_b.enabled);
    EXPECT_EQ(s.banner_1, "CLEAR !!");
    EXPECT_EQ(s.banner_2, p.banner);
    EXPECT_EQ(s.score, 1000 + p.time_left);
    EXPECT_EQ(f.score_l2.caption, p.caption);
    EXPECT_EQ(s.ball_x[0], 200);
    EXPECT_EQ(s.ball_y[0], 366);
    EXPECT_EQ(s.bar_w, 40);
    // The rest of the tick still draws the banner.
    EXPECT_EQ(t.canvas.calls.back().text, p.banner);
}

INSTANTIATE_TEST_SUITE_P(Bonuses, ClearTest,
                         ::testing::Values(Bonus{42, "TimeBOUNS >> +42", "+42"},
                                           Bonus{0, "TimeBOUNS >> +0", "+0"},
                                           Bonus{-3, "TimeBOUNS >> +-3", "+-3"}));

// The flag and the clear are two steps: all_broken is up while the effect runs, and play ends only
// on the fifth tick.
TEST_F(TickTest, TheClearWaitsForTheLastEffect) {
    s.block[10][20] = 0;
    s.block_fx[3][3] = 6;
    ball(100, 100, 0, 0);
    for (int i = 0; i < 4; ++i) tick();
    EXPECT_TRUE(s.playing);
    EXPECT_TRUE(s.all_broken);
    tick();
    EXPECT_FALSE(s.playing);
    EXPECT_TRUE(f.next_b.enabled);
}

// Without playing set, the tick does not even raise all_broken on an empty field.
TEST_F(TickTest, NoClearBeforeTheLaunch) {
    s.block[10][20] = 0;
    s.playing = false;
    ball(200, 366, 0, 0);
    tick();
    EXPECT_FALSE(f.next_b.enabled);
    EXPECT_FALSE(s.all_broken);
}

struct EffectTimer {
    std::int32_t before;
    std::int32_t after;
    int gauge;
    bool ended;
};

class EffectTimerTest : public TickTest, public ::testing::WithParamInterface<EffectTimer> {};

TEST_P(EffectTimerTest, SlowAndBarSizeLast400Ticks) {
    const auto& p = GetParam();
    s.playing = false;
    ball(200, 366, 0, 0);
    s.slow_timer = p.before;
    s.speed = 4;
    s.bar_timer = p.before;
    s.bar_w = 70;
    tick();
    EXPECT_EQ(s.slow_timer, p.after);
    EXPECT_EQ(s.bar_timer, p.after);
    EXPECT_EQ(f.sp_l2.value, p.gauge);
    EXPECT_EQ(f.bar_l.value, p.gauge);
    EXPECT_EQ(s.speed, p.ended ? 9 : 4);
    EXPECT_EQ(s.bar_w, p.ended ? 35 : 70);
}

// 0 means no effect and stays 0. A running timer counts up and the gauge shows 400 less the count:
// 1 becomes 2 and shows 398. At 400 the gauge is empty but the effect lasts until the next tick,
// which sets the timer to 0, speed to 9 and bar_w to 35.
INSTANTIATE_TEST_SUITE_P(Timers, EffectTimerTest,
                         ::testing::Values(EffectTimer{0, 0, 0, false},
                                           EffectTimer{1, 2, 398, false},
                                           EffectTimer{399, 400, 0, false},
                                           EffectTimer{400, 0, 0, true}));

TEST_F(TickTest, TheFrameCounterWrapsAfter999) {
    s.playing = false;
    ball(200, 366, 0, 0);
    s.tick = 998;
    tick();
    EXPECT_EQ(s.tick, 999);
    tick();
    EXPECT_EQ(s.tick, 0);
}

TEST_F(TickTest, TheBarIsKeptInsideTheField) {
    s.playing = false;
    ball(200, 366, 0, 0);
    s.bar_x = 390;
    tick();
    // The centre keeps bar_w away from each edge of the 400 wide field: 400 - 35 = 365 on the
    // right and 35 on the left.
    EXPECT_EQ(s.bar_x, 365);
    s.bar_x = -50;
    tick();
    EXPECT_EQ(s.bar_x, 35);
}

// banner_2's text is the last call, so banner_1 is the last but one. The call log is emptied
// before each later tick, since the counts must cover that tick alone.
TEST_F(TickTest, TheBannerIsDrawnLastUnlessHiddenOrEmpty) {
    s.playing = false;
    ball(200, 366, 0, 0);
    s.banner_1 = "DIE...";
    tick();
    EXPECT_EQ(t.canvas.calls[t.canvas.calls.size() - 2].text, "DIE...");
    s.hide_banner = true;
    t.canvas.calls.clear();
    tick();
    EXPECT_EQ(t.canvas.count(DrawCall::Text), 0);
    s.hide_banner = false;
    s.banner_1.clear();
    t.canvas.calls.clear();
    tick();
    EXPECT_EQ(t.canvas.count(DrawCall::Text), 0);
}

}  // namespace
