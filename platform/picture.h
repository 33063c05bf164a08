#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/game_files.h"

// A decoded picture: 8-bit RGB rows, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3 bytes
    bool empty() const { return width == 0 || height == 0; }
};

// Decodes a JPEG file with libjpeg. A missing, unreadable or damaged file throws GameError with
// a message naming the file and what was wrong; it never crashes.
Picture loadJpegFile(const GameFile& file);
inline Picture loadJpegFile(const std::filesystem::path& path) {
    return loadJpegFile(GameFile::atPath(path));
}
Picture decodeJpeg(std::string_view bytes, std::string_view name);
