#pragma once

#include <cstdint>

#include "platform/canvas.h"

// Draws the block of a play cell whose origin is (x, y) with its kind's face: the fill with a
// black edge, and for some kinds an inner box and a label. Colours that cycle use p = tick mod 4.
// A code off the table of kinds takes whatever brush the drawing before left.
void drawBlock(Canvas& cg, std::int32_t code, int x, int y, int p);

// The whole cell once more in red, after its spreader has grown into a neighbour.
void drawSpreadFlash(Canvas& cg, int x, int y);

// Labels are written bold and upright; drawing a block with a label leaves the canvas so.
constexpr FontStyle blockFontStyle{.bold = true, .italic = false};
// Whether drawing this block sets the canvas's font style: the kinds with a label do.
bool blockSetsFontStyle(std::int32_t code);
