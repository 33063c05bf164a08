// kill_driver begin FOLDER LOG
//   Starts up on the game folder FOLDER as the game does and logs what it found.
// kill_driver save FOLDER LOG SEED
//   Starts up the same way, then changes and saves the records in a loop until it is killed:
//   high scores of chosen courses, progress going up, the music switch, and now and then 初期化,
//   so values go down as well as up. Before each save it appends to LOG what the two files hold
//   and what they will hold after the save, and "done" after it.
// kill_driver check FOLDER LOG
//   After a kill: compares the files with the last save the log names, starts up as the game
//   does, closes (which saves) and, when the start-up failed, starts up once more. Prints one
//   line of findings: torn=0|1 mixed=0|1 lost=0|1 startup=ok|healed|failed leftovers=N, and
//   logs what the files hold after the close for the next round.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/course_table.h"
#include "engine/game.h"
#include "platform/error.h"
#include "platform/random_source.h"
#include "records/maintenance.h"
#include "records/progress_file.h"
#include "records/score_record.h"
#include "sim/null_devices.h"

namespace fs = std::filesystem;

namespace {

constexpr int kProgressValues = 10;
constexpr int kValues = kProgressValues + 1 + kRecordPairs;  // progress, music, high scores
constexpr int kMusic = kProgressValues;

// A game on the folder, as the window holds it.
struct Player {
    NullCanvas canvas;
    NullPlayer music;
    SeededRandom random;
    Game game;

    explicit Player(const fs::path& folder) : game(canvas, music, random, GameFiles(folder)) {}

