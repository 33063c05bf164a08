#include "engine/cell_effects.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/blocks.h"
#include "engine/game.h"
#include "engine/grid_cells.h"
#include "engine/palette.h"
#include "engine/wrapping.h"
#include "platform/integer.h"

namespace {

using Kind = FieldMark::Kind;

struct Cell {
    std::int32_t& fx;
    std::vector<FieldMark>& marks;
    int c, r;
    void mark(Kind kind, std::int32_t v, std::int32_t shown = 0) {
        marks.push_back({kind, static_cast<std::int8_t>(c), static_cast<std::int8_t>(r), v, shown});
    }
};

Cell cellOf(Game& g, int c, int r) {
    return {g.state.block_fx[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)],
            g.state.frame.marks, c, r};
}

bool within(std::int32_t value, std::int32_t first, std::int32_t last) {
    return value >= first && value <= last;
}

// Advances an effect found in first..last, marks its new frame and returns it; `finish` ends it
// after its last frame.
std::int32_t advance(Cell& cell, Kind kind) {
    const std::int32_t v = ++cell.fx;
    cell.mark(kind, v);
    return v;
}
void finish(Cell& cell, std::int32_t v, std::int32_t last) {
    if (v >= last) cell.fx = 0;
}

// A burning fuse lights every code-30 neighbour, right, below, left and above; one lit to the
// right or below is reached later in this same pass, so the fuse races right and down and
// creeps left and up. A cell that lit nothing burns out at 809 and pays 2 on a raised combo.
void burnFuse(Game& g, Cell& cell, int c, int r) {
    GameState& s = g.state;
    if (cell.fx <= 809) ++cell.fx;
    cell.mark(Kind::Fuse, cell.fx);

    bool lit = false;
    constexpr int neighbours[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (const auto& [dc, dr] : neighbours) {
        if (cellAt(s.block, c + dc, r + dr) == 30) {
            setCell(s.block, c + dc, r + dr, 0);
            setCell(s.block_fx, c + dc, r + dr, 800);
            giveCue(s, CueKind::Fuse, 30);
            lit = true;
        }
    }
    if (!lit && cell.fx >= 809) {
        cell.fx = 0;
        s.combo = wrapAdd(s.combo, 1);
        giveCue(s, CueKind::ComboStep);
        addScore(g, 2);
    }
}

}  // namespace

void stepEffectsUnderBlocks(Game& g, int c, int r) {
    Cell cell = cellOf(g, c, r);
    if (within(cell.fx, 200, 207)) finish(cell, advance(cell, Kind::GreyFrame), 207);
    if (within(cell.fx, 150, 157)) finish(cell, advance(cell, Kind::CrossFlash), 157);
    if (within(cell.fx, 600, 607)) finish(cell, advance(cell, Kind::PinkFrame), 607);
}

