#pragma once

#include <string>

struct Game;

// What a trace line shows besides the game itself.
struct TraceContext {
    int slot = 0;               // the tick slot just run, 1..N
    int show_result_calls = 0;  // how often the end of a course was reached
    bool grids = false;         // add block, block_fx and block_pt
};

// The game after one tick slot as one JSON object on one line (no line end).
std::string traceLine(const Game& g, const TraceContext& context);
