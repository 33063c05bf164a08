#include "stages/block_codes.h"

#include <array>

namespace {

constexpr std::array<BlockCode, 32> kCodes{{
    {1, "plain white", "removed, 1 pt"},
    {2, "yellow, 2 hits", "becomes 01, 1 pt"},
    {3, "yellow, 3 hits", "becomes 02, 2 pt"},
    {4, "yellow, 4 hits", "becomes 03, 3 pt"},
    {5, "yellow, 5 hits", "becomes 04, 4 pt"},
    {6, "yellow, 6 hits", "becomes 05, 5 pt"},
    {7, "yellow, 7 hits", "becomes 06, 6 pt"},
    {8, "yellow, 8 hits", "becomes 07, 7 pt"},
    {9, "green, 9 hits", "becomes 08, 8 pt"},
    {10, "bomb", "clears the 8 cells around it"},
    {11, "SLOW", "slows the ball for a while"},
    {12, "white circle", "clears the whole field"},
    {13, "grey, indestructible", "nothing; does not count for the clear"},
    {14, "SUPER", "clears the 5 × 5 square around it, less the corners"},
    {15, "row block", "clears its whole row"},
    {16, "\" 時×\"", "TIME −10"},
    {17, "\" LIFE\"", "Hp +1"},
    {18, "light blue", "4 pt"},
    {19, "magenta", "fills its empty neighbours with pink 22 blocks"},
    {20, "\"  毒\" poison", "Hp −1"},
    {21, "SMALL", "short bar for a while"},
    {22, "pink", "2 pt"},
    {23, "LONG", "long bar for a while"},
    {24, "\" 時◎\"", "TIME +10"},
    {25, "salmon", "3 pt"},
    {26, "hardens", "5 pt, then becomes an indestructible 13"},
    {27, "\"  EX\"", "30 pt"},
    {28, "\" EX+\"", "50 pt"},
    {29, "stealth", "drawn black: invisible on the black field, 5 pt"},
    {30, "\"  *\" fuse", "burns through all connected 30s, 2 pt × a rising combo per cell"},
    {31, "spreader", "spreads at random while a ball is in play, sometimes as a 10 or 14"},
    {32, "lavender", "1 pt"},
}};

}  // namespace

std::span<const BlockCode> blockCodes() {
    return kCodes;
}

std::string blockCodeLegend() {
    std::string legend = "| code | block | what a hit does |\n|---|---|---|\n";
    for (const BlockCode& entry : kCodes) {
        legend += "| " + std::string(entry.code < 10 ? "0" : "") + std::to_string(entry.code) +
                  " | " + std::string(entry.name) + " | " + std::string(entry.hit) + " |\n";
    }
    return legend;
}
