// The play waits for a player who is away: the game tick and the TIME count stand still, the
// ball stays where it was, the field says that the game waits; a click on the field or the key
// again goes on, with the bar under the pointer. Nothing waits without a ball in play.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>
#include <functional>

#include "engine/grid_cells.h"
#include "tests/app/window_fixture.h"

namespace {

class Pause : public testing::Test, public WindowFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(show());
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), 60'000));
        form().select_box.visible = false;
        form().Timer3.interval = 20;         // the TIME count, quick so that a short wait shows it
        setCell(game.state.block, 1, 1, 1);  // a block, so the stage goes on
    }

    // A ball in play, standing still at a place of its own, so that only the counts move.
    void putABallInPlay() {
        GameState& s = game.state;
        s.playing = true;
        s.hp = 3;
        s.ball_x[0] = 120;
        s.ball_y[0] = 200;
        s.bar_x = 300;
        s.time_left = 1000;
        form().Timer1.setEnabled(true);
        form().Timer3.setEnabled(true);
        shell.dispatcher().update();
    }

    // Whether the tick and the TIME count run: both move on within a generous wait.
    bool playGoesOn() {
        const auto tick = game.state.tick;
        const auto time = game.state.time_left;
        return QTest::qWaitFor(
            [&] { return game.state.tick != tick && game.state.time_left != time; }, 60'000);
    }
};

struct AwayCase {
    const char* what;
    std::function<void(Pause&)> goAway;
};

const AwayCase kAways[] = {
    {"Esc", [](Pause& t) { QTest::keyClick(&t.window(), Qt::Key_Escape); }},
    {"P", [](Pause& t) { QTest::keyClick(&t.window(), Qt::Key_P); }},
    {"the Pause key", [](Pause& t) { QTest::keyClick(&t.window(), Qt::Key_Pause); }},
    {"minimised", [](Pause& t) { t.window().showMinimized(); }},
    // What Qt does when another program's window takes the focus.
    {"another program takes the focus", [](Pause&) { QApplication::setActiveWindow(nullptr); }},
};

TEST_F(Pause, TheTickAndTheTimeStandStillAndNoBallIsLost) {
    for (const AwayCase& c : kAways) {
        SCOPED_TRACE(c.what);
        putABallInPlay();
        ASSERT_TRUE(playGoesOn());
        c.goAway(*this);
        ASSERT_TRUE(shell.paused());
        EXPECT_TRUE(view().field().waiting());

        const GameState before = game.state;
        QTest::qWait(300);  // many ticks and TIME counts, were the play going on
        EXPECT_EQ(game.state.tick, before.tick);
        EXPECT_EQ(game.state.time_left, before.time_left);
        EXPECT_EQ(game.state.hp, before.hp);
        EXPECT_TRUE(game.state.playing);
        EXPECT_EQ(game.state.ball_x[0], before.ball_x[0]);
        EXPECT_EQ(game.state.ball_y[0], before.ball_y[0]);

        window().showNormal();
        shell.resume();
        EXPECT_FALSE(view().field().waiting());
        EXPECT_TRUE(playGoesOn());
        EXPECT_TRUE(errors.empty());
    }
}

// The pointer moved while the game waited; the click that goes on launches, explodes and
// mirrors nothing, and the bar is where it was clicked.
TEST_F(Pause, AClickOnTheFieldGoesOnWithTheBarUnderThePointerAndNothingElse) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        putABallInPlay();
        game.state.ball_dx[0] = 1;
        QTest::keyClick(&window(), Qt::Key_P);
        ASSERT_TRUE(shell.paused());
        QTest::mouseMove(&window(), QPoint(150, 300));
        EXPECT_EQ(game.state.bar_x, 300) << "the bar moved while the game waited";

        const GameState before = game.state;
        QTest::mouseClick(&view().field(), button, {}, QPoint(180, 300));
        EXPECT_FALSE(shell.paused());
        EXPECT_EQ(game.state.bar_x, 180);
        EXPECT_EQ(game.state.hp, before.hp) << "an explosion";
        EXPECT_EQ(game.state.ball_dx[0], before.ball_dx[0]) << "a mirror";
        EXPECT_EQ(game.state.time_left, before.time_left);
        EXPECT_TRUE(game.state.playing);
    }
}

TEST_F(Pause, TheKeyAgainGoesOnWithTheBarWhereThePointerWasLastSeen) {
    putABallInPlay();
    QTest::keyClick(&window(), Qt::Key_Escape);
    QTest::mouseMove(&window(), QPoint(222, 300));
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_FALSE(shell.paused());
    EXPECT_EQ(game.state.bar_x, 222);
    EXPECT_TRUE(playGoesOn());
}

// Without a ball in play (before a launch, after a clear, on the selection screen) nothing
// waits; and a box of the game's own taking the focus is not the player going away.
TEST_F(Pause, NothingWaitsWithoutABallInPlayOrForTheGamesOwnBox) {
    form().Timer1.setEnabled(true);
    shell.dispatcher().update();
    for (const AwayCase& c : kAways) {
        SCOPED_TRACE(c.what);
        c.goAway(*this);
        EXPECT_FALSE(shell.paused());
        window().showNormal();
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), 60'000));
    }

    putABallInPlay();
    QMessageBox box(QMessageBox::Information, "box", "text", QMessageBox::Ok, &window());
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box, 60'000));
    EXPECT_FALSE(shell.paused());
}

}  // namespace
