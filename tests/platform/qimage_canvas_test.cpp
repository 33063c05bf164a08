/*
 * Draws shapes, text and whole frames on a 400 by 400 QImageCanvas and checks the pixels read
 * back. The fixture gives a test its own canvas, and its helpers turn image() into colours,
 * bounding boxes and pixel counts. Other tests follow the way to the screen: drawing alters
 * image(), then takeChanges() returns the region that differs from shown() and brings shown() up
 * to date, so it has to run before the two are compared. Random drawing from fixed seeds repeats
 * those checks over many rounds, partly against a second canvas whose picture is read after each
 * call.
 */
#include "platform/qimage_canvas.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "tests/platform/gui_app.h"

namespace {

constexpr Colour kBlue = rgb(0, 0, 255);
constexpr Colour kGrey = rgb(128, 128, 128);

// A box as x1, y1, x2, y2 with the right and bottom edges left out; all zero when empty.
struct Box {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const Box&) const = default;
};
// GoogleTest finds this by argument lookup and uses it to show a Box in a failure, so it has to
// stay in the same namespace as Box.
void PrintTo(const Box& b, std::ostream* os) {
    *os << "(" << b.x1 << "," << b.y1 << ")..(" << b.x2 << "," << b.y2 << ")";
}

class QImageCanvasTest : public testing::Test {
  protected:
    QImageCanvasTest() { guiApp(); }

    // Reads through image(), so the pixel includes the drawing done so far. The colour is rebuilt
    // from red, green and blue alone; the alpha byte is dropped, so it cannot upset a comparison.
    Colour at(int x, int y) const {
        const QRgb p = canvas.image().pixel(x, y);
        return rgb(qRed(p), qGreen(p), qBlue(p));
    }

    // The smallest box holding every pixel that is not `background`.
    Box drawnBox(Colour background = colours::kBlack) const {
        // Starts inside out, so the first pixel found sets all four edges. The right and bottom
        // edges take x + 1 and y + 1 because they are left out of the box: a single pixel at (30,
        // 30) gives (30,30)..(31,31). If no pixel differs, x1 is still INT_MAX and the all-zero
        // Box is returned.
        Box box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        for (int y = 0; y < QImageCanvas::kSize; ++y) {
            for (int x = 0; x < QImageCanvas::kSize; ++x) {
                if (at(x, y) == background) continue;
                box = {std::min(box.x1, x), std::min(box.y1, y), std::max(box.x2, x + 1),
                       std::max(box.y2, y + 1)};
            }
        }
        return box.x1 == INT_MAX ? Box{} : box;
    }

    // Pixels of `colour` inside a box.
    int count(Colour colour, int x1, int y1, int x2, int y2) const {
        // A comparison adds 0 or 1. The right and bottom edges are left out, as in Box, so a count
        // over a whole box can be compared with its width times its height. The box must lie on
        // the picture, since nothing is clipped here.
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) n += at(x, y) == colour;
        return n;
    }

    QImageCanvas canvas;
};

TEST_F(QImageCanvasTest, StartsBlack) {
    EXPECT_EQ(canvas.image().size(), QSize(400, 400));
    EXPECT_EQ(canvas.image().format(), QImage::Format_RGB32);
    EXPECT_EQ(drawnBox(), Box{});
}

struct Probe {
    int x, y;
    Colour expected;
};

// Rectangle (10, 10)..(20, 16): outline on columns 10 and 19 and rows 10 and 15.
TEST_F(QImageCanvasTest, RectangleIsOutlinedInThePenAndFilledWithTheBrush) {
    canvas.setPenColour(colours::kRed);
    canvas.setBrushColour(colours::kYellow);
    canvas.rectangle(10, 10, 20, 16);
    // The probes take the four corners, a point on the top and left edges, two opposite corners of
    // the filling, and the first pixel beyond each of the four sides. The box is 10 wide and 6
    // high, so the filling is columns 11 to 18 and rows 11 to 14.
    const Probe probes[] = {
        {10, 10, colours::kRed},    {19, 10, colours::kRed},    {10, 15, colours::kRed},
        {19, 15, colours::kRed},    {14, 10, colours::kRed},    {10, 12, colours::kRed},
        {11, 11, colours::kYellow}, {18, 14, colours::kYellow}, {20, 12, colours::kBlack},
        {14, 16, colours::kBlack},  {9, 12, colours::kBlack},   {14, 9, colours::kBlack},
    };
    for (const auto& p : probes) EXPECT_EQ(at(p.x, p.y), p.expected) << p.x << "," << p.y;
    EXPECT_EQ(drawnBox(), (Box{10, 10, 20, 16}));
}