void stepEffectsWithBlocks(Game& g, int c, int r) {
    GameState& s = g.state;
    Cell cell = cellOf(g, c, r);
    if (within(cell.fx, 1, 10)) finish(cell, advance(cell, Kind::Break), 10);
    if (within(cell.fx, 400, 407)) finish(cell, advance(cell, Kind::TimeDown), 407);
    if (within(cell.fx, 450, 457)) finish(cell, advance(cell, Kind::TimeUp), 457);
    if (within(cell.fx, 500, 507)) finish(cell, advance(cell, Kind::HpUp), 507);
    if (within(cell.fx, 550, 557)) finish(cell, advance(cell, Kind::HpDown), 557);
    // The popups take their number from the combo on their first frame, not from the award.
    auto& shown = s.block_pt[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
    auto popup = [&](Kind kind, std::int32_t first, std::int32_t times) {
        if (!within(cell.fx, first, first + 7)) return;
        const std::int32_t v = ++cell.fx;
        if (v == first + 1) shown = wrapMul(s.combo, times);
        cell.mark(kind, v, shown);
        finish(cell, v, first + 7);
    };
    popup(Kind::Ex, 700, 100);
    popup(Kind::ExPlus, 750, 300);
    if (within(cell.fx, 800, 820)) burnFuse(g, cell, c, r);
}

void stepEffectsOverBlocks(Game& g, int c, int r) {
    Cell cell = cellOf(g, c, r);
    if (within(cell.fx, 100, 107)) finish(cell, advance(cell, Kind::Rings), 107);
    if (within(cell.fx, 300, 307)) finish(cell, advance(cell, Kind::Beam), 307);
}

namespace {

// A box outline growing d pixels around the cell, in one colour, with a see-through inside.
void growingFrame(Canvas& cg, Colour colour, int x, int y, int d) {
    cg.setPenColour(colour);
    cg.setBrushColour(colour);
    cg.setBrushStyle(BrushStyle::Clear);
    cg.rectangle(x - d, y - d, x + 40 + d, y + 20 + d);
    cg.setBrushStyle(BrushStyle::Solid);
}

// A horizontal bar of light through the cell's row, widening with s.
void beam(Canvas& cg, int x, int y, int s) {
    cg.rectangle(x - 60 - 60 * s, y + s / 2, x + 100 + 60 * s, y + 20 - s / 2);
}

// Text rising one pixel a tick above the cell, on black.
void risingText(Canvas& cg, Colour colour, int x, int y, std::string_view text) {
    cg.setFontColour(colour);
    cg.setFontSize(9);
    cg.setPenColour(colours::kBlack);
    cg.setBrushColour(colours::kBlack);
    cg.textOut(x, y, text);
}

// The shrinking, fading box of a broken block (and of a burning fuse cell).
void shrinkingBox(Canvas& cg, int x, int y, int d) {
    cg.setPenColour(colours::kBlack);
    cg.rectangle(x + d, y + d / 2, x + 40 - d, y + 20 + d / 2);
}

void crossFlash(Canvas& cg, int x, int y, std::int32_t v) {
    const int s = v - 150;
    const Colour colour = palette::frame(palette::kCrossFlash, v - 151);
    cg.setPenColour(colour);
    cg.setBrushColour(colour);
    const int cx = x + 20;
    const int cy = y + 10;
    cg.ellipse(cx - (27 + 7 * s), cy - (13 + 3 * s), cx + 27 + 7 * s, cy + 13 + 3 * s);
    cg.ellipse(cx - (23 + 3 * s), cy - (17 + 7 * s), cx + 23 + 3 * s, cy + 17 + 7 * s);
    beam(cg, x, y, s);
    cg.rectangle(x + s / 2, y - 60 - 60 * s, x + 40 - s / 2, y + 80 + 60 * s);
    cg.setBrushStyle(BrushStyle::Solid);
}

void rings(Canvas& cg, int x, int y, std::int32_t v) {
    const int s = v - 100;
    cg.setPenColour(palette::frame(palette::kRingsAndBeam, v - 101));
    cg.setBrushStyle(BrushStyle::Clear);
    const int cx = x + 20;
    const int cy = y + 10;
    cg.ellipse(cx - (23 + 3 * s), cy - (13 + 3 * s), cx + 23 + 3 * s, cy + 13 + 3 * s);
    cg.setBrushStyle(BrushStyle::Solid);
}

}  // namespace

void drawEffect(Canvas& cg, const FieldMark& mark) {
    const int x = 40 * (mark.c - 1);
    const int y = 20 * (mark.r - 1);
    const std::int32_t v = mark.v;
    switch (mark.kind) {
        case Kind::GreyFrame:
            growingFrame(cg, palette::frame(palette::kGreyFrame, v - 201), x, y, v - 199);
            break;
        case Kind::CrossFlash:
            crossFlash(cg, x, y, v);
            break;
        case Kind::PinkFrame:
            growingFrame(cg, palette::frame(palette::kPinkFrame, v - 601), x, y, v - 599);
            break;
        case Kind::Break:
            cg.setBrushColour(palette::frame(palette::kBreakFade, v - 2));
            shrinkingBox(cg, x, y, v);
            break;
        case Kind::TimeDown:
            risingText(cg, palette::frame(palette::kGreyFrame, v - 401), x - 5, y - (v - 400),
                       "time-10");
            break;
        case Kind::TimeUp:
            risingText(cg, palette::frame(palette::kGreyFrame, v - 451), x - 5, y - (v - 450),
                       "time+10");
            break;
        case Kind::HpUp:
            risingText(cg, palette::frame(palette::kLifeUpText, v - 501), x + 5, y - (v - 500),
                       "Hp+1");
            break;
        case Kind::HpDown:
            risingText(cg, palette::frame(palette::kLifeDownText, v - 551), x + 5, y - (v - 550),
                       "Hp-1");
            break;
        case Kind::Ex:
            risingText(cg, palette::frame(palette::kExText, v - 701), x - 10, y - (v - 700),
                       "+" + decimal(mark.shown));
            break;
        case Kind::ExPlus:
            risingText(cg, palette::frame(palette::kExPlusText, v - 751), x - 10, y - (v - 750),
                       "+" + decimal(mark.shown));
            break;
        case Kind::Fuse:
            // Past its ninth frame a fuse cell keeps the brush it finds.
            if (v <= 809) cg.setBrushColour(palette::frame(palette::kBreakFade, v - 801));
            shrinkingBox(cg, x, y, v - 800);
            break;
        case Kind::Rings:
            rings(cg, x, y, v);
            break;
        case Kind::Beam: {
            const Colour colour = palette::frame(palette::kRingsAndBeam, v - 301);
            cg.setPenColour(colour);
            cg.setBrushColour(colour);
            beam(cg, x, y, v - 300);
            break;
        }
        case Kind::Block:
        case Kind::SpreadFlash:
            break;  // the field's own marks
    }
}
