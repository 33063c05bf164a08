#include "courses/own_course_files.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <system_error>

#include "platform/error.h"
#include "platform/file_reading.h"
#include "stages/course_source.h"
#include "stages/map_file.h"

namespace fs = std::filesystem;

namespace {

// Ten hand-written stages take a few tens of kilobytes; anything far larger is not a course.
constexpr std::size_t kMaxCourseBytes = 1024 * 1024;

// FNV-1a over the stages as the game reads them: the same course keeps its key through a change
// of line ends or comments, and any change to a block, a title or an author gives a new one.
std::string keyOf(const std::array<std::string, OwnCourse::kStages>& maps) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::string& map : maps) {
        for (unsigned char byte : map) {
            hash ^= byte;
            hash *= 1099511628211ull;
        }
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace

fs::path ownCourseFolder(const GameFiles& files) {
    return files.recordsFolder() / "courses";
}

OwnCourse readOwnCourse(const fs::path& path, const std::string& shownName) {
    const std::string bytes =
        readFileBytes(GameFile{path, shownName}, FileKind::File, kMaxCourseBytes);
    const CourseDesign design = parsePlayerCourse(bytes, shownName);
    OwnCourse course;
    course.fileName = shownName;
    course.title = design.title.empty() ? path.stem().string() : design.title;
    course.author = design.stages.front().author;
    for (std::size_t i = 0; i < course.maps.size(); ++i) {
        course.maps[i] = mapFileBytes(design.stages[i]);
    }
    course.key = keyOf(course.maps);
    return course;
}

OwnCourseScan findOwnCourses(const GameFiles& files, const std::vector<fs::path>& given) {
    std::vector<std::pair<fs::path, std::string>> found;
    for (const fs::path& path : given) found.emplace_back(path, path.string());

    std::error_code error;
    const fs::path folder = ownCourseFolder(files);
    std::vector<fs::path> dropped;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->path().extension() == ".stages") dropped.push_back(it->path());
    }
    std::sort(dropped.begin(), dropped.end());
    for (const fs::path& path : dropped) found.emplace_back(path, path.string());

    OwnCourseScan scan;
    std::vector<fs::path> seen;
    for (const auto& [path, shown] : found) {
        // A file given on the command line that lies in the folder too is offered once.
        const fs::path real = fs::weakly_canonical(path, error);
        if (std::find(seen.begin(), seen.end(), real) != seen.end()) continue;
        seen.push_back(real);
        try {
            scan.courses.push_back(readOwnCourse(path, shown));
        } catch (const GameError& problem) {
            scan.problems.emplace_back(problem.what());
        }
    }
    return scan;
}
