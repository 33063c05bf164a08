/*
 * Checks what a hit on a block does to the grid, the score and the other counters. Tests put
 * blocks into the state of a TestGame, call hitBlock or addScore on it, then read back the cells,
 * their effect numbers and the award caption. A hit raises the combo first and then pays points
 * times the raised combo, so the starting combo decides each expected score. Blocks that reach
 * beyond their own cell are tried at grid corners and in margin cells too, where their areas are
 * cut off.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <utility>
#include <vector>

#include "engine/blocks.h"
#include "engine/field_drawing.h"
#include "tests/support/test_game.h"

namespace {

// One hit on a lone block at [5][10], with the combo at 1 as right after the bar.
struct Hit {
    std::int32_t code;
    std::int32_t block;  // left in the cell
    std::int32_t fx;
    std::int32_t score;  // points x the raised combo of 2
    const char* caption;
    std::int32_t speed, slow_timer, bar_w, bar_timer, time_left, hp;
};

class HitTest : public ::testing::TestWithParam<Hit> {};

// Every counter is compared for every code, so a row also proves that a hit leaves the unrelated
// counters at their starting values.
TEST_P(HitTest, AppliesItsRowOfTheTable) {
    const auto& p = GetParam();
    TestGame t;
    auto& s = t.state();
    s.combo = 1;
    s.speed = 9;
    s.bar_w = 35;
    s.time_left = 100;
    s.hp = 3;
    // Award and effect texts replace this marker, so a row that still expects "before" shows that
    // the hit set no caption at all.
    t.form().score_l2.caption = "before";
    s.block[5][10] = p.code;

    hitBlock(t.game, 5, 10);

    // The combo rises even for codes that leave the block standing and pay nothing, such as 13, 33
    // and -1.
    EXPECT_EQ(s.combo, 2);
    EXPECT_EQ(s.block[5][10], p.block);
    EXPECT_EQ(s.block_fx[5][10], p.fx);
    EXPECT_EQ(s.score, p.score);
    EXPECT_EQ(t.form().score_l2.caption, p.caption);
    EXPECT_EQ(s.speed, p.speed);
    EXPECT_EQ(s.slow_timer, p.slow_timer);
    EXPECT_EQ(s.bar_w, p.bar_w);
    EXPECT_EQ(s.bar_timer, p.bar_timer);
    EXPECT_EQ(s.time_left, p.time_left);
    EXPECT_EQ(s.hp, p.hp);
}

// Code 3 traced: the cell drops to 2, effect 200 starts, and 2 points times the raised combo of 2
// give 4. Code 26 leaves a 13 behind, which the row for 13 shows no longer breaks on a hit. Code
// 30 empties its cell and starts effect 800 but pays nothing here; its points come when that
// effect burns out.
INSTANTIATE_TEST_SUITE_P(
    Kinds, HitTest,
    ::testing::Values(Hit{1, 0, 1, 2, "+2", 9, 0, 35, 0, 100, 3},
                      Hit{2, 1, 200, 2, "+2", 9, 0, 35, 0, 100, 3},
                      Hit{3, 2, 200, 4, "+4", 9, 0, 35, 0, 100, 3},
                      Hit{9, 8, 200, 16, "+16", 9, 0, 35, 0, 100, 3},
                      Hit{11, 0, 1, 0, "<SLOW>", 4, 1, 35, 0, 100, 3},
                      Hit{13, 13, 0, 0, "before", 9, 0, 35, 0, 100, 3},
                      Hit{16, 0, 400, 0, "<TIME -10>", 9, 0, 35, 0, 90, 3},
                      Hit{17, 0, 500, 0, "<+1 Hp>", 9, 0, 35, 0, 100, 4},
                      Hit{18, 0, 1, 8, "+8", 9, 0, 35, 0, 100, 3},
                      Hit{20, 0, 550, 0, "<-1 Hp>", 9, 0, 35, 0, 100, 2},
                      Hit{21, 0, 1, 0, "<Small Bar>", 9, 0, 17, 1, 100, 3},
                      Hit{22, 0, 1, 4, "+4", 9, 0, 35, 0, 100, 3},
                      Hit{23, 0, 1, 0, "<Long Bar>", 9, 0, 70, 1, 100, 3},
                      Hit{24, 0, 450, 0, "<TIME +10>", 9, 0, 35, 0, 110, 3},
                      Hit{25, 0, 1, 6, "+6", 9, 0, 35, 0, 100, 3},
                      Hit{26, 13, 200, 10, "+10", 9, 0, 35, 0, 100, 3},
                      Hit{27, 0, 700, 60, "+60", 9, 0, 35, 0, 100, 3},
                      Hit{28, 0, 750, 100, "+100", 9, 0, 35, 0, 100, 3},
                      Hit{29, 0, 1, 10, "+10", 9, 0, 35, 0, 100, 3},
                      Hit{30, 0, 800, 0, "before", 9, 0, 35, 0, 100, 3},
                      Hit{31, 0, 1, 10, "+10", 9, 0, 35, 0, 100, 3},
                      Hit{32, 0, 1, 2, "+2", 9, 0, 35, 0, 100, 3},
                      // Codes outside the table bounce like an indestructible block.
                      Hit{33, 33, 0, 0, "before", 9, 0, 35, 0, 100, 3},
                      Hit{-1, -1, 0, 0, "before", 9, 0, 35, 0, 100, 3}),
    [](const auto& info) {
        const auto code = info.param.code;
        // GoogleTest accepts only letters, digits and underscores in these names, so a minus sign
        // has to be spelled out: -1 becomes CodeMinus1.
        return (code < 0 ? "CodeMinus" : "Code") + std::to_string(code < 0 ? -code : code);
    });

TEST(Hit, ACountedBlockTakesAsManyHitsAsItsCode) {
    TestGame t;
    auto& s = t.state();
    s.block[2][2] = 3;
    std::vector<std::int32_t> awards;
    for (int i = 0; i < 3; ++i) {
        // Without this reset the combo would grow with each hit and hide the points of the single
        // steps.
        s.combo = 0;  // award = points x 1
        const auto before = s.score;
        hitBlock(t.game, 2, 2);
        awards.push_back(s.score - before);
    }
    // The cell goes 3, 2, 1, 0. The hit on 3 pays 2 points, while the hits on 2 and on 1 pay 1
    // each.
    EXPECT_EQ(awards, (std::vector<std::int32_t>{2, 1, 1}));
    EXPECT_EQ(s.block[2][2], 0);
}

// Areas on a grid filled wall to wall with plain blocks: which cells does each clear?
struct AreaCase {
    const char* name;
    std::int32_t code;
    int a, b;
    std::set<std::pair<int, int>> cleared;  // besides the hit cell
    std::int32_t points;                    // of the hit itself, at combo 1
};

// Builds the expected square of cells without its centre. Reach 1 gives up to 8 cells; reach 2
// without corners gives up to 24 - 4 = 20. Cells outside the grid are dropped, so around(0, 0, 2,
// false) holds 7.
std::set<std::pair<int, int>> around(int a, int b, int reach, bool corners) {
    std::set<std::pair<int, int>> cells;
    for (int dc = -reach; dc <= reach; ++dc) {
        for (int dr = -reach; dr <= reach; ++dr) {
            // Only the four outermost cells of the reach 2 square count as corners; with reach 1
            // the corners flag changes nothing.
            const bool corner = reach == 2 && (dc == -2 || dc == 2) && (dr == -2 || dr == 2);
            if ((dc || dr) && (corners || !corner) && inGrid(a + dc, b + dr)) {
                cells.insert({a + dc, b + dr});
            }
        }
    }
    return cells;
}

// Expects columns 1 to 10 of the row and leaves out the hit cell. A hit at column 4 therefore
// expects nine cells, and one at column 11 all ten.
std::set<std::pair<int, int>> row(int a, int b) {
    std::set<std::pair<int, int>> cells;
    for (int c = 1; c <= 10; ++c) {
        if (c != a) cells.insert({c, b});
    }
    return cells;
}

class AreaTest : public ::testing::TestWithParam<AreaCase> {};

TEST_P(AreaTest, ClearsExactlyItsCellsWithoutPointsOrEffects) {
    const auto& p = GetParam();
    TestGame t;
    auto& s = t.state();
    for (auto& column : s.block) column.fill(16);  // a time-minus block: its effect must not run
    s.block[p.a][p.b] = p.code;
    // The hit raises this to 1, so the score equals the bare points of the case.
    s.combo = 0;
    s.time_left = 50;

    hitBlock(t.game, p.a, p.b);

    for (int c = 0; c < kGridColumns; ++c) {
        for (int r = 0; r < kGridRows; ++r) {
            // The hit cell is left out because its own effect differs from that of the cells it
            // clears.
            if (c == p.a && r == p.b) continue;
            const bool cleared = p.cleared.count({c, r}) > 0;
            ASSERT_EQ(s.block[c][r], cleared ? 0 : 16) << c << "," << r;
            // A cleared cell gets the plain break effect 1. A 16 that was hit directly would have
            // started 400 instead.
            ASSERT_EQ(s.block_fx[c][r], cleared ? 1 : 0) << c << "," << r;
        }
    }
    // A single neighbour handled as a real hit would take 10 off the time, and its award or
    // caption would go with it.
    EXPECT_EQ(s.time_left, 50);
    EXPECT_EQ(s.score, p.points);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, AreaTest,
    ::testing::Values(AreaCase{"BombInThePlayCells", 10, 5, 10, around(5, 10, 1, true), 5},
                      AreaCase{"BombReachesTheMargin", 10, 1, 20, around(1, 20, 1, true), 5},
                      AreaCase{"SuperWithoutCorners", 14, 5, 10, around(5, 10, 2, false), 10},
                      AreaCase{"SuperSkipsOutsideTheGrid", 14, 1, 1, around(1, 1, 2, false), 10},
                      AreaCase{"SuperAtTheGridCorner", 14, 0, 0, around(0, 0, 2, false), 10},
                      AreaCase{"SuperAtTheFarGridCorner", 14, kGridColumns - 1, kGridRows - 1,
                               around(kGridColumns - 1, kGridRows - 1, 2, false), 10},
                      AreaCase{"BeamStaysInColumnsOneToTen", 15, 4, 7, row(4, 7), 10},
                      AreaCase{"BeamFromTheMargin", 15, 11, 7, row(11, 7), 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Seed, FillsOnlyEmptyNeighboursAndReachesTheMarginColumn) {
    TestGame t;
    auto& s = t.state();
    s.block[10][5] = 19;
    s.block[9][4] = 13;
    // An effect still running in an empty cell does not protect it: only the block code decides
    // whether a neighbour is filled, and the 3 is replaced by 600.
    s.block_fx[11][6] = 3;
    hitBlock(t.game, 10, 5);
    EXPECT_EQ(s.block[10][5], 0);
    EXPECT_EQ(s.block_fx[10][5], 1);
    EXPECT_EQ(s.block[9][4], 13);
    EXPECT_EQ(s.block_fx[9][4], 0);
    // These are the eight neighbours of [10][5] less the occupied [9][4]. Column 11 lies in the
    // margin and is filled all the same.
    for (auto [c, r] : {std::pair{9, 5}, {9, 6}, {10, 4}, {10, 6}, {11, 4}, {11, 5}, {11, 6}}) {
        EXPECT_EQ(s.block[c][r], 22) << c << "," << r;
        EXPECT_EQ(s.block_fx[c][r], 600) << c << "," << r;
    }
}

// Of the eight neighbours of [0][0] only three lie in the grid, and all three have to be filled.
TEST(Seed, AtTheGridEdgeWritesNothingOutside) {
    TestGame t;
    t.state().block[0][0] = 19;
    hitBlock(t.game, 0, 0);
    EXPECT_EQ(t.state().block[1][1], 22);
    EXPECT_EQ(t.state().block[0][1], 22);
    EXPECT_EQ(t.state().block[1][0], 22);
}

class WhiteCircleTest : public ::testing::Test {
  protected:
    TestGame t;
    // Must stay below t, since members are initialised in the order of declaration and this
    // reference is taken from t.
    GameState& s = t.state();
};

TEST_F(WhiteCircleTest, GrowsTwentyCirclesEachShownAtOnce) {
    s.block[3][4] = 12;
    hitBlock(t.game, 3, 4);
    EXPECT_TRUE(t.canvas.calls.empty());  // the hit marks the circle; the frame draws it
    drawField(t.game.cg, s);
    // After the black ground of the field.
    const std::vector<DrawCall> calls(t.canvas.calls.begin() + 1, t.canvas.calls.end());
    ASSERT_EQ(calls.size(), 40u);
    // Each circle is followed by a repaint, hence 40 calls for 20 circles. The radius is 20 times
    // i, from a point at (140, 90) up to 380 pixels.
    for (int i = 0; i < 20; ++i) {
        const auto& circle = calls[2 * i];
        ASSERT_EQ(circle.kind, DrawCall::Ellipse);
        EXPECT_EQ(circle.pen, colours::kWhite);
        EXPECT_EQ(circle.brush, colours::kWhite);
        // Centred on the cell one right and one below the hit cell.
        EXPECT_EQ(circle.x1, 140 - 20 * i);
        EXPECT_EQ(circle.y1, 90 - 20 * i);
        EXPECT_EQ(circle.x2, 140 + 20 * i);
        EXPECT_EQ(circle.y2, 90 + 20 * i);
        EXPECT_EQ(calls[2 * i + 1].kind, DrawCall::Repaint);
    }
}

// The circle also removes code 13, which a direct hit leaves standing. The margin keeps its blocks
// and gets no effects.
TEST_F(WhiteCircleTest, ClearsEveryPlayCellButNoMargin) {
    for (auto& column : s.block) column.fill(13);
    s.block[4][4] = 0;
    s.block_fx[4][4] = 205;  // an empty cell keeps its running effect
    s.block[3][4] = 12;
    s.combo = 2;
    hitBlock(t.game, 3, 4);
    for (int c = 0; c < kGridColumns; ++c) {
        for (int r = 0; r < kGridRows; ++r) {
            if (c == 4 && r == 4) continue;
            ASSERT_EQ(s.block[c][r], isPlayCell(c, r) ? 0 : 13) << c << "," << r;
            ASSERT_EQ(s.block_fx[c][r], isPlayCell(c, r) ? 1 : 0) << c << "," << r;
        }
    }
    EXPECT_EQ(s.block_fx[4][4], 205);
    // The combo goes from 2 to 3 and the hit pays 50 points, so 150. The cleared cells add
    // nothing.
    EXPECT_EQ(s.score, 150);
}

// The sweep covers play cells only, so a circle block in column 11 has to be emptied as a step of
// its own.
TEST_F(WhiteCircleTest, HitInAMarginCellClearsThatCellToo) {
    s.block[11][5] = 12;
    s.block[2][2] = 1;
    hitBlock(t.game, 11, 5);
    EXPECT_EQ(s.block[11][5], 0);
    EXPECT_EQ(s.block_fx[11][5], 1);
    EXPECT_EQ(s.block[2][2], 0);
}

struct Award {
    std::int32_t points, combo, score;
    std::int32_t expectScore;
    const char* caption;
};

class AddScoreTest : public ::testing::TestWithParam<Award> {};

// addScore uses the combo as it finds it; raising it is left to the caller. With 10 points and
// combo 3 a score of 5 becomes 35.
TEST_P(AddScoreTest, AddsPointsTimesComboAndShowsTheAward) {
    const auto& p = GetParam();
    TestGame t;
    t.state().combo = p.combo;
    t.state().score = p.score;
    addScore(t.game, p.points);
    EXPECT_EQ(t.state().score, p.expectScore);
    EXPECT_EQ(t.form().score_l2.caption, p.caption);
}

// INT_MAX - 5 plus 20 passes the top by 15 and lands on INT_MIN + 14. 300 times 10000000 is
// 3000000000, which less 2^32 is -1294967296; the caption puts its plus sign in front even then.
INSTANTIATE_TEST_SUITE_P(
    Awards, AddScoreTest,
    ::testing::Values(Award{10, 3, 5, 35, "+30"}, Award{2, 0, 7, 7, "+0"},
                      // 32-bit arithmetic wraps around as the original's integers did.
                      Award{10, 2, INT_MAX - 5, INT_MIN + 14, "+20"},
                      Award{300, 10000000, 0, -1294967296, "+-1294967296"}));

}  // namespace