    // Start-up's reading: an error stops it there. Returns whether it read everything.
    bool start() {
        try {
            readProgress(game);
            readScoreRecord(game);
            return true;
        } catch (const GameError&) {
            return false;
        }
    }
};

std::uint64_t fileHash(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return 0;
    std::uint64_t hash = 1469598103934665603ULL;  // FNV-1a
    for (auto it = std::istreambuf_iterator<char>(in); it != std::istreambuf_iterator<char>();
         ++it) {
        hash = (hash ^ static_cast<unsigned char>(*it)) * 1099511628211ULL;
    }
    return hash;
}

// What the two files hold and the values the game knows they hold: a progress line it read or
// wrote, the music switch, the high score of every recorded course whose pair it reached.
struct Snapshot {
    std::uint64_t progress_hash = 0;
    std::uint64_t record_hash = 0;
    std::array<std::int64_t, kValues> value{};
    std::array<bool, kValues> known{};
};

Snapshot valuesOf(const GameState& s) {
    Snapshot snap;
    for (int i = 0; i < kProgressValues; ++i) {
        snap.value[i] = s.my_data[static_cast<std::size_t>(i)];
        snap.known[i] = s.progress_known[static_cast<std::size_t>(i)];
    }
    snap.value[kMusic] = s.music_flag.empty() ? -1 : std::stoll(s.music_flag);
    snap.known[kMusic] = s.progress_known[kMusicSwitchLine];
    for (int order = 1; order <= kRecordPairs; ++order) {
        const Course& course = *courseByRecordOrder(order);
        const int at = kMusic + order;
        snap.value[at] = s.hi_score_of[static_cast<std::size_t>(course.slot)];
        snap.known[at] =
            s.record_known[static_cast<std::size_t>(course.slot)] && course.recorded_when(s);
    }
    return snap;
}

std::string nameOfValue(int i) {
    if (i < kProgressValues) return "progress line " + std::to_string(i + 1) + " of dat/my.dat";
    if (i == kMusic) return "the music switch";
    return "the high score of pair " + std::to_string(i - kMusic) + " of 成績.txt";
}

fs::path progressFile(const fs::path& folder) {
    return folder / "dat" / "my.dat";
}
fs::path recordFile(const fs::path& folder) {
    return folder / "成績.txt";
}

std::string lineOf(const char* kind, const Snapshot& snap) {
    std::ostringstream line;
    line << kind << ' ' << snap.progress_hash << ' ' << snap.record_hash;
    for (int i = 0; i < kValues; ++i) line << ' ' << snap.value[i] << ':' << snap.known[i];
    line << '\n';
    return line.str();
}

// Appends with one write, so a kill leaves each line whole or absent.
class Log {
  public:
    explicit Log(const fs::path& path)
        : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644)) {
        if (fd_ < 0) throw GameError("cannot open the log " + path.string());
    }
    ~Log() { ::close(fd_); }
    void write(const std::string& line) {
        if (::write(fd_, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            throw GameError("cannot write the log");
    }

  private:
    int fd_;
};

// What a player does between two saves.
void play(Game& g, std::mt19937& random) {
    GameState& s = g.state;
    const auto roll = random() % 100;
    if (roll < 8) {
        Button4Click(g);  // 初期化
    } else if (roll < 20) {
        s.music_flag = s.music_flag == "1" ? "0" : "1";
    } else if (roll < 50) {
        // A course cleared further: progress goes up, which may put more pairs on record.
        auto& value = s.my_data[random() % kProgressValues];
        value = std::min<std::int32_t>(value + 1, 10);
    } else {
        const Course& course = kCourses[random() % kCourses.size()];
        s.corse_no = course.number;
        s.hi_score = s.hi_score_of[static_cast<std::size_t>(course.slot)];
        s.score = static_cast<std::int32_t>(random() % 100000);
    }
}

// Start-up, and a log line of what it found.
void begin(Player& player, const fs::path& folder, Log& log) {
    player.start();
    Snapshot found = valuesOf(player.game.state);
    found.progress_hash = fileHash(progressFile(folder));
    found.record_hash = fileHash(recordFile(folder));
    log.write(lineOf("state", found));
}

int saveLoop(const fs::path& folder, const fs::path& logPath, std::uint32_t seed) {
    Log log(logPath);
    Player player(folder);
    begin(player, folder, log);
    std::mt19937 random(seed);

    // The same save made first in a shadow folder tells what the real one will write.
    const fs::path shadowFolder = folder.parent_path() / (folder.filename().string() + ".shadow");
    for (;;) {
        play(player.game, random);
        fs::remove_all(shadowFolder);
        fs::create_directories(shadowFolder / "dat");
        for (const fs::path& file : {progressFile(folder), recordFile(folder)}) {
            if (fs::exists(file)) fs::copy_file(file, shadowFolder / fs::relative(file, folder));
        }
        Player shadow(shadowFolder);
        shadow.game.state = player.game.state;
        shadow.game.form.my_list = player.game.form.my_list;
        shadow.game.form.my_list_2 = player.game.form.my_list_2;
        saveRecords(shadow.game);

        Snapshot after = valuesOf(shadow.game.state);
        after.progress_hash = fileHash(progressFile(shadowFolder));
        after.record_hash = fileHash(recordFile(shadowFolder));
        log.write(lineOf("save", after));
        saveRecords(player.game);
        log.write("done\n");
    }
}

Snapshot parseSnapshot(const std::string& line) {
    std::istringstream in(line);
    std::string kind;
    Snapshot snap;
    in >> kind >> snap.progress_hash >> snap.record_hash;
    for (int i = 0; i < kValues; ++i) {
        char colon = 0;
        int known = 0;
        in >> snap.value[i] >> colon >> known;
        snap.known[i] = known != 0;
    }
    return snap;
}

// What the files may hold now: what the last save wrote once it said "done" (or what start-up
// found, when no save began since); during a save, its new content or what stood before it.
// The newest comes first.
std::vector<Snapshot> expectedFromLog(const fs::path& logPath) {
    std::ifstream in(logPath);
    std::vector<std::string> snapshots;
    bool lastDone = false;
    for (std::string line; std::getline(in, line);) {
        if (line == "done") {
            lastDone = true;
        } else if (!line.empty()) {
            snapshots.push_back(line);
            lastDone = false;
        }
    }
    std::vector<Snapshot> expected;
    if (snapshots.empty()) return expected;
    expected.push_back(parseSnapshot(snapshots.back()));
    const bool saving = snapshots.back().rfind("save", 0) == 0 && !lastDone;
    if (saving && snapshots.size() >= 2) expected.push_back(parseSnapshot(snapshots.rbegin()[1]));
    return expected;
}

int leftoversIn(const fs::path& folder) {
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path relative = fs::relative(entry.path(), folder);
        if (relative == "dat" || relative == fs::path("dat") / "my.dat" || relative == "成績.txt")
            continue;
        ++count;
    }
    return count;
}

