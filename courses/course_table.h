#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/form.h"
#include "engine/game_state.h"

// One course: a row of the course table. The eighteen course buttons differ only by their row.
struct Course {
    Button Form::* button;
    Label Form::* star;
    std::int32_t number;
    std::string_view name;
    int track;
    std::string_view message;
    int level;  // stars on the level line
    int slot;   // index into hi_score_of
    std::string_view description;
    std::string_view result_title;  // empty: the result panel keeps its title
    std::string_view record_heading;
    int record_order;  // 1..18, the position of its pair in the score record
    bool (*shown_when)(const GameState&);
    bool (*star_when)(const GameState&);
    int progress_entry;  // the my_data entry that its clear records (0: the highest main course)
};

extern const std::array<Course, 18> kCourses;

// The row of a course number; none for 0 or any number that names no course.
const Course* courseByNumber(std::int32_t number);
