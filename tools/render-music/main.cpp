// render-music TRACK.mid OUT.wav: plays a track through the game's own synth into a WAV file
// (16-bit stereo, 44.1 kHz), so a composer can hear and measure exactly what the game plays.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <memory>
#include <vector>

#include "music/midi_file.h"
#include "music/soundfont.h"
#include "music/synth.h"
#include "music/track_renderer.h"

namespace {

// What still rings after the last note: reverb and long releases.
constexpr double kTailSeconds = 2.0;

void putLittle(std::ostream& out, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void writeWav(std::ostream& out, const std::vector<std::int16_t>& samples) {
    const auto data_size = static_cast<std::uint32_t>(samples.size() * 2);
    out << "RIFF";
    putLittle(out, 36 + data_size, 4);
    out << "WAVEfmt ";
    putLittle(out, 16, 4);
    putLittle(out, 1, 2);  // PCM
    putLittle(out, 2, 2);  // stereo
    putLittle(out, Synth::kSampleRate, 4);
    putLittle(out, Synth::kSampleRate * 4, 4);
    putLittle(out, 4, 2);
    putLittle(out, 16, 2);
    out << "data";
    putLittle(out, data_size, 4);
    for (auto s : samples) putLittle(out, static_cast<std::uint16_t>(s), 2);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: render-music TRACK.mid OUT.wav\n";
        return 2;
    }
    try {
        auto track = std::make_shared<const MidiSequence>(loadMidiFile(argv[1]));
        Synth synth(findSoundFont(generalMidiSoundFonts()));
        TrackRenderer renderer(synth);
        renderer.start(track);

        const auto frames = static_cast<std::int64_t>(
            std::ceil((track->length_seconds + kTailSeconds) * Synth::kSampleRate));
        std::vector<std::int16_t> samples;
        samples.reserve(static_cast<std::size_t>(frames) * 2);
        std::vector<float> left(4096), right(4096);
        for (std::int64_t done = 0; done < frames;) {
            const int block = static_cast<int>(std::min<std::int64_t>(4096, frames - done));
            renderer.render(block, left.data(), right.data());
            for (int i = 0; i < block; ++i) {
                for (float v : {left[i], right[i]}) {
                    samples.push_back(
                        static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767)));
                }
            }
            done += block;
        }
        std::ofstream out(argv[2], std::ios::binary);
        writeWav(out, samples);
        if (!out) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "render-music: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
