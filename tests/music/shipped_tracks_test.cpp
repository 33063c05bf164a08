/*
 * Holds the MIDI files numbered 1 to 13 to two demands, one test run per file for each. The first
 * looks at the parsed sequence alone: its length and the channels that play notes. The second
 * starts the sequence in a renderer over a real synth, and measures the loudest sample of what
 * comes out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "music/midi_file.h"
#include "music/soundfont.h"
#include "music/synth.h"
#include "music/track_renderer.h"

namespace {

constexpr int kDrumChannel = 9;

std::filesystem::path trackPath(int n) {
    return std::filesystem::path(ZB_MID_DIR) / ("proje" + std::to_string(n) + ".mid");
}

class ShippedTrack : public ::testing::TestWithParam<int> {};

TEST_P(ShippedTrack, IsAWholePieceForABandWithDrums) {
    const auto track = loadMidiFile(trackPath(GetParam()));

    EXPECT_GE(track.length_seconds, 60.0);
    EXPECT_LE(track.length_seconds, 180.0);

    std::set<int> sounding_channels;
    for (const auto& e : track.events) {
        // In MIDI a note-on with velocity zero ends a note, so it does not count as sound. Status
        // 0x99 with data2 at 100 passes and adds channel 9.
        if ((e.status >> 4) == 0x9 && e.data2 > 0) sounding_channels.insert(e.status & 0x0F);
    }
    EXPECT_TRUE(sounding_channels.count(kDrumChannel)) << "no drums on channel 10";
    sounding_channels.erase(kDrumChannel);
    EXPECT_GE(sounding_channels.size(), 3u)
        << "melody, harmony and bass need channels of their own";
}

TEST_P(ShippedTrack, IsHeardFromItsFirstSeconds) {
    auto track = std::make_shared<const MidiSequence>(loadMidiFile(trackPath(GetParam())));
    Synth synth(findSoundFont(generalMidiSoundFonts()));
    TrackRenderer renderer(synth);
    renderer.start(track);

    constexpr int kFrames = 4 * Synth::kSampleRate;
    std::vector<float> left(kFrames), right(kFrames);
    renderer.render(kFrames, left.data(), right.data());

    float peak = 0;
    // Both sides share one peak, so a single loud channel is enough.
    for (int i = 0; i < kFrames; ++i)
        peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
    EXPECT_GT(peak, 0.05f) << "silent";
    EXPECT_LT(peak, 1.0f) << "clipping";
}

INSTANTIATE_TEST_SUITE_P(Tracks, ShippedTrack, ::testing::Range(1, 14));

}  // namespace
