#pragma once

#include <filesystem>

// Where the editor meets the game a player runs: the game's program and the course folder the
// game offers courses from.

// The game's program: beside the editor (an install), in the build's game folder beside the
// editor's folder, or else the name the system finds on the search path.
std::filesystem::path gameProgram();

// The player's course folder of that game, made when missing: courses/ in the game folder for a
// game run from its folder, else $XDG_DATA_HOME/zelvon-block/courses.
std::filesystem::path courseFolder();

// The records folder of that game: the game folder for a game run from its folder, else
// $XDG_DATA_HOME/zelvon-block.
std::filesystem::path recordsFolder();

// The folder of the game's sound effects (snd/ beside its content).
std::filesystem::path gameSoundFolder();

// A name in `folder` for a new course that no file has yet: my-course.stages, my-course-2.stages…
std::filesystem::path newCoursePath(const std::filesystem::path& folder);
