#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// One stage as its author wrote it: the block codes of the map's columns 0..10 and rows 0..99
// (the play cells are columns 1..10, rows 1..20; the rest are margin cells), title and author
// in UTF-8.
struct StageDesign {
    static constexpr int kColumns = 11;
    static constexpr int kRows = 100;

    int number = 0;
    std::string title;
    std::string author;
    std::array<std::array<int, kRows>, kColumns> block{};
};

// A course: its signed number and its stages 0..9 in order.
struct CourseDesign {
    static constexpr int kStages = 10;

    int number = 0;
    std::vector<StageDesign> stages;
};

// The course number a source file is named for ("course-12.stages" gives -12). Throws GameError
// when the name is not course<N>.stages for one of the game's eighteen courses.
int courseNumberFromFileName(std::string_view fileName);

// Reads one course source. Every mistake throws GameError with a message that names the file,
// the line, the stage and, inside a grid, the field row.
CourseDesign parseCourseSource(std::string_view text, std::string_view fileName);
