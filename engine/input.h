#pragma once

struct Game;

enum class MouseButton { Left, Right, Middle };

void cgMouseMove(Game& g, int x);
void cgMouseDown(Game& g, MouseButton button);
void cgMouseUp(Game& g, MouseButton button);

// The keys (or a pad's buttons) of their own: each does one thing only, by the rules of the mouse
// buttons, so that the key that launches never explodes.
void pressLaunch(Game& g);   // as the left button while the ball rests
void pressExplode(Game& g);  // as the left button in play
void pressMirror(Game& g);   // as the right button in play
