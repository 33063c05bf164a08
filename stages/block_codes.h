#pragma once

#include <span>
#include <string>
#include <string_view>

// What an author needs to know of a block code: its name as the player sees the block, and
// what a hit on it does. The one table of it: the editor's palette shows it and the stage
// sources' README carries it as its legend.
struct BlockCode {
    int code;
    std::string_view name;
    std::string_view hit;
};

// The block that never breaks.
constexpr int kIndestructibleCode = 13;

// Whether a block holds a stage back until it is broken: every code but the empty cell and the
// block that never breaks. The game's clear, the stage checks and the autopilot's targets ask it.
constexpr bool countsForClear(int code) {
    return code != 0 && code != kIndestructibleCode;
}

// Codes 1..32 in order.
std::span<const BlockCode> blockCodes();

// The table as the README's legend: a Markdown table, one row per code.
std::string blockCodeLegend();
