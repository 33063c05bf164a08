#pragma once

#include <array>
#include <string>
#include <vector>

#include "stages/cell_grid.h"

// One stage as its author wrote it: the block codes of the map's columns 0..10 and rows 0..99
// (the play cells are columns 1..10, rows 1..20; the rest are margin cells), title and author
// in UTF-8.
struct StageDesign {
    static constexpr int kColumns = 11;
    static constexpr int kRows = 100;
    static constexpr int kPlayColumns = 10;
    static constexpr int kPlayRows = 20;

    using Blocks = CellGrid<kColumns, kRows, int>;

    int number = 0;
    std::string title;
    std::string author;
    Blocks block{};

    // How a course source had the stage, so that a stage nobody changed is written back as it
    // stood: the comment and blank lines before its "stage" line, its own lines from "stage" to
    // "end" as read, and how the writer would have written it when it was read. Empty for a
    // stage that did not come from a source.
    std::string lines_before;
    std::string text_as_read;
    std::string written_as_read;

    // What an editor could not take in when the source had mistakes, kept so that a save loses
    // none of it. A cell whose text is no block code stands empty with its text kept, and that
    // text is written back in its place until the author draws over the cell; a cell a short or
    // cut-off row lacked has no text. Lines that belong to no part of a stage are written back
    // as comments once the stage is written anew. `mistakes` says, with file and line, what was
    // wrong with the stage as a whole; a stage written anew has mended it.
    struct UnreadCell {
        int column = 0;
        int row = 0;
        std::string text;
        std::string mistake;
        bool operator==(const UnreadCell&) const = default;
    };
    std::vector<UnreadCell> unread_cells;
    std::vector<std::string> unread_lines;
    std::vector<std::string> mistakes;

    bool readWithMistakes() const { return !unread_cells.empty() || !mistakes.empty(); }

    static constexpr bool isPlayCell(int column, int row) {
        return column >= 1 && column <= kPlayColumns && row >= 1 && row <= kPlayRows;
    }
    static constexpr bool inMap(int column, int row) { return Blocks::contains(column, row); }
};

// The title and author a new stage starts with.
inline constexpr const char* kNewStageTitle = "新しいステージ";
inline constexpr const char* kNewStageAuthor = "名無し";

// A stage with no blocks, named as a new stage is.
inline StageDesign newEmptyStage(int number) {
    StageDesign stage;
    stage.number = number;
    stage.title = kNewStageTitle;
    stage.author = kNewStageAuthor;
    return stage;
}

// A course: its signed number and its stages 0..9 in order, and the lines after the last stage.
struct CourseDesign {
    static constexpr int kStages = 10;

    int number = 0;
    std::string title;  // the course's own name from its "course:" line; empty without one
    std::vector<StageDesign> stages;
    std::string lines_after;
};

// The game's eighteen courses by their signed numbers.
constexpr int kCourseNumbers[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, -1, -2, -3, -4, -5, -6, -10, -11, -12};

// The highest block code; 0 is an empty cell.
constexpr int kHighestBlockCode = 32;
