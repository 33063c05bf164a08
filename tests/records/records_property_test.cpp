// The promise the record files make to a player, checked over many generated start states:
// damaged, cut short, missing, unreadable or read-only files, progress ahead of the score record,
// text a player typed, binary damage, lines after the last one the game uses, and music on with
// the title track missing. Each start state is followed by a random run of play (course choices,
// scores, clears, OK on the result, 初期化, the music switch) and a close, then a second start.
//
// What must hold:
// - no score or progress value stored as a number is lost or lowered, unless the player reset it
//   (初期化) or beat it;
// - every high score earned is in the score record after the close whenever its pair is listed
//   and the record can be written;
// - if the first start-up succeeded, the second does; if it failed only on lines or files that
//   held no value, the second succeeds; the game never writes a line its own start-up cannot read;
// - lines after the last line the game uses survive byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/startup.h"
#include "courses/result.h"
#include "courses/selection.h"
#include "engine/course_table.h"
#include "music/music.h"
#include "platform/error.h"
#include "platform/line_list.h"
#include "records/maintenance.h"
#include "records/progress_file.h"
#include "records/result_ok.h"
#include "records/score_record.h"
#include "records/stored_file.h"
#include "tests/courses/small_jpeg.h"
#include "tests/support/test_game.h"

namespace {

namespace fs = std::filesystem;
using Rng = std::mt19937;

int roll(Rng& rng, int below) {
    return std::uniform_int_distribution<int>(0, below - 1)(rng);
}
bool chance(Rng& rng, int percent) {
    return roll(rng, 100) < percent;
}

// ---- Generated files --------------------------------------------------------------------------

enum class FileShape { Lines, Missing, Folder, ReadOnly };

struct GeneratedFile {
    FileShape shape = FileShape::Lines;
    std::string bytes;
};

std::string joinLines(const std::vector<std::string>& lines, Rng& rng) {
    std::string bytes;
    const char* ending = chance(rng, 85) ? "\r\n" : "\n";
    for (const auto& line : lines) bytes += line + ending;
    return bytes;
}

std::string number(Rng& rng, int value) {
    return chance(rng, 10) ? "00" + std::to_string(value) : std::to_string(value);
}

// What a player, a damaged disk or an older version might leave in a file's lines.
void damage(std::vector<std::string>& lines, int used, Rng& rng) {
    if (chance(rng, 20)) lines.resize(static_cast<std::size_t>(roll(rng, used + 1)));
    for (int i = 0; i < 3; ++i) {
        if (lines.empty() || !chance(rng, 25)) continue;
        std::string& line = lines[static_cast<std::size_t>(roll(rng, int(lines.size())))];
        switch (roll(rng, 4)) {
            case 0:
                line = "";
                break;
            case 1:
                line = " ";
                break;
            case 2:
                line = chance(rng, 50) ? "abc" : "1.5";
                break;  // a player's hand edit
            case 3:
                line = std::string("\x01\x7f", 2) + "\xff";
                break;  // binary damage
        }
    }
    if (chance(rng, 25)) {
        lines.push_back("\x82\xA0 kept");  // Shift-JIS
        lines.push_back("");
        lines.push_back("  7 ");
    }
}

GeneratedFile shapeOf(std::vector<std::string> lines, int used, Rng& rng) {
    damage(lines, used, rng);
    GeneratedFile file{FileShape::Lines, joinLines(lines, rng)};
    if (chance(rng, 4)) file.bytes.insert(file.bytes.size() / 2, 1, '\0');
    if (chance(rng, 3)) file.bytes = std::string("\x89PNG\x00\x1a\x0b garbage", 16);
    const int pick = roll(rng, 100);
    if (pick < 7)
        file.shape = FileShape::Missing;
    else if (pick < 10)
        file.shape = FileShape::Folder;
    else if (pick < 14)
        file.shape = FileShape::ReadOnly;
    return file;
}

std::array<std::int32_t, 10> randomProgress(Rng& rng) {
    std::array<std::int32_t, 10> p{};
    p[0] = roll(rng, 10);
    for (int i = 1; i < 10; ++i) p[std::size_t(i)] = chance(rng, 40) ? 1 : (chance(rng, 5) ? 5 : 0);
    return p;
}

GeneratedFile progressFileFor(const std::array<std::int32_t, 10>& p, Rng& rng) {
    std::vector<std::string> lines;
    for (auto v : p) lines.push_back(number(rng, v));
    lines.push_back(std::to_string(roll(rng, 3)));  // music off, on, or a value of its own
    return shapeOf(std::move(lines), kProgressFileLines, rng);
}

GeneratedFile recordFileFor(const std::array<std::int32_t, 10>& p, Rng& rng) {
    GameState listed;
    listed.my_data = p;
    std::vector<std::string> lines(kRecordLines, " ");
    for (const Course& course : kCourses) {
        if (!course.recorded_when(listed)) continue;
        const auto at = static_cast<std::size_t>(2 * (course.record_order - 1));
        lines[at] = "\x81\xA1" + std::string(course.name);
        lines[at + 1] = number(rng, roll(rng, 5) * 1000 + roll(rng, 1000));
    }
    return shapeOf(std::move(lines), kRecordLines, rng);
}

void place(const TempFolder& folder, const std::string& name, const GeneratedFile& file) {
    const fs::path path = folder.path() / name;
    switch (file.shape) {
        case FileShape::Missing:
            break;
        case FileShape::Folder:
            fs::create_directories(path);
            break;
        case FileShape::Lines:
            folder.write(name, file.bytes);
            break;
        case FileShape::ReadOnly:
            folder.write(name, file.bytes);
            fs::permissions(path,
                            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            break;
    }
}

// ---- What the files hold ----------------------------------------------------------------------

// The lines as the game reads them, none for a file that cannot be read as one.
std::optional<LineList> linesOf(const TempFolder& folder, const std::string& name) {
    const fs::path path = folder.path() / name;
    if (!fs::is_regular_file(path)) return std::nullopt;
    return LineList::fromBytes(folder.read(name));
}

StoredLine at(const std::optional<LineList>& lines, int i) {
    return lines ? storedAt(*lines, i) : StoredLine{};
}

std::array<std::int32_t, 10> progressIn(const std::optional<LineList>& lines) {
    std::array<std::int32_t, 10> p{};
    for (int i = 0; i < 10; ++i) {
        if (at(lines, i).kind == StoredLine::Number) p[std::size_t(i)] = at(lines, i).number;
    }
    return p;
}

bool listedUnder(const Course& course, const std::array<std::int32_t, 10>& progress) {
    GameState s;
    s.my_data = progress;
    return course.recorded_when(s);
}

// ---- One generated case -----------------------------------------------------------------------

struct Session {
    bool reset = false;  // 初期化 was pressed
    bool music_switched = false;
    std::array<std::int32_t, 18> earned{};  // best score saved per slot since the last reset
};

// Runs a handler as the window does: an error stops it and the game goes on.
template <class Handler>
std::optional<std::string> run(Game& g, Handler&& handler) {
    try {
        handler(g);
        return std::nullopt;
    } catch (const GameError& e) {
        return std::string(e.what());
    }
}

void notePlayed(Session& session, const GameState& s) {
    if (const Course* course = courseByNumber(s.corse_no)) {
        auto& best = session.earned[std::size_t(course->slot)];
        best = std::max(best, std::max(s.score, 0));
    }
}

void play(TestGame& t, Session& session, Rng& rng) {
    Game& g = t.game;
    const int runs = roll(rng, 5);
    for (int r = 0; r < runs; ++r) {
        switch (roll(rng, 6)) {
            case 0:
                run(g, Button4Click);
                session.reset = true;
                session.earned.fill(0);
                break;
            case 1:
                t.script({roll(rng, 1000)});
                run(g, music_bClick);
                session.music_switched = true;
                break;
            default: {
                std::vector<const Course*> offered;
                for (const Course& c : kCourses) {
                    if (!c.shown_when || c.shown_when(t.state())) offered.push_back(&c);
                }
                const Course& course = *offered[std::size_t(roll(rng, int(offered.size())))];
                run(g, [&](Game& game) { chooseCourse(game, course); });
                t.state().score = roll(rng, 3) * roll(rng, 9000);
                if (chance(rng, 50)) recordCourseClear(t.state(), t.state().corse_no);
                if (r + 1 == runs && chance(rng, 30)) {
                    notePlayed(session, t.state());  // left mid-course: the close saves it
                    return;
                }
                showResult(g);
                notePlayed(session, t.state());
                run(g, Button5Click);
            }
        }
    }
}

struct Outcome {
    std::optional<std::string> first_error;
    std::optional<std::string> second_error;
};

void checkCase(unsigned seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Rng rng(seed);
    TestGame t;
    const auto storedProgress = randomProgress(rng);
    // The score record may lag behind the progress, as when only one file was replaced.
    auto recordProgress = storedProgress;
    if (chance(rng, 25)) recordProgress = randomProgress(rng);
    const GeneratedFile progress = progressFileFor(storedProgress, rng);
    const GeneratedFile record = recordFileFor(recordProgress, rng);
    place(t.folder, "dat/my.dat", progress);
    place(t.folder, "成績.txt", record);
    t.folder.write("dat/a.jpg", smallJpeg());
    const bool titleTrackMissing = chance(rng, 15);
    if (titleTrackMissing) t.player.unplayable.push_back(t.folder.path() / "mid" / "proje2.mid");

    const auto progressBefore = linesOf(t.folder, "dat/my.dat");
    const auto recordBefore = linesOf(t.folder, "成績.txt");

    Outcome outcome;
    Session session;
    outcome.first_error = run(t.game, FormCreate);
    play(t, session, rng);
    run(t.game, FormClose);

    const auto progressAfter = linesOf(t.folder, "dat/my.dat");
    const auto recordAfter = linesOf(t.folder, "成績.txt");

    // Nothing stored as a number is lost or lowered, unless reset or beaten.
    if (!session.reset) {
        for (int i = 0; i < 10; ++i) {
            const StoredLine before = at(progressBefore, i);
            if (before.kind != StoredLine::Number) continue;
            const StoredLine after = at(progressAfter, i);
            ASSERT_EQ(after.kind, StoredLine::Number) << "dat/my.dat line " << i + 1;
            if (i == 0)
                EXPECT_GE(after.number, before.number) << "the course count went down";
            else
                EXPECT_TRUE(after.number == before.number || after.number == 1) << "flag " << i;
        }
        if (!session.music_switched &&
            at(progressBefore, kMusicSwitchLine).kind == StoredLine::Number) {
            EXPECT_EQ(at(progressAfter, kMusicSwitchLine).number,
                      at(progressBefore, kMusicSwitchLine).number);
        }
        for (const Course& course : kCourses) {
            const int line = 2 * course.record_order - 1;
            const StoredLine before = at(recordBefore, line);
            if (before.kind != StoredLine::Number) continue;
            const StoredLine after = at(recordAfter, line);
            ASSERT_EQ(after.kind, StoredLine::Number) << "成績.txt line " << line + 1;
            EXPECT_GE(after.number, before.number) << "成績.txt line " << line + 1;
        }
    }

    // Every high score earned is in the record, wherever its pair is listed.
    if (progressAfter && recordAfter && record.shape != FileShape::ReadOnly) {
        const auto listedProgress = progressIn(progressAfter);
        for (const Course& course : kCourses) {
            const auto earned = session.earned[std::size_t(course.slot)];
            if (earned == 0 || !listedUnder(course, listedProgress)) continue;
            const StoredLine after = at(recordAfter, 2 * course.record_order - 1);
            ASSERT_EQ(after.kind, StoredLine::Number) << course.name;
            EXPECT_GE(after.number, earned) << course.name;
        }
    }

    // Lines after the last one the game uses survive byte for byte.
    auto tailSurvives = [](const std::optional<LineList>& before,
                           const std::optional<LineList>& after, int used) {
        if (!before || !after || before->count() <= used || before->cutAtNul()) return;
        ASSERT_GE(after->count(), before->count());
        for (int i = used; i < before->count(); ++i) EXPECT_EQ(after->line(i), before->line(i));
    };
    tailSurvives(progressBefore, progressAfter, kProgressFileLines);
    tailSurvives(recordBefore, recordAfter, kRecordLines);

    // The next start-up.
    TestGame next;
    fs::copy(t.folder.path(), next.folder.path(), fs::copy_options::recursive);
    if (titleTrackMissing)
        next.player.unplayable.push_back(next.folder.path() / "mid" / "proje2.mid");
    outcome.second_error = run(next.game, FormCreate);
    if (!outcome.second_error) return;
    // A file the game may not write cannot heal, and a folder in a file's place stays.
    const auto blocks = [](const GeneratedFile& f) {
        return f.shape == FileShape::Folder || f.shape == FileShape::ReadOnly;
    };
    if (blocks(progress) || blocks(record)) return;
    const std::string& why = *outcome.second_error;
    // Only what the player put there, or a thing outside the records, may stop it again: the
    // game's own writes are always readable, and what held no value has been filled in.
    const bool musicTrack = why.find("mid/proje2.mid") != std::string::npos;
    const bool playersText = why.find("is not a whole number") != std::string::npos;
    EXPECT_TRUE(musicTrack || playersText) << why;
    if (!outcome.first_error) {
        EXPECT_TRUE(musicTrack) << "first start succeeded, second: " << why;
    }
}

TEST(RecordsProperty, NothingStoredIsLostAndTheGameAlwaysStartsAgain) {
    for (unsigned seed = 1; seed <= 1000; ++seed) {
        checkCase(seed);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
