/*
 * Drives cgMouseDown, cgMouseUp and cgMouseMove directly on a prepared game and reads the state
 * and form afterwards, with no tick in between. What a button does depends on the phase, which is
 * made up of the playing flag and whether START and NEXT are enabled, so the tests set these
 * before the call. Tables of phases check which effect answers which button, and the fixture tests
 * then pin down the exact values an effect leaves. The table rows share the button constants
 * defined between the tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input.h"
#include "tests/support/test_game.h"

namespace {

// Several is what observed() answers when a press leaves more than one mark. No row expects it, so
// a press with two effects fails whichever effect its row names.
enum class Effect { None, Mirror, Explode, Launch, HideBanner, Several };

// The three flags pick the phase. Within play, hp decides the left press: with 2 it explodes, with
// 1 it does nothing, because the explosion costs a life and the last one cannot be spent.
struct Press {
    const char* name;
    bool playing, startEnabled, nextEnabled;
    std::int32_t hp;
    MouseButton button;
    Effect expect;
};

class PressTest : public ::testing::TestWithParam<Press> {};

// Which of the four effects a press had, read from the marks each leaves.
Effect observed(const GameState& s) {
    // Collecting the marks instead of returning at the first one found is what lets a double
    // effect show up.
    std::vector<Effect> seen;
    // The marks are tied to the values the test starts from: 100 of time less the mirror's 5 is
    // 95.
    if (s.time_left == 95) seen.push_back(Effect::Mirror);
    if (s.block_fx[6][11] == 100) seen.push_back(Effect::Explode);  // the cell under the ball
    // The test puts text in the banner first, so an empty one means that the launch cleared it.
    if (s.banner_1.empty()) seen.push_back(Effect::Launch);
    if (s.hide_banner) seen.push_back(Effect::HideBanner);
    if (seen.empty()) return Effect::None;
    return seen.size() == 1 ? seen[0] : Effect::Several;
}

TEST_P(PressTest, HasAtMostTheOneEffectOfItsPhase) {
    const auto& p = GetParam();
    TestGame t;
    auto& s = t.state();
    s.playing = p.playing;
    s.hp = p.hp;
    s.time_left = 100;
    s.banner_1 = "banner";
    // This position lies in cell [6][11], the cell observed() checks for the explosion.
    s.ball_x[0] = 200;
    s.ball_y[0] = 200;
    // A resting ball has no travel; in play it goes right and up, since y grows downwards.
    s.ball_dx[0] = p.playing ? 1 : 0;
    s.ball_dy[0] = p.playing ? -1 : 0;
    t.form().start.enabled = p.startEnabled;
    t.form().next_b.enabled = p.nextEnabled;
    t.form().Timer3.setEnabled(p.playing);

    cgMouseDown(t.game, p.button);

    EXPECT_EQ(observed(s), p.expect);
}

constexpr auto L = MouseButton::Left;
constexpr auto Rt = MouseButton::Right;
constexpr auto M = MouseButton::Middle;

// The name field becomes the end of the test's name, so gtest needs it to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Phases, PressTest,
    ::testing::Values(Press{"StartEnabledLeft", false, true, false, 3, L, Effect::None},
                      Press{"StartEnabledRight", false, true, false, 3, Rt, Effect::None},
                      Press{"RestingLeftLaunches", false, false, false, 3, L, Effect::Launch},
                      Press{"RestingRightHides", false, false, false, 3, Rt, Effect::HideBanner},
                      Press{"RestingMiddle", false, false, false, 3, M, Effect::None},
                      Press{"PlayingRightMirrors", true, false, false, 3, Rt, Effect::Mirror},
                      Press{"PlayingLeftExplodes", true, false, false, 3, L, Effect::Explode},
                      // The explosion stops play, yet the same press does not also launch.
                      Press{"PlayingLeftTwoHpExplodesOnly", true, false, false, 2, L,
                            Effect::Explode},
                      Press{"PlayingLeftLastHp", true, false, false, 1, L, Effect::None},
                      Press{"PlayingMiddle", true, false, false, 3, M, Effect::None},
                      Press{"ClearedLeft", false, false, true, 3, L, Effect::None},
                      Press{"ClearedRight", false, false, true, 3, Rt, Effect::None}),
    [](const auto& info) { return std::string(info.param.name); });

class InPlayTest : public ::testing::Test {
  protected:
    TestGame t;
    // Members are initialised in the order they are declared, so t has to stand before the
    // references taken from it.
    GameState& s = t.state();
    Form& f = t.form();
    void SetUp() override {
        s.playing = true;
        // Two lives are the fewest with which a left press still explodes.
        s.hp = 2;
        s.combo = 4;
        s.score = 100;
        s.time_left = 3;
        s.speed = 4;
        s.slow_timer = 50;
        s.ball_x[0] = 130;
        s.ball_y[0] = 210;  // cell [4][11]
        s.ball_dx[0] = -1;
        s.ball_dy[0] = -1;
        // Place and width differ from the resting values, 200 and 40, so that the reset after an
        // explosion can be seen.
        s.bar_x = 300;
        s.bar_w = 17;
        f.start.enabled = false;
        f.Timer3.setEnabled(true);
    }
};

// The time starts at 3, so the cost of 5 leaves -2: the press does not stop at zero and does not
// end play either.
TEST_F(InPlayTest, MirrorFlipsOnlyTheHorizontalTravelForFiveSeconds) {
    cgMouseDown(t.game, MouseButton::Right);
    EXPECT_EQ(s.ball_dx[0], 1);
    EXPECT_EQ(s.ball_dy[0], -1);
    EXPECT_EQ(s.ball_flash[0], 1);
    EXPECT_EQ(s.time_left, -2);
    EXPECT_EQ(f.score_l2.caption, "<TIME -5>");
    EXPECT_TRUE(s.playing);
}

// The ball's cell is [4][11], so the square covers columns 3 to 5 and rows 10 to 12. The centre
// gets effect 100, neighbours that held a block get 1, and the empty neighbour is left alone.
TEST_F(InPlayTest, ExplosionEmptiesTheSquareAroundTheBall) {
    s.block[4][11] = 5;
    s.block[5][12] = 13;  // even the indestructible kind goes
    s.block[3][10] = 17;  // an item goes without its effect
    s.block[4][12] = 1;
    s.block_fx[5][11] = 205;  // an empty neighbour keeps its effect
    s.died = 0;
    s.ball_flash[0] = 9;

    cgMouseDown(t.game, MouseButton::Left);

    EXPECT_EQ(s.block[4][11], 0);
    EXPECT_EQ(s.block_fx[4][11], 100);
    for (auto [c, r] : {std::pair{5, 12}, {3, 10}, {4, 12}}) {
        EXPECT_EQ(s.block[c][r], 0);
        EXPECT_EQ(s.block_fx[c][r], 1);
    }
    EXPECT_EQ(s.block_fx[5][11], 205);
    // Four blocks go here and two in the next test, yet both pay 40: the reward does not grow with
    // the number of blocks.
    EXPECT_EQ(s.score, 140);
    EXPECT_EQ(s.hp, 1);
    EXPECT_EQ(f.score_l2.caption, "<-1 Hp>");
    EXPECT_FALSE(f.Timer3.enabled);
    EXPECT_FALSE(s.playing);
    // Ball and bar return to the place where startClick puts them, but the bar is 40 wide here and
    // 35 there.
    EXPECT_EQ(s.ball_x[0], 200);
    EXPECT_EQ(s.ball_y[0], 366);
    EXPECT_EQ(s.ball_dx[0], 0);
    EXPECT_EQ(s.ball_dy[0], 0);
    EXPECT_EQ(s.bar_x, 200);
    EXPECT_EQ(s.bar_y, 370);
    EXPECT_EQ(s.bar_w, 40);
    // Not a lost ball: these stay.
    EXPECT_EQ(s.died, 0);
    EXPECT_EQ(s.combo, 4);
    EXPECT_EQ(s.ball_flash[0], 9);
    EXPECT_EQ(s.speed, 4);
    EXPECT_EQ(s.slow_timer, 50);
}

// The centre has no cell in the grid, but column 0 is its neighbour, and rows 5 and 6 are within
// reach. The bounds therefore have to be judged cell by cell; giving up because the centre is
// outside would leave both blocks standing.
TEST_F(InPlayTest, AnExplosionOutsideTheGridStillPaysAndReachesTheEdgeColumn) {
    s.ball_x[0] = -100;  // cell -1: outside
    s.ball_y[0] = 90;    // row 5
    s.block[0][5] = 1;
    s.block[0][6] = 13;
    cgMouseDown(t.game, MouseButton::Left);
    EXPECT_EQ(s.block[0][5], 0);
    EXPECT_EQ(s.block_fx[0][5], 1);
    EXPECT_EQ(s.block[0][6], 0);
    EXPECT_EQ(s.score, 140);
    EXPECT_EQ(s.hp, 1);
}

// START and NEXT must both be disabled, or the press does nothing. The launch is also where
// leftovers end that startClick does not touch: the hidden banner, all_broken and the two timers.
TEST(Launch, SendsTheBallUpAndRightAndEndsLeftoverEffects) {
    TestGame t;
    auto& s = t.state();
    t.form().start.enabled = false;
    t.form().next_b.enabled = false;
    s.hide_banner = true;
    s.all_broken = true;
    s.bar_w = 40;
    s.speed = 4;
    s.bar_timer = 30;
    s.slow_timer = 30;
    s.banner_1 = "『T』";
    s.banner_2 = "by A";
    cgMouseDown(t.game, MouseButton::Left);
    EXPECT_TRUE(t.form().Timer3.enabled);
    EXPECT_FALSE(s.hide_banner);
    EXPECT_TRUE(s.playing);
    EXPECT_FALSE(s.all_broken);
    EXPECT_EQ(s.ball_dx[0], 1);
    EXPECT_EQ(s.ball_dy[0], -1);
    // Width and speed return to normal together with their timers, 40 to 35 and 4 to 9, so neither
    // change outlasts the timer set to zero.
    EXPECT_EQ(s.bar_w, 35);
    EXPECT_EQ(s.speed, 9);
    EXPECT_EQ(s.bar_timer, 0);
    EXPECT_EQ(s.slow_timer, 0);
    EXPECT_EQ(s.banner_1, "");
    EXPECT_EQ(s.banner_2, "");
}

struct Release {
    const char* name;
    bool playing, startEnabled, nextEnabled;
    MouseButton button;
    // The banner starts hidden, so true means that the release changed nothing.
    bool stillHidden;
};

class ReleaseTest : public ::testing::TestWithParam<Release> {};

// Bringing the banner back takes the right button and all three flags false; each of the other
// rows breaks one of these conditions.
TEST_P(ReleaseTest, ARightReleaseAtRestBringsTheBannerBack) {
    const auto& p = GetParam();
    TestGame t;
    t.state().hide_banner = true;
    t.state().playing = p.playing;
    t.form().start.enabled = p.startEnabled;
    t.form().next_b.enabled = p.nextEnabled;
    cgMouseUp(t.game, p.button);
    EXPECT_EQ(t.state().hide_banner, p.stillHidden);
}

INSTANTIATE_TEST_SUITE_P(Phases, ReleaseTest,
                         ::testing::Values(Release{"AtRestRight", false, false, false, Rt, false},
                                           Release{"AtRestLeft", false, false, false, L, true},
                                           Release{"Playing", true, false, false, Rt, true},
                                           Release{"StartEnabled", false, true, false, Rt, true},
                                           Release{"Cleared", false, false, true, Rt, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Moving {
    const char* name;
    bool selectionShown, playing, startEnabled, nextEnabled;
    // An enabled START or a ball in play keeps the ball from following, but an enabled NEXT does
    // not. The hover texts go only while the selection is shown.
    bool ballFollows, hoverCleared;
};

class MouseMoveTest : public ::testing::TestWithParam<Moving> {};

TEST_P(MouseMoveTest, SteersTheBarAndCarriesTheRestingBall) {
    const auto& p = GetParam();
    TestGame t;
    auto& f = t.form();
    f.select_box.visible = p.selectionShown;
    f.c_l.caption = "hover";
    f.name_l2.caption = "hover";
    f.start.enabled = p.startEnabled;
    f.next_b.enabled = p.nextEnabled;
    t.state().playing = p.playing;
    // The ball starts away from the target 450, so a ball that was carried can be told from one
    // left where it was.
    t.state().ball_x[0] = 200;

    cgMouseMove(t.game, 450);  // no clamp here: the tick keeps the bar inside

    EXPECT_EQ(t.state().bar_x, 450);
    EXPECT_EQ(t.state().ball_x[0], p.ballFollows ? 450 : 200);
    EXPECT_EQ(f.c_l.caption, p.hoverCleared ? "" : "hover");
    EXPECT_EQ(f.name_l2.caption, p.hoverCleared ? "" : "hover");
}

INSTANTIATE_TEST_SUITE_P(
    Phases, MouseMoveTest,
    ::testing::Values(Moving{"AtRest", false, false, false, false, true, false},
                      Moving{"AfterAClear", false, false, false, true, true, false},
                      Moving{"InPlay", false, true, false, false, false, false},
                      Moving{"StartEnabled", false, false, true, false, false, false},
                      Moving{"OnTheSelectionScreen", true, false, false, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
