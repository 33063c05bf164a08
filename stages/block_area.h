#pragma once

#include <cstdint>

#include "stages/play_field.h"

// The cells a hit on a block reaches besides its own.
enum class BlockArea : std::uint8_t {
    None,
    Ring,        // the 8 cells around it, cleared
    Super,       // the 5 x 5 square around it less its four corners, cleared
    Row,         // the rest of its row within the play columns, cleared
    WholeField,  // every play cell, cleared
    Seed,        // the 8 cells around it, filled where they are empty
};

// Whether the area takes the blocks in it away.
constexpr bool clearsCells(BlockArea area) {
    return area != BlockArea::None && area != BlockArea::Seed;
}

// Calls visit(c, r) for every cell of the area around the hit cell [a][b], never the hit cell
// itself. Cells may lie in the margin, or off the grid for a hit near its edge.
template <typename Visit>
constexpr void forEachAreaCell(BlockArea area, int a, int b, Visit&& visit) {
    switch (area) {
        case BlockArea::None:
            break;
        case BlockArea::Ring:
        case BlockArea::Seed:
            for (int dc = -1; dc <= 1; ++dc) {
                for (int dr = -1; dr <= 1; ++dr) {
                    if (dc != 0 || dr != 0) visit(a + dc, b + dr);
                }
            }
            break;
        case BlockArea::Super:
            for (int dc = -2; dc <= 2; ++dc) {
                for (int dr = -2; dr <= 2; ++dr) {
                    const bool corner = (dc == -2 || dc == 2) && (dr == -2 || dr == 2);
                    if ((dc != 0 || dr != 0) && !corner) visit(a + dc, b + dr);
                }
            }
            break;
        case BlockArea::Row:
            for (int c = 1; c <= kPlayColumns; ++c) {
                if (c != a) visit(c, b);
            }
            break;
        case BlockArea::WholeField:
            forEachPlayCell([&](int c, int r) {
                if (c != a || r != b) visit(c, r);
            });
            break;
    }
}
