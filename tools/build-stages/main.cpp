// build-stages SOURCE_FOLDER DAT_FOLDER
//
// Reads every course<N>.stages in SOURCE_FOLDER and writes map<N>-<stage>.dat into DAT_FOLDER.
// All sources are read and checked before the first map file is written, so a mistake anywhere
// leaves the map files as they were and the build stops with a message saying where.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <vector>

#include "platform/error.h"
#include "platform/file_reading.h"
#include "platform/safe_save.h"
#include "stages/course_source.h"
#include "stages/map_file.h"

namespace fs = std::filesystem;

namespace {

// Writes only when the bytes differ, so an unchanged stage keeps its file untouched.
void writeIfChanged(const fs::path& path, const std::string& bytes) {
    if (fs::exists(path) && readFileBytes(GameFile::atPath(path)) == bytes) return;
    saveFileSafely(GameFile::atPath(path), bytes, MissingFolders::Refuse);
}

std::vector<fs::path> courseSources(const fs::path& folder) {
    std::vector<fs::path> sources;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("course") && entry.path().extension() == ".stages") {
            sources.push_back(entry.path());
        }
    }
    std::sort(sources.begin(), sources.end());
    return sources;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: build-stages SOURCE_FOLDER DAT_FOLDER\n";
        return 2;
    }
    try {
        const fs::path sourceFolder = argv[1];
        const fs::path datFolder = argv[2];
        std::vector<CourseDesign> courses;
        for (const fs::path& source : courseSources(sourceFolder)) {
            courses.push_back(parseCourseSource(readFileBytes(GameFile::atPath(source)),
                                                source.filename().string()));
        }
        if (courses.empty()) throw GameError(sourceFolder.string() + ": no course sources");

        std::vector<std::pair<fs::path, std::string>> maps;
        for (const CourseDesign& course : courses) {
            for (const StageDesign& stage : course.stages) {
                maps.emplace_back(datFolder / mapFileName(course.number, stage.number),
                                  mapFileBytes(stage));
            }
        }
        fs::create_directories(datFolder);
        for (const auto& [path, bytes] : maps) writeIfChanged(path, bytes);
    } catch (const std::exception& error) {
        std::cerr << "build-stages: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
