/*
 * Checks two questions about a stage's field: which blocks no play can clear, and whether a single
 * hit clears everything. Fields are drawn as text and turned into block codes, so each case shows
 * its walls and openings as they lie. The first question also takes a number of explosions, which
 * may open what is walled in.
 */
#include "stages/reachability.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A field drawn as rows of characters from row 1 down: '.' empty, '#' a 13, 'h' a 26, 'o' a
// plain block, 'B' a bomb, 'S' a SUPER, '=' a row block, 'M' a magenta block,
// '*' a fuse, 'O' a white circle.
StageField fieldOf(const std::vector<std::string>& rows) {
    const std::map<char, int> codes = {{'#', 13}, {'h', 26}, {'o', 1},  {'B', 10}, {'S', 14},
                                       {'=', 15}, {'M', 19}, {'*', 30}, {'O', 12}};
    StageField field;
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const auto code = codes.find(rows[r][c]);
            // The drawing counts from 0 and the field from 1, column first: the 'o' of "#o#" in
            // the second string is field[2][2]. A character that is not in the table gives an
            // empty cell, as '.' does.
            field[c + 1][r + 1] = code == codes.end() ? 0 : code->second;
        }
    }
    return field;
}

using Cells = std::vector<std::pair<int, int>>;

struct ReachCase {
    const char* name;
    std::vector<std::string> rows;
    int explosions;
    // Column and row, counted from 1. The walls themselves are not listed, only what they shut in.
    Cells unreachable;

    friend void PrintTo(const ReachCase& test, std::ostream* out) { *out << test.name; }
};

class ReachabilityTest : public ::testing::TestWithParam<ReachCase> {};

TEST_P(ReachabilityTest, FindsTheBlocksNothingClears) {
    const ReachCase& test = GetParam();
    EXPECT_EQ(unreachableBlocks(fieldOf(test.rows), {.explosions = test.explosions}),
              test.unreachable);
}

// In the magenta case the expected cell 2, 2 is drawn empty: the magenta block at 3, 3 fills it,
// and nothing reaches it there. In the last case one explosion has two vaults to choose from; it
// takes the left one with two blocks, so the single block at 9, 2 is left.
INSTANTIATE_TEST_SUITE_P(
    Fields, ReachabilityTest,
    ::testing::Values(
        ReachCase{"OpenBlocks", {"oooooooooo", "o.o.o.o.o."}, 0, {}},
        ReachCase{"SealedBlock", {"###.......", "#o#.......", "###......."}, 0, {{2, 2}}},
        ReachCase{"BlockBehindBreakableOnes", {"#o#.......", "#o#.......", "#o#......."}, 0, {}},
        ReachCase{"HardeningBlockIsAWall", {"o#........", "h#........", ".#........"}, 0, {{1, 1}}},
        ReachCase{"BombOpensTheVault", {"###.......", "#o#.......", "#B#......."}, 0, {}},
        ReachCase{"SuperReachesTwoCellsAway", {".o#.......", "###.......", "..S......."}, 0, {}},
        ReachCase{"BombBehindAWallOpensAnotherVault",
                  {"#o#.......", "###B......", "..##......", "..#o#.....", "..###....."},
                  0,
                  {}},
        ReachCase{"RowBlockClearsTheWholeRow", {"#o#.....=.", "###......."}, 0, {}},
        ReachCase{
            "MagentaFillsASealedPocket", {".#........", "#.#.......", ".#M......."}, 0, {{2, 2}}},
        ReachCase{"ExplosionOpensTheVault", {"###.......", "#o#.......", "###......."}, 1, {}},
        ReachCase{"ExplosionGoesWhereItOpensMost",
                  {"####...###", "#oo#...#o#", "####...###"},
                  1,
                  {{9, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct OneHitCase {
    const char* name;
    std::vector<std::string> rows;
    // False as soon as one block would be left, even if the hit clears many.
    bool clearsAll;

    friend void PrintTo(const OneHitCase& test, std::ostream* out) { *out << test.name; }
};

class OneHitTest : public ::testing::TestWithParam<OneHitCase> {};

TEST_P(OneHitTest, TellsWhetherOneHitTakesEverything) {
    EXPECT_EQ(oneHitClearsAll(fieldOf(GetParam().rows)), GetParam().clearsAll);
}

// The joined fuse touches at column 3 of both rows, while the broken one goes from column 3 to
// column 5. The bomb at 2, 2 takes columns 1 to 3, so the block in column 5 stays.
INSTANTIATE_TEST_SUITE_P(
    Fields, OneHitTest,
    ::testing::Values(
        OneHitCase{"JoinedFuse", {"***.......", "..****...."}, true},
        OneHitCase{"BrokenFuse", {"***.......", "....***..."}, false},
        OneHitCase{"FuseBesideAPlainBlock", {"***o......"}, false},
        OneHitCase{"BombWithItsRing", {"ooo.......", "oBo.......", "ooo......."}, true},
        OneHitCase{"BombMissesTheFarBlock", {"ooo.o.....", "oBo.......", "ooo......."}, false},
        OneHitCase{"RowBlockWithItsRow", {"oooo=ooooo"}, true},
        OneHitCase{"SealedCircle", {"###.......", "#O#.......", "###.o....."}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
