#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// The bytes of record files as the game writes them: every line followed by CR LF, headings in
// Shift-JIS ("■" is 0x81 0xA1).

inline std::string crlfLines(std::initializer_list<std::string_view> lines) {
    std::string bytes;
    for (std::string_view line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

inline std::string progressFile(const std::array<std::int32_t, 10>& data, std::string_view music) {
    std::string bytes;
    for (std::int32_t value : data) bytes += std::to_string(value) + "\r\n";
    bytes += std::string(music) + "\r\n";
    return bytes;
}

inline const std::string kSjisSquare = "\x81\xA1";

// A record in which only the first course is listed, with its high score.
inline std::string firstCourseOnlyRecord(std::int32_t firstCourseScore = 0) {
    std::string bytes = kSjisSquare + "FIRST CORSE\r\n" + std::to_string(firstCourseScore) + "\r\n";
    for (int i = 0; i < 34; ++i) bytes += " \r\n";
    return bytes;
}
