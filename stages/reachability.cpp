#include "stages/reachability.h"

#include <algorithm>

#include "stages/block_kinds.h"
#include "stages/cell_flood.h"

namespace {

bool isBreakable(int code) {
    return countsForClear(code);
}
bool isWall(int code) {
    return standsLikeAWall(code);
}

// Whether a hit on the block sets off more than the block itself: an area, or a fuse.
bool setsOff(int code) {
    const BlockKind* kind = blockKind(code);
    return kind && (clearsCells(kind->area) || kind->effect == BlockEffect::LightsFuse);
}

struct Cell {
    int c;
    int r;
};

constexpr Cell kNeighbours4[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// The working state of one search: the field as the clears so far left it, and what the ball
// has reached.
class Search {
  public:
    explicit Search(const StageField& field) : block_(field) {}

    // Floods, fires the areas of what was reached, and floods again until nothing changes.
    void settle() {
        bool changed = true;
        while (changed) {
            flood();
            changed = fireAreas();
        }
    }

    // Spends one explosion where it opens the most; false when none helps.
    bool explodeBest() {
        const int before = static_cast<int>(unreached().size());
        Search best = *this;
        int bestLeft = before;
        forEachPlayCell([&](int c, int r) {
            if (!reached_[c][r] || isBreakable(block_[c][r])) return;
            Search trial = *this;
            trial.clearSquare(c, r);
            trial.settle();
            const int left = static_cast<int>(trial.unreached().size());
            if (left < bestLeft) {
                best = trial;
                bestLeft = left;
            }
        });
        if (bestLeft == before) return false;
        *this = best;
        return true;
    }

    // How many breakable blocks are left after one hit on [c][r] and the area or fuse it sets
    // off; the blocks it clears do nothing of their own.
    int breakableAfterHitting(int c, int r) const {
        Search after = *this;
        if (setsOff(block_[c][r])) {
            after.fireOne(c, r);
        } else {
            after.block_[c][r] = 0;
        }
        int left = 0;
        forEachPlayCell([&](int cc, int rr) { left += isBreakable(after.block_[cc][rr]) ? 1 : 0; });
        return left;
    }

    bool reachedCell(int c, int r) const { return reached_[c][r] || touched(c, r); }
    int code(int c, int r) const { return block_[c][r]; }

    std::vector<std::pair<int, int>> unreached() const {
        std::vector<std::pair<int, int>> cells;
        forEachPlayCell([&](int c, int r) {
            const bool needsClearing = isBreakable(block_[c][r]) || spawned_[c][r];
            if (needsClearing && !reached_[c][r] && !touched(c, r)) cells.emplace_back(c, r);
        });
        return cells;
    }

  private:
    // A wall-like block counts as hit when the ball can be right beside it.
    bool touched(int c, int r) const {
        if (!isWall(block_[c][r])) return false;
        return std::any_of(std::begin(kNeighbours4), std::end(kNeighbours4), [&](Cell d) {
            const int nc = c + d.c;
            const int nr = r + d.r;
            return isPlayCell(nc, nr) && reached_[nc][nr];
        });
    }

    // From the bottom row, where the ball comes in. Recomputed from scratch: clears since the
    // last flood may have opened new ways.
    void flood() {
        static constexpr auto kBottomRow = [] {
            std::array<std::pair<int, int>, kPlayColumns> cells{};
            for (int c = 1; c <= kPlayColumns; ++c) {
                cells[c - 1] = {c, kPlayRows};
            }
            return cells;
        }();
        reached_ = {};
        floodPlayCells(
            kBottomRow, [&](int c, int r) { return !isWall(block_[c][r]); }, reached_);
    }

    void clearCell(int c, int r) {
        if (!StageField::contains(c, r)) return;
        block_[c][r] = 0;
        spawned_[c][r] = false;
    }

    void clearSquare(int c, int r) {
        for (int dc = -1; dc <= 1; ++dc) {
            for (int dr = -1; dr <= 1; ++dr) clearCell(c + dc, r + dr);
        }
    }

    // Empty cells next to a magenta block (all eight) or a spreading block (the four beside it)
    // may receive blocks; those the ball cannot reach would keep the stage from ending.
    void spawnAround(int c, int r, bool diagonalsToo) {
        for (int dc = -1; dc <= 1; ++dc) {
            for (int dr = -1; dr <= 1; ++dr) {
                if (!diagonalsToo && dc != 0 && dr != 0) continue;
                const int nc = c + dc;
                const int nr = r + dr;
                if (isPlayCell(nc, nr) && block_[nc][nr] == 0) spawned_[nc][nr] = true;
            }
        }
    }

    void burnFuse(int c, int r) {
        if (!isPlayCell(c, r) || !isFuse(block_[c][r])) return;
        block_[c][r] = 0;
        for (const Cell d : kNeighbours4) burnFuse(c + d.c, r + d.r);
    }

    // Fires every reached block that clears an area; true when that changed the field.
    bool fireAreas() {
        bool changed = false;
        forEachPlayCell([&](int c, int r) {
            if (reached_[c][r] || touched(c, r)) changed = fireOne(c, r) || changed;
        });
        return changed;
    }

    // Sets off the block on [c][r] if it clears an area, burns or spreads; true if it did.
    bool fireOne(int c, int r) {
        const BlockKind* kind = blockKind(block_[c][r]);
        if (!kind) return false;
        if (clearsCells(kind->area)) {
            clearCell(c, r);
            forEachAreaCell(kind->area, c, r, [&](int ac, int ar) { clearCell(ac, ar); });
        } else if (kind->effect == BlockEffect::LightsFuse) {
            burnFuse(c, r);
        } else if (kind->area == BlockArea::Seed || kind->spreads) {
            spawnAround(c, r, kind->area == BlockArea::Seed);
            block_[c][r] = 0;
        } else {
            return false;
        }
        return true;
    }

    StageField block_;
    PlayCellMarks reached_{};
    PlayCellMarks spawned_{};
};

}  // namespace

StageField stageField(const StageDesign& stage) {
    StageField field;
    for (int c = 0; c < StageDesign::kColumns; ++c) {
        for (int r = 0; r < StageField::kRows; ++r) field[c][r] = stage.block[c][r];
    }
    return field;
}

std::vector<std::pair<int, int>> unreachableBlocks(const StageField& field, ReachOptions options) {
    Search search(field);
    search.settle();
    for (int i = 0; i < options.explosions && !search.unreached().empty(); ++i) {
        if (!search.explodeBest()) break;
    }
    return search.unreached();
}

bool oneHitClearsAll(const StageField& field) {
    Search search(field);
    search.settle();
    Search untouched(field);
    bool clearsAll = false;
    forEachPlayCell([&](int c, int r) {
        if (clearsAll || !isBreakable(untouched.code(c, r)) || !search.reachedCell(c, r)) return;
        clearsAll = untouched.breakableAfterHitting(c, r) == 0;
    });
    return clearsAll;
}
