#include "records/progress_file.h"

#include "engine/game.h"
#include "platform/integer.h"

namespace {
constexpr int kProgressLines = 10;          // lines 0..9: my_data
constexpr int kMusicLine = kProgressLines;  // line 10: the music switch
}  // namespace

std::filesystem::path progressPath(const Game& g) {
    return g.folder / "dat" / "my.dat";
}

void readProgress(Game& g) {
    GameState& s = g.state;
    LineList& lines = g.form.my_list_2;
    lines.loadFromFile(progressPath(g));
    for (int i = 0; i < kProgressLines; ++i) {
        s.my_data[static_cast<std::size_t>(i)] = lines.integerAt(i);
    }
    // Kept in its canonical form: a line holding 007 is the switch 7.
    s.music_flag = decimal(lines.integerAt(kMusicLine));
    s.progress_read = true;
}

void writeProgress(Game& g) {
    const GameState& s = g.state;
    if (!s.progress_read) return;
    LineList& lines = g.form.my_list_2;
    // Ascending replacement extends a shorter list; lines after the music line stay as read.
    for (int i = 0; i < kProgressLines; ++i) {
        lines.replace(i, decimal(s.my_data[static_cast<std::size_t>(i)]));
    }
    lines.replace(kMusicLine, s.music_flag);
    lines.saveToFile(progressPath(g));
}
