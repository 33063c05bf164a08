#include "engine/tick.h"

#include <cassert>

#include "engine/ball_rest.h"
#include "engine/ball_step.h"
#include "engine/blocks.h"
#include "engine/field_drawing.h"
#include "engine/game.h"
#include "engine/grid_cells.h"
#include "engine/random_draw.h"
#include "engine/wrapping.h"
#include "platform/integer.h"
#include "stages/block_codes.h"

namespace {

constexpr std::int32_t kEffectTicks = 400;

// Indestructible blocks do not count; a running effect in a play cell holds the clear back.
void scanForClear(Game& g) {
    GameState& s = g.state;
    bool breakableLeft = false;
    bool anythingLeft = false;
    for (int c = 1; c <= 10; ++c) {
        for (int r = 1; r <= 20; ++r) {
            const auto code = cellAt(s.block, c, r);
            const bool breakable = countsForClear(code);
            breakableLeft = breakableLeft || breakable;
            anythingLeft = anythingLeft || breakable || cellAt(s.block_fx, c, r) != 0;
        }
    }
    if (!breakableLeft && s.playing) s.all_broken = true;
    if (anythingLeft || !s.playing) return;

    putBallAndBarAtRest(s);
    g.form.Timer3.setEnabled(false);
    g.form.Timer1.setEnabled(false);
    s.playing = false;
    g.form.next_b.enabled = true;
    endStage(s, Ending::Cleared);
    s.banner_1 = endingCaption(s.ending);
    s.banner_2 = "TimeBOUNS >> +" + decimal(s.time_left);
    // One point a second left, not multiplied by the combo.
    s.score = wrapAdd(s.score, s.time_left);
    g.form.score_l2.caption = "+" + decimal(s.time_left);
    giveCue(s, CueKind::Clear);
}

// SLOW and the bar size each last 400 ticks; the gauges show the time left.
void runEffectTimers(Game& g) {
    GameState& s = g.state;
    if (s.slow_timer != 0) {
        s.slow_timer = wrapAdd(s.slow_timer, 1);
        if (s.slow_timer > kEffectTicks) {
            s.slow_timer = 0;
            s.speed = kDefaultSpeed;
        }
    }
    g.form.sp_l2.value = s.slow_timer != 0 ? kEffectTicks - s.slow_timer : 0;

    if (s.bar_timer != 0) {
        s.bar_timer = wrapAdd(s.bar_timer, 1);
        if (s.bar_timer > kEffectTicks) {
            s.bar_timer = 0;
            s.bar_w = kDefaultBarW;
        }
    }
    g.form.bar_l.value = s.bar_timer != 0 ? kEffectTicks - s.bar_timer : 0;
}

// The ball's step in the tick's order; ball_step.h holds the rule the look-ahead shares.
void probeBlocks(Game& g) {
    GameState& s = g.state;
    ball_step::probeBlocks(s.block, s.ball_x[0], s.ball_y[0], s.ball_dx[0], s.ball_dy[0], s.speed,
                           [&](int c, int r) { hitBlock(g, c, r); });
}

void moveBall(Game& g) {
    GameState& s = g.state;
    ball_step::moveBall(s.ball_x[0], s.ball_y[0], s.ball_dx[0], s.ball_dy[0], s.speed,
                        [&] { return drawMod(g.random, 2); });
}

// A wall that turns the ball is one cue, a corner that turns both ways too.
void bounceOffWalls(GameState& s) {
    const std::int32_t dx = s.ball_dx[0];
    const std::int32_t dy = s.ball_dy[0];
    ball_step::bounceOffWalls(s.ball_x[0], s.ball_y[0], s.ball_dx[0], s.ball_dy[0], s.speed);
    if (s.ball_dx[0] != dx || s.ball_dy[0] != dy) giveCue(s, CueKind::WallBounce);
}

// The ball leaves the bar upwards. Any touch, a resting ball's too, resets the combo; only a
// ball in flight is heard.
void bounceOffBar(GameState& s) {
    const std::int32_t x = s.ball_x[0];
    const std::int32_t y = s.ball_y[0];
    std::int32_t& dx = s.ball_dx[0];
    std::int32_t& dy = s.ball_dy[0];
    if (!ball_step::touchesBar(x, y, dx, dy, s.speed, s.bar_x, s.bar_w, s.bar_y)) return;
    const bool inFlight = dy != 0;
    dy = wrapNeg(wrapAbs(dy));
    dx = ball_step::directionAfterBar(x, dx, s.speed, s.bar_x, s.bar_w);
    s.combo = 1;
    if (inFlight) giveCue(s, CueKind::BarBounce);
}

// A ball below the field is lost unless the last block is already broken; an Hp run out by
// poison loses it wherever it is.
void checkLostBall(Game& g) {
    GameState& s = g.state;
    const bool fellOut = wrapAdd(s.ball_y[0], 5) > 400 && s.playing && !s.all_broken;
    if (!fellOut && s.hp > 0) return;

    s.banner_1 = "DIE...";
    g.form.Timer3.setEnabled(false);
    s.died = 1;
    s.playing = false;
    s.hp = wrapSub(s.hp, 1);
    g.form.score_l2.caption = "<-1 Hp>";
    putBallAndBarAtRest(s);
    giveCue(s, CueKind::BallLost);
    if (s.hp > 0) return;

    g.form.Timer1.setEnabled(false);
    endStage(s, Ending::GameOver);
    g.form.end_clear_l.caption = endingCaption(s.ending);
    giveCue(s, CueKind::GameOver);
    if (g.showResult) g.showResult(g);
}

void checkTimeOver(Game& g) {
    GameState& s = g.state;
    if (s.time_left > 0 || !s.playing) return;
    s.hp = 0;
    endStage(s, Ending::TimeOver);
    g.form.end_clear_l.caption = endingCaption(s.ending);
    giveCue(s, CueKind::TimeOver);
    if (g.showResult) g.showResult(g);
    g.form.Timer3.setEnabled(false);
    g.form.Timer1.setEnabled(false);
    s.playing = false;
}

}  // namespace

