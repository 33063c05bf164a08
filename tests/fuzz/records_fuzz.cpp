// Any bytes as the two record files, read as start-up reads them, changed as a player would
// change them, saved as the close saves them and read again. The save loses nothing that was
// read: every progress line and high score the first start-up read, the second reads with the
// value the game held when it saved.
//
// Input: one byte of what the player does, two bytes (little-endian) for the length of
// dat/my.dat, the bytes of dat/my.dat, and the rest for 成績.txt.
#include <algorithm>
#include <filesystem>
#include <string>

#include "courses/course_table.h"
#include "engine/game.h"
#include "platform/error.h"
#include "platform/random_source.h"
#include "records/maintenance.h"
#include "records/progress_file.h"
#include "records/score_record.h"
#include "sim/null_devices.h"
#include "sim/scratch_folder.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// A game as the window holds it, on this folder.
struct Player {
    NullCanvas canvas;
    NullPlayer music;
    SeededRandom random;
    Game game;

    explicit Player(const std::filesystem::path& folder)
        : game(canvas, music, random, GameFiles(folder)) {}

    // Start-up's reading: an error stops it there, and the close still saves.
    void start() {
        try {
            readProgress(game);
            readScoreRecord(game);
        } catch (const GameError&) {
        }
    }
};

// Bit 0: 初期化. Bits 1..7: a course is chosen and played for a score of this many hundreds.
void actAs(Game& g, std::uint8_t what) {
    if (what & 1) Button4Click(g);
    const int played = what >> 1;
    if (played == 0) return;
    const Course& course = kCourses[static_cast<std::size_t>(played) % kCourses.size()];
    GameState& s = g.state;
    s.corse_no = course.number;
    s.hi_score = s.hi_score_of[static_cast<std::size_t>(course.slot)];  // as the choice sets it
    s.score = played * 100;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    static const ScratchFolder folder;
    const std::string_view bytes = asBytes(data, size);
    const std::size_t progressSize =
        std::min<std::size_t>(data[1] | (data[2] << 8), bytes.size() - 3);
    const std::string_view progress = bytes.substr(3, progressSize);
    const std::string_view record = bytes.substr(3 + progressSize);

    std::filesystem::remove_all(folder.path() / "dat");
    writeFile(folder.path() / "dat" / "my.dat", progress);
    writeFile(folder.path() / "成績.txt", record);

    Player first(folder.path());
    first.start();
    // What the first start-up read: numbers, which every later start-up must read again.
    const auto progressRead = first.game.state.progress_known;
    const auto scoresRead = first.game.state.record_known;
    actAs(first.game, data[0]);
    try {
        saveRecords(first.game);
    } catch (const GameError&) {
        return 0;
    }
    Player second(folder.path());
    second.start();

    const GameState& before = first.game.state;
    const GameState& after = second.game.state;
    for (int i = 0; i < kProgressFileLines; ++i) {
        const auto line = static_cast<std::size_t>(i);
        FUZZ_CHECK(!progressRead[line] || after.progress_known[line],
                   "a reload reads every progress line the first start-up read");
        if (!before.progress_known[line] || !after.progress_known[line]) continue;
        if (i < 10) {
            FUZZ_CHECK(after.my_data[line] == before.my_data[line], "a progress value survives");
        } else {
            FUZZ_CHECK(after.music_flag == before.music_flag, "the music switch survives the save");
        }
    }
    for (const Course& course : kCourses) {
        if (!course.recorded_when(before) || !course.recorded_when(after)) continue;
        const auto slot = static_cast<std::size_t>(course.slot);
        FUZZ_CHECK(!scoresRead[slot] || after.record_known[slot],
                   "a reload reads every pair read before");
        if (!before.record_known[slot] || !after.record_known[slot]) continue;
        FUZZ_CHECK(after.hi_score_of[slot] == before.hi_score_of[slot],
                   "a high score survives the save");
    }
    return 0;
}
