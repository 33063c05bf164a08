#include "records/new_player.h"

#include <system_error>

#include "platform/line_list.h"
#include "platform/text_codec.h"

namespace fs = std::filesystem;

namespace {

constexpr int kProgressValues = 10;
constexpr int kMusicLine = 10;
constexpr int kRecordLines = 36;  // eighteen heading and high-score pairs
constexpr const char* kRecordNames[] = {"dat/my.dat", "成績.txt"};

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

bool writeIfAbsent(const GameFile& file, const LineList& lines) {
    std::error_code error;
    if (fs::exists(file.path, error)) return false;
    lines.saveToFile(file);
    return true;
}

}  // namespace

bool holdsNoRecords(const GameFiles& files) {
    std::error_code error;
    for (const char* name : kRecordNames)
        if (fs::exists(files.record(name).path, error)) return false;
    return true;
}

std::vector<GameFile> writeNewPlayerRecords(const GameFiles& files) {
    std::vector<GameFile> written;
    const LineList contents[] = {newProgress(), newScoreRecord()};
    for (int i = 0; i < 2; ++i) {
        GameFile file = files.record(kRecordNames[i]);
        if (writeIfAbsent(file, contents[i])) written.push_back(file);
    }
    return written;
}
