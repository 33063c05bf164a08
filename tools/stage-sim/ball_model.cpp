/*
 * Advances a ball by one tick and tells how it meets the bar. A step tests the blocks, moves, then
 * turns at the walls, each stage using the directions the one before left.
 */
#include "tools/stage-sim/ball_model.h"

#include <cstdlib>

void BallModel::step(const Grid& block, int drift, const Hit& hit) {
    auto probe = [&](int c, int r, int& direction) {
        if (cellAt(block, c, r) == 0) return;
        hit(c, r);
        direction = -direction;
    };
    // A hit flips the direction at once, so the second probe looks along the new one and a second
    // hit restores it.
    probe((x + dx * speed - 5) / 40 + 1, y / 20 + 1, dx);
    probe((x + dx * speed + 5) / 40 + 1, y / 20 + 1, dx);
    probe(x / 40 + 1, (y + dy * speed - 5) / 20 + 1, dy);
    probe(x / 40 + 1, (y + dy * speed + 5) / 20 + 1, dy);

    if (dx != 0 && dy != 0) {
        x = x + dx * speed - drift;
        y = y + dy * speed - drift - 1;
        if (y > 500) y = 500;
        // Falling and rising both quicken with depth: y 250 gains or loses 5 more.
        y += dy >= 1 ? y / 50 : -(y / 50);
    }

    if (x + dx * speed - 5 < 0) dx = std::abs(dx);
    if (x + dx * speed + 5 > 400) dx = -std::abs(dx);
    if (y + dy * speed - 5 < 0) dy = std::abs(dy);
}

bool BallModel::touchesBar(int barX, int barW, int barY) const {
    const int px = aheadX();
    const int py = aheadY();
    return px + 7 > barX - barW && px - 7 < barX + barW && py + 7 > barY - 3 && py - 7 < barY + 3;
}

// With barX 200 and barW 40, a right-moving ball arriving at px 154 to 176 turns left.
int directionAfterBar(const BallModel& ball, int barX, int barW) {
    int dx = ball.dx;
    int px = ball.x + dx * ball.speed;
    if (px + 7 > barX - barW && px - 7 < barX - barW / 2 - barW / 4 && dx >= 1) dx = -dx;
    px = ball.x + dx * ball.speed;
    if (px - 7 < barX + barW && px + 7 > barX + barW / 2 + barW / 4 && dx <= -1) dx = -dx;
    return dx;
}

int clampBar(int barX, int barW) {
    if (barX + barW > 400) barX = 400 - barW;
    if (barX - barW < 0) barX = barW;
    return barX;
}
