#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/game_files.h"
#include "platform/line_list.h"

// What a line of a record file holds, as a save sees it.
struct StoredLine {
    enum Kind {
        Nothing,  // missing, empty, blanks only, or damaged bytes: free to write
        Number,   // a whole number
        Text,     // anything else, perhaps a player's hand edit: kept unless play replaced it
    };
    Kind kind = Nothing;
    std::int32_t number = 0;
};

StoredLine storedAt(const LineList& lines, int i);

// A record file as it stands on disk when a save begins.
struct StoredFile {
    GameFile file;
    std::optional<LineList> lines;  // none: the file does not exist (or could not be read)
    std::string error;              // why it could not be read; the save then leaves it alone
    bool damaged = false;           // binary bytes among the lines the game uses

    bool readable() const { return error.empty(); }
    StoredLine at(int i) const { return lines ? storedAt(*lines, i) : StoredLine{}; }
};

// Reads the file for a save; `usedLines` is how many leading lines the game writes.
StoredFile readStoredFile(const GameFile& file, int usedLines);

// Before a save writes over a damaged file, its bytes are kept beside it as "<name>.damaged".
// A copy once kept is never replaced: damage found later goes to "<name>.damaged.2", ".3" and
// so on, unless one of the copies already holds exactly those bytes.
void keepDamagedCopy(const StoredFile& stored);
