#include "sim/reach.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

constexpr int kColumns = 10;
constexpr int kRows = 20;

using CellMarks = std::array<std::array<bool, kRows + 1>, kColumns + 1>;

// Floods the play cells from [c][r] through the cells `passable` lets through; marks them, and
// in `bordering` also the cells next to them that it does not let through.
template <typename Passable>
void flood(int c, int r, Passable passable, CellMarks& reached, CellMarks& bordering) {
    std::vector<std::pair<int, int>> open;
    auto visit = [&](int vc, int vr) {
        if (!isPlayCell(vc, vr) || reached[vc][vr]) return;
        if (!passable(vc, vr)) {
            bordering[vc][vr] = true;
            return;
        }
        reached[vc][vr] = true;
        open.emplace_back(vc, vr);
    };
    visit(c, r);
    while (!open.empty()) {
        auto [oc, or_] = open.back();
        open.pop_back();
        visit(oc + 1, or_);
        visit(oc - 1, or_);
        visit(oc, or_ + 1);
        visit(oc, or_ - 1);
    }
}

}  // namespace

Reach::Reach(const Grid& block, int x, int y) {
    // A ball below the field or beside it counts from the nearest play cell.
    const int c = std::clamp(x / 40 + 1, 1, kColumns);
    const int r = std::clamp(y / 20 + 1, 1, kRows);
    // The ball sits in a wall's cell for a moment: no judgement.
    if (block[c][r] != 0 && !isTarget(block[c][r])) return;

    CellMarks throughBreakable{}, walls{}, empty{}, borderingEmpty{};
    flood(
        c, r, [&](int fc, int fr) { return block[fc][fr] == 0 || isTarget(block[fc][fr]); },
        throughBreakable, walls);
    flood(
        c, r, [&](int fc, int fr) { return block[fc][fr] == 0; }, empty, borderingEmpty);

    for (int pc = 1; pc <= kColumns; ++pc) {
        for (int pr = 1; pr <= kRows; ++pr) {
            if (!isTarget(block[pc][pr])) continue;
            sealed_ += !throughBreakable[pc][pr];
            exposed_ += borderingEmpty[pc][pr];
        }
    }
}
