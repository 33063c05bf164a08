#pragma once

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "stages/cell_grid.h"
#include "stages/stage_design.h"

// Where a ball can fly: the flood over the play cells that both reachability questions ask, the
// stage checks' (which blocks can ever be cleared, stages/reachability.h) and the autopilot's
// (which blocks the ball can get at from where it is now).

// One mark per cell [c][r], for the play cells 1..10 x 1..20 and the ring of margin cells around
// them.
using PlayCellMarks = CellGrid<kPlayColumns + 2, kPlayRows + 2, bool>;

// Marks in `reached` every play cell joined to a start cell, side by side, through cells that
// passable(c, r) lets through; a start cell must be passable itself. Play cells that it does not
// let through and that border a reached cell (or are a start cell) are marked in `bordering`
// when it is given. Cells already marked in `reached` are neither entered nor passed through.
template <typename Passable>
void floodPlayCells(std::span<const std::pair<int, int>> starts, Passable passable,
                    PlayCellMarks& reached, PlayCellMarks* bordering = nullptr) {
    std::vector<std::pair<int, int>> open;
    auto visit = [&](int c, int r) {
        if (!isPlayCell(c, r) || reached[c][r]) return;
        if (!passable(c, r)) {
            if (bordering) (*bordering)[c][r] = true;
            return;
        }
        reached[c][r] = true;
        open.emplace_back(c, r);
    };
    for (const auto& [c, r] : starts) visit(c, r);
    while (!open.empty()) {
        const auto [c, r] = open.back();
        open.pop_back();
        visit(c + 1, r);
        visit(c - 1, r);
        visit(c, r + 1);
        visit(c, r - 1);
    }
}
