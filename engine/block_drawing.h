#pragma once

#include <cstdint>

struct Game;

// Draws the block of a play cell whose origin is (x, y): its fill, and for the labelled kinds
// the second fill with the label on it. Colours that cycle use p = tick mod 4.
void drawBlock(Game& g, std::int32_t code, int x, int y, int p);

// The whole cell once more in red, after its spreader has grown into a neighbour.
void drawSpreadFlash(Game& g, int x, int y);
