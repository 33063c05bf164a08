#pragma once

#include <memory>

#include "app/dispatcher.h"
#include "app/game_window.h"
#include "app/notice_forwarder.h"
#include "app/timer_driver.h"

struct Game;
class QImageCanvas;

// The whole game in its window: lays out the form, builds the window, binds every event to its
// handler through one dispatcher and drives the timers.
class GameShell {
  public:
    using Handler = void (*)(Game&);

    // `on_create` and `on_close` are the window's creation and close handlers.
    GameShell(Game& game, QImageCanvas& canvas, Dispatcher::ShowError show_error, Handler on_create,
              Handler on_close);

    // Runs the creation handler and then shows the window, whatever the handler left.
    void open();

    GameWindow& window() { return *window_; }
    Dispatcher& dispatcher() { return *dispatcher_; }

  private:
    void afterHandler();

    Game& game_;
    Handler on_create_;
    std::unique_ptr<GameWindow> window_;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<TimerDriver> timers_;
    std::unique_ptr<NoticeForwarder> notices_;
};
