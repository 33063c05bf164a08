#include "stages/stage_files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/error.h"
#include "platform/file_reading.h"
#include "stages/course_source.h"
#include "stages/map_file.h"

namespace fs = std::filesystem;

StageFile::Kind stageFileKind(const fs::path& path) {
    return path.extension() == ".stages" ? StageFile::Kind::CourseSource : StageFile::Kind::MapFile;
}

StageFile readStageFile(const fs::path& path) {
    const std::string bytes = readFileBytes(path);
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
    if (file.course.stages.size() != 1) throw GameError("a map file holds exactly one stage");
    return mapFileBytes(file.course.stages.front());
}

std::string readFileBytes(const fs::path& path) {
    // The game's one reader: a folder, a pipe or a huge file in the place of a stage file is
    // named for what it is.
    return readFileBytes(GameFile::atPath(path));
}

void saveFileBytes(const fs::path& path, const std::string& bytes) {
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            throw GameError(path.string() + ": cannot be saved; " + temporary.string() +
                            " cannot be written (" + std::strerror(errno) + ")");
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            out.close();
            fs::remove(temporary);
            throw GameError(path.string() + ": cannot be saved; writing " + temporary.string() +
                            " failed (" + std::strerror(errno) + ")");
        }
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) {
        fs::remove(temporary);
        throw GameError(path.string() + ": cannot be saved; " + error.message());
    }
}
