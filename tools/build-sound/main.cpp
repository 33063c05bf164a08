// build-sound SCORE.txt OUT.wav: one sound effect of the game, written as a short score in the
// game's music text and played through the game's own synth and SoundFont, so the effects are
// of one family with the music. The sound starts at its first audible sample (a cue is heard at
// once) and ends where it has faded out.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "music/midi_file.h"
#include "music/offline_render.h"
#include "music/score/midi_writer.h"
#include "music/score/score_reader.h"
#include "music/soundfont.h"
#include "music/synth.h"
#include "platform/file_reading.h"
#include "platform/safe_save.h"

namespace {

// What may ring on after the last note ends before the sound is cut.
constexpr double kTailSeconds = 1.0;
// Below this a sample counts as silence: about -60 dB before the sound, -40 dB after it.
constexpr float kStartLevel = 0.001f;
constexpr float kEndLevel = 0.01f;
// The last few milliseconds fade, so a cut never clicks.
constexpr int kFadeFrames = Synth::kSampleRate / 100;
// Effects are mixed over the music: each leaves room for the others and for the music.
constexpr float kHighestPeak = 0.7f;

float frameLevel(const std::vector<float>& samples, std::size_t frame) {
    return std::max(std::abs(samples[2 * frame]), std::abs(samples[2 * frame + 1]));
}

std::vector<std::int16_t> trimmed(const std::vector<float>& samples, const std::string& name) {
    const std::size_t frames = samples.size() / 2;
    std::size_t first = 0;
    while (first < frames && frameLevel(samples, first) < kStartLevel) ++first;
    std::size_t end = frames;
    while (end > first && frameLevel(samples, end - 1) < kEndLevel) --end;
    if (first == end) throw std::runtime_error(name + " makes no sound");
    float peak = 0;
    for (std::size_t f = first; f < end; ++f) peak = std::max(peak, frameLevel(samples, f));
    if (peak > kHighestPeak) {
        throw std::runtime_error(name + " is too loud (peak " + std::to_string(peak) +
                                 "): lower its velocity or volume");
    }
    std::vector<std::int16_t> out;
    out.reserve((end - first) * 2);
    for (std::size_t f = first; f < end; ++f) {
        const std::size_t left = end - f;
        const float fade = left < kFadeFrames ? static_cast<float>(left) / kFadeFrames : 1.0f;
        out.push_back(toPcm16(samples[2 * f] * fade));
        out.push_back(toPcm16(samples[2 * f + 1] * fade));
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: build-sound SCORE.txt OUT.wav\n";
        return 2;
    }
    const std::filesystem::path score_path = argv[1];
    try {
        const std::string name = score_path.filename().string();
        const std::string text = readFileBytes(GameFile::atPath(score_path));
        const MidiSequence track = parseMidi(writeMidi(readScore(text, name)), name);
        Synth synth(findSoundFont(generalMidiSoundFonts()));
        const std::vector<float> samples = renderWholeTrack(synth, track, kTailSeconds);
        saveFileSafely(GameFile::atPath(argv[2]), stereoWavBytes(trimmed(samples, name)),
                       MissingFolders::Create);
    } catch (const std::exception& e) {
        std::cerr << "build-sound: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
