#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "app/game_window.h"
#include "app/gamepad.h"
#include "app/key_input.h"
#include "app/notice_forwarder.h"
#include "app/sound_relay.h"
#include "app/timer_driver.h"
#include "events/dispatcher.h"

struct Game;
class QImageCanvas;

// The whole game in its window: lays out the form, builds the window, turns every Qt event into a
// game event for the one dispatcher and drives the timers.
class GameShell {
  public:
    using Handler = void (*)(Game&);
    // Asks the player a yes-or-no question; true for yes.
    using Ask = std::function<bool(const QString& question)>;

    // `on_create` and `on_close` are the window's creation and close handlers.
    GameShell(Game& game, QImageCanvas& canvas, Dispatcher::ShowError show_error, Handler on_create,
              Handler on_close);

    // Runs the creation handler and then shows the window, whatever the handler left.
    void open();

    GameWindow& window() { return *window_; }
    Dispatcher& dispatcher() { return *dispatcher_; }

    // How a command that cannot be undone asks first: a box with No as its default answer,
    // while the play stands still as it does behind an error box.
    Ask ask;

    // While a ball is in play, the play can wait for the player: the game tick and the TIME
    // count stand still and the field says so. Without a ball in play nothing waits.
    void pause();
    // Play goes on, the bar where the pointer was last seen over the window.
    void resume();
    bool paused() const { return paused_; }
    void togglePause();

    Gamepad& gamepad() { return *pad_; }

    // Where the sounds of play go after each handler; until this is called they are dropped.
    void playSounds(SoundRelay relay) { sounds_ = std::move(relay); }

  private:
    void afterHandler();
    bool askInABox(const QString& question);
    void holdInputWhilePaused();
    void bindPauseKeys();
    // A key or a pad: while the play waits, a press waits too; a release always goes through.
    void sendKeyOrPad(const GameEvent& event);

    Game& game_;
    std::unique_ptr<GameWindow> window_;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<TimerDriver> timers_;
    std::unique_ptr<NoticeForwarder> notices_;
    std::unique_ptr<KeyInput> keys_;
    std::unique_ptr<Gamepad> pad_;
    SoundRelay sounds_;
    bool paused_ = false;
    bool moving_ = false;  // a move over the field, its line or the window is being handled
    std::optional<int> pointer_x_;  // the last move seen while paused
};
