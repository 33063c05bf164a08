// The bar steered by keys and stick, and the keys of their own, through the dispatcher as every
// front end drives the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/grid_cells.h"
#include "events/dispatcher.h"
#include "platform/error.h"
#include "tests/engine/stage_under_way.h"
#include "tests/support/test_game.h"

namespace {

struct Play {
    TestGame t;
    Dispatcher dispatcher{t.game, {}, [](const std::string& m) { throw GameError(m); }};

    Play() {
        setUpStageUnderWay(t.game);
        setCell(t.state().block, 5, 5, 1);  // a block, so the stage goes on
    }
    void send(const GameEvent& e) { dispatcher.dispatch(e); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) send(GameEvent::fire(GameTimer::Timer1));
    }
};

// What the player does: 'R'/'L' press → or ←, 'r'/'l' release them, 't' one tick, 'm' the
// pointer moves to x 100, '>' a stick tilted halfway right.
struct SteerCase {
    const char* what;
    const char* play;
    std::vector<int> bar_after_each;  // the bar's x after each step of `play`
};

// The bar rests at 200 with its half-width of 40, so it stays within 40 .. 360.
const SteerCase kSteering[] = {
    {"a tap moves a few pixels at once", "Rrttt", {204, 204, 204, 204, 204}},
    {"a hold speeds up", "Rtttt", {204, 210, 218, 228, 240}},
    {"to the left as well", "Lttl", {196, 190, 182, 182}},
    {"released, the bar stops", "Rttrtt", {204, 210, 218, 218, 218, 218}},
    {"both keys held cancel out", "RLttl", {204, 204, 204, 204, 204}},
    {"the other key held on starts slowly again", "RtLrtt", {204, 210, 210, 210, 206, 200}},
    {"the pointer takes over", "Rtmtt", {204, 210, 100, 100, 100}},
    {"a stick tilted halfway goes at half the fastest speed", ">tt", {200, 208, 216}},
};

TEST(KeySteering, HeldKeysOverTicksPlaceTheBar) {
    for (const SteerCase& c : kSteering) {
        SCOPED_TRACE(c.what);
        Play p;
        std::vector<int> bars;
        for (const char step : std::string(c.play)) {
            switch (step) {
                case 'R':
                    p.send(GameEvent::keyDown(GameKey::Right));
                    break;
                case 'L':
                    p.send(GameEvent::keyDown(GameKey::Left));
                    break;
                case 'r':
                    p.send(GameEvent::keyUp(GameKey::Right));
                    break;
                case 'l':
                    p.send(GameEvent::keyUp(GameKey::Left));
                    break;
                case 'm':
                    p.send(GameEvent::move(100));
                    break;
                case '>':
                    p.send(GameEvent::tilt(500));
                    break;
                default:
                    p.ticks(1);
            }
            bars.push_back(p.t.state().bar_x);
        }
        EXPECT_EQ(bars, c.bar_after_each);
        // The resting ball rides on the bar.
        EXPECT_EQ(p.t.state().ball_x[0], p.t.state().bar_x);
    }
}

// Held from one edge, the bar reaches the other within half a second (32 ticks) and stays
// whole inside the field.
TEST(KeySteering, AHoldCrossesTheFieldInWellUnderASecondAndStopsAtTheEdge) {
    for (const GameKey key : {GameKey::Right, GameKey::Left}) {
        Play p;
        p.t.state().bar_x = key == GameKey::Right ? 40 : 360;
        p.send(GameEvent::keyDown(key));
        p.ticks(32);
        EXPECT_EQ(p.t.state().bar_x, key == GameKey::Right ? 360 : 40);
        p.ticks(5);
        EXPECT_EQ(p.t.state().bar_x, key == GameKey::Right ? 360 : 40);
    }
}

