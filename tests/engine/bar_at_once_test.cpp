// The bar drawn at once on a mouse move, between two frames of the game tick. Two games play the
// same run side by side, one drawing the bar at once and one not: after every tick their pictures
// are the same, so drawing at once changes no frame; between ticks the one shows the bar (and the
// ball resting on it) where the pointer went, and nothing else of its picture changes.
#include <gtest/gtest.h>

#include <QImage>
#include <cstring>
#include <functional>
#include <random>
#include <string>

#include "engine/field_drawing.h"
#include "engine/game.h"
#include "engine/grid_cells.h"
#include "engine/input.h"
#include "engine/palette.h"
#include "engine/tick.h"
#include "platform/qimage_canvas.h"
#include "platform/random_source.h"
#include "tests/engine/stage_under_way.h"
#include "tests/platform/gui_app.h"
#include "tests/support/recording_player.h"
#include "tests/support/temp_folder.h"

namespace {

QRgb toRgb(Colour c) {
    return qRgb(redOf(c), greenOf(c), blueOf(c));
}

// One game on a real canvas, with its own random source seeded alike.
struct Side {
    QImageCanvas canvas;
    RecordingPlayer player;
    SeededRandom random{2026};
    TempFolder folder;
    Game game{canvas, player, random, GameFiles(folder.path())};
    bool at_once;

    explicit Side(bool drawsAtOnce) : at_once(drawsAtOnce) {}

    void moveTo(int x) {
        cgMouseMove(game, x);
        if (at_once) drawBarAtOnce(game);
    }
    void tick() {
        if (game.form.Timer1.enabled) Timer1Timer(game);
    }
    QImage picture() const { return canvas.image().copy(); }
};

// A stage under way: blocks beside the bar's band (row 19 lies under it) and far from it, the
// ball resting on the bar, the tick running.
void setUpStage(Game& g) {
    GameState& s = g.state;
    for (int c = 1; c <= 10; c += 3) setCell(s.block, c, 19, 1 + c % 4);
    for (int c = 1; c <= 10; ++c) setCell(s.block, c, 2, 2);
    setUpStageUnderWay(g);
}

struct Phase {
    const char* what;
    std::function<void(Game&)> enter;  // after a few frames of the ball at rest
    bool bar_at_once;                  // the bar follows the pointer before the next tick
    bool ball_follows;                 // and the ball resting on it too
};

const Phase kPhases[] = {
    {"the ball at rest on the bar", [](Game&) {}, true, true},
    {"the ball in play",
     [](Game& g) {
         cgMouseDown(g, MouseButton::Left);
         Timer1Timer(g);
     },
     true, false},
    {"the ball in play, flashing low over the bar",
     [](Game& g) {
         cgMouseDown(g, MouseButton::Left);
         g.state.ball_y[0] = 352;
         g.state.ball_flash[0] = 1;
         Timer1Timer(g);
     },
     true, false},
    {"just after an explosion, the trail still up the field",
     [](Game& g) {
         cgMouseDown(g, MouseButton::Left);
         for (int i = 0; i < 6; ++i) Timer1Timer(g);
         cgMouseDown(g, MouseButton::Left);
         Timer1Timer(g);
     },
     true, true},
    {"the stage cleared: the tick stands",
     [](Game& g) {
         g.form.Timer1.setEnabled(false);
         g.form.next_b.enabled = true;
     },
     false, false},
    {"the selection screen",
     [](Game& g) {
         g.form.Timer1.setEnabled(false);
         g.form.select_box.visible = true;
     },
     false, false},
    {"started again, before its first frame",
     [](Game& g) {
         g.form.Timer1.setEnabled(false);
         g.form.Timer1.setEnabled(true);
     },
     false, false},
};

class BarAtOnce : public testing::TestWithParam<Phase> {
  protected:
    BarAtOnce() { guiApp(); }
    Side early{true};
    Side plain{false};