TEST_F(QImageCanvasTest, ClearBrushLeavesTheInside) {
    canvas.setPenColour(kBlue);
    canvas.setBrushColour(kBlue);
    canvas.rectangle(0, 0, 50, 50);
    canvas.setPenColour(colours::kRed);
    canvas.setBrushStyle(BrushStyle::Clear);
    canvas.rectangle(10, 10, 30, 30);
    EXPECT_EQ(at(20, 20), kBlue);
    EXPECT_EQ(at(10, 20), colours::kRed);
    // The last pixel of the outline: the right and bottom edges at 30 are left out, so (29, 29) is
    // red and (30, 30) keeps the blue drawn before.
    EXPECT_EQ(at(29, 29), colours::kRed);
    EXPECT_EQ(at(30, 30), kBlue);
}

// A box handed to rectangle() and the part of it expected on the picture. An empty drawn box
// equals what drawnBox() returns when nothing was drawn.
struct OddBox {
    const char* what;
    int x1, y1, x2, y2;
    Box drawn;
};

// Shows a failing case by its description instead of its raw contents.
void PrintTo(const OddBox& b, std::ostream* os) {
    *os << b.what;
}

class RectangleEdges : public QImageCanvasTest, public testing::WithParamInterface<OddBox> {};

// Boxes the effects throw past the field, or that no cell ever makes: clipped, never a crash.
TEST_P(RectangleEdges, IsClippedToThePicture) {
    const OddBox& b = GetParam();
    canvas.setPenColour(colours::kRed);
    canvas.setBrushColour(colours::kWhite);
    canvas.rectangle(b.x1, b.y1, b.x2, b.y2);
    EXPECT_EQ(drawnBox(), b.drawn);
}

