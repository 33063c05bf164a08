/*
 * Keeps the wording for each block code in one constant table and gives it out in two forms:
 * blockCodes() as a view of the rows themselves, blockCodeLegend() as Markdown text built from the
 * same rows. A changed row therefore shows in both. The points and effects are prose here, not
 * values the code works with, so they must be kept in step with the game's rules by hand. Neither
 * function translates: the texts come out as the table has them.
 */
#include "stages/block_codes.h"

#include <array>

#include "platform/translation.h"

namespace {

// Rows stand in code order, so code n is at index n - 1; nothing here checks that. The size is
// fixed at 32: an extra row would not compile, while a missing one would leave a last row with
// code 0 and empty texts. Texts that name another block write its code with two digits, as the
// legend does ("becomes 01").
constexpr std::array<BlockCode, 32> kCodes{{
    {1, TRANSLATABLE("block-codes", "plain white"), TRANSLATABLE("block-codes", "removed, 1 pt")},
    {2, TRANSLATABLE("block-codes", "yellow, 2 hits"),
     TRANSLATABLE("block-codes", "becomes 01, 1 pt")},
    {3, TRANSLATABLE("block-codes", "yellow, 3 hits"),
     TRANSLATABLE("block-codes", "becomes 02, 2 pt")},
    {4, TRANSLATABLE("block-codes", "yellow, 4 hits"),
     TRANSLATABLE("block-codes", "becomes 03, 3 pt")},
    {5, TRANSLATABLE("block-codes", "yellow, 5 hits"),
     TRANSLATABLE("block-codes", "becomes 04, 4 pt")},
    {6, TRANSLATABLE("block-codes", "yellow, 6 hits"),
     TRANSLATABLE("block-codes", "becomes 05, 5 pt")},
    {7, TRANSLATABLE("block-codes", "yellow, 7 hits"),
     TRANSLATABLE("block-codes", "becomes 06, 6 pt")},
    {8, TRANSLATABLE("block-codes", "yellow, 8 hits"),
     TRANSLATABLE("block-codes", "becomes 07, 7 pt")},
    {9, TRANSLATABLE("block-codes", "green, 9 hits"),
     TRANSLATABLE("block-codes", "becomes 08, 8 pt")},
    {10, TRANSLATABLE("block-codes", "bomb"),
     TRANSLATABLE("block-codes", "clears the 8 cells around it")},
    {11, TRANSLATABLE("block-codes", "SLOW"),
     TRANSLATABLE("block-codes", "slows the ball for a while")},
    {12, TRANSLATABLE("block-codes", "white circle"),
     TRANSLATABLE("block-codes", "clears the whole field")},
    {13, TRANSLATABLE("block-codes", "grey, indestructible"),
     TRANSLATABLE("block-codes", "nothing; does not count for the clear")},
    {14, TRANSLATABLE("block-codes", "SUPER"),
     TRANSLATABLE("block-codes", "clears the 5 × 5 square around it, less the corners")},
    {15, TRANSLATABLE("block-codes", "row block"),
     TRANSLATABLE("block-codes", "clears its whole row")},
    {16, TRANSLATABLE("block-codes", "\" 時×\""), TRANSLATABLE("block-codes", "TIME −10")},
    {17, TRANSLATABLE("block-codes", "\" LIFE\""), TRANSLATABLE("block-codes", "Hp +1")},
    {18, TRANSLATABLE("block-codes", "light blue"), TRANSLATABLE("block-codes", "4 pt")},
    {19, TRANSLATABLE("block-codes", "magenta"),
     TRANSLATABLE("block-codes", "fills its empty neighbours with pink 22 blocks")},
    {20, TRANSLATABLE("block-codes", "\"  毒\" poison"), TRANSLATABLE("block-codes", "Hp −1")},
    {21, TRANSLATABLE("block-codes", "SMALL"),
     TRANSLATABLE("block-codes", "short bar for a while")},
    {22, TRANSLATABLE("block-codes", "pink"), TRANSLATABLE("block-codes", "2 pt")},
    {23, TRANSLATABLE("block-codes", "LONG"), TRANSLATABLE("block-codes", "long bar for a while")},
    {24, TRANSLATABLE("block-codes", "\" 時◎\""), TRANSLATABLE("block-codes", "TIME +10")},
    {25, TRANSLATABLE("block-codes", "salmon"), TRANSLATABLE("block-codes", "3 pt")},
    {26, TRANSLATABLE("block-codes", "hardens"),
     TRANSLATABLE("block-codes", "5 pt, then becomes an indestructible 13")},
    {27, TRANSLATABLE("block-codes", "\"  EX\""), TRANSLATABLE("block-codes", "30 pt")},
    {28, TRANSLATABLE("block-codes", "\" EX+\""), TRANSLATABLE("block-codes", "50 pt")},
    {29, TRANSLATABLE("block-codes", "stealth"),
     TRANSLATABLE("block-codes", "drawn black: invisible on the black field, 5 pt")},
    {30, TRANSLATABLE("block-codes", "\"  *\" fuse"),
     TRANSLATABLE("block-codes",
                  "burns through all connected 30s, 2 pt × a rising combo per cell")},
    {31, TRANSLATABLE("block-codes", "spreader"),
     TRANSLATABLE("block-codes",
                  "spreads at random while a ball is in play, sometimes as a 10 or 14")},
    {32, TRANSLATABLE("block-codes", "lavender"), TRANSLATABLE("block-codes", "1 pt")},
}};

}  // namespace

std::span<const BlockCode> blockCodes() {
    // The span points straight at the table without copying it. It stays valid for the whole run,
    // because the table has static storage.
    return kCodes;
}

std::string blockCodeLegend() {
    std::string legend = "| code | block | what a hit does |\n|---|---|---|\n";
    for (const BlockCode& entry : kCodes) {
        // Codes below 10 get a leading zero: code 2 gives "| 02 | yellow, 2 hits | becomes 01, 1
        // pt |". The texts go in unescaped, so a "|" inside one would split its cell. The views
        // are copied into strings because the + chain joins strings.
        legend += "| " + std::string(entry.code < 10 ? "0" : "") + std::to_string(entry.code) +
                  " | " + std::string(entry.name) + " | " + std::string(entry.hit) + " |\n";
    }
    return legend;
}
