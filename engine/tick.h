#pragma once

struct Game;

// The game tick: one step of the whole game and a full redraw of the field.
void Timer1Timer(Game& g);
