#include "app/event_routes.h"

#include <QCoreApplication>

#include "app/button_routes.h"
#include "app/game_window.h"
#include "engine/course_table.h"

namespace {

// What the window's buttons send: a click, and the pointer over them where a handler wants it.
void routeButton(ButtonWidget& widget, Button Form::*button, const ButtonRoute* route,
                 Dispatcher& dispatcher, const std::function<bool(const QString&)>& ask) {
    const char* question = route ? route->question : nullptr;
    widget.onClick = [&dispatcher, button, question, ask] {
        if (question && !ask(QCoreApplication::translate("Question", question))) return;
        dispatcher.dispatch(GameEvent::click(button));
    };
    if (!route || route->move) {
        widget.routes.move = [&dispatcher, button](int) {
            dispatcher.dispatch(GameEvent::hover(button));
        };
    }
}

}  // namespace

void routeEvents(GameWindow& window, Form& form, Dispatcher& dispatcher,
                 std::function<bool(const QString& question)> ask) {
    FormView& view = window.view();
    auto moveTo = [&dispatcher](int x) { dispatcher.dispatch(GameEvent::move(x)); };
    auto downTo = [&dispatcher](MouseButton b, int) { dispatcher.dispatch(GameEvent::down(b)); };
    auto upTo = [&dispatcher](MouseButton b) { dispatcher.dispatch(GameEvent::up(b)); };

    // The field takes all three; the line under it and the window's background pass on moves,
    // and the line presses too.
    view.field().routes = {moveTo, downTo, upTo};
    view.widgetOf(form.name_l2).routes = {moveTo, downTo, {}};
    window.onBackgroundMove = moveTo;

    // The selection panel's ground, away from its buttons.
    auto leaveButtons = [&dispatcher](int) { dispatcher.dispatch(GameEvent::hover(nullptr)); };
    view.widgetOf(form.select_box).routes.move = leaveButtons;
    view.widgetOf(form.cg_title).routes.move = leaveButtons;
    for (Label* l : {&form.select_stripe, &form.select_back, &form.select_l, &form.c_l}) {
        view.widgetOf(*l).routes.move = leaveButtons;
    }

    for (const Course& row : kCourses) {
        routeButton(view.widgetOf(form.*row.button), row.button, nullptr, dispatcher, ask);
    }
    for (const ButtonRoute& route : windowButtons()) {
        routeButton(view.widgetOf(form.*route.button), route.button, &route, dispatcher, ask);
    }
}
