#pragma once

#include "courses/rank.h"

struct Game;

// Fills and shows the result panel at the end of a course.
void showResult(Game& g);
// The result panel's OK: saves, refreshes and returns to the selection screen.
void Button5Click(Game& g);
