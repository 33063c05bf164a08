#include "records/progress_file.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "engine/game.h"
#include "platform/error.h"
#include "platform/integer.h"
#include "records/stored_file.h"

namespace {

constexpr int kMusicLine = kMusicSwitchLine;

std::int32_t& valueAt(GameState& s, int line) {
    assert(line >= 0 && static_cast<std::size_t>(line) < s.my_data.size());
    return s.my_data[static_cast<std::size_t>(line)];
}

// Whether the composition writes line i from memory.
bool writesLine(const GameState& s, const StoredFile& stored, int i) {
    if (s.progress_known[static_cast<std::size_t>(i)]) return true;
    const StoredLine line = stored.at(i);
    if (line.kind == StoredLine::Nothing) return true;
    // Play only ever raises a value from 0, so a value other than 0 was earned in this run.
    if (line.kind == StoredLine::Text && i < kMusicLine) return s.my_data[std::size_t(i)] != 0;
    // A number the game did not know was learned (see learnProgress): it is rewritten only when
    // play went past it, so the line stays byte for byte as stored otherwise.
    return line.kind == StoredLine::Number && i < kMusicLine &&
           s.my_data[std::size_t(i)] != line.number;
}

}  // namespace

GameFile progressFile(const Game& g) {
    return g.files.record("dat/my.dat");
}

void readProgress(Game& g) {
    GameState& s = g.state;
    LineList& lines = g.form.my_list_2;
    lines.loadFromFile(progressFile(g));
    for (int i = 0; i < kMusicLine; ++i) {
        valueAt(s, i) = lines.integerAt(i, kProgressFileLines);
        s.progress_known[static_cast<std::size_t>(i)] = true;
    }
    // Kept in its canonical form: a line holding 007 is the switch 7.
    s.music_flag = decimal(lines.integerAt(kMusicLine, kProgressFileLines));
    s.progress_known[kMusicLine] = true;
}

std::array<std::int32_t, 10> storedProgressValues(const StoredFile& stored) {
    std::array<std::int32_t, 10> values{};
    for (int i = 0; i < kMusicLine; ++i) {
        const StoredLine line = stored.at(i);
        if (line.kind == StoredLine::Number) values[static_cast<std::size_t>(i)] = line.number;
    }
    return values;
}

void learnProgress(Game& g, const StoredFile& stored) {
    GameState& s = g.state;
    for (int i = 0; i < kMusicLine; ++i) {
        if (s.progress_known[static_cast<std::size_t>(i)]) continue;
        const StoredLine line = stored.at(i);
        if (line.kind != StoredLine::Number) continue;
        // The course count only rises; a cleared flag (1) set by play wins over what was stored.
        std::int32_t& value = valueAt(s, i);
        value = i == 0 ? std::max(value, line.number) : (value == 1 ? 1 : line.number);
    }
}

namespace {

LineList composeProgress(const Game& g, const StoredFile& stored) {
    const GameState& s = g.state;
    LineList lines = stored.lines.value_or(LineList{});
    for (int i = 0; i < kProgressFileLines; ++i) {
        // Lines are replaced in ascending order, so a shorter file grows line by line; a kept
        // line past the end cannot happen, since a missing line holds nothing.
        if (!writesLine(s, stored, i)) continue;
        if (i < kMusicLine) {
            lines.replace(i, decimal(s.my_data[static_cast<std::size_t>(i)]));
        } else {
            // A switch that was never set is written as off, so that the next start-up reads it.
            lines.replace(i, s.music_flag.empty() ? std::string(kMusicOff) : s.music_flag);
        }
    }
    return lines;
}

}  // namespace

void writeProgress(Game& g, const StoredFile& stored) {
    if (!stored.readable()) throw GameError(stored.error);
    LineList lines = composeProgress(g, stored);
    keepDamagedCopy(stored);
    lines.saveToFile(stored.file);
    // Every line written now holds what memory holds; a switch never set was written as off.
    GameState& s = g.state;
    for (int i = 0; i < kProgressFileLines; ++i) {
        if (!writesLine(s, stored, i)) continue;
        s.progress_known[static_cast<std::size_t>(i)] = true;
        if (i == kMusicLine && s.music_flag.empty()) s.music_flag = kMusicOff;
    }
    g.form.my_list_2 = std::move(lines);
}

void writeProgress(Game& g) {
    const StoredFile stored = readStoredFile(progressFile(g), kProgressFileLines);
    if (stored.readable()) learnProgress(g, stored);
    writeProgress(g, stored);
}