    void both(const std::function<void(Side&)>& step) {
        step(early);
        step(plain);
    }
};

TEST_P(BarAtOnce, ShowsTheBarBeforeTheTickAndLeavesEveryFrameAsItWas) {
    const Phase& phase = GetParam();
    both([&](Side& side) {
        setUpStage(side.game);
        for (int i = 0; i < 3; ++i) side.tick();
        phase.enter(side.game);
    });
    ASSERT_EQ(early.picture(), plain.picture());

    const QImage before = early.picture();
    const int x = 300;
    both([&](Side& side) { side.moveTo(x); });
    const QImage shown = early.picture();
    for (int y = 0; y < QImageCanvas::kSize; ++y) {
        if (y >= kBarBandTop && y < kBarBandBottom) continue;
        ASSERT_EQ(0, std::memcmp(shown.constScanLine(y), before.constScanLine(y),
                                 static_cast<std::size_t>(shown.bytesPerLine())))
            << "row " << y << " changed outside the bar's band";
    }
    const QRgb barFill = toRgb(palette::kBarFill);
    const int barLeft = x - early.game.state.bar_w;
    EXPECT_EQ(shown.pixel(barLeft + 3, 370) == barFill, phase.bar_at_once);
    EXPECT_EQ(shown.pixel(x, 362) == toRgb(palette::kBall[0].normal), phase.ball_follows);
    if (!phase.bar_at_once) {
        EXPECT_EQ(shown, before);
    }

    // The next frames are what they would have been, and so is the state they leave.
    for (int i = 0; i < 4; ++i) {
        both([](Side& side) { side.tick(); });
        ASSERT_EQ(early.picture(), plain.picture()) << "frame " << i;
        both([&](Side& side) { side.moveTo(120 + 40 * i); });
    }
    EXPECT_EQ(early.game.state.bar_x, plain.game.state.bar_x);
    EXPECT_EQ(early.game.state.ball_x, plain.game.state.ball_x);
    EXPECT_EQ(early.game.state.ball_flash, plain.game.state.ball_flash);
}

INSTANTIATE_TEST_SUITE_P(Phases, BarAtOnce, testing::ValuesIn(kPhases),
                         [](const auto& info) { return std::to_string(info.index); });

// The bar at the field's edge stands where the tick will clamp it, whole.
TEST(BarAtOnceEdge, TheBarIsClampedAsTheTickClampsIt) {
    guiApp();
    Side side(true);
    setUpStage(side.game);
    side.tick();
    side.moveTo(395);
    const QImage shown = side.picture();
    const int w = side.game.state.bar_w;
    EXPECT_EQ(shown.pixel(400 - 2 * w + 2, 370), toRgb(palette::kBarFill));
    EXPECT_EQ(side.game.state.bar_x, 395) << "the state keeps the pointer's x for the tick";
}

// Where a frame drew the bar and the ball when it rests on it: all that drawing at once may
// change.
struct Moving {
    QRect bar;
    QRect restingBall;
};
Moving movingParts(const GameState& s) {
    const int x = clampedBarX(s);
    Moving parts{QRect(QPoint(x - s.bar_w, s.bar_y - 3), QPoint(x + s.bar_w - 1, s.bar_y + 2)), {}};
    if (!s.playing) parts.restingBall = QRect(s.ball_x[0] - 6, s.ball_y[0] - 6, 12, 12);
    return parts;
}

// A long run of play with the pointer moving between ticks: every frame of the game that draws
// the bar at once is the frame of the game that does not, and between frames its picture
// differs from the frame only where the bar (or the resting ball) was and now is.
TEST(BarAtOnceRun, EveryFrameOfALongRunIsTheSameAndOnlyTheBarMovesBetween) {
    guiApp();
    Side early(true);
    Side plain(false);
    for (Side* side : {&early, &plain}) {
        setUpStage(side->game);
        side->tick();
    }
    std::mt19937 pointer(5);
    int framesWithMoves = 0;
    for (int frame = 0; frame < 600; ++frame) {
        // The frame as the tick left it, then a launch whenever a life has ended (with lives
        // enough to go on), so that the run keeps playing.
        const QImage framePicture = early.picture();
        const Moving before = movingParts(early.game.state);
        for (Side* side : {&early, &plain}) {
            if (side->game.state.playing) continue;
            side->game.state.hp = 3;
            cgMouseDown(side->game, MouseButton::Left);
        }
        const int moves = static_cast<int>(pointer() % 3);
        for (int m = 0; m < moves; ++m) {
            const int x = static_cast<int>(pointer() % 420) - 10;
            early.moveTo(x);
            plain.moveTo(x);
        }
        if (moves > 0 && early.game.form.Timer1.enabled) {
            ++framesWithMoves;
            const Moving after = movingParts(early.game.state);
            const QImage shown = early.picture();
            for (int y = 0; y < QImageCanvas::kSize; ++y) {
                for (int x = 0; x < QImageCanvas::kSize; ++x) {
                    const QPoint p(x, y);
                    if (before.bar.contains(p) || after.bar.contains(p) ||
                        before.restingBall.contains(p) || after.restingBall.contains(p))
                        continue;
                    ASSERT_EQ(shown.pixel(p), framePicture.pixel(p))
                        << "(" << x << ", " << y << ") between frames " << frame - 1 << " and "
                        << frame;
                }
            }
            EXPECT_EQ(shown.pixel(after.bar.center()), toRgb(palette::kBarFill));
        }
        early.tick();
        plain.tick();
        ASSERT_EQ(early.picture(), plain.picture()) << "frame " << frame;
    }
    EXPECT_GT(framesWithMoves, 300);
}

}  // namespace
