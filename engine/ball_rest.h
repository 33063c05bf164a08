#pragma once

#include "engine/game_state.h"

// After a clear, a lost ball or an explosion the ball waits at (200, 366) on a bar centred at
// 200 and a little wider than normal until the next launch.
inline void putBallAndBarAtRest(GameState& s) {
    s.ball_x[0] = 200;
    s.ball_y[0] = 366;
    s.ball_dx[0] = 0;
    s.ball_dy[0] = 0;
    s.bar_x = 200;
    s.bar_y = 370;
    s.bar_w = 40;
}
