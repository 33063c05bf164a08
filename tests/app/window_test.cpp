/*
 * Drives the real game window and compares it with the game's models in both directions: form
 * state and drawings out to widgets and pixels, and mouse, Tab and Enter back into form and game
 * state. A window test gets its own game and window from WindowFixture, changes the form or state,
 * and runs the dispatcher's update so that the widgets follow before it reads them. Tests that
 * need exposure, activation or focus show the window and wait first; those that read geometry or
 * stacking work on a window that was not shown. The gauge's arithmetic is checked by itself,
 * without a window.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPaintEvent>
#include <QTest>

#include "app/credits.h"
#include "app/widgets/gauge_widget.h"
#include "engine/field_drawing.h"
#include "engine/palette.h"
#include "engine/tick.h"
#include "platform/colour.h"
#include "tests/app/window_fixture.h"

namespace {

// Unpacks the game's packed colour into Qt's channels, so that it can be compared for equality
// with a pixel read from a grabbed image.
QColor colourOf(Colour c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

// The fixture is a base class, so a test reaches form(), view() and game directly, and gtest's new
// object for each test gives it a fresh game and window.
class WindowView : public testing::Test, public WindowFixture {
  protected:
    // Runs nothing, so that the window mirrors what the test changed in the models.
    void refresh() { shell.dispatcher().update(); }
    // Renders the whole window again at each call. The point is a pixel of the grabbed image,
    // which equals the window's own coordinates at a pixel ratio of 1.
    QColor pixelAt(QPoint at) { return window().grab().toImage().pixelColor(at); }
    // Gives the topmost child under the point, passing over hidden ones, or null where there is
    // only the window's own ground.
    QWidget* widgetAt(QPoint at) { return window().childAt(at); }
};

// Colours at points where nothing else lies over the control, in the window's design size.
struct Look {
    const char* what;
    QPoint at;
    Colour colour;
};

const Look kLooks[] = {
    {"status column ground", {540, 58}, 8388863},
    {"score ground", {543, 22}, 16744703},
    {"speed gauge bar (30 of 400 is 7%)", {402, 58}, 16744448},
    {"speed gauge beyond its bar", {500, 58}, colours::kWhite},
    {"bar gauge bar", {430, 86}, 16744448},
    {"bar gauge beyond its bar", {540, 86}, colours::kWhite},
    {"lives ground", {543, 240}, 16727197},
    {"time ground", {543, 260}, 11141205},
    {"line under the field", {398, 418}, colours::kPurple},
    {"selection panel without its picture", {200, 60}, 16711808},
    {"selection background", {380, 250}, 12845154},
    {"credit line", {398, 396}, 16717783},
    {"progress line", {10, 512}, 16757128},
};

TEST_F(WindowView, ControlsShowTheirDesignColours) {
    ASSERT_TRUE(show());
    QImage shot = window().grab().toImage();
    for (const Look& look : kLooks) {
        EXPECT_EQ(shot.pixelColor(look.at), colourOf(look.colour)) << look.what;
    }
}

// Whatever a newcomer asks about in the status column tells its rule when the pointer rests on it.
TEST_F(WindowView, TheStatusColumnTellsItsRules) {
    refresh();
    Form& f = form();
    const std::pair<const char*, const Label*> asked[] = {
        {"SPEED", &f.Label3}, {"BAR", &f.Label4}, {"COMBO", &f.Label2},    {"combo", &f.combo_l},
        {"MY", &f.Label5},    {"lives", &f.my_l}, {"best score", &f.hi_l}, {"stage", &f.stage_l},
    };
    // Checking continues after a failure, so one run names each label that lacks its hint.
    for (const auto& [what, label] : asked) {
        EXPECT_FALSE(view().widgetOf(*label).toolTip().isEmpty()) << what;
    }
    EXPECT_FALSE(view().widgetOf(f.music_b).toolTip().isEmpty()) << "music switch";
}

TEST_F(WindowView, ControlsStandWhereTheFormPutsThem) {
    // 798 x 519 is the client area of the 804 x 544 outer size; the sizes below are geometry
    // relative to each control's parent.
    EXPECT_EQ(window().size(), QSize(798, 519));
    EXPECT_EQ(view().field().geometry(), QRect(0, 0, 400, 400));
    EXPECT_EQ(view().widgetOf(form().start).geometry(), QRect(400, 328, 145, 37));
    EXPECT_EQ(view().widgetOf(form().Button8).geometry(), QRect(444, 432, 101, 25));
    EXPECT_EQ(view().widgetOf(form().name_l2).geometry(), QRect(0, 400, 401, 21));
    EXPECT_EQ(view().widgetOf(form().Image2).geometry(), QRect(0, 256, 401, 146));
    // The picture is as large as its control, so it covers the control without a margin.
    EXPECT_EQ(view().widgetOf(form().Image2).shownImage().size(), QSize(401, 146));
    EXPECT_FALSE(view().widgetOf(form().start).isEnabled());
    EXPECT_EQ(view().widgetOf(form().score_l).text(), "ZELVON BLOCK");
    EXPECT_EQ(view().widgetOf(form().score_l).textFont().pixelSize(), 21);
    EXPECT_TRUE(view().widgetOf(form().score_l).textFont().italic());
}

struct SizeCase {
    int outer_width;
    int outer_height;
    QSize client;
};

class WindowSize : public testing::TestWithParam<SizeCase>, public WindowFixture {};

// Start-up's 552 x 446 and DEBUG MODE ON's height of 548 leave these client areas.
TEST_P(WindowSize, TheClientAreaIsTheOuterSizeLessTheFrame) {
    // The form holds outer sizes, and update() turns them into the client size: 552 - 6 = 546 wide
    // and 446 - 25 = 421 high.
    form().window.outer_width = GetParam().outer_width;
    form().window.outer_height = GetParam().outer_height;
    shell.dispatcher().update();
    EXPECT_EQ(window().size(), GetParam().client);
    EXPECT_EQ(window().minimumSize(), window().maximumSize());  // fixed: no resizing
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowSize,
                         testing::Values(SizeCase{552, 446, {546, 421}},
                                         SizeCase{552, 548, {546, 523}},
                                         SizeCase{804, 544, {798, 519}}));

TEST_F(WindowView, DebugModeOnHoldsTheFocusAndEnterPressesIt) {
    // Qt reports a focus widget only while one of the application's windows is active, so the test
    // must show, activate and wait before it asks; otherwise focusWidget() could be null.
    ASSERT_TRUE(show());
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), 60'000));
    ButtonWidget& debug = view().widgetOf(form().Button8);
    EXPECT_EQ(QApplication::focusWidget(), &debug);

    // A click on another button leaves the focus where it was.
    QTest::mouseClick(&view().widgetOf(form().Button1), Qt::LeftButton);
    // The caption proves that the click reached its handler, so the unchanged focus below is not
    // merely the result of a lost click.
    EXPECT_EQ(form().my_clear_l.caption, credits::kMakersNote);
    EXPECT_EQ(QApplication::focusWidget(), &debug);

    // The key goes to whatever holds the focus. The handler's outer height of 548 less the 25 of
    // the frame gives the 523 expected next.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(window().height(), 523);
}

TEST_F(WindowView, TabMovesOnlyBetweenDebugModeOnAndTheResultsOk) {
    // Tab passes over hidden widgets, so the result panel has to be on the window before the first
    // key is sent.
    form().end_box.left = form().end_box.top = 0;
    form().end_box.visible = true;
    refresh();
    ASSERT_TRUE(show());
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), 60'000));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &view().widgetOf(form().Button5));
    // A second Tab comes back to the first button, which shows that the two form a closed ring
    // with no third stop.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &view().widgetOf(form().Button8));
}

// Which control a click at a point reaches, with the panels placed as start-up places them.
struct Stack {
    const char* what;
    // Members to make visible, kept as pointers to members because the table is built before the
    // Form of the running test exists.
    std::vector<Panel Form::*> shown;
    QPoint at;
    // Finds the expected control in the Form it is given, since its address differs from test to
    // test; the untyped pointer lets panels, labels and buttons share one column.
    const void* (*expected)(Form&);
};

const Stack kStacks[] = {
    {"the first course button on page 1",
     {},
     {92, 176},
     [](Form& f) -> const void* { return &f.c1_b; }},
    {"page 2 over the buttons of page 1",
     {&Form::select_box2},
     {92, 176},
     [](Form& f) -> const void* { return &f.select_box2; }},
    {"the grade panel over the course buttons",
     {&Form::grade_box},
     {20, 176},
     [](Form& f) -> const void* { return &f.grade_box; }},
    {"the description stays visible below the grade panel",
     {&Form::grade_box},
     {100, 300},
     [](Form& f) -> const void* { return &f.c_l; }},
    {"about over grade",
     {&Form::grade_box, &Form::my_box},
     {8, 176},
     [](Form& f) -> const void* { return &f.my_box; }},
    {"music library over about and grade",
     {&Form::grade_box, &Form::my_box, &Form::m_box},
     {8, 176},
     [](Form& f) -> const void* { return &f.m_box; }},
    {"selection over the result panel",
     {&Form::end_box},
     {20, 50},
     [](Form& f) -> const void* { return &f.cg_title; }},
    {"the maintenance row beside an open panel",
     {&Form::grade_box},
     {190, 444},
     [](Form& f) -> const void* { return &f.Button6; }},
};

TEST_F(WindowView, PanelsStackInTheirDesignOrder) {
    for (const Stack& stack : kStacks) {
        // All cases run on one window, so the panels are hidden again before each case; otherwise
        // one opened earlier would still cover the point. Placed at the same corner, they overlap
        // and the stacking order decides.
        for (Panel* p : {&form().end_box, &form().grade_box, &form().my_box, &form().m_box}) {
            p->left = p->top = 0;
            p->visible = false;
        }
        // Page 2 starts at y 160, so it covers the point (92, 176) where page 1 has its first
        // course button.
        form().select_box2.left = 0;
        form().select_box2.top = 160;
        form().select_box2.visible = false;
        for (auto panel : stack.shown) (form().*panel).visible = true;
        refresh();
        // Compares widget identity: the control found at the point must be the one the view made
        // for the expected form member.
        EXPECT_EQ(widgetAt(stack.at), &view().anyWidgetOf(stack.expected(form()))) << stack.what;
    }
}

TEST_F(WindowView, TheFieldShowsWhatTheHandlersDrew) {
    ASSERT_TRUE(show());
    // The selection panel lies over the field and would hide the drawing from the grab.
    form().select_box.visible = false;
    showScene([](Game& g) {
        g.cg.setPenColour(colours::kLime);
        g.cg.setBrushColour(colours::kLime);
        // The field stands at the window's origin, so canvas and window coordinates agree, and
        // (120, 110) is the middle of this rectangle.
        g.cg.rectangle(100, 100, 140, 120);
    });
    EXPECT_EQ(pixelAt({120, 110}), colourOf(colours::kLime));
}

// The mouse reaches the game as the window binds it.
class Mouse : public WindowView {
  protected:
    // A failed wait here is a fatal failure in SetUp, so gtest skips the test body instead of
    // sending mouse events to an unexposed window.
    void SetUp() override {
        ASSERT_TRUE(show());
        // No point used here has x = -1, so a value still at -1 afterwards means that no handler
        // moved the bar.
        game.state.bar_x = -1;
    }
    // Takes window coordinates and leaves it to Qt to pick the control under the pointer, which is
    // what the cases below examine.
    void moveTo(QPoint at) { QTest::mouseMove(&window(), at); }
};

struct MoveCase {
    const char* what;
    bool selection_shown;
    QPoint at;
    int expected_bar_x;  // -1: the move reached no handler
};

// The expected values are window columns. The disabled START begins at x 400, so its own column
// for 472 would be 72; expecting 472 checks that the window receives the move in its own
// coordinates. 770 shows that the move's x is stored even beyond the 400-pixel field.
const MoveCase kMoves[] = {
    {"the field", false, {250, 300}, 250},
    {"the line under the field", true, {123, 410}, 123},
    {"the window's own background", true, {770, 300}, 770},
    {"the disabled START passes it to the window", true, {472, 346}, 472},
    {"a label without a handler takes it", true, {540, 58}, -1},
    {"the selection panel sends it elsewhere", true, {250, 300}, -1},
};

TEST_F(Mouse, MovesReachTheBarFromTheFieldTheLineAndTheBackground) {
    for (const MoveCase& c : kMoves) {
        form().select_box.visible = c.selection_shown;
        refresh();
        // The previous case may have left its own column here, which would pass for a reaction to
        // this move.
        game.state.bar_x = -1;
        moveTo(c.at);
        EXPECT_EQ(game.state.bar_x, c.expected_bar_x) << c.what;
    }
}

// The field shows the bar where the pointer went within the move's own event, not at a tick.
TEST_F(Mouse, AMoveOverTheFieldShowsTheBarAtOnce) {
    form().select_box.visible = false;
    form().start.enabled = false;
    form().Timer1.interval = 600'000;  // no tick of its own during the test
    form().Timer1.setEnabled(true);
    GameState& s = game.state;
    s.hp = 3;
    s.bar_y = 370;
    s.bar_w = 40;
    s.ball_y.fill(366);
    shell.dispatcher().dispatch(
        GameEvent::fire(GameTimer::Timer1));  // the frame the bar is then drawn again on
    const int tick = s.tick;

    // What the move sends to the screen: the bar's band, not the field.
    struct PaintedRegion : QObject {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent*>(event)->region();
            // Returning false lets the event go on to the field, which still paints as usual.
            return false;
        }
    } paints;
    QCoreApplication::processEvents();  // the paints that showing the window left pending
    view().field().installEventFilter(&paints);
    moveTo(QPoint(300, 380));
    view().field().removeEventFilter(&paints);
    // An unchanged tick count shows that the move itself redrew the bar, with no game step in
    // between.
    EXPECT_EQ(s.tick, tick);
    const QImage shown = canvas.shown();
    // bar_w reaches from the pointer's column to the bar's left end: 300 - 40 = 260, and three
    // pixels further in, column 263, must show the fill.
    EXPECT_EQ(shown.pixelColor(300 - 40 + 3, 370), colourOf(palette::kBarFill));
    EXPECT_EQ(shown.pixelColor(300, 362), colourOf(palette::kBall[0].normal));
    // Needed beside the next check: with no paint at all, the subtraction would be empty too and
    // pass.
    EXPECT_FALSE(paints.painted.isEmpty());
    // Takes the bar's band away from what was painted; whatever is left lies above or below the
    // rows a move may touch.
    EXPECT_TRUE(
        (paints.painted - QRect(0, kBarBandTop, 400, kBarBandBottom - kBarBandTop)).isEmpty())
        << "painted beyond the bar's rows: " << QDebug::toString(paints.painted).toStdString();
}

// The line under the field takes presses but not releases: a right button released there
// leaves the banner hidden until a release over the field.
TEST_F(Mouse, OnlyTheFieldTakesTheRelease) {
    form().select_box.visible = false;
    refresh();
    QWidget& line = view().widgetOf(form().name_l2);
    // The event goes straight to the line in the line's own coordinates: its (100, 10) is (100,
    // 410) in the window.
    QTest::mousePress(&line, Qt::RightButton, {}, QPoint(100, 10));
    EXPECT_TRUE(game.state.hide_banner);
    QTest::mouseRelease(&line, Qt::RightButton, {}, QPoint(100, 10));
    EXPECT_TRUE(game.state.hide_banner);
    QTest::mousePress(&view().field(), Qt::RightButton, {}, QPoint(100, 300));
    // The flag is still set from the press on the line, so it is this release over the field that
    // must clear it.
    QTest::mouseRelease(&view().field(), Qt::RightButton, {}, QPoint(100, 300));
    EXPECT_FALSE(game.state.hide_banner);
}

// The selection panel covers the field but not the line under it.
TEST_F(Mouse, ALeftPressOnTheLineLaunchesEvenOnTheSelectionScreen) {
    // The selection panel is left as laid out, and the click must both start play and switch on
    // the TIME count.
    QTest::mouseClick(&view().widgetOf(form().name_l2), Qt::LeftButton, {}, QPoint(100, 10));
    EXPECT_TRUE(game.state.playing);
    EXPECT_TRUE(form().Timer3.enabled);
}

struct GaugeCase {
    int value;
    int filled;  // of 117 pixels
};

// filledWidth is static and works from its three numbers alone, so these cases need neither a
// window nor the application.
class GaugeFill : public testing::TestWithParam<GaugeCase> {};

// Whole percent first, then pixels: 30 of 400 is 7%, which is 8 of 117 pixels.
TEST_P(GaugeFill, FillsWholePercentsFromTheLeft) {
    EXPECT_EQ(GaugeWidget::filledWidth(GetParam().value, 400, 117), GetParam().filled);
}

// 399 shows that the two steps each round down: 39900 / 400 gives 99%, and 99% of 117 gives 115,
// while a direct 399 * 117 / 400 would give 116. 3 of 400 is below one percent and fills nothing;
// 900 and -20 are held to the full and the empty gauge.
INSTANTIATE_TEST_SUITE_P(Values, GaugeFill,
                         testing::Values(GaugeCase{30, 8}, GaugeCase{3, 0}, GaugeCase{0, 0},
                                         GaugeCase{399, 115}, GaugeCase{400, 117},
                                         GaugeCase{900, 117}, GaugeCase{-20, 0}));

}  // namespace
