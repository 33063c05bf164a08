/*
 * Forwards the modelled ball, field by field, to the ball_step functions.
 */
#include "sim/ball_model.h"

#include "engine/ball_step.h"

void BallModel::step(const Grid& block, int drift, const Hit& hit) {
    // The probes look from the position before the move, the walls from the one after it, so the
    // order matters.
    ball_step::probeBlocks(block, x, y, dx, dy, speed, hit);
    ball_step::moveBall(x, y, dx, dy, speed, [drift] { return drift; });
    ball_step::bounceOffWalls(x, y, dx, dy, speed);
}

bool BallModel::touchesBar(int barX, int barW, int barY) const {
    return ball_step::touchesBar(x, y, dx, dy, speed, barX, barW, barY);
}

int directionAfterBar(const BallModel& ball, int barX, int barW) {
    return ball_step::directionAfterBar(ball.x, ball.dx, ball.speed, barX, barW);
}

int clampBar(int barX, int barW) {
    return ball_step::clampedBarX(barX, barW);
}
