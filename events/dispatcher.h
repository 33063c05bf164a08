#pragma once

#include <deque>
#include <functional>
#include <span>
#include <string>

#include "events/bar_steering.h"
#include "events/game_event.h"

struct Game;

// What a click on one of the window's buttons runs, and what the pointer over it runs; a course
// button needs no row here, its row of the course table says it.
struct ButtonRoute {
    using Handler = void (*)(Game&);
    Button Form::*button;
    Handler click;
    Handler move = nullptr;          // null: the button takes the movement and does nothing
    const char* question = nullptr;  // asked by the front end before the click, for what cannot
                                     // be undone (marked TRANSLATABLE where it is written)
};

// The window's own events and their handlers; a front end without a window (the simulation)
// names only the buttons it presses.
struct WindowRoutes {
    std::span<const ButtonRoute> buttons;  // besides the course buttons
    void (*create)(Game&) = nullptr;       // the window's creation
    void (*close)(Game&) = nullptr;        // the window's close
};

// The one door through which every event reaches the game, in the window, the simulation and
// the editor's play view alike. It applies the event to its handler; an error that leaves the
// handler is caught once the handler has stopped, so the steps made before it keep their effect.
// Then whoever drives the game brings itself up to date (the window its widgets and timers, the
// simulation its timers), and only after that is the error shown. The program goes on in every
// case, unless showing the error throws.
class Dispatcher {
  public:
    using Handler = void (*)(Game&);
    using AfterHandler = std::function<void()>;
    using ShowError = std::function<void(const std::string& message)>;

    Dispatcher(Game& game, AfterHandler after_handler, ShowError show_error,
               WindowRoutes routes = {});

    void dispatch(const GameEvent& event);

    // Runs a change that comes from outside the window (a course the editor sends) as an event
    // is applied: whoever drives the game is brought up to date, and an error is shown the same
    // way.
    void run(const std::function<void(Game&)>& change);

    // Brings whoever drives the game up to date with a state changed outside any event (a test
    // setting up a scene).
    void update();

    // The button's route; none for a course button or a button without one.
    const ButtonRoute* routeOf(Button Form::*button) const;

  private:
    void apply(const GameEvent& event);
    void steerBy(int step);
    // The error box waits for the player while the other timers go on; an error raised
    // meanwhile waits its turn instead of opening a box over the box.
    void report(std::string message);

    Game& game_;
    AfterHandler after_handler_;
    ShowError show_error_;
    WindowRoutes routes_;
    BarSteering steering_;
    std::deque<std::string> waiting_;
    bool showing_ = false;
};
