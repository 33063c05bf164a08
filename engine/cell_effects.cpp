#include "engine/cell_effects.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/blocks.h"
#include "engine/game.h"
#include "engine/grid_cells.h"
#include "engine/palette.h"
#include "engine/wrapping.h"
#include "platform/integer.h"

namespace {

struct Cell {
    std::int32_t& fx;
    int x, y;  // the cell's top-left corner on the field
};

Cell cellOf(Game& g, int c, int r) {
    return {g.state.block_fx[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)],
            40 * (c - 1), 20 * (r - 1)};
}

bool within(std::int32_t value, std::int32_t first, std::int32_t last) {
    return value >= first && value <= last;
}

// Advances an effect found in first..last and returns its new frame; `finish` ends it after
// the frame has been drawn.
std::int32_t advance(Cell& cell) {
    return ++cell.fx;
}
void finish(Cell& cell, std::int32_t v, std::int32_t last) {
    if (v >= last) cell.fx = 0;
}

// A box outline growing d pixels around the cell, in one colour, with a see-through inside.
void growingFrame(Canvas& cg, Colour colour, const Cell& cell, int d) {
    cg.setPenColour(colour);
    cg.setBrushColour(colour);
    cg.setBrushStyle(BrushStyle::Clear);
    cg.rectangle(cell.x - d, cell.y - d, cell.x + 40 + d, cell.y + 20 + d);
    cg.setBrushStyle(BrushStyle::Solid);
}

// A horizontal bar of light through the cell's row, widening with s.
void beam(Canvas& cg, const Cell& cell, int s) {
    cg.rectangle(cell.x - 60 - 60 * s, cell.y + s / 2, cell.x + 100 + 60 * s, cell.y + 20 - s / 2);
}

// Text rising one pixel a tick above the cell, on black.
void risingText(Canvas& cg, Colour colour, int x, int y, std::string_view text) {
    cg.setFontColour(colour);
    cg.setFontSize(9);
    cg.setPenColour(colours::black);
    cg.setBrushColour(colours::black);
    cg.textOut(x, y, text);
}

// The shrinking, fading box of a broken block (and of a burning fuse cell).
void shrinkingBox(Canvas& cg, const Cell& cell, int d) {
    cg.setPenColour(colours::black);
    cg.rectangle(cell.x + d, cell.y + d / 2, cell.x + 40 - d, cell.y + 20 + d / 2);
}

// A burning fuse lights every code-30 neighbour, right, below, left and above; one lit to the
// right or below is reached later in this same pass, so the fuse races right and down and
// creeps left and up. A cell that lit nothing burns out at 809 and pays 2 on a raised combo.
void burnFuse(Game& g, Cell& cell, int c, int r) {
    Canvas& cg = g.cg;
    GameState& s = g.state;
    if (cell.fx <= 809) ++cell.fx;
    const std::int32_t v = cell.fx;
    if (v <= 809) cg.setBrushColour(palette::frame(palette::breakFade, v - 801));
    shrinkingBox(cg, cell, v - 800);

    bool lit = false;
    constexpr int neighbours[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (const auto& [dc, dr] : neighbours) {
        if (cellAt(s.block, c + dc, r + dr) == 30) {
            setCell(s.block, c + dc, r + dr, 0);
            setCell(s.block_fx, c + dc, r + dr, 800);
            lit = true;
        }
    }
    if (!lit && cell.fx >= 809) {
        cell.fx = 0;
        s.combo = wrapAdd(s.combo, 1);
        addScore(g, 2);
    }
}

}  // namespace