// Expected boxes are the given ones cut to 0..400: the beam from -480 to 560 keeps columns 0 to
// 399. Swapped corners are put in order, so (20, 16)..(10, 10) draws (10, 10)..(20, 16), while
// equal left and right edges draw nothing. In the extreme case the width, INT_MAX - INT_MIN, does
// not fit in an int, so the edges have to be clipped before any such subtraction.
INSTANTIATE_TEST_SUITE_P(
    QImageCanvas, RectangleEdges,
    testing::Values(OddBox{"top left outside", -10, -10, 5, 5, {0, 0, 5, 5}},
                    OddBox{"bottom right outside", 395, 395, 1000, 1000, {395, 395, 400, 400}},
                    OddBox{"beam across the field", -480, 100, 560, 110, {0, 100, 400, 110}},
                    OddBox{"wholly outside", 400, 0, 500, 50, {}},
                    OddBox{"inverted", 20, 16, 10, 10, {10, 10, 20, 16}},
                    OddBox{"empty", 30, 30, 30, 40, {}},
                    OddBox{"one pixel", 30, 30, 31, 31, {30, 30, 31, 31}},
                    OddBox{"extreme", INT_MIN, INT_MIN, INT_MAX, INT_MAX, {0, 0, 400, 400}}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a test name, so "top left
        // outside" becomes "top_left_outside". The cast is needed because isalnum is undefined for
        // negative char values.
        std::string name = info.param.what;
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// Clipping must not move the outline to the picture's border. The left and top edges lie at -10
// and are lost; the right and bottom ones are at column 4 and row 4. So (4, 0) is red as part of
// the right edge, while (0, 0) is inside the box and white.
TEST_F(QImageCanvasTest, RectangleOutsideTheFieldKeepsOnlyItsVisibleEdges) {
    canvas.setPenColour(colours::kRed);
    canvas.setBrushColour(colours::kWhite);
    canvas.rectangle(-10, -10, 5, 5);
    EXPECT_EQ(at(4, 4), colours::kRed);
    EXPECT_EQ(at(4, 0), colours::kRed);
    EXPECT_EQ(at(0, 0), colours::kWhite);
}

TEST_F(QImageCanvasTest, EllipseStaysInsideItsBox) {
    canvas.setPenColour(kGrey);
    canvas.setBrushColour(colours::kWhite);
    canvas.ellipse(100, 100, 112, 112);  // a ball: (x - 6, y - 6)..(x + 6, y + 6)
    EXPECT_EQ(drawnBox(), (Box{100, 100, 112, 112}));
    EXPECT_EQ(at(106, 106), colours::kWhite);
    EXPECT_EQ(at(100, 106), kGrey);
    EXPECT_EQ(at(100, 100), colours::kBlack);  // a corner of the box is outside the circle
}

TEST_F(QImageCanvasTest, EllipseWithClearBrushIsOnlyARing) {
    canvas.setPenColour(colours::kRed);
    canvas.setBrushStyle(BrushStyle::Clear);
    canvas.ellipse(50, 50, 100, 80);
    EXPECT_EQ(drawnBox(), (Box{50, 50, 100, 80}));
    // The centre of the box: halfway from 50 to 100 and from 50 to 80.
    EXPECT_EQ(at(75, 65), colours::kBlack);
}

// The first three ellipses must leave no pixel: one has a ring beyond the picture, one lies wholly
// outside, and one has no width. They share one check, so a failure does not tell which of them
// drew. The last has its corners swapped and must land in (40, 40)..(60, 60).
TEST_F(QImageCanvasTest, OddEllipsesAreSafe) {
    canvas.setPenColour(colours::kRed);
    canvas.setBrushStyle(BrushStyle::Clear);
    canvas.ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);  // its ring lies far outside
    canvas.ellipse(500, 500, 600, 600);
    canvas.ellipse(10, 10, 10, 20);
    EXPECT_EQ(drawnBox(), Box{});
    canvas.setBrushStyle(BrushStyle::Solid);
    canvas.ellipse(60, 60, 40, 40);
    EXPECT_EQ(drawnBox(), (Box{40, 40, 60, 60}));
}

TEST_F(QImageCanvasTest, TextStandsOnAnOpaqueBoxOfTheBrushColour) {
    canvas.setBrushColour(kBlue);
    canvas.setFontColour(colours::kWhite);
    canvas.setFontSize(9);
    canvas.setFontStyle({.bold = true});
    canvas.textOut(50, 60, "SLOW");
    // Measured with the size and style still set from the drawing, so the width must equal that of
    // the drawn box: it runs from 50 to 50 + width.
    const int width = canvas.textWidth("SLOW");
    const Box box = drawnBox();
    EXPECT_EQ(box.x1, 50);
    EXPECT_EQ(box.y1, 60);
    EXPECT_EQ(box.x2, 50 + width);
    EXPECT_GE(box.y2 - box.y1, 12);  // 9 points are 12 pixels
    const int area = (box.x2 - box.x1) * (box.y2 - box.y1);
    const int blue = count(kBlue, box.x1, box.y1, box.x2, box.y2);
    const int white = count(colours::kWhite, box.x1, box.y1, box.x2, box.y2);
    EXPECT_GT(white, 0);
    EXPECT_GT(blue, white);
    // The two counts add up to the whole area only if no pixel has a blended colour, so glyph
    // edges must not be smoothed. Later tests rely on this too when they find glyphs by comparing
    // pixels with the exact ink colour.
    EXPECT_EQ(blue + white, area) << "the box holds only background and text";
}

// Sets pen, brush and font once, then draws shapes and text on both sides of an image() read. The
// later rectangle must still be red outside and yellow inside, and the text must keep its width.
TEST_F(QImageCanvasTest, SettingsPersistAcrossCallsAndReads) {
    canvas.setPenColour(colours::kRed);
    canvas.setBrushColour(colours::kYellow);
    canvas.setFontColour(colours::kWhite);
    canvas.setFontSize(14);
    canvas.setFontStyle({.bold = true, .italic = true});
    const int width = canvas.textWidth("time+10");
    canvas.rectangle(0, 0, 10, 10);
    canvas.textOut(100, 100, "time+10");
    canvas.ellipse(200, 200, 220, 220);
    (void)canvas.image();  // a repaint in between must not reset anything
    canvas.rectangle(300, 300, 310, 310);
    EXPECT_EQ(at(300, 300), colours::kRed);
    EXPECT_EQ(at(305, 305), colours::kYellow);
    EXPECT_EQ(at(210, 210), colours::kYellow);
    EXPECT_EQ(canvas.textWidth("time+10"), width);
    canvas.textOut(100, 200, "time+10");
    // The same text was drawn 100 rows lower, so equal windows of 30 rows must hold equally many
    // white pixels.
    EXPECT_EQ(count(colours::kWhite, 100, 200, 100 + width, 230),
              count(colours::kWhite, 100, 100, 100 + width, 130));
}

TEST_F(QImageCanvasTest, TextGrowsWithSizeAndBold) {
    // Starting from 0 also demands that the smallest size has a width above zero.
    int previous = 0;
    for (int points : {7, 9, 10, 14, 20}) {
        canvas.setFontSize(points);
        const int width = canvas.textWidth("SMALL");
        EXPECT_GT(width, previous) << points << " points";
        previous = width;
    }
    EXPECT_EQ(canvas.textWidth(""), 0);
}

// Sizes are points at 96 dots per inch: 9 points are 12 pixels, 20 points 27. The text box is
// the font's height, which is its pixel size or a little more, never less.
TEST_F(QImageCanvasTest, TextBoxHeightFollowsPointsAt96Dpi) {
    struct Size {
        int points, pixels;
    };
    // Pixels are points * 96 / 72, rounded: 7 points give 9.33, so 9, and 14 points give 18.67, so
    // 19.
    for (const Size size : {Size{7, 9}, Size{9, 12}, Size{10, 13}, Size{14, 19}, Size{20, 27}}) {
        canvas.setBrushColour(colours::kBlack);
        // Wipes the text of the previous size, or drawnBox() would measure both together. The pen
        // is not set here, so the outline along the picture's border has to be black from the
        // start.
        canvas.rectangle(0, 0, 400, 400);
        canvas.setBrushColour(kBlue);
        // Ink and background are the same blue, so the whole text box is measured whatever the
        // glyphs look like.
        canvas.setFontColour(kBlue);
        canvas.setFontSize(size.points);
        canvas.textOut(10, 10, "SLOW");
        const Box box = drawnBox();
        EXPECT_GE(box.y2 - box.y1, size.pixels) << size.points << " points";
        // Leaves the font up to four pixels above its nominal size: 20 points may give a box 27 to
        // 31 pixels high.
        EXPECT_LE(box.y2 - box.y1, size.pixels + 4) << size.points << " points";
    }
}

// Every Japanese label of the field shows as its own glyph, not as a box for a missing one.
TEST_F(QImageCanvasTest, JapaneseGlyphsShow) {
    canvas.setBrushColour(colours::kBlack);
    canvas.setFontColour(colours::kWhite);
    canvas.setFontSize(9);
    // A font without these characters would typically draw the same replacement box for all of
    // them. Counting white pixels would not show that, so the drawings are also compared with one
    // another.
    const char* glyphs[] = {"時", "毒", "◎", "×"};
    std::vector<QImage> drawn;
    for (int i = 0; i < 4; ++i) {
        // Gives each glyph a slot 40 pixels wide, so that one drawing does not reach into the
        // next.
        const int x = 40 * i;
        canvas.textOut(x, 0, glyphs[i]);
        EXPECT_GT(canvas.textWidth(glyphs[i]), 0) << glyphs[i];
        EXPECT_GT(count(colours::kWhite, x, 0, x + 40, 20), 4) << glyphs[i];
        // QImage::copy makes a separate picture of the slot. All have the same size and the glyph
        // at the same place, so a difference between two comes from the glyphs alone.
        drawn.push_back(canvas.image().copy(x, 0, 40, 20));
    }
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) EXPECT_NE(drawn[i], drawn[j]) << glyphs[i] << glyphs[j];
}

