/*
 * Finds the game's program and derives the folders the editor shares with it. The records, course
 * and sound folders all start from the folder of the program that gameProgram finds, so they
 * belong to the same game.
 */
#include "editor/game_link.h"

#include <string>
#include <system_error>

#include "courses/own_course_files.h"
#include "platform/program_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kGameName = "zelvon-block";

}  // namespace

fs::path gameProgram() {
    const fs::path here = programFolder();
    for (const fs::path& candidate : {here / kGameName, here.parent_path() / "game" / kGameName}) {
        std::error_code error;
        // The error_code form doesn't throw, so a candidate that can't be examined is passed over
        // and the next one tried.
        if (fs::is_regular_file(candidate, error)) return candidate;
    }
    // A bare name has no parent path; the callers below then start from the editor's own program
    // folder.
    return kGameName;
}

namespace {

GameFiles gameFiles() {
    const fs::path game = gameProgram();
    const fs::path folder = game.has_parent_path() ? game.parent_path() : programFolder();
    return locateGameFiles(folder, PlayerHome::fromEnvironment());
}

}  // namespace

fs::path recordsFolder() {
    return gameFiles().recordsFolder();
}

fs::path courseFolder() {
    const fs::path courses = ownCourseFolder(gameFiles());
    std::error_code error;
    // A failure is not reported here: the path is returned whether or not the folder could be
    // made.
    fs::create_directories(courses, error);
    return courses;
}

fs::path gameSoundFolder() {
    const fs::path game = gameProgram();
    const fs::path folder = game.has_parent_path() ? game.parent_path() : programFolder();
    return locateGameFiles(folder, PlayerHome::fromEnvironment()).contentFolder() / "snd";
}

fs::path newCoursePath(const fs::path& folder) {
    for (int n = 1;; ++n) {
        const fs::path path = folder / (n == 1 ? std::string("my-course.stages")
                                               : "my-course-" + std::to_string(n) + ".stages");
        std::error_code error;
        // symlink_status looks at the link itself, so a link whose target is gone still counts as
        // a taken name.
        if (!fs::exists(fs::symlink_status(path, error))) return path;
    }
}
