#include "engine/blocks.h"

#include <array>
#include <string>

#include "engine/game.h"
#include "engine/grid_cells.h"
#include "engine/wrapping.h"
#include "platform/integer.h"

namespace {

// Which cells a hit clears (or, for the seed, fills) besides its own.
enum class Area { None, Ring, Super, Row, WholeField, Seed };

// One row of the block-kind table: what a hit leaves in the cell, the effect it starts there,
// its change to the game, its points (times the combo), its area and its message.
struct BlockKind {
    std::int32_t code;
    std::int32_t becomes;  // the cell's block after the hit
    std::int32_t fx;
    void (*change)(GameState&);
    std::int32_t points;  // 0 = addScore is not called
    Area area;
    const char* message;  // nullptr = the points' caption stays
};

constexpr std::array<BlockKind, 23> kKinds{{
    {1, 0, 1, nullptr, 1, Area::None, nullptr},
    {10, 0, 100, nullptr, 5, Area::Ring, nullptr},
    {11, 0, 1,
     [](GameState& s) {
         s.speed = kDefaultSpeed / 2;
         s.slow_timer = 1;
     },
     0, Area::None, "<SLOW>"},
    {12, 0, 1, nullptr, 50, Area::WholeField, nullptr},
    {14, 0, 150, nullptr, 10, Area::Super, nullptr},
    {15, 0, 300, nullptr, 10, Area::Row, nullptr},
    {16, 0, 400, [](GameState& s) { s.time_left = wrapSub(s.time_left, 10); }, 0, Area::None,
     "<TIME -10>"},
    {17, 0, 500, [](GameState& s) { s.hp = wrapAdd(s.hp, 1); }, 0, Area::None, "<+1 Hp>"},
    {18, 0, 1, nullptr, 4, Area::None, nullptr},
    {19, 0, 1, nullptr, 3, Area::Seed, nullptr},
    {20, 0, 550, [](GameState& s) { s.hp = wrapSub(s.hp, 1); }, 0, Area::None, "<-1 Hp>"},
    {21, 0, 1,
     [](GameState& s) {
         s.bar_w = kDefaultBarW / 2;
         s.bar_timer = 1;
     },
     0, Area::None, "<Small Bar>"},
    {22, 0, 1, nullptr, 2, Area::None, nullptr},
    {23, 0, 1,
     [](GameState& s) {
         s.bar_w = kDefaultBarW * 2;
         s.bar_timer = 1;
     },
     0, Area::None, "<Long Bar>"},
    {24, 0, 450, [](GameState& s) { s.time_left = wrapAdd(s.time_left, 10); }, 0, Area::None,
     "<TIME +10>"},
    {25, 0, 1, nullptr, 3, Area::None, nullptr},
    {26, 13, 200, nullptr, 5, Area::None, nullptr},  // hardens into an indestructible block
    {27, 0, 700, nullptr, 30, Area::None, nullptr},
    {28, 0, 750, nullptr, 50, Area::None, nullptr},
    {29, 0, 1, nullptr, 5, Area::None, nullptr},
    {30, 0, 800, nullptr, 0, Area::None, nullptr},  // lights the fuse; it pays as it burns out
    {31, 0, 1, nullptr, 5, Area::None, nullptr},
    {32, 0, 1, nullptr, 1, Area::None, nullptr},
}};

const BlockKind* kindOf(std::int32_t code) {
    for (const auto& kind : kKinds) {
        if (kind.code == code) return &kind;
    }
    return nullptr;  // 13 and codes outside the table: the ball just bounces
}

// An area clear: every non-empty cell goes, with the plain break animation and nothing else.
void clearCell(GameState& s, int c, int r) {
    if (cellAt(s.block, c, r) == 0) return;
    setCell(s.block, c, r, 0);
    setCell(s.block_fx, c, r, 1);
}

void applyArea(Game& g, Area area, int a, int b) {
    GameState& s = g.state;
    switch (area) {
        case Area::None:
            break;
        case Area::Ring:
            for (int dc = -1; dc <= 1; ++dc) {
                for (int dr = -1; dr <= 1; ++dr) {
                    if (dc != 0 || dr != 0) clearCell(s, a + dc, b + dr);
                }
            }
            break;
        case Area::Super:
            for (int dc = -2; dc <= 2; ++dc) {
                for (int dr = -2; dr <= 2; ++dr) {
                    const bool corner = (dc == -2 || dc == 2) && (dr == -2 || dr == 2);
                    if ((dc != 0 || dr != 0) && !corner) clearCell(s, a + dc, b + dr);
                }
            }
            break;
        case Area::Row:
            for (int c = 1; c <= 10; ++c) {
                if (c != a) clearCell(s, c, b);
            }
            break;
        case Area::WholeField:
            // The frame draws a white circle growing from the cell one right and one below.
            s.frame.white_circles.emplace_back(a, b);
            for (int c = 1; c <= 10; ++c) {
                for (int r = 1; r <= 20; ++r) clearCell(s, c, r);
            }
            break;
        case Area::Seed:
            for (int dc = -1; dc <= 1; ++dc) {
                for (int dr = -1; dr <= 1; ++dr) {
                    if ((dc != 0 || dr != 0) && inGrid(a + dc, b + dr) &&
                        cellAt(s.block, a + dc, b + dr) == 0) {
                        setCell(s.block, a + dc, b + dr, 22);
                        setCell(s.block_fx, a + dc, b + dr, 600);
                    }
                }
            }
            break;
    }
}

// What a hit tells the driver became of the block.
CueKind hitCue(const BlockKind& kind) {
    if (kind.becomes != 0) return CueKind::BlockHit;
    if (kind.area != Area::None && kind.area != Area::Seed) return CueKind::AreaClear;
    if (kind.change) return CueKind::Item;
    if (kind.code == 30) return CueKind::Fuse;
    return CueKind::BlockBreak;
}

}  // namespace

void addScore(Game& g, std::int32_t points) {
    const std::int32_t award = wrapMul(points, g.state.combo);
    g.state.score = wrapAdd(g.state.score, award);
    g.form.score_l2.caption = "+" + decimal(award);
}

void hitBlock(Game& g, int a, int b) {
    GameState& s = g.state;
    s.combo = wrapAdd(s.combo, 1);
    giveCue(s, CueKind::ComboStep);
    const std::int32_t code = cellAt(s.block, a, b);

    // A counted block loses one and scores what it has left.
    if (code >= 2 && code <= 9) {
        setCell(s.block_fx, a, b, 200);
        setCell(s.block, a, b, code - 1);
        addScore(g, code - 1);
        giveCue(s, CueKind::BlockHit, code);
        return;
    }

    const BlockKind* kind = kindOf(code);
    if (!kind) {
        giveCue(s, CueKind::Indestructible, code);
        return;
    }

    // The cell first, then the change, the points, the area, and the message last.
    setCell(s.block, a, b, kind->becomes);
    setCell(s.block_fx, a, b, kind->fx);
    if (kind->change) kind->change(s);
    if (kind->points != 0) addScore(g, kind->points);
    applyArea(g, kind->area, a, b);
    if (kind->message) g.form.score_l2.caption = kind->message;
    giveCue(s, hitCue(*kind), code);
}