TEST_F(QImageCanvasTest, RepaintHookSeesEverythingDrawnSoFar) {
    int calls = 0;
    Colour seen = 0;
    // The hook reads the canvas through at(), so image() has to be usable from inside a repaint.
    // It captures local variables by reference and is run here only by repaintNow(), while they
    // are still alive.
    canvas.onRepaint = [&] {
        ++calls;
        seen = at(150, 150);
    };
    canvas.setPenColour(colours::kWhite);
    canvas.setBrushColour(colours::kWhite);
    canvas.ellipse(100, 100, 200, 200);  // drawn by the painter, which must be flushed
    canvas.repaintNow();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, colours::kWhite);
}

// A QImage copy shares its pixels until one side is changed through Qt. Later drawing must
// therefore not write into pixels that the earlier copy still shares, whether it is a rectangle or
// an ellipse: (10, 10) stays white and (300, 300) stays black in the copy.
TEST_F(QImageCanvasTest, ACopyOfThePictureDoesNotChangeWithLaterDrawing) {
    canvas.setBrushColour(colours::kWhite);
    canvas.ellipse(0, 0, 20, 20);
    const QImage before = canvas.image();
    canvas.setPenColour(colours::kRed);
    canvas.setBrushColour(colours::kRed);
    canvas.rectangle(0, 0, 400, 400);
    canvas.ellipse(0, 0, 20, 20);
    EXPECT_EQ(before.pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_EQ(before.pixel(300, 300), qRgb(0, 0, 0));
    EXPECT_EQ(at(300, 300), colours::kRed);
}

// A paint shows again only what the drawing since the last one really changed: the changed rows,
// in chunks of eight pixels, runs less than two chunks apart joined, and the runs of touching
// rows grown into one rectangle.
struct ChangeCase {
    // The drawing to carry out on a fresh canvas and the rectangles that takeChanges() should
    // report, as x, y, width and height, unlike the corner pairs given to rectangle().
    const char* what;
    std::function<void(Canvas&)> draw;
    std::vector<QRect> changed;
};

class CanvasChanges : public QImageCanvasTest, public testing::WithParamInterface<ChangeCase> {};

TEST_P(CanvasChanges, AreFoundCloselyAndShownPictureFollows) {
    const ChangeCase& c = GetParam();
    canvas.setPenColour(colours::kWhite);
    canvas.setBrushColour(colours::kWhite);
    c.draw(canvas);
    // Joins the rectangles into one region, since regions are compared by the area they cover. A
    // case with no rectangles expects an empty region.
    QRegion expected;
    for (const QRect& r : c.changed) expected += r;
    EXPECT_EQ(canvas.takeChanges(), expected);
    // Valid only after takeChanges(), which brings the shown picture up to date; a second call
    // then has nothing left to report.
    EXPECT_EQ(canvas.shown(), canvas.image()) << "the shown picture lags behind";
    EXPECT_TRUE(canvas.takeChanges().isEmpty()) << "taken twice";
}

// Columns widen outwards to multiples of eight while rows stay exact. Columns 41 to 46 fall in the
// chunk 40..48, and columns 30 to 49 need 24..56, which is 32 wide. The last chunk, 392..400, ends
// exactly at the picture's edge.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasChanges,
    testing::Values(ChangeCase{"nothing drawn", [](Canvas&) {}, {}},
                    ChangeCase{"the whole field redrawn as it was",
                               [](Canvas& c) {
                                   // Black over black writes the pixels again without altering
                                   // them, so a record of what was drawn would report too much;
                                   // the pixels have to be compared.
                                   c.setPenColour(colours::kBlack);
                                   c.setBrushColour(colours::kBlack);
                                   c.rectangle(0, 0, 400, 400);
                               },
                               {}},
                    ChangeCase{"inside one chunk",
                               [](Canvas& c) { c.rectangle(41, 25, 47, 35); },
                               {QRect(40, 25, 8, 10)}},
                    ChangeCase{"across chunks",
                               [](Canvas& c) { c.rectangle(30, 5, 50, 10); },
                               {QRect(24, 5, 32, 5)}},
                    ChangeCase{"two boxes side by side, close enough to join",
                               [](Canvas& c) {
                                   // Columns 8 to 15 lie unchanged between the boxes. That gap is
                                   // one chunk, less than two, so a single run of 24 pixels
                                   // results.
                                   c.rectangle(0, 0, 8, 4);
                                   c.rectangle(16, 0, 24, 4);
                               },
                               {QRect(0, 0, 24, 4)}},
                    ChangeCase{"two boxes in the same rows, apart",
                               [](Canvas& c) {
                                   // Here the gap is columns 8 to 23, exactly two chunks, which is
                                   // the smallest that keeps the runs apart.
                                   c.rectangle(0, 0, 8, 4);
                                   c.rectangle(24, 0, 32, 4);
                               },
                               {QRect(0, 0, 8, 4), QRect(24, 0, 8, 4)}},
                    ChangeCase{"a box above another, touching",
                               [](Canvas& c) {
                                   // The boxes meet only at the corner (8, 4). Their rows touch,
                                   // so the result is the rectangle round both, 16 by 8, including
                                   // two quarters that did not change.
                                   c.rectangle(0, 0, 8, 4);
                                   c.rectangle(8, 4, 16, 8);
                               },
                               {QRect(0, 0, 16, 8)}},
                    ChangeCase{"a ball and a bar far apart",
                               [](Canvas& c) {
                                   // The ball's columns 194 to 205 widen to 192..208 and the bar's
                                   // 20 to 79 to 16..80. Unchanged rows lie between them, so they
                                   // stay two rectangles.
                                   c.ellipse(194, 294, 206, 306);
                                   c.rectangle(20, 363, 80, 369);
                               },
                               {QRect(192, 294, 16, 12), QRect(16, 363, 64, 6)}},
                    // The bar follows the mouse between frames in the kept rows alone; a
                    // frame before or after that still has all of its rows looked at.
                    ChangeCase{"the kept rows drawn again, then a frame's box above them",
                               [](Canvas& c) {
                                   // The bar's rows 363 to 368 lie inside the kept rows 360 to
                                   // 372. Rows must be kept before they can be drawn again, so
                                   // keepRows() comes first.
                                   c.keepRows(360, 373);
                                   c.redrawKeptRows([&c] { c.rectangle(20, 363, 80, 369); });
                                   c.rectangle(0, 0, 8, 4);
                               },
                               {QRect(0, 0, 8, 4), QRect(16, 363, 64, 6)}},
                    ChangeCase{"a frame's box above the kept rows, then the rows drawn again",
                               [](Canvas& c) {
                                   c.rectangle(0, 0, 8, 4);
                                   c.keepRows(360, 373);
                                   c.redrawKeptRows([&c] { c.rectangle(20, 363, 80, 369); });
                               },
                               {QRect(0, 0, 8, 4), QRect(16, 363, 64, 6)}},
                    ChangeCase{"the last column and row",
                               [](Canvas& c) { c.rectangle(395, 395, 400, 400); },
                               {QRect(392, 395, 8, 5)}}),
    [](const testing::TestParamInfo<ChangeCase>& info) {
        // Drops all but letters and digits, so "inside one chunk" becomes "insideonechunk".
        // Descriptions must still differ after that, because test names in a suite have to be
        // unique.
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

// Whatever is drawn, every changed pixel lies in the region taken (the shown picture, updated
// only inside it, equals the drawn one), and the region stays within the boxes drawn into.
TEST_F(QImageCanvasTest, ChangesCoverEveryChangedPixelAndLittleElse) {
    // The fixed seed repeats the same shapes on each run, so a reported round can be reproduced.
    // Coordinates run from -20 to 419, which puts some shapes partly or wholly off the picture.
    std::mt19937 random(7);
    auto coordinate = [&] { return static_cast<int>(random() % 440) - 20; };
    for (int round = 0; round < 300; ++round) {
        QRegion touched;
        const int shapes = 1 + static_cast<int>(random() % 6);
        for (int i = 0; i < shapes; ++i) {
            const Colour colour = random() % 2 ? colours::kWhite : colours::kRed;
            canvas.setPenColour(colour);
            canvas.setBrushColour(random() % 3 ? colour : colours::kBlack);
            // Each coordinate is drawn in its own statement: the order in which function arguments
            // are evaluated is unspecified, and would let compilers build different shapes from
            // one seed.
            const int x1 = coordinate();
            const int y1 = coordinate();
            // Sizes run from 0 to 59, so empty shapes turn up as well.
            const int x2 = x1 + static_cast<int>(random() % 60);
            const int y2 = y1 + static_cast<int>(random() % 60);
            if (random() % 2) {
                canvas.rectangle(x1, y1, x2, y2);
            } else {
                canvas.ellipse(x1, y1, x2, y2);
            }
            // A QRect made from two points includes both, so it is one column and one row larger
            // than the shape drawn.
            touched += QRect(QPoint(x1, y1), QPoint(x2, y2));
        }
        const QRegion changed = canvas.takeChanges();
        // The canvas is not cleared between rounds, so shapes fall on what earlier rounds left,
        // and some change few pixels or none. A mismatch stops the test, as later rounds would
        // only repeat it.
        ASSERT_EQ(canvas.shown(), canvas.image()) << "round " << round;
        // Chunks widen a run by up to 7 pixels each side, joins fill gaps under two chunks.
        const QRegion allowed = touched.boundingRect().adjusted(-8, 0, 8, 0);
        // The limit is the rectangle round all shapes of the round, widened by eight columns each
        // side, because joined runs and grown rectangles may take in unchanged pixels between
        // shapes.
        ASSERT_TRUE((changed - allowed).isEmpty()) << "round " << round;
    }
}

// One drawing call of a frame, as the game's frames make them.
struct FrameCall {
    enum class Kind { Rectangle, Ellipse, Text, KeepRows } kind;
    int x1, y1, x2, y2;
    Colour pen, brush;
    bool clear;
    int points;
    bool italic;
    std::string text;
};

// Sets pen, brush and brush style before any kind of call, so that changing or removing one call
// in a list does not alter the colours of those after it.
void drawCall(Canvas& canvas, const FrameCall& call) {
    canvas.setPenColour(call.pen);
    canvas.setBrushColour(call.brush);
    canvas.setBrushStyle(call.clear ? BrushStyle::Clear : BrushStyle::Solid);
    switch (call.kind) {
        case FrameCall::Kind::Rectangle:
            canvas.rectangle(call.x1, call.y1, call.x2, call.y2);
            break;
        case FrameCall::Kind::Ellipse:
            canvas.ellipse(call.x1, call.y1, call.x2, call.y2);
            break;
        case FrameCall::Kind::Text:
            canvas.setFontSize(call.points);
            canvas.setFontStyle({.bold = true, .italic = call.italic});
            canvas.setFontColour(call.pen);
            canvas.textOut(call.x1, call.y1, call.text);
            break;
        case FrameCall::Kind::KeepRows:
            canvas.keepRows(call.y1, call.y2);
            break;
    }
}

FrameCall randomCall(std::mt19937& random) {
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const std::array<Colour, 4> colours{colours::kWhite, colours::kRed, kBlue, kGrey};
    // Zeroes the fields that only text uses, so the other kinds do not carry undefined values.
    FrameCall call{};
    call.pen = colours[static_cast<std::size_t>(pick(4))];
    call.brush = colours[static_cast<std::size_t>(pick(4))];
    call.clear = pick(5) == 0;
    call.x1 = pick(440) - 20;
    call.y1 = pick(440) - 20;
    call.x2 = call.x1 + pick(60);
    call.y2 = call.y1 + pick(30);
    // Of nine equally likely picks, five make rectangles, two text, one an ellipse and one a
    // keepRows call.
    switch (pick(9)) {
        case 0:
            call.kind = FrameCall::Kind::Ellipse;
            if (pick(4) == 0) call.x2 = call.x1 + 2000;  // drawn by the painter
            break;
        case 1:
        case 2:
            call.kind = FrameCall::Kind::Text;
            call.points = 9 + pick(2) * 5;
            call.italic = pick(2) == 1;
            call.text = pick(2) ? "BOMB" : "+" + std::to_string(pick(1000));
            break;
        case 3:
            call.kind = FrameCall::Kind::KeepRows;
            // Replaces the general coordinates with rows that lie on the picture: at most 339 + 19
            // = 358. The range is empty when the second pick is 0.
            call.y1 = 300 + pick(40);
            call.y2 = call.y1 + pick(20);
            break;
        default:
            call.kind = FrameCall::Kind::Rectangle;
    }
    return call;
}

// Frame after frame, each mostly the last one's calls with a few changed, added or taken away,
// with a few calls over the picture and the bar drawn over the kept rows in between, the changes
// taken after each, as in play: the picture
// and the kept rows are those of a canvas that carries out every call at once (the picture read
// after each call).
class FramesOverFrames : public QImageCanvasTest, public testing::WithParamInterface<int> {};

TEST_P(FramesOverFrames, LeaveThePictureOfCallsCarriedOutAtOnce) {
    // The seed is the test parameter and decides all that follows, so the seed and frame in a
    // failure message are enough to repeat it.
    std::mt19937 random(static_cast<unsigned>(GetParam()));
    // A black rectangle over the whole field, which most frames begin with. It stays first in the
    // list.
    const FrameCall cover{FrameCall::Kind::Rectangle,
                          0,
                          0,
                          400,
                          400,
                          colours::kBlack,
                          colours::kBlack,
                          false,
                          0,
                          false,
                          {}};
    std::vector<FrameCall> calls{cover};
    for (int i = 0; i < 40; ++i) calls.push_back(randomCall(random));
    // The reference canvas. It gets the same calls, but its picture is read after each one, so no
    // call can still be waiting when the next arrives.
    QImageCanvas atOnce;
    for (int frame = 0; frame < 60; ++frame) {
        const int changes = static_cast<int>(random() % 4);
        for (int i = 0; i < changes; ++i) {
            // Starts at 1, so the covering call at index 0 is not replaced, erased or pushed back
            // by an insertion. With 41 calls the index runs from 1 to 40.
            const std::size_t at = 1 + random() % (calls.size() - 1);
            switch (random() % 3) {
                case 0:
                    calls[at] = randomCall(random);
                    break;
                case 1:
                    calls.insert(calls.begin() + static_cast<std::ptrdiff_t>(at),
                                 randomCall(random));
                    break;
                default:
                    // Keeps the cover and at least one other call; with the cover alone, the
                    // remainder above would be taken by zero.
                    if (calls.size() > 2) {
                        calls.erase(calls.begin() + static_cast<std::ptrdiff_t>(at));
                    }
            }
        }
        // Now and then a frame that does not begin by covering the field.
        const bool uncovered = random() % 10 == 0;
        // Skipping the cover leaves the previous frame's picture under the new calls, and both
        // canvases must agree on that too.
        for (std::size_t i = uncovered ? 1 : 0; i < calls.size(); ++i) {
            drawCall(canvas, calls[i]);
            drawCall(atOnce, calls[i]);
            (void)atOnce.image();
        }
        // The tested canvas hands over its changes once per frame, after all calls, and not after
        // each one like the reference.
        canvas.takeChanges();
        ASSERT_TRUE(canvas.image() == atOnce.image())
            << "seed " << GetParam() << " frame " << frame;
        ASSERT_EQ(canvas.shown(), canvas.image()) << "frame " << frame;

        // Between frames, a few calls over the picture, as the banner's blink draws them.
        const int between = static_cast<int>(random() % 3);
        // Up to two calls land on the finished frame without a cover, and their changes are taken
        // separately. A keepRows call may be among them, which changes the rows the bar below is
        // drawn on.
        for (int i = 0; i < between; ++i) {
            const FrameCall call = randomCall(random);
            drawCall(canvas, call);
            drawCall(atOnce, call);
            (void)atOnce.image();
        }
        canvas.takeChanges();
        ASSERT_TRUE(canvas.image() == atOnce.image())
            << "between, seed " << GetParam() << " frame " << frame;

        // The bar drawn at once between frames, on the kept rows, as a mouse move does.
        const int barX = static_cast<int>(random() % 400);
        // Both canvases redraw their own kept rows. The callback sets pen, brush and style itself,
        // as the random calls before it may have left any of them behind.
        for (QImageCanvas* c : {&canvas, &atOnce}) {
            c->redrawKeptRows([c, barX] {
                c->setPenColour(colours::kWhite);
                c->setBrushColour(kGrey);
                c->setBrushStyle(BrushStyle::Solid);
                // Asks for all 400 rows, far more than are kept, and from barX 331 on also passes
                // the right edge; both canvases must still give the same picture.
                c->rectangle(barX, 0, barX + 70, 400);
            });
        }
        canvas.takeChanges();
        ASSERT_TRUE(canvas.image() == atOnce.image())
            << "bar, seed " << GetParam() << " frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, FramesOverFrames, testing::Values(1, 2, 3, 4, 5, 6));

// Changes are measured against the picture last shown, not against the calls made. The white box
// is gone again before takeChanges(), so nothing is reported.
TEST_F(QImageCanvasTest, AChangeUndoneBeforeThePaintIsNoChange) {
    canvas.setBrushColour(colours::kWhite);
    canvas.rectangle(100, 100, 120, 120);
    canvas.setPenColour(colours::kBlack);
    canvas.setBrushColour(colours::kBlack);
    canvas.rectangle(100, 100, 120, 120);
    EXPECT_TRUE(canvas.takeChanges().isEmpty());
}

}  // namespace

// Labels are drawn every tick in a few colour pairs; each pair must show the same glyphs in its
// own colours, also after more pairs than the canvas keeps ready, and also when the text box
// hangs over the picture's edge.
TEST_F(QImageCanvasTest, TextKeepsItsGlyphsInEveryColourPairAndAtTheEdge) {
    canvas.setFontSize(9);
    canvas.setFontStyle({.bold = true, .italic = true});
    const int width = canvas.textWidth(" EX+");
    // Maps twelve rows of the picture, top to bottom, to true where the pixel is exactly the ink
    // colour. That makes glyphs comparable between colour pairs; 9 points are 12 pixels high.
    auto pattern = [&](int x, int y, Colour ink, int columns) {
        std::vector<bool> glyphs;
        for (int dy = 0; dy < 12; ++dy)
            for (int dx = 0; dx < columns; ++dx) glyphs.push_back(at(x + dx, y + dy) == ink);
        return glyphs;
    };
    canvas.setBrushColour(kBlue);
    canvas.setFontColour(colours::kWhite);
    canvas.textOut(20, 20, " EX+");
    const auto first = pattern(20, 20, colours::kWhite, width);
    // Without ink in the reference, blank text would match in all the comparisons below.
    ASSERT_GT(std::count(first.begin(), first.end(), true), 0);

    for (int round = 0; round < 2; ++round) {
        for (int pair = 0; pair < 10; ++pair) {
            // The two rounds give 20 different pairs, since the last component changes with the
            // round. Ink has red 200 and the background at most 90, so the two cannot be confused.
            const Colour ink = rgb(200, 10 * pair, 7 * round);
            const Colour background = rgb(10 * pair, 100, 40 + round);
            canvas.setBrushColour(background);
            canvas.setFontColour(ink);
            canvas.textOut(20, 100, " EX+");
            EXPECT_EQ(pattern(20, 100, ink, width), first) << "pair " << pair << " round " << round;
            // Row 11 is the last of the twelve compared, and its first pixel must already belong
            // to the text box.
            EXPECT_EQ(at(20, 100 + 11) == ink || at(20, 100 + 11) == background, true);
        }
    }

    // Over the right edge only the columns on the picture are drawn, glyphs as before.
    canvas.setBrushColour(kBlue);
    canvas.setFontColour(colours::kWhite);
    // Ten columns, 390 to 399, are left on the picture; pattern() must not read beyond them.
    const int visible = QImageCanvas::kSize - 390;
    canvas.textOut(390, 200, " EX+");
    auto edge = pattern(390, 200, colours::kWhite, visible);
    // Builds the expected edge from the first ten columns of each reference row. Row dy starts at
    // dy * width there, because the reference was taken at full width.
    std::vector<bool> expected;
    for (int dy = 0; dy < 12; ++dy)
        for (int dx = 0; dx < visible; ++dx) expected.push_back(first[dy * width + dx]);
    EXPECT_EQ(edge, expected);
}
