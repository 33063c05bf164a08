#include "stages/reachability.h"

#include <algorithm>
#include <cstdlib>

#include "stages/block_codes.h"
#include "stages/cell_flood.h"

namespace {

constexpr int kWall = kIndestructibleCode;
constexpr int kHardening = 26;

bool isPlayCell(int c, int r) {
    return StageDesign::isPlayCell(c, r);
}
bool isBreakable(int code) {
    return countsForClear(code);
}
bool isWall(int code) {
    return code == kWall || code == kHardening;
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
        for (int c = 1; c <= 10; ++c) {
            for (int r = 1; r <= 20; ++r) {
                if (!reached_[c][r] || isBreakable(block_[c][r])) continue;
                Search trial = *this;
                trial.clearSquare(c, r);
                trial.settle();
                const int left = static_cast<int>(trial.unreached().size());
                if (left < bestLeft) {
                    best = trial;
                    bestLeft = left;
                }
            }
        }
        if (bestLeft == before) return false;
        *this = best;
        return true;
    }

    // How many breakable blocks are left after one hit on [c][r] and the area or fuse it sets
    // off; the blocks it clears do nothing of their own.
    int breakableAfterHitting(int c, int r) const {
        Search after = *this;
        const int code = block_[c][r];
        if (code == 10 || code == 12 || code == 14 || code == 15 || code == 30) {
            after.fireOne(c, r);
        } else {
            after.block_[c][r] = 0;
        }
        int left = 0;
        for (int cc = 1; cc <= 10; ++cc) {
            for (int rr = 1; rr <= 20; ++rr) left += isBreakable(after.block_[cc][rr]) ? 1 : 0;
        }
        return left;
    }

    bool reachedCell(int c, int r) const { return reached_[c][r] || touched(c, r); }
    int code(int c, int r) const { return block_[c][r]; }

    std::vector<std::pair<int, int>> unreached() const {
        std::vector<std::pair<int, int>> cells;
        for (int c = 1; c <= 10; ++c) {
            for (int r = 1; r <= 20; ++r) {
                const bool needsClearing = isBreakable(block_[c][r]) || spawned_[c][r];
                if (needsClearing && !reached_[c][r] && !touched(c, r)) cells.emplace_back(c, r);
            }
        }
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
            std::array<std::pair<int, int>, StageDesign::kPlayColumns> cells{};
            for (int c = 1; c <= StageDesign::kPlayColumns; ++c) {
                cells[c - 1] = {c, StageDesign::kPlayRows};
            }
            return cells;
        }();
        reached_ = {};
        floodPlayCells(
            kBottomRow, [&](int c, int r) { return !isWall(block_[c][r]); }, reached_);
    }

    void clearCell(int c, int r) {
        if (c < 0 || c > 11 || r < 0 || r > 21) return;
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
        if (!isPlayCell(c, r) || block_[c][r] != 30) return;
        block_[c][r] = 0;
        for (const Cell d : kNeighbours4) burnFuse(c + d.c, r + d.r);
    }

    // Fires every reached block that clears an area; true when that changed the field.
    bool fireAreas() {
        bool changed = false;
        for (int c = 1; c <= 10; ++c) {
            for (int r = 1; r <= 20; ++r) {
                if (reached_[c][r] || touched(c, r)) changed = fireOne(c, r) || changed;
            }
        }
        return changed;
    }

    // Sets off the block on [c][r] if it clears an area, burns or spreads; true if it did.
    bool fireOne(int c, int r) {
        const int code = block_[c][r];
        switch (code) {
            case 10:
                clearSquare(c, r);
                break;
            case 14:
                for (int dc = -2; dc <= 2; ++dc) {
                    for (int dr = -2; dr <= 2; ++dr) {
                        if (std::abs(dc) == 2 && std::abs(dr) == 2) continue;
                        clearCell(c + dc, r + dr);
                    }
                }
                break;
            case 15:
                for (int cc = 1; cc <= 10; ++cc) clearCell(cc, r);
                break;
            case 12:
                for (int cc = 1; cc <= 10; ++cc) {
                    for (int rr = 1; rr <= 20; ++rr) clearCell(cc, rr);
                }
                break;
            case 30:
                burnFuse(c, r);
                break;
            case 19:
            case 31:
                spawnAround(c, r, code == 19);
                block_[c][r] = 0;
                break;
            default:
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
    for (int c = 1; c <= 10; ++c) {
        for (int r = 1; r <= 20; ++r) {
            if (!isBreakable(untouched.code(c, r)) || !search.reachedCell(c, r)) continue;
            if (untouched.breakableAfterHitting(c, r) == 0) return true;
        }
    }
    return false;
}
