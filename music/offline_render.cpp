/*
 * Renders a track through the synth faster or slower than real time, as fast as the blocks can be
 * computed, and packs 16-bit samples into the bytes of a WAV file.
 */
#include "music/offline_render.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "music/track_renderer.h"

namespace {

// Lowest byte first, whatever the machine's own order: 0x1234 in two bytes is 34 12.
void putLittle(std::string& out, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::vector<float> renderWholeTrack(Synth& synth, const MidiSequence& track, double tailSeconds) {
    TrackRenderer renderer(synth);
    renderer.start(std::make_shared<const MidiSequence>(track));
    // Rounded up, so that a last fraction of a frame is not lost.
    const auto frames = static_cast<std::int64_t>(
        std::ceil((track.length_seconds + tailSeconds) * Synth::kSampleRate));
    std::vector<float> samples;
    samples.reserve(static_cast<std::size_t>(frames) * 2);
    std::vector<float> left(4096), right(4096);
    for (std::int64_t done = 0; done < frames;) {
        const int block = static_cast<int>(std::min<std::int64_t>(4096, frames - done));
        renderer.render(block, left.data(), right.data());
        for (int i = 0; i < block; ++i) {
            samples.push_back(left[i]);
            samples.push_back(right[i]);
        }
        done += block;
    }
    return samples;
}

// Scaling by 32767 keeps both ends in range: 1.0 gives 32767, -1.0 gives -32767 and 0.5 gives
// 16384.
std::int16_t toPcm16(float sample) {
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
}

std::string stereoWavBytes(const std::vector<std::int16_t>& frames) {
    const auto data_size = static_cast<std::uint32_t>(frames.size() * 2);
    std::string out = "RIFF";
    // The size of all that follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // chunk's header, then the samples.
    putLittle(out, 36 + data_size, 4);
    out += "WAVEfmt ";
    putLittle(out, 16, 4);
    putLittle(out, 1, 2);  // PCM
    putLittle(out, 2, 2);  // stereo
    putLittle(out, Synth::kSampleRate, 4);
    // Bytes per second, at four bytes a frame.
    putLittle(out, Synth::kSampleRate * 4, 4);
    putLittle(out, 4, 2);
    putLittle(out, 16, 2);
    out += "data";
    putLittle(out, data_size, 4);
    for (std::int16_t s : frames) putLittle(out, static_cast<std::uint16_t>(s), 2);
    return out;
}
