#pragma once

class Canvas;
struct FieldMark;
struct Game;

// The running effects of a play cell's block_fx, one step per pass. Each finds the cell's
// effect by its range, advances it, marks the frame it reached for the drawing and ends it
// after its last frame.

// Under the blocks: the grey and pink frames and the cross flash.
void stepEffectsUnderBlocks(Game& g, int c, int r);
// With the blocks: the break, the rising texts and popups, and the burning fuse.
void stepEffectsWithBlocks(Game& g, int c, int r);
// Over the blocks: the red rings and the beam.
void stepEffectsOverBlocks(Game& g, int c, int r);

// Draws one frame of an effect that a step marked.
void drawEffect(Canvas& cg, const FieldMark& mark);
