#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Hand-made Standard MIDI File bytes for the tests, independent of the game's own tools.
namespace midi_bytes {

inline std::string bigEndian(std::uint32_t value, int width) {
    std::string out;
    for (int i = width - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

inline std::string variable(std::uint32_t value) {
    std::string out(1, static_cast<char>(value & 0x7F));
    while (value >>= 7) out.insert(out.begin(), static_cast<char>((value & 0x7F) | 0x80));
    return out;
}

inline std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

inline std::string track(const std::string& events) {
    return "MTrk" + bigEndian(static_cast<std::uint32_t>(events.size()), 4) + events;
}

inline std::string file(const std::vector<std::string>& tracks, int format = 1,
                        int division = 480) {
    std::string out = "MThd" + bigEndian(6, 4) + bigEndian(format, 2) +
                      bigEndian(static_cast<std::uint32_t>(tracks.size()), 2) +
                      bigEndian(division, 2);
    for (const auto& t : tracks) out += t;
    return out;
}

inline const std::string kEndOfTrack = bytes({0xFF, 0x2F, 0x00});

// A piano note of the given length at the default 120 beats a minute (960 ticks a second).
inline std::string oneNote(double seconds) {
    const auto ticks = static_cast<std::uint32_t>(seconds * 960);
    return file({track(variable(0) + bytes({0xC0, 0}) + variable(0) + bytes({0x90, 60, 100}) +
                       variable(ticks) + bytes({0x80, 60, 0}) + variable(0) + kEndOfTrack)},
                0);
}

}  // namespace midi_bytes