void stepEffectsUnderBlocks(Game& g, int c, int r) {
    Canvas& cg = g.cg;
    Cell cell = cellOf(g, c, r);
    if (within(cell.fx, 200, 207)) {
        const auto v = advance(cell);
        growingFrame(cg, palette::frame(palette::greyFrame, v - 201), cell, v - 199);
        finish(cell, v, 207);
    }
    if (within(cell.fx, 150, 157)) {
        const auto v = advance(cell);
        const int s = v - 150;
        const Colour colour = palette::frame(palette::crossFlash, v - 151);
        cg.setPenColour(colour);
        cg.setBrushColour(colour);
        const int cx = cell.x + 20;
        const int cy = cell.y + 10;
        cg.ellipse(cx - (27 + 7 * s), cy - (13 + 3 * s), cx + 27 + 7 * s, cy + 13 + 3 * s);
        cg.ellipse(cx - (23 + 3 * s), cy - (17 + 7 * s), cx + 23 + 3 * s, cy + 17 + 7 * s);
        beam(cg, cell, s);
        cg.rectangle(cell.x + s / 2, cell.y - 60 - 60 * s, cell.x + 40 - s / 2,
                     cell.y + 80 + 60 * s);
        cg.setBrushStyle(BrushStyle::Solid);
        finish(cell, v, 157);
    }
    if (within(cell.fx, 600, 607)) {
        const auto v = advance(cell);
        growingFrame(cg, palette::frame(palette::pinkFrame, v - 601), cell, v - 599);
        finish(cell, v, 607);
    }
}

void stepEffectsWithBlocks(Game& g, int c, int r) {
    Canvas& cg = g.cg;
    GameState& s = g.state;
    Cell cell = cellOf(g, c, r);
    if (within(cell.fx, 1, 10)) {
        const auto v = advance(cell);
        cg.setBrushColour(palette::frame(palette::breakFade, v - 2));
        shrinkingBox(cg, cell, v);
        finish(cell, v, 10);
    }
    if (within(cell.fx, 400, 407)) {
        const auto v = advance(cell);
        risingText(cg, palette::frame(palette::greyFrame, v - 401), cell.x - 5, cell.y - (v - 400),
                   "time-10");
        finish(cell, v, 407);
    }
    if (within(cell.fx, 450, 457)) {
        const auto v = advance(cell);
        risingText(cg, palette::frame(palette::greyFrame, v - 451), cell.x - 5, cell.y - (v - 450),
                   "time+10");
        finish(cell, v, 457);
    }
    if (within(cell.fx, 500, 507)) {
        const auto v = advance(cell);
        risingText(cg, palette::frame(palette::lifeUpText, v - 501), cell.x + 5, cell.y - (v - 500),
                   "Hp+1");
        finish(cell, v, 507);
    }
    if (within(cell.fx, 550, 557)) {
        const auto v = advance(cell);
        risingText(cg, palette::frame(palette::lifeDownText, v - 551), cell.x + 5,
                   cell.y - (v - 550), "Hp-1");
        finish(cell, v, 557);
    }
    // The popups take their number from the combo on their first frame, not from the award.
    auto& shown = s.block_pt[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
    if (within(cell.fx, 700, 707)) {
        const auto v = advance(cell);
        if (v == 701) shown = wrapMul(s.combo, 100);
        risingText(cg, palette::frame(palette::exText, v - 701), cell.x - 10, cell.y - (v - 700),
                   "+" + decimal(shown));
        finish(cell, v, 707);
    }
    if (within(cell.fx, 750, 757)) {
        const auto v = advance(cell);
        if (v == 751) shown = wrapMul(s.combo, 300);
        risingText(cg, palette::frame(palette::exPlusText, v - 751), cell.x - 10,
                   cell.y - (v - 750), "+" + decimal(shown));
        finish(cell, v, 757);
    }
    if (within(cell.fx, 800, 820)) burnFuse(g, cell, c, r);
}

void stepEffectsOverBlocks(Game& g, int c, int r) {
    Canvas& cg = g.cg;
    Cell cell = cellOf(g, c, r);
    if (within(cell.fx, 100, 107)) {
        const auto v = advance(cell);
        const int s = v - 100;
        cg.setPenColour(palette::frame(palette::ringsAndBeam, v - 101));
        cg.setBrushStyle(BrushStyle::Clear);
        const int cx = cell.x + 20;
        const int cy = cell.y + 10;
        cg.ellipse(cx - (23 + 3 * s), cy - (13 + 3 * s), cx + 23 + 3 * s, cy + 13 + 3 * s);
        cg.setBrushStyle(BrushStyle::Solid);
        finish(cell, v, 107);
    }
    if (within(cell.fx, 300, 307)) {
        const auto v = advance(cell);
        const Colour colour = palette::frame(palette::ringsAndBeam, v - 301);
        cg.setPenColour(colour);
        cg.setBrushColour(colour);
        beam(cg, cell, v - 300);
        finish(cell, v, 307);
    }
}
