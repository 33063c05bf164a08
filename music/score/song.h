#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// A piece of music fully laid out in time, ready to be written as a MIDI file. Times are ticks
// of kTicksPerQuarter to the quarter note.
constexpr int kTicksPerQuarter = 480;

struct Note {
    int start = 0;
    int length = 0;
    int key = 60;  // MIDI key, 60 = c4 (middle C)
    int velocity = 90;
};

struct Part {
    std::string name;
    int channel = 0;   // 0..15; 9 is the drum channel
    int program = 0;   // General MIDI program 0..127 (written as 1..128 in the score)
    int volume = 100;  // controller 7
    int pan = 64;      // controller 10
    int reverb = 40;   // controller 91
    int chorus = 0;    // controller 93
    std::vector<Note> notes;
};

struct TempoChange {
    int tick = 0;
    int bpm = 120;
};

struct Song {
    std::string title;
    int beats_per_bar = 4;
    int beat_unit = 4;
    std::vector<TempoChange> tempos;  // always one at tick 0
    std::vector<Part> parts;
    int end_tick = 0;
};

// A mistake in a score, with the file and line it was found on.
class ScoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
