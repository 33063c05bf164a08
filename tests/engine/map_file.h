#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/stage_start.h"
#include "tests/support/temp_folder.h"

// A stage map as lines: 1100 grid lines of "0", filler, then the title and author lines.
// Text lines are raw Shift-JIS bytes, as the game's files hold them.
struct MapFile {
    std::vector<std::string> lines = std::vector<std::string>(10002, "");

    MapFile() {
        for (int i = 0; i < 1100; ++i) lines[static_cast<std::size_t>(i)] = "0";
        title("Title").author("Author");
    }
    MapFile& cell(int c, int r, std::int32_t code) {
        lines[static_cast<std::size_t>(100 * c + r)] = std::to_string(code);
        return *this;
    }
    MapFile& line(int i, std::string text) {
        lines[static_cast<std::size_t>(i)] = std::move(text);
        return *this;
    }
    MapFile& title(std::string sjis) { return line(10000, std::move(sjis)); }
    MapFile& author(std::string sjis) { return line(10001, std::move(sjis)); }
    MapFile& keepLines(int n) {
        lines.resize(static_cast<std::size_t>(n));
        return *this;
    }
    std::string bytes() const {
        std::string out;
        for (const auto& l : lines) out += l + "\r\n";
        return out;
    }
    void writeTo(const TempFolder& folder, std::int32_t course, std::int32_t stage) const {
        folder.write(mapName(course, stage), bytes());
    }
};
