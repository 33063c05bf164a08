/*
 * Carries stages between a file on disk and a CourseDesign in memory, in two formats. On reading,
 * the path's extension picks the format; on writing, the kind kept in the StageFile picks it, so
 * no path is needed then.
 */
#include "stages/stage_files.h"

#include "platform/error.h"
#include "platform/file_reading.h"
#include "platform/translation.h"
#include "stages/course_source.h"
#include "stages/map_file.h"

namespace fs = std::filesystem;

StageFile::Kind stageFileKind(const fs::path& path) {
    // The match is exact, case included: "a.STAGES" or "a.stages.bak" counts as a map file.
    return path.extension() == ".stages" ? StageFile::Kind::CourseSource : StageFile::Kind::MapFile;
}

StageFile readStageFile(const fs::path& path) {
    const std::string bytes = readFileBytes(GameFile::atPath(path));
    const std::string name = path.filename().string();
    StageFile file;
    file.kind = stageFileKind(path);
    if (file.kind == StageFile::Kind::CourseSource) {
        // A source named for one of the game's courses builds that course; any other is a
        // course a player made, played from their course folder.
        file.course = isShippedCourseName(name) ? parseCourseSource(bytes, name)
                                                : parsePlayerCourse(bytes, name);
    } else {
        file.course.number = mapNameOf(name) ? mapNameOf(name)->course : 0;
        file.course.stages.push_back(parseMapFile(bytes, name));
    }
    return file;
}

std::string stageFileBytes(const StageFile& file) {
    if (file.kind == StageFile::Kind::CourseSource) return courseSourceText(file.course);
    // An empty list would make front() undefined, and a second stage would be dropped without a
    // word.
    if (file.course.stages.size() != 1) {
        throw GameError(translate("stage-readers", "a map file holds exactly one stage"));
    }
    return mapFileText(file.course.stages.front());
}
