// Saving both record files so that nothing stored is lost and the game can always start again:
// values the game did not read are merged or kept, never blanked; the two files are written so
// that they read together should the game be stopped between two writes, or a write fail.
#include <cassert>
#include <string>

#include "engine/course_table.h"
#include "engine/game.h"
#include "platform/error.h"
#include "records/own_record.h"
#include "records/progress_file.h"
#include "records/score_record.h"
#include "records/stored_file.h"

namespace {

// A course's pair in the score record, counted from 0.
std::size_t pairIndex(const Course& course) {
    assert(course.record_order >= 1 && course.record_order <= kRecordPairs);
    return static_cast<std::size_t>(course.record_order - 1);
}

// Pairs the reader takes from the score record under the progress values given.
std::array<bool, kRecordPairs> pairsListedUnder(const std::array<std::int32_t, 10>& progress) {
    GameState probe;
    probe.my_data = progress;
    std::array<bool, kRecordPairs> listed{};
    for (const Course& course : kCourses) {
        listed[pairIndex(course)] = course.recorded_when(probe);
    }
    return listed;
}

// Whether a score record holds a score at every pair that the progress values list, so that a
// start-up reading the two together gets through.
bool readsTogether(const StoredFile& record, const std::array<std::int32_t, 10>& progress) {
    const auto listed = pairsListedUnder(progress);
    for (const Course& course : kCourses) {
        if (!listed[pairIndex(course)]) continue;
        if (record.at(scoreLineOf(course)).kind != StoredLine::Number) return false;
    }
    return true;
}

// What the order of the two writes promises once the record is written and before the progress
// is: every pair that the new progress lists and the stored one did not already holds a score in
// the record, so a start-up between the two writes reads them together.
[[maybe_unused]] bool recordHoldsAddedPairs(const LineList& written,
                                            const StoredFile& storedProgress, const GameState& s) {
    const auto before = pairsListedUnder(storedProgressValues(storedProgress));
    const auto now = pairsListedUnder(s.my_data);
    for (const Course& course : kCourses) {
        const std::size_t pair = pairIndex(course);
        if (now[pair] && !before[pair] &&
            storedAt(written, scoreLineOf(course)).kind != StoredLine::Number)
            return false;
    }
    return true;
}

// How the pairs listed change from the stored progress to the progress in memory.
struct ListingChange {
    bool adds = false;   // play unlocked a pair
    bool drops = false;  // 初期化 took one away
};

ListingChange listingChange(const GameState& s, const StoredFile& storedProgress) {
    const auto now = pairsListedUnder(s.my_data);
    const auto before = pairsListedUnder(storedProgressValues(storedProgress));
    ListingChange change;
    for (int i = 0; i < kRecordPairs; ++i) {
        change.adds = change.adds || (now[std::size_t(i)] && !before[std::size_t(i)]);
        change.drops = change.drops || (before[std::size_t(i)] && !now[std::size_t(i)]);
    }
    return change;
}

// Runs one write and hands back its error, so that the other file can still be written when
// that is safe; the error then still reaches the player.
template <class Write>
std::string attempt(Write&& write) {
    try {
        write();
        return {};
    } catch (const GameError& e) {
        return e.what();
    }
}

}  // namespace

namespace {

void saveSharedRecords(Game& g) {
    GameState& s = g.state;
    if (s.score > s.hi_score) s.hi_score = s.score;
    if (const Course* course = courseByNumber(s.corse_no)) {
        s.hi_score_of[static_cast<std::size_t>(course->slot)] = s.hi_score;
    }

    StoredFile progress = readStoredFile(progressFile(g), kProgressFileLines);
    StoredFile record = readStoredFile(scoreRecordFile(g), kRecordLines);
    if (progress.readable()) learnProgress(g, progress);
    if (record.readable()) learnScores(g, record);
    if (const Course* course = courseByNumber(s.corse_no)) {
        // What was learned may beat what this run knew as the course's best.
        s.hi_score = std::max(s.hi_score, s.hi_score_of[static_cast<std::size_t>(course->slot)]);
    }

    // Each file is replaced whole, so after a stop at any moment it holds its old or its new
    // text. The order makes the two read together at every moment: pairs the progress adds must
    // be in the record first, pairs it drops must leave the progress first. (Both at once, after
    // 初期化 and a clear in one run, leaves a pair blank for one start-up, which the next close
    // fills in.) High scores go first wherever the order allows.
    const ListingChange change = progress.readable() ? listingChange(s, progress) : ListingChange{};
    if (change.drops && !change.adds) {
        const std::string failure = attempt([&] { writeProgress(g, progress); });
        if (failure.empty()) {
            writeScoreRecord(g, record, progress);
            return;
        }
        // The progress still lists the dropped pairs: the record keeps them listed, and the
        // scores earned since reach it all the same.
        const std::string other = attempt([&] { writeScoreRecord(g, record, progress, true); });
        throw GameError(other.empty() ? failure : failure + "\n" + other);
    }
    const std::string failure = attempt([&] { writeScoreRecord(g, record, progress); });
    if (failure.empty()) {
        assert(recordHoldsAddedPairs(g.form.my_list, progress, s));
        writeProgress(g, progress);
        return;
    }
    // The progress alone, where the record as stored already holds every pair it lists.
    if (progress.readable() && record.readable() && readsTogether(record, s.my_data)) {
        const std::string other = attempt([&] { writeProgress(g, progress); });
        if (!other.empty()) throw GameError(failure + "\n" + other);
    }
    throw GameError(failure);
}

}  // namespace

void saveRecords(Game& g) {
    // An own course keeps its record in a file of its own; the shared files are written as
    // always and hold nothing of it. Each write goes ahead when the other fails.
    const std::string own = attempt([&] { saveOwnRecord(g); });
    const std::string shared = attempt([&] { saveSharedRecords(g); });
    if (!own.empty() || !shared.empty()) {
        throw GameError(own.empty() ? shared : shared.empty() ? own : own + "\n" + shared);
    }
}
