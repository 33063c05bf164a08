/*
 * Edits a stage's block grid in place, one free function per drawing tool, with no state kept
 * between calls. Cells are addressed column first and counted from 1. Rectangles and copies clamp
 * their corners through playBox, while lines and pastes test each cell through paintPlayCell, so
 * both may be given cells beyond the field. copyRegion and pasteRegion work as a pair and must
 * agree on the order of the codes.
 */
#include "editor/model/stage_edits.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The corners of a rectangle clamped to the play field, top left first.
std::pair<Cell, Cell> playBox(Cell a, Cell b) {
    // Clamping means the box is never empty: corners (12, 3) and (15, 5) both land on column 10
    // and give its rows 3 to 5.
    const auto clampColumn = [](int c) { return std::clamp(c, 1, kPlayColumns); };
    const auto clampRow = [](int r) { return std::clamp(r, 1, kPlayRows); };
    return {{clampColumn(std::min(a.column, b.column)), clampRow(std::min(a.row, b.row))},
            {clampColumn(std::max(a.column, b.column)), clampRow(std::max(a.row, b.row))}};
}

void paintPlayCell(Blocks& blocks, Cell cell, int code) {
    if (isPlayCell(cell.column, cell.row)) blocks[cell.column][cell.row] = code;
}

}  // namespace

void paintCell(Blocks& blocks, Cell cell, int code) {
    if (StageDesign::inMap(cell.column, cell.row)) blocks[cell.column][cell.row] = code;
}

void fillRectangle(Blocks& blocks, Cell a, Cell b, int code) {
    const auto [from, to] = playBox(a, b);
    for (int c = from.column; c <= to.column; ++c) {
        for (int r = from.row; r <= to.row; ++r) blocks[c][r] = code;
    }
}

void drawLine(Blocks& blocks, Cell a, Cell b, int code) {
    // Bresenham: every step moves one cell along the longer axis.
    const int dc = std::abs(b.column - a.column);
    // Kept negative so that one error term can serve both axes.
    const int dr = -std::abs(b.row - a.row);
    const int stepC = a.column < b.column ? 1 : -1;
    const int stepR = a.row < b.row ? 1 : -1;
    int error = dc + dr;
    Cell at = a;
    while (true) {
        // Cells off the field are walked but not painted, so a line may start or end outside and
        // still cross the field correctly.
        paintPlayCell(blocks, at, code);
        if (at == b) break;
        // Both tests use this one value, so a step may move diagonally. From (1, 1) to (4, 2)
        // error starts at 2 and the cells are (1, 1), (2, 1), (3, 2), (4, 2).
        const int twice = 2 * error;
        if (twice >= dr) {
            error += dr;
            at.column += stepC;
        }
        if (twice <= dc) {
            error += dc;
            at.row += stepR;
        }
    }
}

void floodFill(Blocks& blocks, Cell start, int code) {
    if (!isPlayCell(start.column, start.row)) return;
    const int old = blocks[start.column][start.row];
    // Without this, painted cells would still match old and the loop would never end.
    if (old == code) return;
    std::vector<Cell> todo{start};
    while (!todo.empty()) {
        const Cell cell = todo.back();
        todo.pop_back();
        if (!isPlayCell(cell.column, cell.row)) continue;
        // A cell can be pushed by several neighbours; once painted, its later copies are dropped
        // here.
        if (blocks[cell.column][cell.row] != old) continue;
        blocks[cell.column][cell.row] = code;
        todo.push_back({cell.column + 1, cell.row});
        todo.push_back({cell.column - 1, cell.row});
        todo.push_back({cell.column, cell.row + 1});
        todo.push_back({cell.column, cell.row - 1});
    }
}

void mirrorLeftRight(Blocks& blocks) {
    // Half the columns is enough, as each swap settles two: 1 with 10, up to 5 with 6. Going on
    // would swap them back.
    for (int c = 1; c <= kPlayColumns / 2; ++c) {
        for (int r = 1; r <= kPlayRows; ++r) {
            std::swap(blocks[c][r], blocks[kPlayColumns + 1 - c][r]);
        }
    }
}

void mirrorTopBottom(Blocks& blocks) {
    for (int c = 1; c <= kPlayColumns; ++c) {
        for (int r = 1; r <= kPlayRows / 2; ++r) {
            std::swap(blocks[c][r], blocks[c][kPlayRows + 1 - r]);
        }
    }
}

void shiftField(Blocks& blocks, int columns, int rows) {
    // Reading from a snapshot keeps a cell already overwritten from being moved a second time.
    const Blocks before = blocks;
    for (int c = 1; c <= kPlayColumns; ++c) {
        for (int r = 1; r <= kPlayRows; ++r) {
            // Works back from the target: with columns = 2, column 3 takes column 1, while columns
            // 1 and 2 have no source and become 0.
            const int fromC = c - columns;
            const int fromR = r - rows;
            blocks[c][r] = isPlayCell(fromC, fromR) ? before[fromC][fromR] : 0;
        }
    }
}

Region copyRegion(const Blocks& blocks, Cell a, Cell b) {
    const auto [from, to] = playBox(a, b);
    Region region{to.column - from.column + 1, to.row - from.row + 1, {}};
    // Rows are the outer loop because pasteRegion finds a code at r * columns + c.
    for (int r = from.row; r <= to.row; ++r) {
        for (int c = from.column; c <= to.column; ++c) region.codes.push_back(blocks[c][r]);
    }
    return region;
}

void pasteRegion(Blocks& blocks, const Region& region, Cell at) {
    for (int r = 0; r < region.rows; ++r) {
        for (int c = 0; c < region.columns; ++c) {
            // Code 0 is pasted like any other, so empty cells in the region erase what they cover.
            paintPlayCell(blocks, {at.column + c, at.row + r},
                          region.codes[static_cast<size_t>(r * region.columns + c)]);
        }
    }
}
