#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/game_files.h"

// One channel message of a Standard MIDI File, placed on the clock.
struct MidiEvent {
    double seconds = 0;   // from the start of the track
    std::uint8_t status;  // kind in the high nibble, channel 0..15 in the low nibble
    std::uint8_t data1 = 0;
    std::uint8_t data2 = 0;
};

// A whole MIDI file flattened into one timeline: every channel message of every track in the
// order it sounds, with tempo changes already applied.
struct MidiSequence {
    std::vector<MidiEvent> events;  // sorted by time; at equal times in file order
    double length_seconds = 0;      // up to the last end-of-track mark or event, whichever is later
};

// Reads a Standard MIDI File (format 0 or 1, metrical time). A missing, empty, truncated or
// otherwise broken file throws GameError naming the file and what was wrong.
MidiSequence loadMidiFile(const GameFile& file);
inline MidiSequence loadMidiFile(const std::filesystem::path& path) {
    return loadMidiFile(GameFile::atPath(path));
}
MidiSequence parseMidi(std::string_view bytes, std::string_view name);
