#pragma once

#include <cstdint>

#include "engine/game_state.h"
#include "engine/grid_cells.h"
#include "engine/wrapping.h"

// How the ball moves in one tick: the one rule that the game's tick plays and the autopilot's
// look-ahead foresees. A tick runs probeBlocks, moveBall and bounceOffWalls in that order, then
// clamps the bar (clampedBarX) and tests it (touchesBar, directionAfterBar). What a hit does to
// a block and where the drift comes from are the caller's: the tick breaks the block and draws
// the drift from the game's random source; a look-ahead works on a copy of the grid with a drift
// it assumes. Counted in the game's wrapping 32-bit arithmetic.
namespace ball_step {

// The four probes, one step ahead: left and right of the ball for dx, above and below it for dy.
// A probe that finds a block (any code but 0) calls hit(c, r) and turns its direction round.
// Each probe sees the grid and the direction as the probes before it left them; the position
// and the speed are those the ball had before the first.
template <typename Hit>
void probeBlocks(const Grid& block, std::int32_t x, std::int32_t y, std::int32_t& dx,
                 std::int32_t& dy, std::int32_t speed, Hit&& hit) {
    auto probe = [&](std::int32_t px, std::int32_t py, std::int32_t& direction) {
        const int c = px / 40 + 1;
        const int r = py / 20 + 1;
        if (cellAt(block, c, r) == 0) return;
        hit(c, r);
        direction = wrapNeg(direction);
    };
    probe(wrapSub(wrapAdd(x, wrapMul(dx, speed)), 5), y, dx);
    probe(wrapAdd(wrapAdd(x, wrapMul(dx, speed)), 5), y, dx);
    probe(x, wrapSub(wrapAdd(y, wrapMul(dy, speed)), 5), dy);
    probe(x, wrapAdd(wrapAdd(y, wrapMul(dy, speed)), 5), dy);
}

// The ball drifts a little left and up every tick and moves faster the lower it flies. drift()
// is asked twice, for the x pull and then for the y pull (0 or 1 in the game). A resting ball
// (dx or dy 0) stays where it is and asks nothing.
template <typename Drift>
void moveBall(std::int32_t& x, std::int32_t& y, std::int32_t dx, std::int32_t dy,
              std::int32_t speed, Drift&& drift) {
    if (dx == 0 || dy == 0) return;
    x = wrapSub(wrapAdd(x, wrapMul(dx, speed)), drift());
    y = wrapSub(wrapSub(wrapAdd(y, wrapMul(dy, speed)), drift()), 1);
    if (y > 500) y = 500;
    if (dy >= 1) y = wrapAdd(y, y / 50);
    if (dy <= 0) y = wrapSub(y, y / 50);
}

// Left, right and top walls, one step ahead; the bottom is open.
inline void bounceOffWalls(std::int32_t x, std::int32_t y, std::int32_t& dx, std::int32_t& dy,
                           std::int32_t speed) {
    if (wrapSub(wrapAdd(x, wrapMul(dx, speed)), 5) < 0) dx = wrapAbs(dx);
    if (wrapAdd(wrapAdd(x, wrapMul(dx, speed)), 5) > 400) dx = wrapNeg(wrapAbs(dx));
    if (wrapSub(wrapAdd(y, wrapMul(dy, speed)), 5) < 0) dy = wrapAbs(dy);
}

// Where the bar stands once the whole of it is inside the field.
inline std::int32_t clampedBarX(std::int32_t barX, std::int32_t barW) {
    if (wrapAdd(barX, barW) > 400) barX = 400 - barW;
    if (wrapSub(barX, barW) < 0) barX = barW;
    return barX;
}

// Whether the ball one step ahead overlaps the bar centred at barX (half-width barW, at barY).
inline bool touchesBar(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy,
                       std::int32_t speed, std::int32_t barX, std::int32_t barW,
                       std::int32_t barY) {
    const std::int32_t px = wrapAdd(x, wrapMul(dx, speed));
    const std::int32_t py = wrapAdd(y, wrapMul(dy, speed));
    return wrapAdd(px, 7) > wrapSub(barX, barW) && wrapSub(px, 7) < wrapAdd(barX, barW) &&
           wrapAdd(py, 7) > wrapSub(barY, 3) && wrapSub(py, 7) < wrapAdd(barY, 3);
}

// The ball's horizontal direction after it lands on the bar at barX: meeting an end while
// heading for the centre sends it back the way it came.
inline std::int32_t directionAfterBar(std::int32_t x, std::int32_t dx, std::int32_t speed,
                                      std::int32_t barX, std::int32_t barW) {
    const std::int32_t left = wrapSub(barX, barW);
    const std::int32_t right = wrapAdd(barX, barW);
    const std::int32_t endReach = barW / 2 + barW / 4;
    std::int32_t px = wrapAdd(x, wrapMul(dx, speed));
    if (wrapAdd(px, 7) > left && wrapSub(px, 7) < wrapSub(barX, endReach) && dx >= 1) {
        dx = wrapNeg(wrapAbs(dx));
    }
    px = wrapAdd(x, wrapMul(dx, speed));
    if (wrapSub(px, 7) < right && wrapAdd(px, 7) > wrapAdd(barX, endReach) && dx <= -1) {
        dx = wrapAbs(dx);
    }
    return dx;
}

}  // namespace ball_step
