#pragma once

#include "engine/game.h"
#include "engine/game_state.h"

// A stage under way, its blocks left to the test: three lives, the full time, the ball resting on
// the bar in the middle, the selection gone, the tick running.
inline void setUpStageUnderWay(Game& g) {
    GameState& s = g.state;
    s.hp = 3;
    s.time_left = 150;
    s.speed = kDefaultSpeed;
    s.combo = 1;
    s.ball_x.fill(200);
    s.ball_y.fill(366);
    s.bar_x = 200;
    s.bar_y = 370;
    s.bar_w = 40;
    s.banner_1 = "STAGE";
    s.banner_2 = "title";
    g.form.select_box.visible = false;
    g.form.start.enabled = false;
    g.form.next_b.enabled = false;
    g.form.Timer1.setEnabled(true);
}
