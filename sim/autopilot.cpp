#include "sim/autopilot.h"

#include "engine/game.h"
#include "sim/ball_model.h"
#include "sim/reach.h"
#include "sim/simulation.h"

namespace {

constexpr int kLookAhead = 200;   // ticks of one flight the autopilot looks ahead at most
constexpr int kFlightsAhead = 2;  // flights planned at each landing: this one and the next
constexpr int kLaunchStep = 4;    // launch points tried, this far apart
constexpr int kLaunchLeft = 8;
constexpr int kLaunchRight = 392;
constexpr int kStuckTicks = 640;  // ten seconds without a point

// The ball's speed and the bar's half-width that this tick will use once its effect timers
// have run.
int speedThisTick(const GameState& s) {
    return s.slow_timer != 0 && s.slow_timer + 1 > 400 ? kDefaultSpeed : s.speed;
}
int barWidthThisTick(const GameState& s) {
    return s.bar_timer != 0 && s.bar_timer + 1 > 400 ? kDefaultBarW : s.bar_w;
}

// A bar position whose end turns the landing ball back, if the walls leave room for one.
bool turningBar(const BallModel& ball, int barW, int barY, int& barX) {
    const int endPoint = barW / 2 + barW / 4;
    const int middleOfEnd = (barW + endPoint) / 2;
    const int candidate = clampBar(ball.aheadX() + ball.dx * middleOfEnd, barW);
    // Good whichever way this tick's draw pulls the ball.
    for (int drift = 0; drift <= 1; ++drift) {
        BallModel moved = ball;
        moved.x -= drift;
        if (!moved.touchesBar(candidate, barW, barY)) return false;
        if (directionAfterBar(moved, candidate, barW) == ball.dx) return false;
    }
    barX = candidate;
    return true;
}

// Blocks that hurt more than they help: the last Hp, the last seconds.
bool hurts(int code, const GameState& s) {
    const BlockKind* kind = blockKind(code);
    if (!kind) return false;
    return (kind->effect == BlockEffect::LifeDown && s.hp <= 1) ||
           (kind->effect == BlockEffect::TimeDown && s.time_left <= 15);
}

// What flights from the bar back down to it would break.
struct Flight {
    int hits = 0;     // blocks worth breaking, in the play cells, whatever the draws
    int hopeful = 0;  // the same with the draws at their average
    int ticks = 0;
    bool hurts = false;

    // A flight that hurts is worst; then more sure blocks a tick, then more hoped-for blocks a
    // tick (a last block in a corner may take a lucky shot), then the shorter flight.
    bool betterThan(const Flight& other) const {
        if (hurts != other.hurts) return !hurts;
        if (int order = compareRates(hits, other.hits, other)) return order > 0;
        if (int order = compareRates(hopeful, other.hopeful, other)) return order > 0;
        return ticks < other.ticks;
    }
    Flight then(const Flight& next) const {
        return {hits + next.hits, hopeful + next.hopeful, ticks + next.ticks, hurts || next.hurts};
    }

