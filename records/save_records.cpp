// Saving both record files so that nothing stored is lost and the game can always start again:
// values the game did not read are merged or kept, never blanked; the two files are written in
// the order that keeps them readable together should the game be stopped between the two.
#include <functional>
#include <string>

#include "courses/course_table.h"
#include "engine/game.h"
#include "platform/error.h"
#include "records/progress_file.h"
#include "records/score_record.h"
#include "records/stored_file.h"

namespace {

// Pairs the reader takes from the score record under the progress values given.
std::array<bool, kRecordPairs> pairsListedUnder(const std::array<std::int32_t, 10>& progress) {
    GameState probe;
    probe.my_data = progress;
    std::array<bool, kRecordPairs> listed{};
    for (const Course& course : kCourses) {
        listed[static_cast<std::size_t>(course.record_order - 1)] = course.recorded_when(probe);
    }
    return listed;
}

// The progress values a start-up would read from the stored file (0 where it could not).
std::array<std::int32_t, 10> storedProgress(const StoredFile& stored) {
    std::array<std::int32_t, 10> values{};
    for (int i = 0; i < 10; ++i) {
        const StoredLine line = stored.at(i);
        if (line.kind == StoredLine::Number) values[static_cast<std::size_t>(i)] = line.number;
    }
    return values;
}

enum class Order {
    Either,         // the same pairs listed before and after: each file stands on its own
    RecordFirst,    // pairs are added: a record listing them must be there before the progress
    ProgressFirst,  // pairs are dropped (after 初期化): the progress must drop them first
};

// The order that leaves the two files readable together should the game be stopped between the
// two writes, or one of them fail.
Order saveOrder(const GameState& s, const StoredFile& storedProgressFile) {
    if (!storedProgressFile.lines) return Order::RecordFirst;
    const auto now = pairsListedUnder(s.my_data);
    const auto before = pairsListedUnder(storedProgress(storedProgressFile));
    bool added = false;
    bool dropped = false;
    for (int i = 0; i < kRecordPairs; ++i) {
        added = added || (now[std::size_t(i)] && !before[std::size_t(i)]);
        dropped = dropped || (!now[std::size_t(i)] && before[std::size_t(i)]);
    }
    if (added) return Order::RecordFirst;
    return dropped ? Order::ProgressFirst : Order::Either;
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

void saveRecords(Game& g) {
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

    auto writeRecord = [&] { writeScoreRecord(g, record); };
    auto writeProgressFile = [&] { writeProgress(g, progress); };
    // High scores go first wherever the order allows. A write that fails stops the save before
    // the other file unless each file stands on its own; what is not written stays in memory for
    // the next save.
    const Order order = saveOrder(s, progress);
    auto first = order == Order::ProgressFirst ? std::function<void()>(writeProgressFile)
                                               : std::function<void()>(writeRecord);
    auto second = order == Order::ProgressFirst ? std::function<void()>(writeRecord)
                                                : std::function<void()>(writeProgressFile);
    const std::string failure = attempt(first);
    if (failure.empty()) {
        second();
        return;
    }
    if (order == Order::Either) {
        const std::string other = attempt(second);
        if (!other.empty()) throw GameError(failure + "\n" + other);
    }
    throw GameError(failure);
}
