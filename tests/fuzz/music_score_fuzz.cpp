// Any text as a music source: a mistake reported with its line, or a song whose MIDI file the
// game reads back with every note the score holds, on its channel, key and loudness.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "music/midi_file.h"
#include "music/score/midi_writer.h"
#include "music/score/score_reader.h"
#include "platform/error.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using Sounded = std::tuple<int, int, int>;  // note-on status, key, velocity

std::vector<Sounded> notesOf(const Song& song) {
    std::vector<Sounded> notes;
    for (const Part& part : song.parts) {
        for (const Note& note : part.notes)
            notes.emplace_back(0x90 | part.channel, note.key, note.velocity);
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

std::vector<Sounded> notesOf(const MidiSequence& sequence) {
    std::vector<Sounded> notes;
    for (const MidiEvent& event : sequence.events) {
        if ((event.status & 0xF0) == 0x90)
            notes.emplace_back(event.status, event.data1, event.data2);
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Song song;
    try {
        song = readScore(asBytes(data, size), "fuzz.txt");
    } catch (const ScoreError&) {
        return 0;
    }
    const std::string midi = writeMidi(song);
    try {
        FUZZ_CHECK(notesOf(parseMidi(midi, "fuzz.mid")) == notesOf(song),
                   "the game hears every note the score holds");
    } catch (const GameError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        FUZZ_CHECK(false, "the game reads every file the music builder writes");
    }
    return 0;
}
