// render-music TRACK.mid OUT.wav: plays a track through the game's own synth into a WAV file
// (16-bit stereo, 44.1 kHz), so a composer can hear and measure exactly what the game plays.
#include <fstream>
#include <iostream>
#include <vector>

#include "music/midi_file.h"
#include "music/offline_render.h"
#include "music/soundfont.h"
#include "music/synth.h"

namespace {

// What still rings after the last note: reverb and long releases.
constexpr double kTailSeconds = 2.0;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: render-music TRACK.mid OUT.wav\n";
        return 2;
    }
    try {
        const MidiSequence track = loadMidiFile(argv[1]);
        Synth synth(findSoundFont(generalMidiSoundFonts()));
        std::vector<std::int16_t> samples;
        for (float v : renderWholeTrack(synth, track, kTailSeconds)) samples.push_back(toPcm16(v));
        std::ofstream out(argv[2], std::ios::binary);
        out << stereoWavBytes(samples);
        if (!out) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "render-music: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
