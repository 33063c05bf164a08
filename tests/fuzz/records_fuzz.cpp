// Any bytes as the two record files, read as start-up reads them, changed as a player would
// change them, saved as the close saves them and read again. The save loses nothing that was
// read: every progress line and high score the first start-up read, the second reads with the
// value the game held when it saved. A damaged file's bytes are kept in a copy that no later save
// replaces, and a file the game wrote is never itself taken for damaged: a second save keeps no
// new copy.
//
// Input: one byte of what the player does, two bytes (little-endian) for the length of
// dat/my.dat, the bytes of dat/my.dat, and the rest for 成績.txt.
#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/course_table.h"
#include "engine/game.h"
#include "platform/error.h"
#include "platform/file_reading.h"
#include "platform/random_source.h"
#include "records/maintenance.h"
#include "records/progress_file.h"
#include "records/score_record.h"
#include "records/stored_file.h"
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

// The bytes of a file, or none when there is no such file.
std::optional<std::string> bytesOf(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path)) return std::nullopt;
    return readFileBytes(GameFile::atPath(path));
}

// Whether the folder holds a second copy of a damaged file beside the first.
bool holdsASecondCopy(const std::filesystem::path& file) {
    return std::filesystem::exists(file.string() + ".damaged.2");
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

    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        std::filesystem::remove_all(entry.path());
    const std::filesystem::path progressPath = folder.path() / "dat" / "my.dat";
    const std::filesystem::path recordPath = folder.path() / "成績.txt";
    writeFile(progressPath, progress);
    writeFile(recordPath, record);
    struct Kept {
        std::filesystem::path file;
        std::string original;
        int used;  // the lines the game writes
        bool damaged;
    };
    const Kept kept[] = {
        {progressPath, std::string(progress), kProgressFileLines,
         readStoredFile(GameFile::atPath(progressPath), kProgressFileLines).damaged},
        {recordPath, std::string(record), kRecordLines,
         readStoredFile(GameFile::atPath(recordPath), kRecordLines).damaged},
    };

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

    // The copies of damaged files, through a second save of the files the first one wrote.
    for (const Kept& k : kept) {
        const std::filesystem::path copy = k.file.string() + ".damaged";
        FUZZ_CHECK(!k.damaged || bytesOf(copy) == k.original,
                   "a damaged file's bytes are kept before the save writes over it");
        FUZZ_CHECK(!readStoredFile(GameFile::atPath(k.file), k.used).damaged,
                   "a file the game wrote is not taken for damaged");
    }
    const auto copiesBefore = std::array{bytesOf(kept[0].file.string() + ".damaged"),
                                         bytesOf(kept[1].file.string() + ".damaged")};
    actAs(second.game, data[0]);
    try {
        saveRecords(second.game);
    } catch (const GameError&) {
        return 0;
    }
    for (std::size_t i = 0; i < std::size(kept); ++i) {
        FUZZ_CHECK(bytesOf(kept[i].file.string() + ".damaged") == copiesBefore[i],
                   "a later save leaves the first damaged copy as it was");
        FUZZ_CHECK(!holdsASecondCopy(kept[i].file),
                   "a save of the game's own file keeps no new damaged copy");
    }
    return 0;
}
