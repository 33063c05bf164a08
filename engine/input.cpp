#include "engine/input.h"

#include "engine/ball_rest.h"
#include "engine/blocks.h"
#include "engine/game.h"
#include "engine/grid_cells.h"
#include "engine/wrapping.h"

namespace {

// Between lives: the stage has been started and not yet cleared.
bool ballAtRest(const Game& g) {
    return !g.state.playing && !g.form.start.enabled && !g.form.next_b.enabled;
}

// A right click in play turns the ball back horizontally for five seconds of TIME.
void mirror(Game& g) {
    GameState& s = g.state;
    s.ball_dx[0] = wrapNeg(s.ball_dx[0]);
    s.ball_flash[0] = 1;
    s.time_left = wrapSub(s.time_left, 5);
    g.form.score_l2.caption = "<TIME -5>";
    giveCue(s, CueKind::Mirror);
}

// A left click in play blows up the 3 x 3 square around the ball for one Hp; every kind in it
// simply goes, with no effect of its own.
void explode(Game& g) {
    GameState& s = g.state;
    const int c = s.ball_x[0] / 40 + 1;
    const int r = s.ball_y[0] / 20 + 1;
    setCell(s.block, c, r, 0);
    setCell(s.block_fx, c, r, 100);
    addScore(g, 10);

    constexpr int neighbours[8][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1},
                                      {1, 0}, {0, 1},  {-1, 0}, {0, -1}};
    for (const auto& [dc, dr] : neighbours) {
        if (cellAt(s.block, c + dc, r + dr) != 0) {
            setCell(s.block, c + dc, r + dr, 0);
            setCell(s.block_fx, c + dc, r + dr, 1);
        }
    }

    g.form.Timer3.setEnabled(false);
    s.playing = false;
    s.hp = wrapSub(s.hp, 1);
    g.form.score_l2.caption = "<-1 Hp>";
    putBallAndBarAtRest(s);
    giveCue(s, CueKind::Explode);
}

// The ball leaves the bar up and to the right; whatever SLOW or bar size was left ends here.
void launch(Game& g) {
    GameState& s = g.state;
    g.form.Timer3.setEnabled(true);
    s.hide_banner = false;
    s.playing = true;
    s.all_broken = false;
    s.ball_dx[0] = 1;
    s.ball_dy[0] = -1;
    s.bar_w = kDefaultBarW;
    s.speed = kDefaultSpeed;
    s.bar_timer = 0;
    s.slow_timer = 0;
    s.banner_1.clear();
    s.banner_2.clear();
    giveCue(s, CueKind::Launch);
}

}  // namespace

void cgMouseMove(Game& g, int x) {
    if (g.form.select_box.visible) {
        g.form.c_l.caption.clear();
        g.form.name_l2.caption.clear();
    }
    g.state.bar_x = x;
    // The resting ball rides on the bar, after a clear as well.
    if (!g.form.start.enabled && !g.state.playing) g.state.ball_x[0] = x;
}

void cgMouseDown(Game& g, MouseButton button) {
    GameState& s = g.state;
    // One press, one effect: the first rule that applies is the only one.
    if (s.playing && button == MouseButton::Right) {
        mirror(g);
    } else if (s.playing && button == MouseButton::Left && s.hp >= 2) {
        explode(g);
    } else if (ballAtRest(g) && button == MouseButton::Left) {
        launch(g);
    } else if (ballAtRest(g) && button == MouseButton::Right) {
        // Lets the player look at the field under the banner while the button is held.
        s.hide_banner = true;
    }
}

void cgMouseUp(Game& g, MouseButton button) {
    if (ballAtRest(g) && button == MouseButton::Right) g.state.hide_banner = false;
}
