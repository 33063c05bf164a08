#pragma once

struct Game;

// The NEXT button after a clear: the stage bonus, then the next stage or the course's end.
void next_bClick(Game& g);
