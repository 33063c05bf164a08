#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/colour.h"
#include "platform/translation.h"
#include "stages/block_area.h"

// Every block kind in one table, one row a kind: what a hit on it does (points, what it leaves,
// its effect, its area), how it is drawn, how the stage legend and the editor's palette name
// it, and what family of sound its hit makes. The engine plays hits and draws faces from it,
// the stage library writes the legend and reasons about reach from it, the look-ahead models
// foresee hits from it. It lives here, in the lowest layer, as plain data: the effects and areas
// are names that each reader interprets, the colours are numbers.

// What a hit does to the game besides its points, its cell and its area.
enum class BlockEffect : std::uint8_t {
    None,
    Slow,        // the ball at half speed for a while
    TimeDown,    // TIME -10
    TimeUp,      // TIME +10
    LifeUp,      // Hp +1
    LifeDown,    // Hp -1: poison
    SmallBar,    // a short bar for a while
    LongBar,     // a long bar for a while
    LightsFuse,  // burns on through the touching blocks of its kind, paying as each burns out
};

// Which family of sound a hit on the kind makes.
enum class BlockSound : std::uint8_t {
    Plain,     // a block breaks
    Hard,      // a block takes a hit and stands, or never breaks
    Bomb,      // an area goes with it
    ItemGood,  // an item that helps
    ItemBad,   // an item that hurts
    Bonus,     // a block worth many points
    Fuse,      // a fuse is lit
};

// The tick's phase (tick mod 4) picks the colour of a cycle; four equal colours do not cycle.
using ColourCycle = std::array<Colour, 4>;

constexpr ColourCycle same(Colour colour) {
    return {colour, colour, colour, colour};
}

// How a block is drawn over its cell: a fill with a black edge, an inner box on it for some, and
// for some a bold label.
struct BlockFace {
    ColourCycle fill{};
    std::optional<Colour> inner{};  // the box (x + 2, y + 2)..(x + 38, y + 18)
    std::string_view label{};       // empty: none; translated in context "blocks" when drawn
    ColourCycle font{};
    int size = 0;
    int dx = 0, dy = 0;  // where the label stands in the cell
};

constexpr BlockFace labelled(ColourCycle fill, std::string_view label, ColourCycle font, int size,
                             int dx, int dy) {
    return {fill, std::nullopt, label, font, size, dx, dy};
}

struct BlockKind {
    int code;
    std::string_view name;  // the legend: the block as the player sees it ("block-codes")
    std::string_view hit;   // the legend: what a hit does
    int points = 0;         // at a hit, times the combo; 0: the hit pays nothing
    // What a hit leaves in the cell: 0 the block goes, a lower code it takes another hit, 13 it
    // hardens; a kind that leaves its own code never changes, and the ball just bounces off.
    int leaves = 0;
    std::int32_t fx = 1;  // the effect the hit starts in its cell: 1 the plain break
    BlockEffect effect = BlockEffect::None;
    BlockArea area = BlockArea::None;
    std::string_view message{};  // the message after the hit; empty: the points' caption stays
    bool spreads = false;        // grows into empty neighbours while a ball is in play
    BlockSound sound = BlockSound::Plain;
    BlockFace face{};
};

// The block that never breaks.
constexpr int kIndestructibleCode = 13;

// Whether a block holds a stage back until it is broken: every code but the empty cell and the
// block that never breaks. The game's clear, the stage checks and the autopilot's targets ask it.
constexpr bool countsForClear(int code) {
    return code != 0 && code != kIndestructibleCode;
}

