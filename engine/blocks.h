#pragma once

#include <cstdint>

struct Game;

// Adds points x combo to the score and shows "+" and the award in score_l2.
void addScore(Game& g, std::int32_t points);

// One hit of the ball on cell [a][b], whose block is not 0.
void hitBlock(Game& g, int a, int b);
