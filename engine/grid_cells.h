#pragma once

#include <cstdint>

#include "engine/game_state.h"

// Cells outside the 20 x 100 grid read as empty and are never written: a ball carried far past
// the walls, or an area reaching beyond column 0 or row 0, touches nothing there.

inline std::int32_t cellAt(const Grid& grid, int c, int r) {
    return Grid::contains(c, r) ? grid.at(c, r) : 0;
}

inline void setCell(Grid& grid, int c, int r, std::int32_t value) {
    if (Grid::contains(c, r)) grid.at(c, r) = value;
}
