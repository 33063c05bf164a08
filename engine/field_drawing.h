#pragma once

struct Game;

// The field passes of one tick: the black background, then three passes over the play cells
// that draw the blocks and advance every running cell effect.
void drawFieldPasses(Game& g);

// The ball with its trail (also advancing the trail and the flash counter), and the bar.
void drawBallAndTrail(Game& g);
void drawBar(Game& g);

// The rows where the bar (3 pixels either side of y 370) and the ball resting on it (a circle of
// radius 6 at y 366) are drawn.
constexpr int kBarBandTop = 366 - 6;
constexpr int kBarBandBottom = 370 + 3;

// Keeps the frame's band of the bar as it stands before the trail and the bar are drawn on it.
void keepBarGround(Game& g);

// The bar, and the ball when it rests on the bar, drawn at once where the last mouse move put
// them, between two frames of the running game tick: on the kept ground of the bar's band, with
// the trail as the frame drew it, the bar clamped as the tick will clamp it. Reads the state
// only; the next frame is drawn as if this had never been.
void drawBarAtOnce(Game& g);

// The two-line banner across the lower field.
void drawBanner(Game& g);