// clang-format off
inline constexpr std::array<BlockKind, 32> kBlockKinds{{
    {.code = 1, .name = TRANSLATABLE("block-codes", "plain white"),
     .hit = TRANSLATABLE("block-codes", "removed, 1 pt"),
     .points = 1, .face = {same(rgb(255, 255, 255))}},
    {.code = 2, .name = TRANSLATABLE("block-codes", "yellow, 2 hits"),
     .hit = TRANSLATABLE("block-codes", "becomes 01, 1 pt"),
     .points = 1, .leaves = 1, .fx = 200, .sound = BlockSound::Hard,
     .face = {same(rgb(255, 255, 208))}},
    {.code = 3, .name = TRANSLATABLE("block-codes", "yellow, 3 hits"),
     .hit = TRANSLATABLE("block-codes", "becomes 02, 2 pt"),
     .points = 2, .leaves = 2, .fx = 200, .sound = BlockSound::Hard,
     .face = {same(rgb(255, 255, 128))}},
    {.code = 4, .name = TRANSLATABLE("block-codes", "yellow, 4 hits"),
     .hit = TRANSLATABLE("block-codes", "becomes 03, 3 pt"),
     .points = 3, .leaves = 3, .fx = 200, .sound = BlockSound::Hard,
     .face = {same(rgb(242, 242, 0))}},
    {.code = 5, .name = TRANSLATABLE("block-codes", "yellow, 5 hits"),
     .hit = TRANSLATABLE("block-codes", "becomes 04, 4 pt"),
     .points = 4, .leaves = 4, .fx = 200, .sound = BlockSound::Hard,
     .face = {same(rgb(198, 198, 0))}},
    {.code = 6, .name = TRANSLATABLE("block-codes", "yellow, 6 hits"),
     .hit = TRANSLATABLE("block-codes", "becomes 05, 5 pt"),
     .points = 5, .leaves = 5, .fx = 200, .sound = BlockSound::Hard,
     .face = {same(rgb(151, 151, 0))}},
    {.code = 7, .name = TRANSLATABLE("block-codes", "yellow, 7 hits"),
     .hit = TRANSLATABLE("block-codes", "becomes 06, 6 pt"),
     .points = 6, .leaves = 6, .fx = 200, .sound = BlockSound::Hard,
     .face = {same(rgb(108, 108, 0))}},
    {.code = 8, .name = TRANSLATABLE("block-codes", "yellow, 8 hits"),
     .hit = TRANSLATABLE("block-codes", "becomes 07, 7 pt"),
     .points = 7, .leaves = 7, .fx = 200, .sound = BlockSound::Hard,
     .face = {same(rgb(70, 70, 0))}},
    {.code = 9, .name = TRANSLATABLE("block-codes", "green, 9 hits"),
     .hit = TRANSLATABLE("block-codes", "becomes 08, 8 pt"),
     .points = 8, .leaves = 8, .fx = 200, .sound = BlockSound::Hard,
     .face = {same(rgb(40, 225, 147))}},
    {.code = 10, .name = TRANSLATABLE("block-codes", "bomb"),
     .hit = TRANSLATABLE("block-codes", "clears the 8 cells around it"),
     .points = 5, .fx = 100, .area = BlockArea::Ring, .sound = BlockSound::Bomb,
     .face = {{rgb(255, 170, 213), rgb(255, 106, 181), rgb(255, 0, 128), rgb(189, 0, 95)}}},
    {.code = 11, .name = TRANSLATABLE("block-codes", "SLOW"),
     .hit = TRANSLATABLE("block-codes", "slows the ball for a while"),
     .effect = BlockEffect::Slow, .message = "<SLOW>", .sound = BlockSound::ItemGood,
     .face = labelled(same(rgb(0, 128, 128)), "SLOW", same(rgb(90, 173, 173)), 9, 2, 4)},
    {.code = 12, .name = TRANSLATABLE("block-codes", "white circle"),
     .hit = TRANSLATABLE("block-codes", "clears the whole field"),
     .points = 50, .area = BlockArea::WholeField, .sound = BlockSound::Bomb,
     .face = {{rgb(255, 0, 0), rgb(255, 255, 0), rgb(0, 0, 255), rgb(0, 128, 0)}}},
    {.code = kIndestructibleCode, .name = TRANSLATABLE("block-codes", "grey, indestructible"),
     .hit = TRANSLATABLE("block-codes", "nothing; does not count for the clear"),
     .leaves = kIndestructibleCode, .sound = BlockSound::Hard,
     .face = {same(rgb(128, 128, 128))}},
    {.code = 14, .name = TRANSLATABLE("block-codes", "SUPER"),
     .hit = TRANSLATABLE("block-codes", "clears the 5 × 5 square around it, less the corners"),
     .points = 10, .fx = 150, .area = BlockArea::Super, .sound = BlockSound::Bomb,
     .face = labelled({rgb(255, 221, 238), rgb(255, 106, 181), rgb(255, 0, 128), rgb(189, 0, 95)},
                      "SUPER", same(rgb(255, 91, 173)), 7, 2, 4)},
    {.code = 15, .name = TRANSLATABLE("block-codes", "row block"),
     .hit = TRANSLATABLE("block-codes", "clears its whole row"),
     .points = 10, .fx = 300, .area = BlockArea::Row, .sound = BlockSound::Bomb,
     .face = {{rgb(255, 128, 0), rgb(255, 185, 0), rgb(255, 230, 0), rgb(255, 102, 0)}}},
    {.code = 16, .name = TRANSLATABLE("block-codes", "\" 時×\""),
     .hit = TRANSLATABLE("block-codes", "TIME −10"),
     .fx = 400, .effect = BlockEffect::TimeDown, .message = "<TIME -10>",
     .sound = BlockSound::ItemBad,
     .face = labelled(same(rgb(0, 255, 0)), TRANSLATABLE("blocks", " 時×"),
                      same(rgb(128, 0, 255)), 9, 2, 4)},
    {.code = 17, .name = TRANSLATABLE("block-codes", "\" LIFE\""),
     .hit = TRANSLATABLE("block-codes", "Hp +1"),
     .fx = 500, .effect = BlockEffect::LifeUp, .message = "<+1 Hp>", .sound = BlockSound::ItemGood,
     .face = labelled(same(rgb(38, 69, 217)), " LIFE", same(rgb(121, 140, 232)), 9, 2, 4)},
    {.code = 18, .name = TRANSLATABLE("block-codes", "light blue"),
     .hit = TRANSLATABLE("block-codes", "4 pt"),
     .points = 4, .face = {same(rgb(121, 188, 255))}},
    {.code = 19, .name = TRANSLATABLE("block-codes", "magenta"),
     .hit = TRANSLATABLE("block-codes", "fills its empty neighbours with pink 22 blocks"),
     .points = 3, .area = BlockArea::Seed, .face = {same(rgb(255, 0, 255))}},
    {.code = 20, .name = TRANSLATABLE("block-codes", "\"  毒\" poison"),
     .hit = TRANSLATABLE("block-codes", "Hp −1"),
     .fx = 550, .effect = BlockEffect::LifeDown, .message = "<-1 Hp>",
     .sound = BlockSound::ItemBad,
     .face = labelled(same(rgb(0, 64, 0)), TRANSLATABLE("blocks", "  毒"),
                      same(rgb(0, 168, 84)), 9, 2, 4)},
    {.code = 21, .name = TRANSLATABLE("block-codes", "SMALL"),
     .hit = TRANSLATABLE("block-codes", "short bar for a while"),
     .effect = BlockEffect::SmallBar, .message = "<Small Bar>", .sound = BlockSound::ItemBad,
     .face = labelled(same(rgb(206, 157, 255)), "SMALL", same(rgb(128, 0, 255)), 7, 2, 5)},
    {.code = 22, .name = TRANSLATABLE("block-codes", "pink"),
     .hit = TRANSLATABLE("block-codes", "2 pt"),
     .points = 2, .face = {same(rgb(255, 128, 192))}},
    {.code = 23, .name = TRANSLATABLE("block-codes", "LONG"),
     .hit = TRANSLATABLE("block-codes", "long bar for a while"),
     .effect = BlockEffect::LongBar, .message = "<Long Bar>", .sound = BlockSound::ItemGood,
     .face = labelled(same(rgb(128, 0, 255)), "LONG", same(rgb(206, 157, 255)), 9, 2, 4)},
    {.code = 24, .name = TRANSLATABLE("block-codes", "\" 時◎\""),
     .hit = TRANSLATABLE("block-codes", "TIME +10"),
     .fx = 450, .effect = BlockEffect::TimeUp, .message = "<TIME +10>",
     .sound = BlockSound::ItemGood,
     .face = labelled(same(rgb(0, 255, 0)), TRANSLATABLE("blocks", " 時◎"),
                      same(rgb(128, 0, 255)), 9, 2, 4)},
    {.code = 25, .name = TRANSLATABLE("block-codes", "salmon"),
     .hit = TRANSLATABLE("block-codes", "3 pt"),
     .points = 3, .face = {same(rgb(255, 162, 162))}},
    {.code = 26, .name = TRANSLATABLE("block-codes", "hardens"),
     .hit = TRANSLATABLE("block-codes", "5 pt, then becomes an indestructible 13"),
     .points = 5, .leaves = kIndestructibleCode, .fx = 200, .sound = BlockSound::Hard,
     .face = {{rgb(255, 255, 255), rgb(242, 242, 242), rgb(192, 192, 192), rgb(242, 242, 242)}}},
    {.code = 27, .name = TRANSLATABLE("block-codes", "\"  EX\""),
     .hit = TRANSLATABLE("block-codes", "30 pt"),
     .points = 30, .fx = 700, .sound = BlockSound::Bonus,
     .face = labelled(same(rgb(0, 92, 128)), "  EX",
                      {rgb(128, 255, 255), rgb(0, 128, 255), rgb(0, 128, 192), rgb(0, 0, 160)},
                      9, 2, 4)},
    {.code = 28, .name = TRANSLATABLE("block-codes", "\" EX+\""),
     .hit = TRANSLATABLE("block-codes", "50 pt"),
     .points = 50, .fx = 750, .sound = BlockSound::Bonus,
     .face = labelled({rgb(0, 132, 132), rgb(0, 94, 94), rgb(0, 64, 64), rgb(0, 145, 145)},
                      " EX+",
                      {rgb(0, 221, 221), rgb(132, 255, 255), rgb(0, 132, 132), rgb(0, 94, 94)},
                      9, 2, 4)},
    {.code = 29, .name = TRANSLATABLE("block-codes", "stealth"),
     .hit = TRANSLATABLE("block-codes", "drawn black: invisible on the black field, 5 pt"),
     .points = 5, .face = {same(colours::kBlack)}},
    {.code = 30, .name = TRANSLATABLE("block-codes", "\"  *\" fuse"),
     .hit = TRANSLATABLE("block-codes",
                         "burns through all connected 30s, 2 pt × a rising combo per cell"),
     .fx = 800, .effect = BlockEffect::LightsFuse, .sound = BlockSound::Fuse,
     .face = {{rgb(1, 186, 149), rgb(1, 233, 186), rgb(7, 254, 205), rgb(1, 201, 160)},
              rgb(0, 128, 128), "  *", same(rgb(52, 254, 214)), 10, 6, 4}},
    {.code = 31, .name = TRANSLATABLE("block-codes", "spreader"),
     .hit = TRANSLATABLE("block-codes",
                         "spreads at random while a ball is in play, sometimes as a 10 or 14"),
     .points = 5, .spreads = true,
     .face = {{rgb(255, 128, 255), rgb(209, 89, 255), rgb(255, 89, 255), rgb(163, 60, 255)},
              rgb(215, 100, 174)}},
    {.code = 32, .name = TRANSLATABLE("block-codes", "lavender"),
     .hit = TRANSLATABLE("block-codes", "1 pt"),
     .points = 1, .face = {same(rgb(159, 159, 208))}},
}};
// clang-format on

