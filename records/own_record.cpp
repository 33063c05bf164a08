/*
 * Keeps an own course's best score in a small text file whose first line is read back as the high
 * score.
 */
#include "records/own_record.h"

#include <algorithm>
#include <filesystem>

#include "courses/rank.h"
#include "engine/game.h"
#include "platform/integer.h"
#include "platform/line_list.h"

GameFile ownRecordFile(const Game& g, const OwnCourse& course) {
    return g.files.record("course-records/" + course.key + ".txt");
}

std::int32_t readOwnHighScore(const Game& g, const OwnCourse& course) {
    const GameFile file = ownRecordFile(g, course);
    std::error_code error;
    // A dangling link counts as present here and goes on to the load, not as never played.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file.path, error))) return 0;
    LineList lines;
    lines.loadFromFile(file);
    return lines.integerAt(0);
}

void saveOwnRecord(Game& g) {
    const GameState& s = g.state;
    const OwnCourse* course = ownCourseByNumber(g.ownCourses, s.corse_no);
    if (!course) return;
    // A run of 300 against a best of 500 keeps 500, rank included.
    const std::int32_t best = std::max(s.score, s.hi_score);
    LineList lines;
    lines.replace(0, decimal(best));
    lines.replace(1, std::string(rankFor(best)));
    lines.replace(2, course->title);
    lines.replace(3, course->fileName);
    lines.saveToFile(ownRecordFile(g, *course));
}
