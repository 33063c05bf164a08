#include "records/progress_file.h"

#include "engine/game.h"
#include "platform/integer.h"

namespace {
constexpr int kMusicLine = 10;
}  // namespace

std::filesystem::path progressPath(const Game& g) {
    return g.folder / "dat" / "my.dat";
}

void readProgress(Game& g) {
    GameState& s = g.state;
    LineList& lines = g.form.my_list_2;
    lines.loadFromFile(progressPath(g));
    s.progress_lines_read = 0;
    for (int i = 0; i < kMusicLine; ++i) {
        s.my_data[static_cast<std::size_t>(i)] = lines.integerAt(i);
        s.progress_lines_read = i + 1;
    }
    // Kept in its canonical form: a line holding 007 is the switch 7.
    s.music_flag = decimal(lines.integerAt(kMusicLine));
    s.progress_lines_read = kProgressFileLines;
}

void writeProgress(Game& g) {
    const GameState& s = g.state;
    if (s.progress_lines_read < 0) return;
    LineList& lines = g.form.my_list_2;
    // Ascending replacement extends a shorter list; lines after the music line stay as read.
    auto write = [&](int i, std::string text) {
        if (i < s.progress_lines_read || i >= lines.count()) lines.replace(i, std::move(text));
    };
    for (int i = 0; i < kMusicLine; ++i) write(i, decimal(s.my_data[static_cast<std::size_t>(i)]));
    // A switch that was never read is written as off, so that the next start-up can read it.
    write(kMusicLine, s.music_flag.empty() ? "0" : s.music_flag);
    lines.saveToFile(progressPath(g));
}
