// The frame is drawn from the state alone. After a tick in each phase of play, drawing the frame
// again, twice, and once more on a fresh canvas gives the picture the tick drew, and leaves the
// state as it was.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <functional>

#include "engine/field_drawing.h"
#include "engine/game.h"
#include "engine/grid_cells.h"
#include "engine/input.h"
#include "engine/status.h"
#include "engine/tick.h"
#include "platform/qimage_canvas.h"
#include "platform/random_source.h"
#include "tests/engine/stage_under_way.h"
#include "tests/platform/gui_app.h"
#include "tests/support/recording_player.h"
#include "tests/support/temp_folder.h"

namespace {

bool hasMark(const GameState& s, FieldMark::Kind kind) {
    return std::any_of(s.frame.marks.begin(), s.frame.marks.end(),
                       [kind](const FieldMark& m) { return m.kind == kind; });
}

// A stage with plain and labelled blocks, the ball resting on the bar, the tick running.
void setUpStage(Game& g) {
    GameState& s = g.state;
    const std::int32_t codes[] = {1, 11, 16, 10, 27, 28, 14, 26, 21, 2};
    for (int c = 1; c <= 10; ++c) setCell(s.block, c, 2, codes[c - 1]);
    for (int c = 1; c <= 10; c += 3) setCell(s.block, c, 17, 1 + c % 4);
    setUpStageUnderWay(g);
}

struct Phase {
    const char* name;
    std::function<void(Game&)> enter;
    std::function<bool(const GameState&)> shows;  // the frame shows what the phase is about
};

const Phase kPhases[] = {
    {"BallAtRest", [](Game&) {},
     [](const GameState& s) { return !s.playing && hasMark(s, FieldMark::Kind::Block); }},
    {"EffectsBurning",
     [](Game& g) {
         cgMouseDown(g, MouseButton::Left);
         GameState& s = g.state;
         // The popup in column 1 is written before any label, in the font the canvas was left in.
         const std::int32_t effects[] = {700, 150, 600, 1, 400, 450, 500, 550, 200, 750};
         for (int c = 1; c <= 10; ++c) setCell(s.block_fx, c, 6, effects[c - 1]);
         setCell(s.block_fx, 3, 9, 100);
         setCell(s.block_fx, 7, 9, 300);
         for (int c = 2; c <= 10; ++c) setCell(s.block, c, 11, 30);
         setCell(s.block_fx, 1, 11, 800);
     },
     [](const GameState& s) {
         return hasMark(s, FieldMark::Kind::Fuse) && hasMark(s, FieldMark::Kind::Ex) &&
                hasMark(s, FieldMark::Kind::Beam) && hasMark(s, FieldMark::Kind::CrossFlash);
     }},
    {"Spreading",
     [](Game& g) {
         cgMouseDown(g, MouseButton::Left);
         for (int c = 1; c <= 10; c += 2) {
             for (int r = 8; r <= 14; ++r) setCell(g.state.block, c, r, 31);
         }
     },
     [](const GameState& s) { return hasMark(s, FieldMark::Kind::SpreadFlash); }},
    {"BallFlashing",
     [](Game& g) {
         cgMouseDown(g, MouseButton::Left);
         g.state.ball_flash[0] = 1;
     },
     [](const GameState& s) { return s.trail_flash[0] && s.playing; }},
    {"WhiteCircle", [](Game& g) { setCell(g.state.block, 5, 19, 12); },
     [](const GameState& s) { return !s.frame.white_circles.empty(); }},
    {"BallLost",
     [](Game& g) {
         cgMouseDown(g, MouseButton::Left);
         g.state.ball_y[0] = 396;
         g.state.ball_dy[0] = 1;
     },
     [](const GameState& s) { return s.banner_1 == "DIE..."; }},
    {"ClearedBanner",
     [](Game& g) {
         cgMouseDown(g, MouseButton::Left);
         for (auto& column : g.state.block) column.fill(0);
     },
     [](const GameState& s) { return s.ending == Ending::Cleared; }},
    {"TimeUp",
     [](Game& g) {
         cgMouseDown(g, MouseButton::Left);
         g.state.time_left = 0;
     },
     [](const GameState& s) { return s.ending == Ending::TimeOver; }},
};

class FrameRedraw : public testing::TestWithParam<Phase> {
  protected:
    FrameRedraw() { guiApp(); }
    QImageCanvas canvas;
    RecordingPlayer player;
    SeededRandom random{7};
    TempFolder folder;
    Game game{canvas, player, random, GameFiles(folder.path())};
};

TEST_P(FrameRedraw, DrawsTheTicksPictureFromTheStateAndChangesNothing) {
    setUpStage(game);
    for (int i = 0; i < 3; ++i) Timer1Timer(game);
    GetParam().enter(game);
    // The status step draws the banner between ticks, in its own font.
    for (int i = 0; i < 200 && !GetParam().shows(game.state); ++i) {
        Timer2Timer(game);
        Timer1Timer(game);
    }
    ASSERT_TRUE(GetParam().shows(game.state)) << "the phase was never reached";

    const QImage tickFrame = canvas.image().copy();
    const GameState before = game.state;
    drawFrame(canvas, game.state);
    EXPECT_TRUE(canvas.image() == tickFrame);
    drawFrame(canvas, game.state);
    EXPECT_TRUE(canvas.image() == tickFrame);
    QImageCanvas fresh;
    drawFrame(fresh, game.state);
    EXPECT_TRUE(fresh.image() == tickFrame);
    EXPECT_TRUE(game.state == before);
}

INSTANTIATE_TEST_SUITE_P(Phases, FrameRedraw, testing::ValuesIn(kPhases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
