#pragma once

struct Game;

enum class MouseButton { Left, Right, Middle };

void cgMouseMove(Game& g, int x);
void cgMouseDown(Game& g, MouseButton button);
void cgMouseUp(Game& g, MouseButton button);
