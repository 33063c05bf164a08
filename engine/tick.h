#pragma once

#include <cstdint>

struct Game;
struct GameState;

// The game tick: one step of the whole game and a full redraw of the field.
void Timer1Timer(Game& g);

// Keeps the whole bar inside the field; the tick does it before the bar meets the ball and again
// before it draws the bar.
void clampBar(GameState& s);
// Where the bar stands once clamped, the state unchanged.
std::int32_t clampedBarX(const GameState& s);
