#include "records/stored_file.h"

#include <sys/stat.h>
#include <cerrno>

#include "platform/error.h"
#include "platform/file_reading.h"
#include "platform/integer.h"
#include "platform/safe_save.h"

StoredLine storedAt(const LineList& lines, int i) {
    if (i >= lines.count()) return {};
    const std::string& text = lines.line(i);
    if (isBlankLine(text) || holdsDamagedBytes(text)) return {};
    try {
        return {StoredLine::Number, parseInteger(text)};
    } catch (const GameError&) {
        return {StoredLine::Text, 0};
    }
}

StoredFile readStoredFile(const GameFile& file, int usedLines) {
    StoredFile stored{file, std::nullopt, {}, false};
    struct stat info {};
    if (::stat(file.path.c_str(), &info) != 0 && errno == ENOENT) return stored;
    try {
        LineList lines;
        lines.loadFromFile(file);
        stored.damaged = lines.cutAtNul();
        for (int i = 0; i < usedLines && i < lines.count(); ++i) {
            stored.damaged = stored.damaged || holdsDamagedBytes(lines.line(i));
        }
        stored.lines = std::move(lines);
    } catch (const GameError& e) {
        stored.error = e.what();
    }
    return stored;
}

void keepDamagedCopy(const StoredFile& stored) {
    if (!stored.damaged) return;
    GameFile copy = stored.file;
    copy.path += ".damaged";
    copy.name += ".damaged";
    saveFileSafely(copy, readFileBytes(stored.file));
}