void endStage(GameState& s, Ending ending) {
    if (s.ending == Ending::None) s.ending = ending;
}

std::string endingCaption(Ending ending) {
    switch (ending) {
        case Ending::Cleared:
            return "CLEAR !!";
        case Ending::GameOver:
            return "--GAME OVER!!--";
        case Ending::TimeOver:
            return "--TIME OVER!!--";
        case Ending::None:
            break;
    }
    return {};
}

std::int32_t clampedBarX(const GameState& s) {
    return ball_step::clampedBarX(s.bar_x, s.bar_w);
}

void clampBar(GameState& s) {
    s.bar_x = clampedBarX(s);
}

void Timer1Timer(Game& g) {
    GameState& s = g.state;
    s.tick = wrapAdd(s.tick, 1);
    if (s.tick > 999) s.tick = 0;

    scanForClear(g);
    runEffectTimers(g);
    stepFieldPasses(g);

    probeBlocks(g);
    moveBall(g);
    bounceOffWalls(s);
    clampBar(s);
    bounceOffBar(s);

    checkLostBall(g);
    checkTimeOver(g);

    stepTrail(s);
    clampBar(s);
    // The bar lies wholly on the field, and a ball in play is above the field's bottom edge
    // until the last block breaks: it is lost in the tick it falls out. (The ball is not kept
    // between the side walls: the bar's ends, a block by a wall and a mirror there send it out
    // for a while, by rule.)
    assert(wrapSub(s.bar_x, s.bar_w) >= 0 && wrapAdd(s.bar_x, s.bar_w) <= 400);
    assert(!s.playing || s.all_broken || wrapAdd(s.ball_y[0], 5) <= 400);

    // The frame, drawn from the state the steps left.
    s.frame_of_start = g.form.Timer1.starts;
    drawFrame(g.cg, s);
    s.canvas_font = fontAfterFrame(s);
}
