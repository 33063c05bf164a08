#pragma once

#include <cstdint>
#include <string>

#include "engine/game_state.h"

struct Game;

// The game tick: one step of the whole game and a full redraw of the field.
void Timer1Timer(Game& g);

// Keeps the whole bar inside the field; the tick does it before the bar meets the ball and again
// before it draws the bar.
void clampBar(GameState& s);
// Where the bar stands once clamped, the state unchanged.
std::int32_t clampedBarX(const GameState& s);

// A stage ends once: the first ending stands, and a later one in the same stage is ignored.
void endStage(GameState& s, Ending ending);
// The words an ending is announced with: the banner's first line on a clear, the result panel's
// caption when play ends; empty while the stage runs.
std::string endingCaption(Ending ending);