  private:
    // Sign of mine / ticks - theirs / other.ticks.
    int compareRates(int mine, int theirs, const Flight& other) const {
        const long a = static_cast<long>(mine) * other.ticks;
        const long b = static_cast<long>(theirs) * ticks;
        return (a > b) - (a < b);
    }
};

// Flies the ball on the grid until it lands, a hit on a breakable block changing it as
// afterRoughHit says. `drift(t)` stands for the game's draws. Returns whether it landed within
// the look-ahead.
template <typename Drift>
bool flyWith(const GameState& s, Grid& block, BallModel& ball, Flight& flight, Drift drift) {
    auto hit = [&](int c, int r) {
        int& code = block[c][r];
        if (!isTarget(code)) return;
        if (isPlayCell(c, r)) ++flight.hits;
        flight.hurts = flight.hurts || hurts(code, s);
        code = afterRoughHit(code);
    };
    for (flight.ticks = 1; flight.ticks < kLookAhead; ++flight.ticks) {
        ball.step(block, drift(flight.ticks), hit);
        if (ball.dy > 0 && ball.aheadY() + 7 > s.bar_y - 3) return true;
    }
    return false;
}

// The best that leaving the bar with `ball` can do over `flights` flights, choosing the way
// back at every landing. Each flight is flown as the draws may pull it (no drift, full drift,
// half on average): the blocks all three break are sure, those of the average one hoped for.
// The plan goes on from where the average one lands.
Flight plan(const GameState& s, const Grid& block, const BallModel& ball, int barW, int flights) {
    Flight worst;
    Grid after = block;
    BallModel landing = ball;
    const bool landed = flyWith(s, after, landing, worst, [](int t) { return t & 1; });
    worst.hopeful = worst.hits;
    for (int fixed = 0; fixed <= 1; ++fixed) {
        Grid scratch = block;
        BallModel other = ball;
        Flight flight;
        flyWith(s, scratch, other, flight, [fixed](int) { return fixed; });
        if (flight.hits < worst.hits) worst.hits = flight.hits;
        worst.hurts = worst.hurts || flight.hurts;
    }
    if (!landed || flights <= 1) return worst;

    BallModel keep = landing, turn = landing;
    keep.dy = turn.dy = -1;
    turn.dx = -landing.dx;
    Flight best = worst.then(plan(s, after, keep, barW, flights - 1));
    int unused = 0;
    if (turningBar(landing, barW, s.bar_y, unused)) {
        const Flight turned = worst.then(plan(s, after, turn, barW, flights - 1));
        if (turned.betterThan(best)) best = turned;
    }
    return best;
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

void Autopilot::beforeTick(Simulation& sim) {
    const Game& g = sim.game();
    ++ticks_;
    if (g.state.score != last_score_) {
        last_score_ = g.state.score;
        progress_tick_ = ticks_;
    }
    const bool resting = !g.form.start.enabled && !g.form.next_b.enabled && !g.state.playing;
    if (resting) {
        launch(sim);
    } else if (g.state.playing) {
        const bool stuck = ticks_ - progress_tick_ >= kStuckTicks;
        if (may_explode_ && g.state.hp >= 2 && explosionHelps(g.state, stuck)) {
            sim.apply(GameEvent::down(MouseButton::Left));
            sim.apply(GameEvent::up(MouseButton::Left));
            return;
        }
        steer(sim);
    }
}

void Autopilot::launch(Simulation& sim) {
    const GameState& s = sim.game().state;
    int bestX = s.ball_x[0];
    Flight best{0, 0, kLookAhead * kFlightsAhead + 1, true};
    for (int x = kLaunchLeft; x <= kLaunchRight; x += kLaunchStep) {
        const BallModel ball{x, s.ball_y[0], 1, -1, kDefaultSpeed};
        const Flight flight = plan(s, s.block, ball, kDefaultBarW, kFlightsAhead);
        if (flight.betterThan(best)) {
            best = flight;
            bestX = x;
        }
    }
    progress_tick_ = ticks_;  // a new ball gets its own time
    sim.apply(GameEvent::move(bestX));
    sim.apply(GameEvent::down(MouseButton::Left));
    sim.apply(GameEvent::up(MouseButton::Left));
}

void Autopilot::steer(Simulation& sim) {
    const GameState& s = sim.game().state;
    const int barW = barWidthThisTick(s);
    // Where this tick's bar test will find the ball, whichever way its draw pulls it.
    const BallModel now{s.ball_x[0], s.ball_y[0], s.ball_dx[0], s.ball_dy[0], speedThisTick(s)};
    BallModel ball = now, pulled = now;
    ball.step(s.block, 0, [](int, int) {});
    pulled.step(s.block, 1, [](int, int) {});

    // The lead: the bar's middle goes where the ball will be one step after this tick's move.
    int barX = clampBar((ball.aheadX() + pulled.aheadX()) / 2, barW);
    // Near a wall the draw decides whether the ball turns there: then just catch it.
    const bool certain = ball.dx == pulled.dx && ball.dy == pulled.dy;
    int turningX = 0;
    if (certain && ball.dy > 0 && ball.touchesBar(barX, barW, s.bar_y) &&
        turningBar(ball, barW, s.bar_y, turningX)) {
        BallModel keep = ball, turn = ball;
        keep.dy = turn.dy = -1;
        turn.dx = -ball.dx;
        const Flight keepPlan = plan(s, s.block, keep, barW, kFlightsAhead);
        const Flight turnPlan = plan(s, s.block, turn, barW, kFlightsAhead);
        bool wantTurn = turnPlan.betterThan(keepPlan);
        if (keepPlan.hopeful == 0 && turnPlan.hopeful == 0) {
            // Neither way breaks a block soon: alternate, so the ball explores instead of
            // repeating one loop.
            wantTurn = ++fruitless_landings_ % 2 == 0;
        }
        if (wantTurn) barX = turningX;
    }
    sim.apply(GameEvent::move(barX));
}
