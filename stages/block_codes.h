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

// Codes 1..32 in order.
std::span<const BlockCode> blockCodes();

// The table as the README's legend: a Markdown table, one row per code.
std::string blockCodeLegend();
