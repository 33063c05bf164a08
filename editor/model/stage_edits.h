#pragma once

#include <vector>

#include "stages/stage_design.h"

// The drawing tools' changes to a stage's blocks. The shapes act on the play cells (columns
// 1..10, rows 1..20) and leave the margin cells alone; a single cell may be any cell of the map.

struct Cell {
    int column = 0;
    int row = 0;
    bool operator==(const Cell&) const = default;
};

using Blocks = StageDesign::Blocks;

// Sets one cell of the map; a cell outside the map is left alone.
void paintCell(Blocks& blocks, Cell cell, int code);

// Every play cell of the rectangle with corners a and b, corners included.
void fillRectangle(Blocks& blocks, Cell a, Cell b, int code);

// The play cells on the straight line from a to b, ends included.
void drawLine(Blocks& blocks, Cell a, Cell b, int code);

// The play cells joined to start, side by side, that hold start's code.
void floodFill(Blocks& blocks, Cell start, int code);

// The play field turned over left to right, or top to bottom.
void mirrorLeftRight(Blocks& blocks);
void mirrorTopBottom(Blocks& blocks);

// The play field moved by whole cells; what leaves the field is gone, what it leaves is empty.
void shiftField(Blocks& blocks, int columns, int rows);

// A copied rectangle of play cells.
struct Region {
    int columns = 0;
    int rows = 0;
    std::vector<int> codes;  // row by row
    bool empty() const { return codes.empty(); }
};
Region copyRegion(const Blocks& blocks, Cell a, Cell b);

// The region with its top left cell at `at`; what falls outside the play field is dropped.
void pasteRegion(Blocks& blocks, const Region& region, Cell at);
