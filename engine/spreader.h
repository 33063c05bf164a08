#pragma once

struct Game;

// A code-31 block just drawn in play cell [c][r] may grow into an empty neighbour: one chance
// in 200 a tick while a ball is in play. The draw is made every tick all the same.
void spreadFrom(Game& g, int c, int r);