TEST(KeySteering, KeysSteerOnlyWhileTheTickRuns) {
    Play p;
    p.t.form().Timer1.setEnabled(false);
    p.send(GameEvent::keyDown(GameKey::Right));
    EXPECT_EQ(p.t.state().bar_x, 200);
}

// The launch, the explosion and the mirror each have a key of their own, under the rules of
// the mouse's buttons: the key that launches never explodes, the one that explodes never
// launches, the mirror's key never hides the banner.
enum class Phase { AtRest, InPlay, InPlayLastLife, StartWaiting, Cleared };

struct KeyCase {
    const char* what;
    Phase phase;
    GameKey key;
    // The mouse button doing the same, or none when the key does nothing at all.
    std::optional<MouseButton> same_as;
};

const KeyCase kKeys[] = {
    {"launch at rest", Phase::AtRest, GameKey::Launch, MouseButton::Left},
    {"launch in play does not explode", Phase::InPlay, GameKey::Launch, std::nullopt},
    {"launch before START", Phase::StartWaiting, GameKey::Launch, std::nullopt},
    {"launch after a clear", Phase::Cleared, GameKey::Launch, std::nullopt},
    {"explode in play", Phase::InPlay, GameKey::Explode, MouseButton::Left},
    {"explode on the last life", Phase::InPlayLastLife, GameKey::Explode, std::nullopt},
    {"explode at rest does not launch", Phase::AtRest, GameKey::Explode, std::nullopt},
    {"mirror in play", Phase::InPlay, GameKey::Mirror, MouseButton::Right},
    {"mirror at rest hides no banner", Phase::AtRest, GameKey::Mirror, std::nullopt},
};

void enter(Play& p, Phase phase) {
    GameState& s = p.t.state();
    switch (phase) {
        case Phase::AtRest:
            break;
        case Phase::InPlay:
        case Phase::InPlayLastLife:
            s.playing = true;
            s.ball_x[0] = 180;
            s.ball_y[0] = 90;  // under the block at column 5, row 5
            s.ball_dx[0] = 1;
            s.ball_dy[0] = -1;
            s.hp = phase == Phase::InPlay ? 3 : 1;
            p.t.form().Timer3.setEnabled(true);
            break;
        case Phase::StartWaiting:
            p.t.form().start.enabled = true;
            break;
        case Phase::Cleared:
            p.t.form().next_b.enabled = true;
            break;
    }
}

// The state that a press can change.
std::string pressed(const GameState& s) {
    std::string cells;
    for (int c = 4; c <= 6; ++c) {
        for (int r = 4; r <= 6; ++r) cells += std::to_string(cellAt(s.block, c, r)) + ",";
    }
    return "playing " + std::to_string(s.playing) + " hp " + std::to_string(s.hp) + " dx " +
           std::to_string(s.ball_dx[0]) + " dy " + std::to_string(s.ball_dy[0]) + " time " +
           std::to_string(s.time_left) + " score " + std::to_string(s.score) + " banner " +
           std::to_string(s.hide_banner) + " cells " + cells;
}

TEST(GameKeys, EachDoesWhatItsMouseButtonDoesAndNothingElse) {
    for (const KeyCase& c : kKeys) {
        SCOPED_TRACE(c.what);
        Play byKey;
        Play byMouse;
        enter(byKey, c.phase);
        enter(byMouse, c.phase);
        const std::string before = pressed(byKey.t.state());
        byKey.send(GameEvent::keyDown(c.key));
        byKey.send(GameEvent::keyUp(c.key));
        if (c.same_as) {
            byMouse.send(GameEvent::down(*c.same_as));
            byMouse.send(GameEvent::up(*c.same_as));
            EXPECT_NE(pressed(byMouse.t.state()), before) << "the case changes nothing";
        }
        EXPECT_EQ(pressed(byKey.t.state()), pressed(byMouse.t.state()));
        EXPECT_EQ(byKey.t.form().Timer3.enabled, byMouse.t.form().Timer3.enabled);
    }
}

}  // namespace
