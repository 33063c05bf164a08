#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A course a player made or was given: ten stages held as map files in memory, played by the
// game's own rules. Its records are its own, found by `key`, a digest of its stages, so an edited
// course starts afresh.
struct OwnCourse {
    static constexpr int kStages = 10;

    std::string title;     // shown on its entry and in the status column, UTF-8
    std::string author;    // its first stage's, shown when the course is chosen, UTF-8
    std::string fileName;  // the file it came from, as messages name it
    std::string key;
    std::array<std::string, kStages> maps;  // each stage's map file, byte for byte
};

// Own courses take course numbers above every number of the course table, one each in the order
// they are offered, so nothing that looks a number up in the table finds them.
constexpr std::int32_t kFirstOwnCourseNumber = 1001;

// The own course a course number names, or none.
inline const OwnCourse* ownCourseByNumber(const std::vector<OwnCourse>& courses,
                                          std::int32_t number) {
    const std::int64_t index = std::int64_t{number} - kFirstOwnCourseNumber;
    if (index < 0 || index >= static_cast<std::int64_t>(courses.size())) return nullptr;
    return &courses[static_cast<std::size_t>(index)];
}
