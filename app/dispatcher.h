#pragma once

#include <deque>
#include <functional>
#include <string>

struct Game;

// The one door through which every event reaches the game. It calls the handler; an error that
// leaves the handler is caught once the handler has stopped, so the steps made before it keep
// their effect. Then the screen is brought up to date, and only after that is the error shown.
// The program goes on in every case.
class Dispatcher {
  public:
    using AfterHandler = std::function<void()>;
    using ShowError = std::function<void(const std::string& message)>;

    Dispatcher(Game& game, AfterHandler after_handler, ShowError show_error)
        : game_(game),
          after_handler_(std::move(after_handler)),
          show_error_(std::move(show_error)) {}

    template <class Handler>
    void run(Handler&& handler) {
        std::string error;
        bool failed = false;
        try {
            handler(game_);
        } catch (const std::exception& e) {
            failed = true;
            error = e.what();
        }
        if (after_handler_) after_handler_();
        if (failed) report(std::move(error));
    }

  private:
    // The error box waits for the player while the other timers go on; an error raised
    // meanwhile waits its turn instead of opening a box over the box.
    void report(std::string message);

    Game& game_;
    AfterHandler after_handler_;
    ShowError show_error_;
    std::deque<std::string> waiting_;
    bool showing_ = false;
};
