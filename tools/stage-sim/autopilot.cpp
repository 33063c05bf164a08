#include "tools/stage-sim/autopilot.h"

#include <limits>

#include "engine/game.h"
#include "engine/input.h"
#include "tools/stage-sim/ball_model.h"
#include "tools/stage-sim/reach.h"

namespace {

constexpr int kLookAhead = 200;  // ticks of flight the autopilot looks ahead
constexpr int kMissCost = 1000;  // a flight back to the bar that breaks nothing
constexpr int kLaunchStep = 4;   // launch points tried, this far apart
constexpr int kLaunchLeft = 8;
constexpr int kLaunchRight = 392;
constexpr int kStuckTicks = 640;  // ten seconds without a point

bool isTarget(int code) {
    return code >= 1 && code <= 32 && code != 13;
}

// Blocks that would hurt more than a fruitless flight: the last Hp, the last seconds.
int penaltyFor(int code, const GameState& s) {
    if (code == 20 && s.hp <= 1) return 5 * kMissCost;
    if (code == 16 && s.time_left <= 15) return 3 * kMissCost;
    return 0;
}

// How long the ball's flight takes to meet a block worth breaking; kMissCost or more when it
// comes back to the bar first.
int flightCost(const GameState& s, BallModel ball) {
    for (int t = 1; t <= kLookAhead; ++t) {
        const int met = ball.step(s.block, t & 1);  // the draws average half a pixel
        if (isTarget(met)) return t + penaltyFor(met, s);
        if (ball.dy > 0 && ball.aheadY() + 7 > s.bar_y - 3) return kMissCost + t;
    }
    return kMissCost + kLookAhead;
}

// The ball's speed and the bar's half-width that this tick will use once its effect timers
// have run.
int speedThisTick(const GameState& s) {
    return s.slow_timer != 0 && s.slow_timer + 1 > 400 ? DEFAULT_SPEED : s.speed;
}
int barWidthThisTick(const GameState& s) {
    return s.bar_timer != 0 && s.bar_timer + 1 > 400 ? DEFAULT_BAR_W : s.bar_w;
}

// The bar's end rules: the ball's horizontal direction after landing on a bar at barX.
int directionAfterBar(const BallModel& ball, int barX, int barW) {
    int dx = ball.dx;
    int px = ball.x + dx * ball.speed;
    if (px + 7 > barX - barW && px - 7 < barX - barW / 2 - barW / 4 && dx >= 1) dx = -dx;
    px = ball.x + dx * ball.speed;
    if (px - 7 < barX + barW && px + 7 > barX + barW / 2 + barW / 4 && dx <= -1) dx = -dx;
    return dx;
}

// A bar position whose end turns the ball back, if the walls leave room for one.
bool turningBar(const BallModel& ball, const GameState& s, int barW, int& barX) {
    const int endPoint = barW / 2 + barW / 4;
    const int middleOfEnd = (barW + endPoint) / 2;
    const int candidate = clampBar(ball.aheadX() + ball.dx * middleOfEnd, barW);
    // Good whichever way this tick's draw pulls the ball.
    for (int drift = 0; drift <= 1; ++drift) {
        BallModel moved = ball;
        moved.x -= drift;
        if (!moved.touchesBar(candidate, barW, s.bar_y)) return false;
        if (directionAfterBar(moved, candidate, barW) == ball.dx) return false;
    }
    barX = candidate;
    return true;
}

// Whether exploding the ball where it is now helps: it empties the ball's cell and every block
// around it. It helps when it opens the way to blocks shut in by walls that never break; and,
// once the ball has broken nothing for a while, when it lays more blocks open to the ball or
// blows some away.
bool explosionHelps(const GameState& s, bool stuck) {
    const int x = s.ball_x[0], y = s.ball_y[0];
    const Reach before(s.block, x, y);
    Grid after = s.block;
    const int c = x / 40 + 1, r = y / 20 + 1;
    int blownAway = 0;
    for (int dc = -1; dc <= 1; ++dc) {
        for (int dr = -1; dr <= 1; ++dr) {
            if (!inGrid(c + dc, r + dr)) continue;
            blownAway += isPlayCell(c + dc, r + dr) && isTarget(after[c + dc][r + dr]);
            after[c + dc][r + dr] = 0;
        }
    }
    const Reach then(after, x, y);
    if (then.sealedTargets() < before.sealedTargets()) return true;
    return stuck && (blownAway > 0 || then.exposedTargets() > before.exposedTargets());
}

}  // namespace

void Autopilot::beforeTick(Game& g) {
    ++ticks_;
    if (g.state.score != last_score_) {
        last_score_ = g.state.score;
        progress_tick_ = ticks_;
    }
    const bool resting = !g.form.start.enabled && !g.form.next_b.enabled && !g.state.playing;
    if (resting) {
        launch(g);
    } else if (g.state.playing) {
        const bool stuck = ticks_ - progress_tick_ >= kStuckTicks;
        if (may_explode_ && g.state.hp >= 2 && explosionHelps(g.state, stuck)) {
            cgMouseDown(g, MouseButton::Left);
            cgMouseUp(g, MouseButton::Left);
            return;
        }
        steer(g);
    }
}

void Autopilot::launch(Game& g) {
    const GameState& s = g.state;
    int bestX = s.ball_x[0];
    int bestCost = std::numeric_limits<int>::max();
    for (int x = kLaunchLeft; x <= kLaunchRight; x += kLaunchStep) {
        const int cost = flightCost(s, BallModel{x, s.ball_y[0], 1, -1, DEFAULT_SPEED});
        if (cost < bestCost) {
            bestCost = cost;
            bestX = x;
        }
    }
    progress_tick_ = ticks_;  // a new ball gets its own time
    cgMouseMove(g, bestX);
    cgMouseDown(g, MouseButton::Left);
    cgMouseUp(g, MouseButton::Left);
}

void Autopilot::steer(Game& g) {
    const GameState& s = g.state;
    const int barW = barWidthThisTick(s);
    BallModel ball{s.ball_x[0], s.ball_y[0], s.ball_dx[0], s.ball_dy[0], speedThisTick(s)};
    ball.step(s.block, 0);  // where this tick's bar test will find it

    // The lead: the bar's middle goes where the ball will be one step after this tick's move.
    int barX = clampBar(ball.aheadX(), barW);
    if (ball.dy > 0 && ball.touchesBar(barX, barW, s.bar_y)) {
        BallModel keep = ball, turn = ball;
        keep.dy = turn.dy = -1;
        turn.dx = -ball.dx;
        const int keepCost = flightCost(s, keep);
        const int turnCost = flightCost(s, turn);
        bool wantTurn = turnCost < keepCost;
        if (keepCost >= kMissCost && turnCost >= kMissCost) {
            // Neither way meets a block in one flight: alternate, so the ball explores instead
            // of repeating one loop.
            wantTurn = ++fruitless_landings_ % 2 == 0;
        }
        int turningX = 0;
        if (wantTurn && turningBar(ball, s, barW, turningX)) barX = turningX;
    }
    cgMouseMove(g, barX);
}
