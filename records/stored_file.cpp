/*
 * Sorts a record file's lines into numbers, text and nothing for the savers, and sets a damaged
 * file's bytes aside. A missing file yields no lines and no error, an unreadable one an error text
 * instead of a throw. keepDamagedCopy rereads the disk, so it must run before the save replaces
 * the file.
 */
#include "records/stored_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "platform/error.h"
#include "platform/file_reading.h"
#include "platform/integer.h"
#include "platform/safe_save.h"

StoredLine storedAt(const LineList& lines, int i) {
    if (i >= lines.count()) return {};
    const std::string& text = lines.line(i);
    // Damaged text counts as nothing, so a save may write over it; the copy keeps the bytes.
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
    // Any other stat failure goes on to the load.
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

namespace {

GameFile damagedCopy(const GameFile& file, int n) {
    const std::string suffix = n == 1 ? ".damaged" : ".damaged." + std::to_string(n);
    GameFile copy = file;
    copy.path += suffix;
    copy.name += suffix;
    return copy;
}

bool holdsBytes(const GameFile& file, const std::string& bytes) {
    try {
        return readFileBytes(file) == bytes;
    } catch (const GameError&) {
        return false;  // not a copy we can vouch for: the bytes go elsewhere
    }
}

}  // namespace

void keepDamagedCopy(const StoredFile& stored) {
    if (!stored.damaged) return;
    const std::string bytes = readFileBytes(stored.file);
    // Tries .damaged, .damaged.2 and so on, stopping at a free name or a copy with equal bytes, so
    // repeated saves add no duplicates.
    for (int n = 1;; ++n) {
        const GameFile copy = damagedCopy(stored.file, n);
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(copy.path, error))) {
            saveFileSafely(copy, bytes);
            return;
        }
        if (holdsBytes(copy, bytes)) return;
    }
}
