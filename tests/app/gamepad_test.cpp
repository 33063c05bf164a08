// A pad, played through SDL's virtual joystick: the stick and the cross steer, the buttons
// launch, mirror, explode and pause; a second pad plugged in changes nothing, a pad pulled out
// pauses the play.
#include <SDL.h>
#include <gtest/gtest.h>

#include <QTest>

#include "engine/grid_cells.h"
#include "tests/app/window_fixture.h"
#include "tests/engine/stage_under_way.h"

namespace {

// A pad with every button and axis SDL's game controllers know, in SDL's own order.
class VirtualPad {
  public:
    VirtualPad() {
        SDL_InitSubSystem(SDL_INIT_JOYSTICK);
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                           SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index_ >= 0) joystick_ = SDL_JoystickOpen(index_);
    }
    ~VirtualPad() {
        pull();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    bool attached() const { return joystick_ != nullptr; }
    void tilt(int value) {
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, value);
    }
    void button(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0);
    }
    void pull() {
        if (!joystick_) return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        }
    }

  private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

class PadPlay : public testing::Test, public WindowFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(shell.gamepad().available()) << SDL_GetError();
        setUpStageUnderWay(game);
        setCell(game.state.block, 5, 5, 1);  // a block, so the stage goes on
        game.state.time_left = 1000;
        shell.dispatcher().update();
    }
    void press(VirtualPad& pad, SDL_GameControllerButton b) {
        pad.button(b, true);
        shell.gamepad().poll();
        pad.button(b, false);
        shell.gamepad().poll();
    }
    // Waits, with the game running, until `what` holds.
    bool soon(const std::function<bool()>& what) { return QTest::qWaitFor(what, 60'000); }
};

TEST_F(PadPlay, TheStickAndTheCrossSteerAndTheButtonsPlay) {
    VirtualPad pad;
    ASSERT_TRUE(pad.attached()) << SDL_GetError();
    shell.gamepad().poll();
    ASSERT_EQ(shell.gamepad().padCount(), 1);

    // The stick tilted all the way right: the bar, and the ball resting on it, go right.
    GameState& s = game.state;
    pad.tilt(32767);
    shell.gamepad().poll();
    EXPECT_TRUE(soon([&] { return s.bar_x >= 300; })) << s.bar_x;
    pad.tilt(0);
    shell.gamepad().poll();
    const int still = s.bar_x;
    QTest::qWait(100);
    EXPECT_EQ(s.bar_x, still) << "the stick at rest still steers";
    EXPECT_EQ(s.ball_x[0], s.bar_x);

    // The cross held left.
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    shell.gamepad().poll();
    EXPECT_TRUE(soon([&] { return s.bar_x <= 100; })) << s.bar_x;
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    shell.gamepad().poll();

    press(pad, SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(s.playing) << "A launches";
    const int dx = s.ball_dx[0];
    press(pad, SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(s.ball_dx[0], -dx) << "B mirrors";
    press(pad, SDL_CONTROLLER_BUTTON_X);
    EXPECT_FALSE(s.playing) << "X explodes";
    EXPECT_EQ(s.hp, 2);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PadPlay, StartPausesAndResumesAndAPadPulledOutPauses) {
    VirtualPad pad;
    ASSERT_TRUE(pad.attached()) << SDL_GetError();
    shell.gamepad().poll();
    press(pad, SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(game.state.playing);

    press(pad, SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(shell.paused());
    press(pad, SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(shell.paused());

    // Another pad plugged in during play: the play goes on.
    {
        VirtualPad second;
        ASSERT_TRUE(second.attached());
        shell.gamepad().poll();
        EXPECT_EQ(shell.gamepad().padCount(), 2);
        EXPECT_FALSE(shell.paused());
        second.pull();
        shell.gamepad().poll();
        EXPECT_TRUE(shell.paused()) << "a pad pulled out during play";
        shell.resume();
    }
    pad.pull();
    shell.gamepad().poll();
    EXPECT_EQ(shell.gamepad().padCount(), 0);
    EXPECT_TRUE(shell.paused());
}

}  // namespace
