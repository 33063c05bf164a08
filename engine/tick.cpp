#include "engine/tick.h"

#include "engine/ball_rest.h"
#include "engine/blocks.h"
#include "engine/field_drawing.h"
#include "engine/game.h"
#include "engine/grid_cells.h"
#include "engine/random_draw.h"
#include "engine/wrapping.h"
#include "platform/integer.h"

namespace {

constexpr std::int32_t EFFECT_TICKS = 400;

// Indestructible blocks do not count; a running effect in a play cell holds the clear back.
void scanForClear(Game& g) {
    GameState& s = g.state;
    bool breakableLeft = false;
    bool anythingLeft = false;
    for (int c = 1; c <= 10; ++c) {
        for (int r = 1; r <= 20; ++r) {
            const auto code = cellAt(s.block, c, r);
            const bool breakable = code != 0 && code != 13;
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
}

// SLOW and the bar size each last 400 ticks; the gauges show the time left.
void runEffectTimers(Game& g) {
    GameState& s = g.state;
    if (s.slow_timer != 0) {
        s.slow_timer = wrapAdd(s.slow_timer, 1);
        if (s.slow_timer > EFFECT_TICKS) {
            s.slow_timer = 0;
            s.speed = DEFAULT_SPEED;
        }
    }
    g.form.sp_l2.value = s.slow_timer != 0 ? EFFECT_TICKS - s.slow_timer : 0;

    if (s.bar_timer != 0) {
        s.bar_timer = wrapAdd(s.bar_timer, 1);
        if (s.bar_timer > EFFECT_TICKS) {
            s.bar_timer = 0;
            s.bar_w = DEFAULT_BAR_W;
        }
    }
    g.form.bar_l.value = s.bar_timer != 0 ? EFFECT_TICKS - s.bar_timer : 0;
}

// Each probe sees the grid and the direction as the probes before it left them; a resting ball
// probes too, and hits whatever touches it every tick.
void probeBlocks(Game& g) {
    GameState& s = g.state;
    const std::int32_t speed = s.speed;
    const std::int32_t x = s.ball_x[0];
    const std::int32_t y = s.ball_y[0];
    std::int32_t& dx = s.ball_dx[0];
    std::int32_t& dy = s.ball_dy[0];

    auto probe = [&](std::int32_t px, std::int32_t py, std::int32_t& direction) {
        const int c = px / 40 + 1;
        const int r = py / 20 + 1;
        if (cellAt(s.block, c, r) == 0) return;
        hitBlock(g, c, r);
        direction = wrapNeg(direction);
    };
    probe(wrapSub(wrapAdd(x, wrapMul(dx, speed)), 5), y, dx);
    probe(wrapAdd(wrapAdd(x, wrapMul(dx, speed)), 5), y, dx);
    probe(x, wrapSub(wrapAdd(y, wrapMul(dy, speed)), 5), dy);
    probe(x, wrapAdd(wrapAdd(y, wrapMul(dy, speed)), 5), dy);
}

// The ball drifts a little left and up every tick and moves faster the lower it flies.
void moveBall(Game& g) {
    GameState& s = g.state;
    std::int32_t& x = s.ball_x[0];
    std::int32_t& y = s.ball_y[0];
    const std::int32_t dx = s.ball_dx[0];
    const std::int32_t dy = s.ball_dy[0];
    if (dx == 0 || dy == 0) return;
    x = wrapSub(wrapAdd(x, wrapMul(dx, s.speed)), drawMod(g.random, 2));
    y = wrapSub(wrapSub(wrapAdd(y, wrapMul(dy, s.speed)), drawMod(g.random, 2)), 1);
    if (y > 500) y = 500;
    if (dy >= 1) y = wrapAdd(y, y / 50);
    if (dy <= 0) y = wrapSub(y, y / 50);
}

// Left, right and top walls, one step ahead; the bottom is open.
void bounceOffWalls(GameState& s) {
    const std::int32_t x = s.ball_x[0];
    const std::int32_t y = s.ball_y[0];
    std::int32_t& dx = s.ball_dx[0];
    std::int32_t& dy = s.ball_dy[0];
    if (wrapSub(wrapAdd(x, wrapMul(dx, s.speed)), 5) < 0) dx = wrapAbs(dx);
    if (wrapAdd(wrapAdd(x, wrapMul(dx, s.speed)), 5) > 400) dx = wrapNeg(wrapAbs(dx));
    if (wrapSub(wrapAdd(y, wrapMul(dy, s.speed)), 5) < 0) dy = wrapAbs(dy);
}

// The ball leaves the bar upwards; meeting an end while heading for the centre sends it back
// the way it came. Any touch, a resting ball's too, resets the combo.
void bounceOffBar(GameState& s) {
    const std::int32_t x = s.ball_x[0];
    const std::int32_t y = s.ball_y[0];
    std::int32_t& dx = s.ball_dx[0];
    std::int32_t& dy = s.ball_dy[0];
    const std::int32_t left = wrapSub(s.bar_x, s.bar_w);
    const std::int32_t right = wrapAdd(s.bar_x, s.bar_w);
    const std::int32_t endReach = s.bar_w / 2 + s.bar_w / 4;

    std::int32_t px = wrapAdd(x, wrapMul(dx, s.speed));
    const std::int32_t py = wrapAdd(y, wrapMul(dy, s.speed));
    const bool touches = wrapAdd(px, 7) > left && wrapSub(px, 7) < right &&
                         wrapAdd(py, 7) > wrapSub(s.bar_y, 3) &&
                         wrapSub(py, 7) < wrapAdd(s.bar_y, 3);
    if (!touches) return;

    dy = wrapNeg(wrapAbs(dy));
    if (wrapAdd(px, 7) > left && wrapSub(px, 7) < wrapSub(s.bar_x, endReach) && dx >= 1) {
        dx = wrapNeg(wrapAbs(dx));
    }
    px = wrapAdd(x, wrapMul(dx, s.speed));
    if (wrapSub(px, 7) < right && wrapAdd(px, 7) > wrapAdd(s.bar_x, endReach) && dx <= -1) {
        dx = wrapAbs(dx);
    }
    s.combo = 1;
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
    if (s.hp > 0) return;

    g.form.Timer1.setEnabled(false);
    endStage(s, Ending::GameOver);
    g.form.end_clear_l.caption = endingCaption(s.ending);
    if (g.showResult) g.showResult(g);
}

void checkTimeOver(Game& g) {
    GameState& s = g.state;
    if (s.time_left > 0 || !s.playing) return;
    s.hp = 0;
    endStage(s, Ending::TimeOver);
    g.form.end_clear_l.caption = endingCaption(s.ending);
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
    std::int32_t x = s.bar_x;
    if (wrapAdd(x, s.bar_w) > 400) x = 400 - s.bar_w;
    if (wrapSub(x, s.bar_w) < 0) x = s.bar_w;
    return x;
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

    // The frame, drawn from the state the steps left.
    s.frame_of_start = g.form.Timer1.starts;
    drawFrame(g.cg, s);
    s.canvas_font = fontAfterFrame(s);
}
