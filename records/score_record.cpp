#include "records/score_record.h"

#include <algorithm>
#include <cassert>

#include "engine/course_table.h"
#include "engine/game.h"
#include "platform/error.h"
#include "platform/integer.h"
#include "platform/text_codec.h"
#include "platform/translation.h"
#include "records/progress_file.h"
#include "records/stored_file.h"

namespace {

// An absent pair is written as two lines of one space each.
constexpr const char* kAbsentLine = " ";

int headingLine(const Course& course) {
    return 2 * (course.record_order - 1);
}

std::size_t slotIndex([[maybe_unused]] const GameState& s, const Course& course) {
    assert(course.slot >= 0 && static_cast<std::size_t>(course.slot) < s.hi_score_of.size() &&
           s.hi_score_of.size() == s.record_known.size());
    return static_cast<std::size_t>(course.slot);
}
std::int32_t& slotOf(GameState& s, const Course& course) {
    return s.hi_score_of[slotIndex(s, course)];
}
bool known(const GameState& s, const Course& course) {
    return s.record_known[slotIndex(s, course)];
}

enum class PairWrite { FromMemory, Kept };

// The progress as the stored file holds it, to ask which pairs a start-up would read.
GameState storedProgressState(const StoredFile& storedProgress) {
    GameState stored;
    stored.my_data = storedProgressValues(storedProgress);
    return stored;
}

PairWrite pairWrite(const GameState& s, const StoredFile& stored, const GameState& storedProgress,
                    const Course& course) {
    if (known(s, course)) return PairWrite::FromMemory;
    const StoredLine line = stored.at(scoreLineOf(course));
    switch (line.kind) {
        case StoredLine::Nothing:
            return PairWrite::FromMemory;
        // Learned before composing: a score that play beat is written where the pair is listed;
        // otherwise the pair stays byte for byte as stored.
        case StoredLine::Number:
            return course.recorded_when(s) && s.hi_score_of[slotIndex(s, course)] != line.number
                       ? PairWrite::FromMemory
                       : PairWrite::Kept;
        // A score earned in this run replaces text the game could not read as one.
        case StoredLine::Text:
            if (!course.recorded_when(storedProgress)) return PairWrite::FromMemory;
            return course.recorded_when(s) && s.hi_score_of[slotIndex(s, course)] != 0
                       ? PairWrite::FromMemory
                       : PairWrite::Kept;
    }
    return PairWrite::Kept;
}

LineList composeScoreRecord(const Game& g, const StoredFile& stored,
                            const GameState& storedProgress, bool keepStoredListing);

}  // namespace

int scoreLineOf(const Course& course) {
    return headingLine(course) + 1;
}

GameFile scoreRecordFile(const Game& g) {
    return g.files.record("成績.txt");
}

void readScoreRecord(Game& g) {
    GameState& s = g.state;
    LineList& lines = g.form.my_list;
    lines.loadFromFile(scoreRecordFile(g));
    // Only the pairs that the writer would have written are read; headings never are.
    for (int order = 1; order <= kRecordPairs; ++order) {
        const Course& course = *courseByRecordOrder(order);
        if (!course.recorded_when(s)) continue;
        slotOf(s, course) = lines.integerAt(scoreLineOf(course), scoreLineOf(course) + 1);
        s.record_known[slotIndex(s, course)] = true;
    }
}

void learnScores(Game& g, const StoredFile& stored) {
    GameState& s = g.state;
    for (const Course& course : kCourses) {
        if (known(s, course)) continue;
        const StoredLine line = stored.at(scoreLineOf(course));
        if (line.kind == StoredLine::Number)
            slotOf(s, course) = std::max(slotOf(s, course), line.number);
    }
}

namespace {

LineList composeScoreRecord(const Game& g, const StoredFile& stored,
                            const GameState& storedProgress, bool keepStoredListing) {
    const GameState& s = g.state;
    LineList lines = stored.lines.value_or(LineList{});
    // Pairs in file order, lines ascending, so a shorter file grows to 36 lines; a kept pair
    // always lies within the file, since a missing line holds nothing.
    for (int order = 1; order <= kRecordPairs; ++order) {
        const Course& course = *courseByRecordOrder(order);
        if (pairWrite(s, stored, storedProgress, course) == PairWrite::Kept) {
            // The score stays as stored; a heading with damaged bytes is named afresh, so that
            // the file the game writes is never itself taken for damaged. Its bytes are kept in
            // the damaged copy.
            if (holdsDamagedBytes(lines.line(headingLine(course))))
                lines.replace(headingLine(course), utf8ToSjis(course.record_heading));
            continue;
        }
        const bool present =
            course.recorded_when(s) || (keepStoredListing && course.recorded_when(storedProgress));
        lines.replace(headingLine(course),
                      present ? utf8ToSjis(course.record_heading) : kAbsentLine);
        lines.replace(scoreLineOf(course),
                      present ? decimal(s.hi_score_of[slotIndex(s, course)]) : kAbsentLine);
    }
    return lines;
}

}  // namespace

void writeScoreRecord(Game& g, const StoredFile& stored, const StoredFile& storedProgress,
                      bool keepStoredListing) {
    if (!stored.readable()) throw GameError(stored.error);
    const GameState listedBefore = storedProgressState(storedProgress);
    LineList lines = composeScoreRecord(g, stored, listedBefore, keepStoredListing);
    keepDamagedCopy(stored);
    lines.saveToFile(stored.file);
    // Every listed pair written now holds what memory holds.
    GameState& s = g.state;
    for (const Course& course : kCourses) {
        if (pairWrite(s, stored, listedBefore, course) == PairWrite::FromMemory &&
            course.recorded_when(s)) {
            s.record_known[slotIndex(s, course)] = true;
        }
    }
    g.form.my_list = std::move(lines);
}

void grade_bClick(Game& g) {
    // Read afresh from the disk: the panel shows the file as the last save left it.
    LineList file;
    file.loadFromFile(scoreRecordFile(g));
    std::vector<std::string> shown;
    shown.reserve(file.lines().size());
    for (const std::string& line : file.lines()) shown.push_back(sjisToUtf8(line));
    g.form.grade_l.lines = std::move(shown);
    g.form.grade_box.visible = true;
    g.form.c_l.caption =
        translate("selection", "◆コピー＆ペーストして、ホームページのゲストブックに書き込もう。");
}

void Button11Click(Game& g) {
    g.form.grade_box.visible = false;
}
