/*
 * Checks the pictures of the field, ball, bar and banner through a canvas that records each
 * drawing call. Field tests set block codes and effect numbers, then run stepFieldPasses, which
 * advances effects, fuses and spreaders, followed by drawField, which paints the result. The
 * passes visit columns from left to right, so a change made to the right of a cell is still
 * handled in the same pass, while one to the left waits for the next. Random choices come from a
 * script of numbers, used up in the order the passes ask for them. Ball tests pair stepTrail with
 * drawBallAndTrail in the same way.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/field_drawing.h"
#include "platform/error.h"
#include "tests/support/test_game.h"

namespace {

class FieldTest : public ::testing::Test {
  protected:
    TestGame t;
    GameState& s = t.state();

    // Runs one whole frame and returns its calls by value, so an earlier frame stays intact when
    // the next one clears the canvas. Each call moves the effects on by one step, so calling it
    // twice is not the same as looking twice.
    std::vector<DrawCall> drawn() {
        t.canvas.calls.clear();
        stepFieldPasses(t.game);
        drawField(t.game.cg, s);
        return t.canvas.calls;
    }
    // Finds the first call of a kind by its top left corner. When a cell is painted in several
    // layers from the same corner, this is the lowest one.
    static int indexOf(const std::vector<DrawCall>& calls, DrawCall::Kind kind, int x1, int y1) {
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].kind == kind && calls[i].x1 == x1 && calls[i].y1 == y1) {
                return static_cast<int>(i);
            }
        }
        // Index 0 is the black ground, so tests that expect a find can simply ask for a result
        // above 0.
        return -1;
    }
};

// An empty field still costs one call. The other field tests therefore look for their first own
// shape at index 1.
TEST_F(FieldTest, StartsFromABlackField) {
    const auto calls = drawn();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, DrawCall::Rectangle);
    EXPECT_EQ(std::tie(calls[0].x1, calls[0].y1, calls[0].x2, calls[0].y2),
              std::make_tuple(0, 0, 400, 400));
    EXPECT_EQ(calls[0].brush, colours::kBlack);
    EXPECT_EQ(calls[0].pen, colours::kBlack);
}

// The plain fill of a block at [3][4], whose box is (80, 60)..(120, 80).
struct Fill {
    std::int32_t code;
    int tick;
    Colour brush;
};

// Both bases are needed: the fixture brings the game and drawn(), the interface brings GetParam().
class BlockFillTest : public FieldTest, public ::testing::WithParamInterface<Fill> {};

// A play cell [c][r] starts at x = 40(c - 1), y = 20(r - 1), which puts [3][4] at (80, 60).
TEST_P(BlockFillTest, FillsTheCellInTheKindsColour) {
    const auto& p = GetParam();
    s.block[3][4] = p.code;
    s.tick = p.tick;
    const auto calls = drawn();
    ASSERT_GE(calls.size(), 2u);
    const auto& box = calls[1];
    EXPECT_EQ(box.kind, DrawCall::Rectangle);
    EXPECT_EQ(std::tie(box.x1, box.y1, box.x2, box.y2), std::make_tuple(80, 60, 120, 80));
    EXPECT_EQ(box.brush, p.brush);
    EXPECT_EQ(box.pen, colours::kBlack);
}

// Some kinds change colour with the tick. Ticks 5 and 999 leave 1 and 3 when divided by 4, so
// together with 0 and 2 they show four different colours for code 10. Code 26 has the same colour
// at ticks 1 and 3.
INSTANTIATE_TEST_SUITE_P(
    Codes, BlockFillTest,
    ::testing::Values(
        Fill{1, 0, 16777215}, Fill{2, 0, 13697023}, Fill{3, 0, 8454143}, Fill{4, 0, 62194},
        Fill{5, 0, 50886}, Fill{6, 0, 38807}, Fill{7, 0, 27756}, Fill{8, 0, 17990},
        Fill{9, 0, 9691432}, Fill{10, 0, 14002943}, Fill{10, 5, 11889407}, Fill{10, 2, 8388863},
        Fill{10, 999, 6226109}, Fill{12, 0, 255}, Fill{12, 1, 65535}, Fill{12, 2, 16711680},
        Fill{12, 3, 32768}, Fill{13, 0, 8421504}, Fill{15, 0, 33023}, Fill{15, 1, 47615},
        Fill{15, 2, 59135}, Fill{15, 3, 26367}, Fill{18, 0, 16759929}, Fill{19, 0, 16711935},
        Fill{22, 0, 12615935}, Fill{25, 0, 10658559}, Fill{26, 0, 16777215}, Fill{26, 1, 15921906},
        Fill{26, 2, 12632256}, Fill{26, 3, 15921906}, Fill{29, 0, 0}, Fill{32, 0, 13672351}));

// The brush is state carried from cell to cell, so the colour of an unlisted code depends on which
// block is drawn before it. Going down column 1, code 40 comes after the 18 and takes over its
// colour.
TEST_F(FieldTest, AnUnlistedCodeTakesTheBrushTheStepBeforeLeft) {
    s.block[1][1] = 18;
    s.block[1][2] = 40;
    s.block[1][3] = 11;  // a labelled kind also starts from the brush it finds
    s.block[1][4] = 18;
    const auto calls = drawn();
    EXPECT_EQ(calls[indexOf(calls, DrawCall::Rectangle, 0, 20)].brush, 16759929u);
    // This finds the lower of the two boxes of code 11; its own colour follows in the box above
    // it.
    EXPECT_EQ(calls[indexOf(calls, DrawCall::Rectangle, 0, 40)].brush, 16759929u);
    // After a labelled block its own fill stands.
    s.block[1][3] = 0;
    s.block[1][1] = 11;
    s.block[1][2] = -5;
    const auto again = drawn();
    EXPECT_EQ(again[indexOf(again, DrawCall::Rectangle, 0, 20)].brush, 8421376u);
}

// A labelled block at [2][3], whose box is (40, 40)..(80, 60).
struct LabelCase {
    std::int32_t code;
    int tick;
    Colour fill;
    const char* label;
    int x, y;
    Colour font;
    int size;
    Colour background;  // the fill, or the inner box's brush
};

class LabelTest : public FieldTest, public ::testing::WithParamInterface<LabelCase> {};

// Labelled kinds are painted twice: calls[1] is the box in the brush found, calls[2] the box in
// their own colour. The text comes last of all, since no other block is on the field.
TEST_P(LabelTest, DrawsTheSecondFillAndABoldLabelOnIt) {
    const auto& p = GetParam();
    s.block[2][3] = p.code;
    s.tick = p.tick;
    const auto calls = drawn();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[2].kind, DrawCall::Rectangle);
    EXPECT_EQ(std::tie(calls[2].x1, calls[2].y1, calls[2].x2, calls[2].y2),
              std::make_tuple(40, 40, 80, 60));
    EXPECT_EQ(calls[2].brush, p.fill);
    EXPECT_EQ(calls[2].pen, colours::kBlack);
    const auto& text = calls.back();
    ASSERT_EQ(text.kind, DrawCall::Text);
    EXPECT_EQ(text.text, p.label);
    EXPECT_EQ(std::tie(text.x1, text.y1), std::tie(p.x, p.y));
    EXPECT_EQ(text.font_colour, p.font);
    EXPECT_EQ(text.font_size, p.size);
    EXPECT_EQ(text.font_style, (FontStyle{.bold = true, .italic = false}));
    // The text is drawn with the brush then in force. For code 30 that is 8421376 and not the fill
    // 13499911, because an inner box is painted between the two.
    EXPECT_EQ(text.brush, p.background);
}

// Labels start 2 pixels right of and 4 below the corner of the cell; code 21 sits one pixel lower
// and code 30 four further right. The repeated codes 14, 27 and 28 show which of fill and font
// changes with the tick.
INSTANTIATE_TEST_SUITE_P(
    Labels, LabelTest,
    ::testing::Values(LabelCase{11, 0, 8421376, "SLOW", 42, 44, 11382106, 9, 8421376},
                      LabelCase{16, 0, 65280, " 時×", 42, 44, 16711808, 9, 65280},
                      LabelCase{17, 0, 14239014, " LIFE", 42, 44, 15240313, 9, 14239014},
                      LabelCase{20, 0, 16384, "  毒", 42, 44, 5548032, 9, 16384},
                      LabelCase{21, 0, 16752078, "SMALL", 42, 45, 16711808, 7, 16752078},
                      LabelCase{23, 0, 16711808, "LONG", 42, 44, 16752078, 9, 16711808},
                      LabelCase{24, 0, 65280, " 時◎", 42, 44, 16711808, 9, 65280},
                      LabelCase{27, 0, 8412160, "  EX", 42, 44, 16777088, 9, 8412160},
                      LabelCase{27, 2, 8412160, "  EX", 42, 44, 12615680, 9, 8412160},
                      LabelCase{28, 1, 6184448, " EX+", 42, 44, 16777092, 9, 6184448},
                      LabelCase{28, 3, 9539840, " EX+", 42, 44, 6184448, 9, 9539840},
                      LabelCase{14, 0, 15654399, "SUPER", 42, 44, 11361279, 7, 15654399},
                      LabelCase{14, 3, 6226109, "SUPER", 42, 44, 11361279, 7, 6226109},
                      LabelCase{30, 2, 13499911, "  *", 46, 44, 14089780, 10, 8421376}));

TEST_F(FieldTest, FuseAndSpreaderBlocksHaveAnInnerBox) {
    s.block[2][3] = 31;
    s.tick = 1;
    // A spreader asks for a number on each pass, so the script must hold one even in a test about
    // drawing. Only multiples of 200 let it spread.
    t.script({1});  // the spreader's chance, not taken
    auto calls = drawn();
    // Ground, first box, second fill and inner box. The inner box is drawn 2 pixels in from each
    // side, and this kind has no label after it.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[2].brush, 16734673u);
    EXPECT_EQ(std::tie(calls[3].x1, calls[3].y1, calls[3].x2, calls[3].y2),
              std::make_tuple(42, 42, 78, 58));
    EXPECT_EQ(calls[3].brush, 11429079u);
    EXPECT_EQ(calls[3].pen, colours::kBlack);
}

// One frame of an effect in cell [3][4] (origin 80, 60) with no block on it.
struct Frame {
    const char* name;
    std::int32_t fx;
    std::int32_t fxAfter;
    DrawCall::Kind kind;
    int x1, y1, x2, y2;  // for text, the point
    Colour pen, brush;
    BrushStyle style;
    const char* text;  // texts also check the font
    Colour font;
};

class EffectFrameTest : public FieldTest, public ::testing::WithParamInterface<Frame> {};

// The effect number is stepped before drawing. An effect on its last frame is already back at 0 in
// the state but is still drawn once more.
TEST_P(EffectFrameTest, AdvancesAndDrawsTheFrame) {
    const auto& p = GetParam();
    s.block_fx[3][4] = p.fx;
    // Only the two award popups depend on this: 100 and 300 points times 3 give "+300" and "+900".
    s.combo = 3;
    const auto calls = drawn();
    EXPECT_EQ(s.block_fx[3][4], p.fxAfter);
    ASSERT_GE(calls.size(), 2u);
    const auto& c = calls[1];
    EXPECT_EQ(c.kind, p.kind);
    EXPECT_EQ(std::tie(c.x1, c.y1), std::tie(p.x1, p.y1));
    // A text call has a point and no second corner, so x2 and y2 of its rows are only fillers.
    if (p.kind != DrawCall::Text) {
        EXPECT_EQ(std::tie(c.x2, c.y2), std::tie(p.x2, p.y2));
    }
    EXPECT_EQ(c.pen, p.pen);
    EXPECT_EQ(c.brush, p.brush);
    EXPECT_EQ(c.brush_style, p.style);
    if (p.kind == DrawCall::Text) {
        EXPECT_EQ(c.text, p.text);
        EXPECT_EQ(c.font_colour, p.font);
        EXPECT_EQ(c.font_size, 9);
    }
    EXPECT_EQ(t.canvas.brush_style, BrushStyle::Solid);  // a clear brush never outlives its frame
}

constexpr auto R = DrawCall::Rectangle;
constexpr auto E = DrawCall::Ellipse;
constexpr auto T = DrawCall::Text;
constexpr auto Solid = BrushStyle::Solid;
constexpr auto Clear = BrushStyle::Clear;

// First and last frames fix how a shape changes. The grey frame stands 2 pixels outside the cell
// at 200 and 8 at 206, while the break box shrinks from 2 pixels in at 1 to 10 pixels in at 9. The
// beam reaches 120 pixels to each side at 300 and 360 at 304, getting thinner as it does.
INSTANTIATE_TEST_SUITE_P(
    Effects, EffectFrameTest,
    ::testing::Values(
        Frame{"GreyFrameFirst", 200, 201, R, 78, 58, 122, 82, 13750737, 13750737, Clear, "", 0},
        Frame{"GreyFrameLast", 206, 0, R, 72, 52, 128, 88, 1973790, 1973790, Clear, "", 0},
        Frame{"PinkFrameFirst", 600, 601, R, 78, 58, 122, 82, 8388863, 8388863, Clear, "", 0},
        Frame{"PinkFrameThird", 602, 603, R, 76, 56, 124, 84, 4522122, 4522122, Clear, "", 0},
        Frame{"CrossFlashFirst", 150, 151, E, 66, 54, 134, 86, 12087807, 12087807, Solid, "", 0},
        Frame{"CrossFlashLast", 156, 0, E, 24, 36, 176, 104, 25, 25, Solid, "", 0},
        Frame{"BreakFirst", 1, 2, R, 82, 61, 118, 81, 0, 13828006, Solid, "", 0},
        Frame{"BreakLast", 9, 0, R, 90, 65, 110, 85, 0, 2099968, Solid, "", 0},
        Frame{"FuseFirst", 800, 801, R, 81, 60, 119, 80, 0, 13828006, Solid, "", 0},
        Frame{"FuseBurnsOut", 808, 0, R, 89, 64, 111, 84, 0, 2099968, Solid, "", 0},
        Frame{"RingsFirst", 100, 101, E, 74, 54, 126, 86, 12087807, 0, Clear, "", 0},
        Frame{"RingsLast", 106, 0, E, 56, 36, 144, 104, 25, 0, Clear, "", 0},
        Frame{"BeamFirst", 300, 301, R, -40, 60, 240, 80, 12087807, 12087807, Solid, "", 0},
        Frame{"BeamFifth", 304, 305, R, -280, 62, 480, 78, 87, 87, Solid, "", 0},
        Frame{"TimeMinusFirst", 400, 401, T, 75, 59, 0, 0, 0, 0, Solid, "time-10", 13750737},
        Frame{"TimePlusLast", 456, 0, T, 75, 53, 0, 0, 0, 0, Solid, "time+10", 1973790},
        Frame{"LifeUpFirst", 500, 501, T, 85, 59, 0, 0, 0, 0, Solid, "Hp+1", 16776960},
        Frame{"LifeDownThird", 552, 553, T, 85, 57, 0, 0, 0, 0, Solid, "Hp-1", 128},
        Frame{"ExTakesTheCombo", 700, 701, T, 70, 59, 0, 0, 0, 0, Solid, "+300", 8454143},
        Frame{"ExPlusTakesTheCombo", 750, 751, T, 70, 59, 0, 0, 0, 0, Solid, "+900", 8454143}),
    [](const auto& info) { return std::string(info.param.name); });

// The number is worked out at 700 and kept in block_pt. Were it worked out again on each frame, a
// combo of 50 would turn this popup into "+5000".
TEST_F(FieldTest, APopupKeepsTheNumberItTookOnItsFirstFrame) {
    s.block_fx[3][4] = 703;
    s.block_pt[3][4] = 1200;
    s.combo = 50;
    const auto calls = drawn();
    EXPECT_EQ(calls[1].text, "+1200");
    // Popups climb a pixel a frame: 59 at 700, so 56 at 703.
    EXPECT_EQ(calls[1].y1, 56);
    EXPECT_EQ(calls[1].font_colour, 1426695u);
}

// Three layers are checked: frames and cross flashes, then blocks, then the beam. A beam drawn
// earlier would be hidden by the blocks in its row.
TEST_F(FieldTest, FramesUnderTheBlocksComeFirstAndTheBeamLast) {
    s.block[3][4] = 2;
    s.block_fx[3][4] = 200;  // grey frame around a block that is still there
    s.block_fx[5][5] = 150;
    s.block_fx[6][6] = 300;
    const auto calls = drawn();
    // The effects are looked up by corners moved out from their cells: the flash starts 14 left of
    // and 6 above (160, 80), and the beam 120 left of (200, 100).
    const int frame = indexOf(calls, R, 78, 58);
    const int cross = indexOf(calls, E, 146, 74);
    const int block = indexOf(calls, R, 80, 60);
    const int beam = indexOf(calls, R, 80, 100);
    ASSERT_TRUE(frame > 0 && cross > 0 && block > 0 && beam > 0);
    EXPECT_LT(frame, block);
    EXPECT_LT(cross, block);
    EXPECT_GT(beam, block);
}

// Columns 0 and 11 and rows 0 and 21 form the margin. Blocks and effects can be stored there, but
// the passes and the drawing leave them out.
TEST_F(FieldTest, MarginEffectsAreNeverSteppedOrDrawn) {
    s.block_fx[0][5] = 1;
    s.block_fx[11][5] = 200;
    s.block_fx[5][0] = 800;
    s.block_fx[5][21] = 100;
    s.block[11][3] = 1;
    EXPECT_EQ(drawn().size(), 1u);
    EXPECT_EQ(s.block_fx[0][5], 1);
    EXPECT_EQ(s.block_fx[11][5], 200);
    EXPECT_EQ(s.block_fx[5][0], 800);
    EXPECT_EQ(s.block_fx[5][21], 100);
}

class FuseTest : public FieldTest {
  protected:
    void row(int from, int to) {
        for (int c = from; c <= to; ++c) s.block[c][5] = 30;
    }
};

// The fuse in column 2 lights column 3 before the pass gets there, so column 3 is stepped in turn
// and lights column 4, and so on. One pass therefore takes the whole row to 801.
TEST_F(FuseTest, RacesRightwardsWithinOnePass) {
    row(3, 7);
    s.block[2][5] = 0;
    s.block_fx[2][5] = 800;  // lit at the left end
    drawn();
    for (int c = 3; c <= 7; ++c) {
        EXPECT_EQ(s.block[c][5], 0) << c;
        EXPECT_EQ(s.block_fx[c][5], 801) << c;
    }
}

// Column 5 was already visited when column 6 lights it, so it stays at 800 until the next pass
// steps it and lights column 4.
TEST_F(FuseTest, CreepsLeftwardsOneCellAPass) {
    row(2, 5);
    s.block[6][5] = 0;
    s.block_fx[6][5] = 800;  // lit at the right end
    drawn();
    EXPECT_EQ(s.block_fx[5][5], 800);
    EXPECT_EQ(s.block[4][5], 30);
    drawn();
    EXPECT_EQ(s.block_fx[4][5], 800);
    EXPECT_EQ(s.block[3][5], 30);
}

// Burning out acts like a hit: the combo goes from 5 to 6 first, then 2 points times 6 give 12.
// Nothing is paid on the eight passes before.
TEST_F(FuseTest, BurnsOutOnItsNinthPassAndPaysOnARaisedCombo) {
    s.block_fx[4][4] = 800;
    s.combo = 5;
    for (int pass = 1; pass <= 8; ++pass) drawn();
    EXPECT_EQ(s.block_fx[4][4], 808);
    EXPECT_EQ(s.score, 0);
    drawn();
    EXPECT_EQ(s.block_fx[4][4], 0);
    EXPECT_EQ(s.combo, 6);
    EXPECT_EQ(s.score, 12);
    EXPECT_EQ(t.form().score_l2.caption, "+12");
}

TEST_F(FuseTest, ACellThatLightsANeighbourBurnsOutOnePassLaterInTheBrushItFinds) {
    s.block_fx[5][5] = 808;
    s.block[4][5] = 30;  // left: reached earlier in the pass, so lit for the next one
    drawn();
    // Without a neighbour to light, 808 would have ended at 0 on this pass.
    EXPECT_EQ(s.block_fx[5][5], 809);
    EXPECT_EQ(s.block_fx[4][5], 800);
    const auto calls = drawn();
    EXPECT_EQ(s.block_fx[5][5], 0);
    EXPECT_EQ(s.block_fx[4][5], 801);
    // At 810 the cell keeps the brush of the step before: its neighbour's first fuse frame.
    const int held = indexOf(calls, R, 170, 85);
    ASSERT_GT(held, 0);
    EXPECT_EQ(calls[held].brush, 13828006u);
}

// Lighting a neighbour does not ask whether it is a play cell, but stepping does. The fuse in
// column 11 is lit and then stays at 800, although twelve passes are more than the nine a fuse
// needs.
TEST_F(FuseTest, LightsAMarginCellThatThenNeverBurnsOut) {
    s.block_fx[10][5] = 800;
    s.block[11][5] = 30;
    for (int pass = 0; pass < 12; ++pass) drawn();
    EXPECT_EQ(s.block[11][5], 0);
    EXPECT_EQ(s.block_fx[11][5], 800);
}

class SpreaderTest : public FieldTest {
  protected:
    void SetUp() override {
        s.block[5][5] = 31;
        s.playing = true;
    }
};

// The first number is taken before the ball is looked at. Both spreaders use up one each, which
// keeps the order of the random numbers the same with or without a ball.
TEST_F(SpreaderTest, DrawsForEverySpreaderEvenWhenNoBallIsInPlay) {
    s.playing = false;
    s.block[7][7] = 31;
    t.script({0, 200});  // multiples of 200, but no ball in play
    drawn();
    EXPECT_EQ(t.random.remaining(), 0);
    EXPECT_EQ(s.block[6][5], 0);
    EXPECT_EQ(s.block[4][5], 0);
}

struct Spread {
    const char* name;
    std::int32_t direction, bomb, super;
    int c, r;
    std::int32_t code;
};

class SpreadTest : public SpreaderTest, public ::testing::WithParamInterface<Spread> {};

// A spreader takes its numbers in a fixed order: chance, direction, bomb, super. Growth to the
// left or upwards lands in a cell already visited, so the new block takes no numbers in this pass
// and four are enough.
TEST_P(SpreadTest, GrowsIntoTheDrawnNeighbourAsTheDrawnKind) {
    const auto& p = GetParam();
    t.script({400, p.direction, p.bomb, p.super});
    const auto calls = drawn();
    EXPECT_EQ(t.random.remaining(), 0);
    EXPECT_EQ(s.block[p.c][p.r], p.code);
    EXPECT_EQ(s.block_fx[p.c][p.r], 600);
    // The spreading cell flashes red over its inner box once it has grown.
    const int inner = indexOf(calls, R, 162, 82);
    ASSERT_GT(inner, 0);
    const auto& flash = calls[inner + 1];
    EXPECT_EQ(std::tie(flash.x1, flash.y1, flash.x2, flash.y2), std::make_tuple(160, 80, 200, 100));
    EXPECT_EQ(flash.brush, 255u);
    EXPECT_EQ(flash.pen, colours::kBlack);
}

// Directions wrap at 4: 5 goes left like 1, and 6 goes up like 2. Without a bomb or super draw the
// new block is another spreader, and if both succeed the super wins.
INSTANTIATE_TEST_SUITE_P(Kinds, SpreadTest,
                         ::testing::Values(Spread{"LeftSpreader", 1, 3, 3, 4, 5, 31},
                                           Spread{"UpBomb", 2, 10, 3, 5, 4, 10},
                                           Spread{"UpSuperOverBomb", 6, 0, 40, 5, 4, 14},
                                           Spread{"LeftSuper", 5, 7, 20, 4, 5, 14}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpreaderTest, ANewSpreaderToTheRightDrawsInTheSamePass) {
    // Direction 0 is right, and column 6 is visited after column 5. The fifth number is the new
    // spreader's own chance; 7 is no multiple of 200, so it stops there.
    t.script({0, 0, 1, 1, 7});
    drawn();
    EXPECT_EQ(s.block[6][5], 31);
    EXPECT_EQ(t.random.remaining(), 0);
}

// Direction 3 is down. The block in the way keeps its code, gets no pink frame, and the spreader
// itself does not flash.
TEST_F(SpreaderTest, AnOccupiedNeighbourStopsIt) {
    s.block[5][6] = 13;
    t.script({0, 3});
    const auto calls = drawn();
    EXPECT_EQ(s.block[5][6], 13);
    EXPECT_EQ(s.block_fx[5][6], 0);
    for (const auto& c : calls) EXPECT_NE(c.brush, 255u);
}

// Growing past column 1 is allowed, but a spreader in column 0 is outside the passes and takes no
// numbers, as the second script with its single number shows.
TEST_F(SpreaderTest, CanSpreadIntoTheMarginWhereItStaysStill) {
    s.block[5][5] = 0;
    s.block[1][5] = 31;
    t.script({0, 1, 1, 1});
    drawn();
    EXPECT_EQ(s.block[0][5], 31);
    EXPECT_EQ(s.block_fx[0][5], 600);
    t.script({1});  // only the play cell draws again
    drawn();
    EXPECT_EQ(t.random.remaining(), 0);
}

class BallTest : public ::testing::Test {
  protected:
    TestGame t;
    GameState& s = t.state();
    void SetUp() override {
        // Every entry gets its own x and y, so a wrong index or a skipped shift shows up as a
        // wrong position.
        for (int i = 0; i < 7; ++i) {
            s.ball_x[i] = 100 + 10 * i;
            s.ball_y[i] = 200 + i;
        }
    }
};

// The step moves each position one entry back and drops the oldest, x = 160. The six circles then
// sit at x = 100 to 150 with radius 6, and the newest is painted last so that it lies on top.
TEST_F(BallTest, DrawsTheTrailOldestFirstAndShiftsIt) {
    stepTrail(s);
    drawBallAndTrail(t.game.cg, s);
    const auto& calls = t.canvas.calls;
    ASSERT_EQ(calls.size(), 6u);
    const Colour brushes[6] = {16777215, 12632256, 10133408, 8226440, 6312016, 3153952};
    const Colour pens[6] = {8421504, 0, 6250335, 4276545, 2829099, 1776411};
    // i counts from the newest circle, while the calls start with the oldest, hence 5 - i.
    for (int i = 0; i < 6; ++i) {
        const auto& c = calls[5 - i];
        EXPECT_EQ(c.kind, DrawCall::Ellipse);
        EXPECT_EQ(std::tie(c.x1, c.y1, c.x2, c.y2),
                  std::make_tuple(94 + 10 * i, 194 + i, 106 + 10 * i, 206 + i));
        EXPECT_EQ(c.brush, brushes[i]);
        EXPECT_EQ(c.pen, pens[i]);
    }
    EXPECT_EQ(s.ball_x[6], 150);
    EXPECT_EQ(s.ball_x[1], 100);
    EXPECT_EQ(s.ball_y[1], 200);
}

// The counter goes up by one for each of the six entries, not once a tick. From 52 it is at 56
// after the fourth entry, which ends the flash and leaves the last two circles in their plain
// colours.
TEST_F(BallTest, TheFlashRunsOncePerEntryAndEndsPastFiftyFive) {
    s.ball_flash[0] = 52;
    stepTrail(s);
    drawBallAndTrail(t.game.cg, s);
    const auto& calls = t.canvas.calls;
    // Entries 5, 4, 3 and 2 (drawn first) see the flash running; 1 and 0 see it ended.
    const Colour flash[4] = {4865549, 9073431, 11642395, 14737456};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(calls[k].brush, flash[k]) << k;
    EXPECT_EQ(calls[4].brush, 12632256u);
    EXPECT_EQ(calls[5].brush, 16777215u);
    EXPECT_EQ(s.ball_flash[0], 0);
}

// Six entries raise the counter from 1 to 7 within a single tick.
TEST_F(BallTest, AFreshFlashAdvancesSixATick) {
    s.ball_flash[0] = 1;
    stepTrail(s);
    drawBallAndTrail(t.game.cg, s);
    EXPECT_EQ(s.ball_flash[0], 7);
    EXPECT_EQ(t.canvas.calls[5].brush, 12386146u);
}

// bar_w is half the width drawn: 17 gives 83 to 117 around x = 100. The height is fixed at 3
// pixels to each side of bar_y.
TEST_F(BallTest, TheBarIsItsBoxInGrey) {
    s.bar_x = 100;
    s.bar_y = 370;
    s.bar_w = 17;
    drawBar(t.game.cg, s);
    ASSERT_EQ(t.canvas.calls.size(), 1u);
    const auto& bar = t.canvas.calls[0];
    EXPECT_EQ(std::tie(bar.x1, bar.y1, bar.x2, bar.y2), std::make_tuple(83, 367, 117, 373));
    EXPECT_EQ(bar.brush, 12632256u);
    EXPECT_EQ(bar.pen, 8421504u);
}

struct BannerPhase {
    std::int32_t blink_tick;
    Colour frame;
};

class BannerTest : public ::testing::TestWithParam<BannerPhase> {};

// Each line is centred over the 400 pixels of the field by its measured width. "CLEAR !!" has 8
// bytes or 64 pixels and starts at (400 - 64) / 2 = 168; the 16 bytes of the second line give 136.
TEST_P(BannerTest, DrawsABlackBandWithCentredWhiteLines) {
    TestGame t;
    t.state().blink_tick = GetParam().blink_tick;
    t.state().banner_1 = "CLEAR !!";
    t.state().banner_2 = "TimeBOUNS >> +12";
    drawBanner(t.game.cg, t.state());
    const auto& calls = t.canvas.calls;
    ASSERT_EQ(calls.size(), 3u);
    const auto& band = calls[0];
    EXPECT_EQ(std::tie(band.x1, band.y1, band.x2, band.y2), std::make_tuple(0, 270, 400, 340));
    EXPECT_EQ(band.pen, GetParam().frame);
    EXPECT_EQ(band.brush, colours::kBlack);
    // The recording canvas measures 8 pixels a byte.
    EXPECT_EQ(std::tie(calls[1].x1, calls[1].y1), std::make_tuple(168, 275));
    EXPECT_EQ(calls[1].text, "CLEAR !!");
    EXPECT_EQ(calls[1].font_size, 20);
    EXPECT_EQ(std::tie(calls[2].x1, calls[2].y1), std::make_tuple(136, 315));
    EXPECT_EQ(calls[2].font_size, 14);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(calls[i].font_colour, colours::kWhite);
        EXPECT_EQ(calls[i].brush, colours::kBlack);
        EXPECT_EQ(calls[i].font_style, (FontStyle{.bold = true, .italic = true}));
    }
}

// The frame colour changes every 2 ticks and repeats after 8, so 8 matches 0. 999 leaves 7 when
// divided by 8 and shows the colour of tick 7.
INSTANTIATE_TEST_SUITE_P(Phases, BannerTest,
                         ::testing::Values(BannerPhase{0, 16711808}, BannerPhase{1, 16711808},
                                           BannerPhase{2, 13762665}, BannerPhase{3, 13762665},
                                           BannerPhase{4, 11141205}, BannerPhase{5, 11141205},
                                           BannerPhase{6, 13762665}, BannerPhase{7, 13762665},
                                           BannerPhase{8, 16711808}, BannerPhase{999, 13762665}));

}  // namespace
