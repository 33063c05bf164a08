#pragma once

struct Game;

// A code-31 block just marked in play cell [c][r] may grow into an empty neighbour: one chance
// in 200 a tick while a ball is in play. The draw is made every tick all the same. A growth
// marks the cell for its red flash.
void spreadFrom(Game& g, int c, int r);
