#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A text file held as a list of lines, as the game's hidden list controls hold them.
//
// Reading: CR, LF or CR LF end a line; a NUL byte ends the text; a terminator at the very end
// makes no extra line; an empty line between two terminators is a line. Every byte is kept as
// read (the lines are Shift-JIS; nothing is converted or trimmed), so lines the game does not
// touch are written back byte for byte.
class LineList {
public:
    LineList() = default;

    // Splits raw bytes by the reading rules.
    static LineList fromBytes(std::string_view bytes);

    // Replaces the whole list with the file's lines. Throws GameError naming the file when it
    // cannot be read; the list is then unchanged.
    void loadFromFile(const std::filesystem::path& path);

    // Writes every line followed by CR LF. The text goes to a temporary file in the same folder
    // that is then renamed over the old one, so a crash or a full disk never leaves a
    // half-written file. Throws GameError naming the file when it cannot be written.
    void saveToFile(const std::filesystem::path& path) const;

    int count() const { return static_cast<int>(lines_.size()); }

    // Line i, exactly as read. Throws GameError when i is not a line of the list.
    const std::string& line(int i) const;

    // Replaces line i; i equal to the count appends. Throws GameError for any other index.
    void replace(int i, std::string text);

    // Line i as a 32-bit decimal integer. Throws GameError naming the file, the line number and
    // the text when the line is missing or not an integer.
    std::int32_t integerAt(int i) const;

    // The file the list was last loaded from (empty for a list built in memory).
    const std::filesystem::path& source() const { return source_; }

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
    std::filesystem::path source_;
};
