// new-player <game folder>
// Gives a game folder the records of a player who has cleared nothing, music on: dat/my.dat
// and 成績.txt. A file that is already there is left alone, so a player's progress survives
// every rebuild.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/error.h"
#include "platform/line_list.h"
#include "platform/text_codec.h"

namespace fs = std::filesystem;

namespace {

constexpr int kProgressValues = 10;
constexpr int kMusicLine = 10;
constexpr int kRecordLines = 36;    // eighteen heading and high-score pairs

// Nothing cleared yet; the music plays from the first start.
LineList newProgress() {
    LineList list;
    for (int i = 0; i < kProgressValues; ++i) list.replace(i, "0");
    list.replace(kMusicLine, "1");
    return list;
}

// Only the first course is on record; every other pair is a blank line pair.
LineList newScoreRecord() {
    LineList list;
    list.replace(0, utf8ToSjis("■FIRST CORSE"));
    list.replace(1, "0");
    for (int i = 2; i < kRecordLines; ++i) list.replace(i, " ");
    return list;
}

void writeIfAbsent(const fs::path& path, const LineList& lines) {
    std::error_code error;
    if (fs::exists(path, error)) return;
    fs::create_directories(path.parent_path(), error);
    lines.saveToFile(path);
    std::printf("new-player: wrote %s\n", path.string().c_str());
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: new-player <game folder>\n");
        return 2;
    }
    fs::path folder = fs::u8path(argv[1]);
    try {
        writeIfAbsent(folder / "dat" / "my.dat", newProgress());
        writeIfAbsent(folder / fs::u8path("成績.txt"), newScoreRecord());
    } catch (const GameError& e) {
        std::fprintf(stderr, "new-player: %s\n", e.what());
        return 1;
    }
    return 0;
}
