#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/own_course.h"
#include "platform/game_files.h"

// The folder a player drops courses into: courses/ in their records folder
// ($XDG_DATA_HOME/zelvon-block/courses, or the game folder's courses/ for a game run from it).
std::filesystem::path ownCourseFolder(const GameFiles& files);

// Reads one course source as the game plays it. `shownName` names the file in messages.
// Throws GameError naming the file and, for a mistake inside it, the line (from 1).
OwnCourse readOwnCourse(const std::filesystem::path& path, const std::string& shownName);

// The courses a game offers beside its shipped ones, and what kept the others out.
struct OwnCourseScan {
    std::vector<OwnCourse> courses;
    std::vector<std::string> problems;  // one message a file that could not be read
};

// The files given on the command line in their order, then every *.stages file of the course
// folder by name. A file offered once is not offered again (given and also in the folder).
OwnCourseScan findOwnCourses(const GameFiles& files,
                             const std::vector<std::filesystem::path>& given);
