#pragma once

#include "platform/canvas.h"

struct Game;
struct GameState;

// The field passes of one tick: three passes over the play cells that advance every running
// cell effect, let spreaders grow and mark, in the order they come, the blocks and effect frames
// the frame draws. Starts the tick's frame afresh, its texts in the font the canvas was left in.
void stepFieldPasses(Game& g);

// The trail moves on by one entry and the flash counter runs once per entry.
void stepTrail(GameState& s);

// The whole frame from the state alone: the field (black ground, the marks of the passes, the
// white circles), the ground of the bar's band kept, the ball with its trail, the bar and the
// banner. Drawn twice, it draws the same; the state is never changed.
void drawFrame(Canvas& cg, const GameState& s);
// The font style the canvas is left in once the frame is drawn.
FontStyle fontAfterFrame(const GameState& s);

// The parts of the frame.
void drawField(Canvas& cg, const GameState& s);
void drawBallAndTrail(Canvas& cg, const GameState& s);
void drawBar(Canvas& cg, const GameState& s);

// The rows where the bar (3 pixels either side of y 370) and the ball resting on it (a circle of
// radius 6 at y 366) are drawn.
constexpr int kBarBandTop = 366 - 6;
constexpr int kBarBandBottom = 370 + 3;

// The bar, and the ball when it rests on the bar, drawn at once where the last mouse move put
// them, between two frames of the running game tick: on the kept ground of the bar's band, with
// the trail as the frame drew it, the bar clamped as the tick will clamp it. Reads the state
// only; the next frame is drawn as if this had never been.
void drawBarAtOnce(const Game& g);

// The two-line banner across the lower field, in its own font style.
constexpr FontStyle kBannerFont{.bold = true, .italic = true};
void drawBanner(Canvas& cg, const GameState& s);
bool bannerShown(const GameState& s);
