#pragma once

#include <span>
#include <string>

#include "engine/cue.h"

struct Game;

// What a trace line shows besides the game itself.
struct TraceContext {
    int slot = 0;               // the tick slot just run, 1..N
    int show_result_calls = 0;  // how often the end of a course was reached
    bool grids = false;         // add block, block_fx and block_pt
    std::span<const Cue> cues;  // what happened in the slot
};

// A cue as the trace names it: its word, then the block's code for the cues that carry one
// ("block-break:27", "wall"), or the combo reached for a combo step ("combo:3").
std::string cueText(const Cue& cue);

// The game after one tick slot as one JSON object on one line (no line end).
std::string traceLine(const Game& g, const TraceContext& context);