int check(const fs::path& folder, const fs::path& logPath) {
    const std::vector<Snapshot> expected = expectedFromLog(logPath);
    if (expected.empty()) {
        std::printf("no save in the log\n");
        return 1;
    }
    const std::uint64_t progress = fileHash(progressFile(folder));
    const std::uint64_t record = fileHash(recordFile(folder));
    bool progressWhole = false, recordWhole = false;
    for (const Snapshot& snap : expected) {
        progressWhole = progressWhole || snap.progress_hash == progress;
        recordWhole = recordWhole || snap.record_hash == record;
    }
    // Each file whole but not from the same moment: one new beside one old.
    bool mixed = false;
    if (expected.size() == 2 && progressWhole && recordWhole) {
        const bool progressNew = progress == expected[0].progress_hash;
        const bool recordNew = record == expected[0].record_hash;
        mixed = progressNew != recordNew &&
                expected[0].progress_hash != expected[1].progress_hash &&
                expected[0].record_hash != expected[1].record_hash;
    }

    // The next start of the game, its close, and a second start when the first failed.
    const char* startup = "ok";
    Player first(folder);
    bool readAll = first.start();
    GameState read = first.game.state;
    try {
        saveRecords(first.game);
    } catch (const GameError&) {
    }
    if (!readAll) {
        Player second(folder);
        readAll = second.start();
        read = second.game.state;
        startup = readAll ? "healed" : "failed";
    }

    // Every value both moments knew must read as one of them.
    const Snapshot seen = valuesOf(read);
    bool lost = false;
    for (int i = 0; i < kValues; ++i) {
        bool knownToAll = true, matches = false;
        for (const Snapshot& snap : expected) {
            knownToAll = knownToAll && snap.known[i];
            matches = matches || snap.value[i] == seen.value[i];
        }
        if (knownToAll && (!seen.known[i] || !matches)) {
            lost = true;
            std::string held = std::to_string(expected.back().value[i]);
            if (expected.size() > 1) held += " or " + std::to_string(expected.front().value[i]);
            const std::string found =
                seen.known[i] ? "read " + std::to_string(seen.value[i]) : "not read";
            std::fprintf(stderr, "lost: %s: %s, the saves held %s\n", nameOfValue(i).c_str(),
                         found.c_str(), held.c_str());
        }
    }
    std::printf("torn=%d mixed=%d lost=%d startup=%s leftovers=%d\n",
                !(progressWhole && recordWhole), mixed, lost, startup, leftoversIn(folder));

    // The close changed the files; the next round starts from them.
    Log log(logPath);
    Player next(folder);
    begin(next, folder, log);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 4 && args[0] == "save")
            return saveLoop(fs::u8path(args[1]), args[2],
                            static_cast<std::uint32_t>(std::stoul(args[3])));
        if (args.size() == 3 && args[0] == "begin") {
            Log log(args[2]);
            Player player(fs::u8path(args[1]));
            begin(player, fs::u8path(args[1]), log);
            return 0;
        }
        if (args.size() == 3 && args[0] == "check") return check(fs::u8path(args[1]), args[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kill_driver: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr,
                 "usage: kill_driver begin FOLDER LOG | save FOLDER LOG SEED | check FOLDER LOG\n");
    return 2;
}