// The highest block code; 0 is an empty cell.
constexpr int kHighestBlockCode = static_cast<int>(kBlockKinds.size());

static_assert(
    [] {
        for (int i = 0; i < kHighestBlockCode; ++i) {
            if (kBlockKinds[static_cast<std::size_t>(i)].code != i + 1) return false;
        }
        return true;
    }(),
    "the kinds stand in the order of their codes, 1 up");

// The row of a code; none for the empty cell and for codes off the table, which play like the
// block that never breaks and are drawn in whatever brush the drawing before left.
constexpr const BlockKind* blockKind(int code) {
    return code >= 1 && code <= kHighestBlockCode ? &kBlockKinds[static_cast<std::size_t>(code - 1)]
                                                  : nullptr;
}

// Whether a hit leaves the block as it was: the ball just bounces off.
constexpr bool neverBreaks(int code) {
    const BlockKind* kind = blockKind(code);
    return !kind || kind->leaves == code;
}

// Whether the block, or what one hit leaves of it, never breaks: the ball cannot pass it.
constexpr bool standsLikeAWall(int code) {
    const BlockKind* kind = blockKind(code);
    return kind && kind->leaves != 0 && blockKind(kind->leaves)->leaves == kind->leaves;
}

// Whether the block lights a fuse that burns through the touching blocks of its kind.
constexpr bool isFuse(int code) {
    const BlockKind* kind = blockKind(code);
    return kind && kind->effect == BlockEffect::LightsFuse;
}

// Whether the block grows into its empty neighbours while a ball is in play.
constexpr bool spreads(int code) {
    const BlockKind* kind = blockKind(code);
    return kind && kind->spreads;
}

// The family of sound a hit on the block makes; a code off the table sounds like the block that
// never breaks.
constexpr BlockSound blockSound(int code) {
    const BlockKind* kind = blockKind(code);
    return kind ? kind->sound : BlockSound::Hard;
}

// The family's word, for file names and logs ("item-good").
std::string_view blockSoundName(BlockSound sound);

// The table as the stage sources' legend: a Markdown table, one row per code.
std::string blockCodeLegend();
