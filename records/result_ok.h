#pragma once

struct Game;

// The result panel's OK: saves the records, refreshes and returns to the selection screen.
void Button5Click(Game& g);
