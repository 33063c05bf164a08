#include "sim/reach.h"

#include <algorithm>
#include <utility>

#include "stages/cell_flood.h"

Reach::Reach(const Grid& block, int x, int y) {
    // A ball below the field or beside it counts from the nearest play cell.
    const int c = std::clamp(x / 40 + 1, 1, kPlayColumns);
    const int r = std::clamp(y / 20 + 1, 1, kPlayRows);
    // The ball sits in a wall's cell for a moment: no judgement.
    if (block[c][r] != 0 && !isTarget(block[c][r])) return;

    const std::pair<int, int> ball[] = {{c, r}};
    PlayCellMarks throughBreakable{}, empty{}, borderingEmpty{};
    floodPlayCells(
        ball, [&](int fc, int fr) { return block[fc][fr] == 0 || isTarget(block[fc][fr]); },
        throughBreakable);
    floodPlayCells(
        ball, [&](int fc, int fr) { return block[fc][fr] == 0; }, empty, &borderingEmpty);

    for (int pc = 1; pc <= kPlayColumns; ++pc) {
        for (int pr = 1; pr <= kPlayRows; ++pr) {
            if (!isTarget(block[pc][pr])) continue;
            sealed_ += !throughBreakable[pc][pr];
            exposed_ += borderingEmpty[pc][pr];
        }
    }
}
