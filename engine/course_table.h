#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/form.h"
#include "engine/game_state.h"

// A condition on the progress values that unlocks a button or puts a course into the score
// record.
using ProgressTest = bool (*)(const GameState&);

// One course: a row of the course table, the one place that knows the courses. The eighteen
// course buttons differ only by their row, so the window binds each button's click to
// chooseCourse and its mouse-move to describeCourse with the button's row; the game records a
// clear in the row's progress entry, and the selection and the records read it back.
struct Course {
    Button Form::*button;
    Label Form::*star;
    std::int32_t number;  // names the map files: dat/map<number>-<stage>.dat
    std::string_view name;
    int track;  // mid/proje<track>.mid
    std::string_view message;
    int level;  // stars on the level line
    int slot;   // index into hi_score_of
    std::string_view description;
    std::string_view result_title;  // empty: the result panel keeps its title
    std::string_view record_heading;
    int record_order;         // 1..18, the position of its pair in the score record
    ProgressTest shown_when;  // null: on screen from the start and never touched
    // The entry of my_data that keeps its clear: entry 0 holds the highest main course cleared
    // and is compared by number; entries 1..9 are one course's flag each, set only when exactly 1.
    std::size_t clear_entry;
    ProgressTest recorded_when;  // its pair is written to the score record
};

extern const std::array<Course, 18> kCourses;

// The row of a course number; none for 0 or any number that names no course.
const Course* courseByNumber(std::int32_t number);

// The row whose pair stands at `order` (1..18) in the score record; none for any other order.
const Course* courseByRecordOrder(int order);

// Whether the progress values hold the course as cleared (its star shows); false for a number
// that names no course.
bool courseCleared(const GameState& s, std::int32_t number);

// Keeps the course as cleared in my_data: a main course raises entry 0 to its number, any other
// sets its flag to 1. A number that names no course records nothing.
void recordCourseClear(GameState& s, std::int32_t number);
