/*
 * Runs the stage editing functions on small drawings of the play field. Each table case turns its
 * rows into a block map, applies one edit and turns the map back into rows, so a mismatch prints
 * as two pictures. Maps are indexed column first, and the play cells count from 1 in both
 * directions. The two tests at the end read cells directly, because they look at the bottom rows
 * and the margin, which the drawings leave out.
 */
#include "editor/model/stage_edits.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The top rows of the play field as characters: '.' empty, '1'..'9' codes 1..9, 'B' a bomb (10).
Blocks blocksOf(const std::vector<std::string>& rows) {
    // Zeroed first, so rows and columns the drawing leaves out are empty.
    Blocks blocks{};
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const char ch = rows[r][c];
            // The + 1 skips the margin at index 0: the first character of the first row lands in
            // blocks[1][1].
            blocks[c + 1][r + 1] = ch == '.' ? 0 : ch == 'B' ? 10 : ch - '0';
        }
    }
    return blocks;
}

// The inverse of blocksOf for codes 0 to 10, always ten columns wide, so expected rows must be
// written out in full.
std::vector<std::string> rowsOf(const Blocks& blocks, size_t count) {
    std::vector<std::string> rows;
    for (size_t r = 1; r <= count; ++r) {
        std::string row;
        for (int c = 1; c <= 10; ++c) {
            const int code = blocks[c][r];
            row += code == 0 ? '.' : code == 10 ? 'B' : static_cast<char>('0' + code);
        }
        rows.push_back(row);
    }
    return rows;
}

struct EditCase {
    // Also becomes the test's name in GoogleTest, so it must be unique and hold no spaces or
    // punctuation.
    const char* name;
    std::vector<std::string> before;
    std::function<void(Blocks&)> edit;
    // Its length decides how many rows are compared; changes further down go unnoticed.
    std::vector<std::string> after;

    // GoogleTest finds this by argument lookup and prints the name instead of the object's raw
    // bytes.
    friend void PrintTo(const EditCase& test, std::ostream* out) { *out << test.name; }
};

class StageEditsTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(StageEditsTest, ChangesTheFieldAsDrawn) {
    Blocks blocks = blocksOf(GetParam().before);
    GetParam().edit(blocks);
    EXPECT_EQ(rowsOf(blocks, GetParam().after.size()), GetParam().after);
}

const std::vector<std::string> kEmpty(4, "..........");

INSTANTIATE_TEST_SUITE_P(
    Tools, StageEditsTest,
    ::testing::Values(EditCase{"Rectangle",
                               kEmpty,
                               [](Blocks& b) {
                                   // The corners come in reverse order and both are included:
                                   // columns 2 to 4, rows 2 to 3.
                                   fillRectangle(b, {4, 3}, {2, 2}, 5);
                               },
                               {"..........", ".555......", ".555......", ".........."}},
                      EditCase{"RectangleClampedToThePlayField",
                               kEmpty,
                               [](Blocks& b) {
                                   // Columns 9 to 12 are cut to 9 and 10, and rows 0 to 1 to row
                                   // 1.
                                   fillRectangle(b, {9, 0}, {12, 1}, 1);
                               },
                               {"........11", "..........", "..........", ".........."}},
                      EditCase{"DiagonalLine",
                               kEmpty,
                               [](Blocks& b) {
                                   drawLine(b, {1, 1}, {4, 4}, 2);
                               },
                               {"2.........", ".2........", "..2.......", "...2......"}},
                      EditCase{"ShallowLine",
                               kEmpty,
                               [](Blocks& b) {
                                   // Column 4 lies exactly halfway between the two rows, at 1.5;
                                   // drawn from this end it belongs to row 1.
                                   drawLine(b, {7, 2}, {1, 1}, 3);
                               },
                               {"3333......", "....333...", "..........", ".........."}},
                      EditCase{"FloodFillStopsAtOtherCodes",
                               {"..1.......", "..1.......", "111.......", ".........."},
                               [](Blocks& b) {
                                   floodFill(b, {1, 1}, 4);
                               },
                               {"441.......", "441.......", "111.......", ".........."}},
                      EditCase{"FloodFillOfTheSameCodeDoesNothing",
                               {"1........."},
                               [](Blocks& b) {
                                   // A fill that recognises finished cells by their new code would
                                   // never end here.
                                   floodFill(b, {1, 1}, 1);
                               },
                               {"1........."}},
                      EditCase{"MirrorLeftRight",
                               {"12........", "B........."},
                               [](Blocks& b) { mirrorLeftRight(b); },
                               {"........21", ".........B"}},
                      EditCase{"ShiftRightAndDownDropsWhatLeaves",
                               {"1........2", "3........."},
                               [](Blocks& b) { shiftField(b, 1, 1); },
                               {"..........", ".1........", ".3........", ".........."}},
                      EditCase{"ShiftLeft",
                               {"12........"},
                               [](Blocks& b) { shiftField(b, -1, 0); },
                               {"2........."}},
                      EditCase{"CopyAndPasteClipped",
                               {"12........", "34........"},
                               [](Blocks& b) {
                                   // The copied two by two square goes in with its top left at
                                   // column 9, row 2, reaching the last column.
                                   pasteRegion(b, copyRegion(b, {2, 2}, {1, 1}), {9, 2});
                               },
                               {"12........", "34......12", "........34", ".........."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StageEditsTest, MirrorTopBottomTurnsRowOneIntoRowTwenty) {
    Blocks blocks = blocksOf({"1.........", "2........."});
    mirrorTopBottom(blocks);
    EXPECT_EQ(blocks[1][20], 1);
    EXPECT_EQ(blocks[1][19], 2);
    // Row 1 has taken over the empty row 20, so the rows are swapped, not just copied.
    EXPECT_EQ(blocks[1][1], 0);
}

TEST(StageEditsTest, ShapesLeaveTheMarginAloneButACellMayBeAnywhere) {
    Blocks blocks{};
    blocks[0][5] = 13;
    // Starts at column 0 on purpose: without clamping, this would erase the 13 in the margin.
    fillRectangle(blocks, {0, 0}, {10, 20}, 0);
    mirrorLeftRight(blocks);
    // If the margin moved too, the 13 would go from column 0, row 5 to column 3, row 8.
    shiftField(blocks, 3, 3);
    EXPECT_EQ(blocks[0][5], 13);
    paintCell(blocks, {10, 99}, 22);
    paintCell(blocks, {11, 5}, 22);  // beyond the map: nothing
    EXPECT_EQ(blocks[10][99], 22);
}

}  // namespace
