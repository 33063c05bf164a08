/*
 * Routes a game event to its handler, refreshes whoever drives the game, and then shows the error
 * the handler raised, if any. Events and outside changes share that path: run catches, update
 * refreshes, report shows. Keys and stick go through the steering object, whose steps end as
 * pointer moves to a clamped bar position. A key acts at its press and again before each Timer1
 * tick, the stick only before the tick. Messages wait in one queue that the outermost report
 * empties.
 */
#include "events/dispatcher.h"

#include <exception>

#include "courses/selection.h"
#include "engine/ball_step.h"
#include "engine/course_table.h"
#include "engine/field_drawing.h"
#include "engine/game.h"
#include "engine/input.h"
#include "engine/status.h"
#include "engine/tick.h"
#include "music/music.h"

namespace {

BarSteering::Direction directionOf(GameKey key) {
    return key == GameKey::Left ? BarSteering::Direction::Left : BarSteering::Direction::Right;
}

bool steers(GameKey key) {
    return key == GameKey::Left || key == GameKey::Right;
}

// Null means the button belongs to no course, which lets a click or hover go on to the window's
// routes.
const Course* courseOf(Button Form::*button) {
    for (const Course& row : kCourses) {
        if (row.button == button) return &row;
    }
    return nullptr;
}

}  // namespace

// The game is held by reference and the button routes as a span, so both must outlive the
// dispatcher.
Dispatcher::Dispatcher(Game& game, AfterHandler after_handler, ShowError show_error,
                       WindowRoutes routes)
    : game_(game),
      after_handler_(std::move(after_handler)),
      show_error_(std::move(show_error)),
      routes_(routes) {}

// Capturing the event by reference holds because run calls the lambda before it returns.
void Dispatcher::dispatch(const GameEvent& event) {
    run([this, &event](Game&) { apply(event); });
}

void Dispatcher::run(const std::function<void(Game&)>& change) {
    std::string error;
    bool failed = false;
    try {
        change(game_);
    } catch (const std::exception& e) {
        failed = true;
        // The text is copied because the exception is gone once the catch block ends, and the
        // message is shown only after the update.
        error = e.what();
    }
    update();
    if (failed) report(std::move(error));
}

void Dispatcher::update() {
    if (after_handler_) after_handler_();
}

const ButtonRoute* Dispatcher::routeOf(Button Form::*button) const {
    for (const ButtonRoute& route : routes_.buttons) {
        if (route.button == button) return &route;
    }
    return nullptr;
}

void Dispatcher::apply(const GameEvent& event) {
    Game& g = game_;
    using Kind = GameEvent::Kind;
    switch (event.kind) {
        case Kind::Move:
            // The pointer takes over from the keys; the bar is shown where it put it at once,
            // not at the next tick.
            steering_.forget();
            cgMouseMove(g, event.x);
            drawBarAtOnce(g);
            break;
        case Kind::Down:
            cgMouseDown(g, event.button);
            break;
        case Kind::Up:
            cgMouseUp(g, event.button);
            break;
        case Kind::KeyDown:
            switch (event.key) {
                case GameKey::Left:
                case GameKey::Right:
                    // The first step is taken here, not at the next tick. A repeated press of a
                    // held key yields 0, which steerBy ignores.
                    steerBy(steering_.press(directionOf(event.key)));
                    break;
                case GameKey::Launch:
                    pressLaunch(g);
                    break;
                case GameKey::Explode:
                    pressExplode(g);
                    break;
                case GameKey::Mirror:
                    pressMirror(g);
                    break;
            }
            break;
        case Kind::KeyUp:
            if (steers(event.key)) steering_.release(directionOf(event.key));
            break;
        case Kind::Tilt:
            steering_.tilt(event.x);
            break;
        case Kind::Timer:
            switch (event.timer) {
                case GameTimer::Timer1:
                    // Keys and stick are sampled once a tick, just before it, as a move would
                    // come; steered by the pointer alone, nothing happens here.
                    if (steering_.steering()) steerBy(steering_.stepThisTick());
                    Timer1Timer(g);
                    break;
                case GameTimer::Timer2:
                    Timer2Timer(g);
                    break;
                case GameTimer::Timer3:
                    Timer3Timer(g);
                    break;
                case GameTimer::Timer4:
                    Timer4Timer(g);
                    break;
            }
            break;
        case Kind::Notice:
            midNotify(g, event.result, event.tag);
            break;
        case Kind::Click:
            // The course table is asked first, so a button found in both places counts as a course
            // button; one found in neither does nothing.
            if (const Course* course = courseOf(event.control)) {
                chooseCourse(g, *course);
            } else if (const ButtonRoute* route = routeOf(event.control)) {
                route->click(g);
            }
            break;
        case Kind::Hover:
            // The missing control must be tested before the lookups, since it stands for the panel
            // itself.
            if (!event.control) {
                select_boxMouseMove(g);
            } else if (const Course* course = courseOf(event.control)) {
                describeCourse(g, *course);
            } else if (const ButtonRoute* route = routeOf(event.control); route && route->move) {
                route->move(g);
            }
            break;
        case Kind::Create:
            if (routes_.create) routes_.create(g);
            break;
        case Kind::Close:
            if (routes_.close) routes_.close(g);
            break;
    }
}

// Keys and stick steer only the running play: the bar moves as a pointer's move would move it,
// kept inside the field, and is shown at once.
void Dispatcher::steerBy(int step) {
    Game& g = game_;
    // With Timer1 off the step is dropped, but the key stays held in the steering object, so it
    // steers once ticks run again.
    if (step == 0 || !g.form.Timer1.enabled) return;
    const GameState& s = g.state;
    // bar_w reaches to both sides of bar_x: at 350 with a bar_w of 40, a step of 16 aims at 366
    // and ends at 360.
    cgMouseMove(g, ball_step::clampedBarX(s.bar_x + step, s.bar_w));
    drawBarAtOnce(g);
}

void Dispatcher::report(std::string message) {
    waiting_.push_back(std::move(message));
    // Showing an error can let further events in, and one that fails comes back here. It only
    // leaves its message in the queue, and the loop of the outer call shows it.
    if (showing_) return;
    showing_ = true;
    try {
        while (!waiting_.empty()) {
            // Taken off the queue before it is shown, because the queue may grow meanwhile.
            std::string next = std::move(waiting_.front());
            waiting_.pop_front();
            if (show_error_) show_error_(next);
        }
    } catch (...) {
        // Whoever shows errors by throwing them (the simulation) stops at the first.
        waiting_.clear();
        // Left set, this would make later reports queue their messages without showing them.
        showing_ = false;
        throw;
    }
    showing_ = false;
}
