#pragma once

#include <functional>

#include "engine/game_state.h"
#include "stages/block_kinds.h"

// A model of the ball's flight, for the autopilot to look ahead with. It takes the game's own
// ball step (engine/ball_step.h: probes, move, walls, the bar); what a hit does to the block is
// left to the caller, so a look-ahead can run on a copy of the grid with rules as rough as it
// likes, and the drift is given instead of drawn.
struct BallModel {
    int x = 0;
    int y = 0;
    int dx = 0;
    int dy = 0;
    int speed = kDefaultSpeed;

    // One tick: the four probes, each calling `hit` with the cell when it meets a block, the
    // move with the given drift (each of the game's two draws mod 2 taken as `drift`), the walls.
    using Hit = std::function<void(int c, int r)>;
    void step(const Grid& block, int drift, const Hit& hit);

    // Where the bar test of the same tick looks: one step ahead.
    int aheadX() const { return x + dx * speed; }
    int aheadY() const { return y + dy * speed; }

    // Whether the ball one step ahead overlaps the bar centred at barX (half-width barW, at barY).
    bool touchesBar(int barX, int barW, int barY) const;
};

// A block's code after a hit as a look-ahead foresees it, roughly: what the hit leaves in the
// cell by the table of kinds (a block of several hits loses one, a hardening block turns into the
// block that never breaks, which stays as it is), and a code off the table goes. Area effects
// are left out.
constexpr int afterRoughHit(int code) {
    const BlockKind* kind = blockKind(code);
    return kind ? kind->leaves : 0;
}

// The bar's end rules: the ball's horizontal direction after landing on a bar at barX.
int directionAfterBar(const BallModel& ball, int barX, int barW);

// The bar's position after the tick's clamp.
int clampBar(int barX, int barW);
