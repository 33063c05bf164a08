#pragma once

// The play field: 10 columns by 20 rows of play cells, [1..kPlayColumns][1..kPlayRows] of a
// grid. Every other cell of a grid is margin: stored, never drawn, never counted for the clear.
constexpr int kPlayColumns = 10;
constexpr int kPlayRows = 20;

constexpr bool isPlayCell(int c, int r) {
    return c >= 1 && c <= kPlayColumns && r >= 1 && r <= kPlayRows;
}

// Calls step(c, r) for every play cell: column by column, each from the top row down.
template <typename Step>
constexpr void forEachPlayCell(Step&& step) {
    for (int c = 1; c <= kPlayColumns; ++c) {
        for (int r = 1; r <= kPlayRows; ++r) step(c, r);
    }
}
