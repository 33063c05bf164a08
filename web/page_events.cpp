/*
 * Turns a button's name from the page into a call on the game. The name is looked up in the form,
 * then the button's address is compared with the courses' buttons first and the route table
 * second. A name or button that matches nothing is ignored.
 */
#include "web/page_events.h"

#include <array>
#include <utility>

#include "app/form_tree.h"
#include "courses/result.h"
#include "courses/selection.h"
#include "engine/course_table.h"
#include "engine/game.h"
#include "engine/next_stage.h"
#include "engine/sound_switch.h"
#include "engine/stage_start.h"
#include "music/music.h"
#include "records/result_ok.h"

namespace {

using Handler = void (*)(Game&);

struct Route {
    // A pointer to member names the button without a form, so one constant table serves every
    // Game.
    Button Form::*button;
    Handler click;
    Handler move;
};

// The buttons the page answers so far: START, NEXT, the selection's pages, the result's OK and
// the music and sound switches.
constexpr std::array kRoutes{
    Route{&Form::start, startClick, nullptr},
    Route{&Form::next_b, next_bClick, nullptr},
    Route{&Form::music_b, music_bClick, nullptr},
    Route{&Form::sound_b, sound_bClick, nullptr},
    Route{&Form::select2_b, select2_bClick, select2_bMouseMove},
    Route{&Form::Button5, Button5Click, nullptr},
};

// Returns null when no button has the name, even if another kind of control does; of several, the
// last visited wins.
const Button* buttonNamed(Game& g, std::string_view name) {
    const Button* found = nullptr;
    visitForm(g.form, [&](const FormNode& node) {
        if (node.name == name) {
            if (auto* const* button = std::get_if<Button*>(&node.control)) found = *button;
        }
    });
    return found;
}

}  // namespace

void clickButton(Game& g, std::string_view name) {
    const Button* button = buttonNamed(g, name);
    if (!button || !button->enabled) return;
    for (const Course& course : kCourses) {
        if (&(g.form.*course.button) == button) return chooseCourse(g, course);
    }
    for (const Route& route : kRoutes) {
        if (&(g.form.*route.button) == button) return route.click(g);
    }
}

void pointAtButton(Game& g, std::string_view name) {
    const Button* button = buttonNamed(g, name);
    // Unlike a click, pointing works on a disabled button too, so its course can still be
    // described.
    if (!button) return;
    for (const Course& course : kCourses) {
        if (&(g.form.*course.button) == button) return describeCourse(g, course);
    }
    for (const Route& route : kRoutes) {
        if (&(g.form.*route.button) == button && route.move) return route.move(g);
    }
}
