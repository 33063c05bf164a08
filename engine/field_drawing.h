#pragma once

struct Game;

// The field passes of one tick: the black background, then three passes over the play cells
// that draw the blocks and advance every running cell effect.
void drawFieldPasses(Game& g);

// The ball with its trail (also advancing the trail and the flash counter), and the bar.
void drawBallAndTrail(Game& g);
void drawBar(Game& g);

// The two-line banner across the lower field.
void drawBanner(Game& g);
