#include "music/track_renderer.h"

#include <algorithm>
#include <cmath>

namespace {

// FluidSynth works in blocks of this many frames, so finer timing would buy nothing.
constexpr int STEP_FRAMES = 64;

std::int64_t frameAt(double seconds) {
    return static_cast<std::int64_t>(std::llround(seconds * Synth::SAMPLE_RATE));
}

}  // namespace

void TrackRenderer::start(std::shared_ptr<const MidiSequence> track) {
    synth_.silence();
    track_ = std::move(track);
    next_event_ = 0;
    frame_ = 0;
    end_frame_ = track_ ? frameAt(track_->length_seconds) : 0;
}

void TrackRenderer::stop() {
    synth_.silence();
    track_.reset();
}

bool TrackRenderer::render(int frames, float* left, float* right) {
    bool ended = false;
    for (int done = 0; done < frames;) {
        const int step = std::min(STEP_FRAMES, frames - done);
        if (track_) {
            const auto& events = track_->events;
            while (next_event_ < events.size() &&
                   frameAt(events[next_event_].seconds) < frame_ + step) {
                synth_.send(events[next_event_++]);
            }
        }
        synth_.render(step, left + done, right + done);
        done += step;
        frame_ += step;
        if (track_ && frame_ >= end_frame_ && next_event_ >= track_->events.size()) {
            track_.reset();
            ended = true;
        }
    }
    return ended;
}
