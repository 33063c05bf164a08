#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "app/panels.h"
#include "courses/selection.h"
#include "engine/course_table.h"
#include "engine/game.h"
#include "engine/sound_switch.h"
#include "engine/status.h"

// The moments of the game that put the translated texts on the window: the layout, each hover
// text, each course description, the progress line, the maker's note and the time.

// A moment of the game that puts texts on the window.
struct Scene {
    std::string name;
    std::function<void(Game&)> play;
};

inline std::vector<Scene> textScenes() {
    std::vector<Scene> all = {
        {"the window as laid out", [](Game&) {}},
        {"the progress line",
         [](Game& g) {
             g.state.my_data[0] = 9;
             refreshSelection(g);
         }},
        {"the maker's note", Button1Click},
        {"going deeper", select2_bMouseMove},
        {"coming back",
         [](Game& g) {
             g.form.select_box2.visible = true;
             select2_bMouseMove(g);
         }},
        {"about us", my_bMouseMove},
        {"the grade", grade_bMouseMove},
        {"back from the grade", Button11MouseMove},
        {"the music library", m_bMouseMove},
        {"sound off", sound_bClick},
        {"the time",
         [](Game& g) {
             g.state.time_left = 150;
             Timer2Timer(g);
         }},
    };
    for (const Course& course : kCourses) {
        all.push_back({"the course " + std::string(course.name),
                       [&course](Game& g) { describeCourse(g, course); }});
        // The status column in play: the course's name, a stage title that takes two of the
        // title's three lines, and large numbers. (Titles are the files' own text.)
        all.push_back({"playing the course " + std::string(course.name), [&course](Game& g) {
                           g.state.corse_name = std::string(course.name);
                           g.state.stage_title = "PRINCESS IN CHAINS";
                           g.state.stage_author = "ZELVON TEAM";
                           g.state.score = 123456789;
                           g.state.hi_score = 987654321;
                           g.state.combo = 99;
                           g.state.stage_no = 9;
                           Timer2Timer(g);
                       }});
    }
    return all;
}

// The window's widgets of one kind. The game's widgets declare no meta-object of their own, so
// Qt's findChildren would take every widget for one of them.
template <class W>
std::vector<const W*> widgetsOf(const QWidget& window) {
    std::vector<const W*> found;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (const auto* kind = dynamic_cast<const W*>(w)) found.push_back(kind);
    }
    return found;
}
