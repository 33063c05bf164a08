#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stages/stage_design.h"

// The course number a source file is named for ("course-12.stages" gives -12). Throws GameError
// when the name is not course<N>.stages for one of the game's eighteen courses.
int courseNumberFromFileName(std::string_view fileName);

// Whether a file name is course<N>.stages for one of the game's eighteen courses.
bool isShippedCourseName(std::string_view fileName);

// Reads one course source: the text of the file and its name (the name gives the course number
// and starts every message). Every mistake throws GameError with a message that names the file,
// the line, the stage and, inside a grid, the field row.
CourseDesign parseCourseSource(std::string_view text, std::string_view fileName);

// Reads a course a player made or was given, whatever its name: course number 0, a UTF-8
// byte-order mark passed over, CR LF or LF line ends. Throws GameError as parseCourseSource.
CourseDesign parsePlayerCourse(std::string_view text, std::string_view fileName);

// What an editor can open of a course source with mistakes, losing nothing of it: each stage
// with what could be read of it, the rest kept as StageDesign tells; a stage without its title
// or author line stands empty, its text kept; stages missing at the end added empty. Each mistake
// is listed in `problems` with its file, line and stage, in the order met. Written back by
// courseSourceText, a course nobody changed gives the text it was read from. Never throws.
CourseDesign readWhatCanBeRead(std::string_view text, std::string_view fileName, int number,
                               std::vector<std::string>& problems);

// One stage as an author writes it by hand: "stage", "title:", "author:", the 20 grid rows,
// the margin cells column by column, "end"; a cell that could not be read, with the text it was
// read with. Throws GameError when a cell holds no block code or the title or author cannot
// stand in a map file.
std::string stageSourceText(const StageDesign& stage);

// The whole course source. The stages are numbered by their place; each keeps the comment lines
// before it, and a stage that did not change since it was read is written exactly as it stood.
// A changed stage is written as by hand, with any comments it held inside put before it, and
// after them, as comments, the lines of it that could not be read.
std::string courseSourceText(const CourseDesign& course);
