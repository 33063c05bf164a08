#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_files.h"

// A text file held as a list of lines, as the game's hidden list controls hold them.
//
// Reading: CR, LF or CR LF end a line; a NUL byte ends the text; a terminator at the very end
// makes no extra line; an empty line between two terminators is a line. Every byte is kept as
// read (the lines are Shift-JIS; nothing is converted or trimmed), so lines the game does not
// touch are written back byte for byte.
//
// Messages name the file by its game name and count lines from 1, as an editor does.
class LineList {
  public:
    LineList() = default;

    // Splits raw bytes by the reading rules.
    static LineList fromBytes(std::string_view bytes);

    // Replaces the whole list with the file's lines. Throws GameError naming the file when it
    // cannot be read; the list is then unchanged.
    void loadFromFile(const GameFile& file);
    void loadFromFile(const std::filesystem::path& path) { loadFromFile(GameFile::atPath(path)); }
    // Replaces the whole list with lines held in memory, named `name` in messages as a file is.
    void loadFromBytes(std::string_view bytes, std::string name);

    // Writes every line followed by CR LF, safely (see safe_save.h). Throws GameError naming the
    // file when it cannot be written; the file on disk is then as it was.
    void saveToFile(const GameFile& file) const;
    void saveToFile(const std::filesystem::path& path) const { saveToFile(GameFile::atPath(path)); }

    int count() const { return static_cast<int>(lines_.size()); }

    // Line i (from 0), exactly as read. Throws GameError when the file has no such line.
    const std::string& line(int i) const;

    // Replaces line i; i equal to the count appends. Throws GameError for any other index.
    void replace(int i, std::string text);

    // Line i (from 0) as a 32-bit decimal integer. Throws GameError naming the file and the line
    // when the line is missing, blank or not a whole number; `linesNeeded` (when given) is how
    // many lines the reader needs, for the message about a file that ends too soon.
    std::int32_t integerAt(int i, int linesNeeded = 0) const;

    // The name of the file the list was last loaded from (empty for a list built in memory).
    const std::string& name() const { return name_; }
    // Whether the file held a NUL byte, after which nothing was read.
    bool cutAtNul() const { return cut_at_nul_; }

    const std::vector<std::string>& lines() const { return lines_; }
    void clear() {
        lines_.clear();
        changed();
    }

    // A number that changes with every change of the lines, to one that no other list has had:
    // a view that remembers it knows whether to look at the lines again.
    std::uint64_t revision() const { return revision_; }

  private:
    void changed();

    std::uint64_t revision_ = 0;
    std::vector<std::string> lines_;
    std::string name_;
    bool cut_at_nul_ = false;
};

// Whether a line holds nothing a reader could take as a value: empty or blanks only.
bool isBlankLine(std::string_view line);

// Whether a line holds control bytes, which no number and no hand-written line has: damage.
bool holdsDamagedBytes(std::string_view line);
