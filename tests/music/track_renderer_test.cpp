#include "music/track_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "music/soundfont.h"
#include "music/synth.h"

namespace {

// Messages off the 64-frame grid, close together and far apart, on two channels, with a
// tail after the last one.
std::shared_ptr<const MidiSequence> sampleTrack() {
    auto track = std::make_shared<MidiSequence>();
    track->events = {
        {0.0, 0xC0, 0, 0},      {0.0, 0x90, 60, 100},  {0.0101, 0xC1, 40, 0},
        {0.0102, 0x91, 52, 90}, {0.2503, 0x80, 60, 0}, {0.2504, 0x90, 64, 110},
        {0.2917, 0xB1, 7, 60},  {0.4999, 0x81, 52, 0}, {0.6113, 0xE0, 0, 80},
        {0.7777, 0x80, 64, 0},
    };
    track->length_seconds = 0.9;
    return track;
}

struct Rendered {
    std::vector<float> left, right;
    std::int64_t ended_at = -1;  // frames rendered when the end was reported
};

// The synth driven one step at a time, each message sent at the start of the step it falls
// in: the timing the renderer must keep however large the blocks it is asked for.
Rendered stepByStep(const MidiSequence& track, int block, int total) {
    Synth synth(findSoundFont(generalMidiSoundFonts()));
    synth.silence();
    Rendered out{std::vector<float>(total), std::vector<float>(total)};
    const auto frameOf = [](const MidiEvent& e) {
        return static_cast<std::int64_t>(std::llround(e.seconds * Synth::kSampleRate));
    };
    const std::int64_t length = std::llround(track.length_seconds * Synth::kSampleRate);
    std::size_t next = 0;
    std::int64_t frame = 0;
    for (int start = 0; start < total; start += block) {
        const int frames = std::min(block, total - start);
        for (int done = 0; done < frames;) {
            const int step = std::min(TrackRenderer::kStepFrames, frames - done);
            while (next < track.events.size() && frameOf(track.events[next]) < frame + step) {
                synth.send(track.events[next++]);
            }
            synth.render(step, &out.left[start + done], &out.right[start + done]);
            done += step;
            frame += step;
            if (out.ended_at < 0 && frame >= length && next >= track.events.size()) {
                out.ended_at = start + frames;
            }
        }
    }
    return out;
}

Rendered byRenderer(std::shared_ptr<const MidiSequence> track, int block, int total) {
    Synth synth(findSoundFont(generalMidiSoundFonts()));
    TrackRenderer renderer(synth);
    renderer.start(std::move(track));
    Rendered out{std::vector<float>(total), std::vector<float>(total)};
    for (int start = 0; start < total; start += block) {
        const int frames = std::min(block, total - start);
        if (renderer.render(frames, &out.left[start], &out.right[start])) {
            out.ended_at = start + frames;
        }
    }
    return out;
}

class TrackRendererBlocks : public ::testing::TestWithParam<int> {};

TEST_P(TrackRendererBlocks, SoundsAndEndsAsRenderedStepByStep) {
    const auto track = sampleTrack();
    const int total = Synth::kSampleRate;  // past the end, into the tail
    const Rendered expected = stepByStep(*track, GetParam(), total);
    const Rendered actual = byRenderer(track, GetParam(), total);
    EXPECT_EQ(actual.ended_at, expected.ended_at);
    EXPECT_TRUE(actual.left == expected.left && actual.right == expected.right)
        << "the samples differ for blocks of " << GetParam();
}

// The device's blocks, the clock's, a block of one step, and sizes off the step grid.
INSTANTIATE_TEST_SUITE_P(Sizes, TrackRendererBlocks, ::testing::Values(1024, 64, 1000, 4410, 37));

// Without a device the clock stands in for the synth: it must end the track when the synth
// would have.
TEST(TrackRendererEnd, TheClockEndsWhereRenderingStepByStepReportsTheEnd) {
    auto track = std::make_shared<MidiSequence>(*sampleTrack());
    for (double length : {0.9, 0.7777, 0.0}) {
        track->length_seconds = length;
        const Rendered rendered = byRenderer(track, TrackRenderer::kStepFrames, Synth::kSampleRate);
        EXPECT_EQ(TrackRenderer::endFrame(*track), rendered.ended_at) << "length " << length;
    }
}

}  // namespace
