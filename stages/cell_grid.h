#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

// One column of a CellGrid: the Rows cells of an std::array, whose operator[] asserts that the
// row is inside. Everything else (fill, size, iterators, ==) is the array's own; with asserts off
// it is the plain array, cell for cell and byte for byte.
template <int Rows, typename Cell>
struct GridColumn : std::array<Cell, static_cast<std::size_t>(Rows)> {
    constexpr Cell& operator[](std::size_t r) {
        assert(r < static_cast<std::size_t>(Rows));
        return this->data()[r];
    }
    constexpr const Cell& operator[](std::size_t r) const {
        assert(r < static_cast<std::size_t>(Rows));
        return this->data()[r];
    }
};

// A rectangle of cells stored column by column, [column][row]: the game's grids, a stage's map,
// the reachability field and the flood's marks are all one of these. grid[c] is column c and
// grid[c][r] one cell, as is at(c, r); every index is asserted to be inside the grid. A grid
// starts with every cell zero (false), and two grids are equal when every cell is.
template <int Columns, int Rows, typename Cell = std::int32_t>
struct CellGrid {
    static_assert(Columns > 0 && Rows > 0);

    static constexpr int kColumns = Columns;
    static constexpr int kRows = Rows;

    using Column = GridColumn<Rows, Cell>;
    using Storage = std::array<Column, static_cast<std::size_t>(Columns)>;
    // Read as a range of columns (range-for, the test framework's printing).
    using value_type = Column;
    using iterator = typename Storage::iterator;
    using const_iterator = typename Storage::const_iterator;

    Storage columns{};

    static constexpr bool contains(int c, int r) {
        return c >= 0 && c < Columns && r >= 0 && r < Rows;
    }

    constexpr Column& operator[](std::size_t c) {
        assert(c < static_cast<std::size_t>(Columns));
        return columns[c];
    }
    constexpr const Column& operator[](std::size_t c) const {
        assert(c < static_cast<std::size_t>(Columns));
        return columns[c];
    }

    constexpr Cell& at(int c, int r) {
        assert(contains(c, r));
        return columns[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
    }
    constexpr const Cell& at(int c, int r) const {
        assert(contains(c, r));
        return columns[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
    }

    constexpr iterator begin() { return columns.begin(); }
    constexpr iterator end() { return columns.end(); }
    constexpr const_iterator begin() const { return columns.begin(); }
    constexpr const_iterator end() const { return columns.end(); }

    friend constexpr bool operator==(const CellGrid&, const CellGrid&) = default;
};
