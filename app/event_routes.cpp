#include "app/event_routes.h"

#include <QCoreApplication>

#include "app/game_window.h"
#include "app/panels.h"
#include "courses/selection.h"
#include "engine/course_table.h"
#include "engine/game.h"
#include "engine/next_stage.h"
#include "engine/sound_switch.h"
#include "engine/stage_start.h"
#include "music/music.h"
#include "platform/translation.h"
#include "records/maintenance.h"
#include "records/own_selection.h"
#include "records/result_ok.h"
#include "records/score_record.h"

namespace {

constexpr ButtonRoute kButtonRoutes[] = {
    {&Form::start, startClick},
    {&Form::next_b, next_bClick},
    {&Form::music_b, music_bClick},
    {&Form::sound_b, sound_bClick},
    {&Form::Button4, Button4Click, nullptr,
     TRANSLATABLE("Question",
                  "Erase all progress and high scores, and turn the music off? This cannot be "
                  "undone.")},
    {&Form::Button7, Button7Click},
    {&Form::Button6, Button6Click},
    {&Form::Button9, Button9Click},
    {&Form::Button1, Button1Click},
    {&Form::Button8, Button8Click},
    {&Form::select2_b, select2_bClick, select2_bMouseMove},
    {&Form::my_b, my_bClick, my_bMouseMove},
    {&Form::grade_b, grade_bClick, grade_bMouseMove},
    {&Form::m_b, m_bClick, m_bMouseMove},
    {&Form::Button5, Button5Click},
    {&Form::Button11, Button11Click, Button11MouseMove},
    {&Form::Button2, Button2Click},
    {&Form::Button10, Button10Click},
    {&Form::Button3, Button3Click},
    {&Form::own_b, own_bClick},
    {&Form::own_play_b, own_play_bClick},
    {&Form::own_back_b, own_back_bClick},
};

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

std::span<const ButtonRoute> windowButtons() {
    return kButtonRoutes;
}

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
    for (const ButtonRoute& route : kButtonRoutes) {
        routeButton(view.widgetOf(form.*route.button), route.button, &route, dispatcher, ask);
    }
}
