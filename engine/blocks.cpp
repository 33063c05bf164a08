#include "engine/blocks.h"

#include <string>

#include "engine/game.h"
#include "engine/grid_cells.h"
#include "engine/wrapping.h"
#include "platform/integer.h"
#include "stages/block_kinds.h"

namespace {

// What an effect changes in the game. SLOW and the bar's size last a while (the tick runs
// their timers out); time and Hp change for good.
void applyEffect(GameState& s, BlockEffect effect) {
    switch (effect) {
        case BlockEffect::None:
        case BlockEffect::LightsFuse:  // the fuse burns in the field's passes
            break;
        case BlockEffect::Slow:
            s.speed = kDefaultSpeed / 2;
            s.slow_timer = 1;
            break;
        case BlockEffect::TimeDown:
            s.time_left = wrapSub(s.time_left, 10);
            break;
        case BlockEffect::TimeUp:
            s.time_left = wrapAdd(s.time_left, 10);
            break;
        case BlockEffect::LifeUp:
            s.hp = wrapAdd(s.hp, 1);
            break;
        case BlockEffect::LifeDown:
            s.hp = wrapSub(s.hp, 1);
            break;
        case BlockEffect::SmallBar:
            s.bar_w = kDefaultBarW / 2;
            s.bar_timer = 1;
            break;
        case BlockEffect::LongBar:
            s.bar_w = kDefaultBarW * 2;
            s.bar_timer = 1;
            break;
    }
}

// An area clear takes every non-empty cell with the plain break animation and nothing else; a
// seed fills the empty ones with pink blocks that flash as they appear.
void applyArea(Game& g, BlockArea area, int a, int b) {
    GameState& s = g.state;
    // The frame draws a white circle growing from the cell one right and one below.
    if (area == BlockArea::WholeField) s.frame.white_circles.emplace_back(a, b);
    forEachAreaCell(area, a, b, [&](int c, int r) {
        const bool empty = cellAt(s.block, c, r) == 0;
        if (area == BlockArea::Seed) {
            if (!empty) return;
            setCell(s.block, c, r, 22);
            setCell(s.block_fx, c, r, 600);
        } else if (!empty) {
            setCell(s.block, c, r, 0);
            setCell(s.block_fx, c, r, 1);
        }
    });
}

// What a hit tells the driver became of the block.
CueKind hitCue(const BlockKind& kind) {
    if (kind.leaves != 0) return CueKind::BlockHit;
    if (clearsCells(kind.area)) return CueKind::AreaClear;
    if (kind.effect == BlockEffect::LightsFuse) return CueKind::Fuse;
    if (kind.effect != BlockEffect::None) return CueKind::Item;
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
    if (neverBreaks(code)) {
        giveCue(s, CueKind::Indestructible, code);
        return;
    }

    // The cell first, then the effect, the points, the area, and the message last.
    const BlockKind& kind = *blockKind(code);
    setCell(s.block, a, b, kind.leaves);
    setCell(s.block_fx, a, b, kind.fx);
    applyEffect(s, kind.effect);
    if (kind.points != 0) addScore(g, kind.points);
    applyArea(g, kind.area, a, b);
    if (!kind.message.empty()) g.form.score_l2.caption = std::string(kind.message);
    giveCue(s, hitCue(kind), code);
}
