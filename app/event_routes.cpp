#include "app/event_routes.h"

#include <QCoreApplication>

#include "app/dispatcher.h"
#include "app/game_window.h"
#include "app/panels.h"
#include "courses/result.h"
#include "courses/selection.h"
#include "engine/course_table.h"
#include "engine/field_drawing.h"
#include "engine/game.h"
#include "engine/input.h"
#include "engine/next_stage.h"
#include "engine/sound_switch.h"
#include "engine/stage_start.h"
#include "music/music.h"
#include "records/maintenance.h"
#include "records/own_selection.h"
#include "records/result_ok.h"
#include "records/score_record.h"

namespace {

using Handler = void (*)(Game&);

struct ButtonRoute {
    Button Form::*button;
    Handler click;
    Handler move;                    // null: the button takes the movement and does nothing
    const char* question = nullptr;  // asked before the click runs, for what cannot be undone
};

// Every button that is not a course button, with its handlers.
constexpr ButtonRoute kButtonRoutes[] = {
    {&Form::start, startClick, nullptr},
    {&Form::next_b, next_bClick, nullptr},
    {&Form::music_b, music_bClick, nullptr},
    {&Form::sound_b, sound_bClick, nullptr},
    {&Form::Button4, Button4Click, nullptr,
     QT_TRANSLATE_NOOP("Question", "Erase all progress and high scores? This cannot be undone.")},
    {&Form::Button7, Button7Click, nullptr},
    {&Form::Button6, Button6Click, nullptr},
    {&Form::Button9, Button9Click, nullptr},
    {&Form::Button1, Button1Click, nullptr},
    {&Form::Button8, Button8Click, nullptr},
    {&Form::select2_b, select2_bClick, select2_bMouseMove},
    {&Form::my_b, my_bClick, my_bMouseMove},
    {&Form::grade_b, grade_bClick, grade_bMouseMove},
    {&Form::m_b, m_bClick, m_bMouseMove},
    {&Form::Button5, Button5Click, nullptr},
    {&Form::Button11, Button11Click, Button11MouseMove},
    {&Form::Button2, Button2Click, nullptr},
    {&Form::Button10, Button10Click, nullptr},
    {&Form::Button3, Button3Click, nullptr},
    {&Form::own_b, own_bClick, nullptr},
    {&Form::own_play_b, own_play_bClick, nullptr},
    {&Form::own_back_b, own_back_bClick, nullptr},
};

}  // namespace

void routeEvents(GameWindow& window, Form& form, Dispatcher& dispatcher,
                 std::function<bool(const QString& question)> ask) {
    FormView& view = window.view();
    // The bar is shown where the pointer put it at once, not at the next tick.
    auto moveTo = [&dispatcher](int x) {
        dispatcher.run([x](Game& g) {
            cgMouseMove(g, x);
            drawBarAtOnce(g);
        });
    };
    auto downTo = [&dispatcher](MouseButton b, int) {
        dispatcher.run([b](Game& g) { cgMouseDown(g, b); });
    };
    auto upTo = [&dispatcher](MouseButton b) { dispatcher.run([b](Game& g) { cgMouseUp(g, b); }); };

    // The field takes all three; the line under it and the window's background pass on moves,
    // and the line presses too.
    view.field().routes = {moveTo, downTo, upTo};
    view.widgetOf(form.name_l2).routes = {moveTo, downTo, {}};
    window.onBackgroundMove = moveTo;

    auto leaveButtons = [&dispatcher](int) { dispatcher.run(select_boxMouseMove); };
    view.widgetOf(form.select_box).routes.move = leaveButtons;
    view.widgetOf(form.cg_title).routes.move = leaveButtons;
    for (Label* l : {&form.select_stripe, &form.select_back, &form.select_l, &form.c_l}) {
        view.widgetOf(*l).routes.move = leaveButtons;
    }

    for (const Course& row : kCourses) {
        ButtonWidget& button = view.widgetOf(form.*row.button);
        const Course* course = &row;
        button.onClick = [&dispatcher, course] {
            dispatcher.run([course](Game& g) { chooseCourse(g, *course); });
        };
        button.routes.move = [&dispatcher, course](int) {
            dispatcher.run([course](Game& g) { describeCourse(g, *course); });
        };
    }
    for (const ButtonRoute& route : kButtonRoutes) {
        ButtonWidget& button = view.widgetOf(form.*route.button);
        Handler click = route.click;
        if (const char* question = route.question) {
            button.onClick = [&dispatcher, click, question, ask] {
                if (ask(QCoreApplication::translate("Question", question))) dispatcher.run(click);
            };
        } else {
            button.onClick = [&dispatcher, click] { dispatcher.run(click); };
        }
        if (Handler move = route.move) {
            button.routes.move = [&dispatcher, move](int) { dispatcher.run(move); };
        }
    }
}
