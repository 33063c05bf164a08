#include "music/track_renderer.h"

#include <algorithm>
#include <cmath>

namespace {

std::int64_t frameAt(double seconds) {
    return static_cast<std::int64_t>(std::llround(seconds * Synth::kSampleRate));
}

// Steps from `from` until the step that holds `frame` begins; at least one.
std::int64_t stepsUntil(std::int64_t from, std::int64_t frame) {
    return std::max<std::int64_t>((frame - from) / TrackRenderer::kStepFrames, 1);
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

std::int64_t TrackRenderer::endFrame(const MidiSequence& track) {
    // The end is seen after the step in which the last message is sent and the length is
    // reached, counting whole steps from the start.
    const std::int64_t length = frameAt(track.length_seconds);
    std::int64_t steps = (length + kStepFrames - 1) / kStepFrames;
    if (!track.events.empty()) {
        steps = std::max(steps, frameAt(track.events.back().seconds) / kStepFrames + 1);
    }
    return std::max<std::int64_t>(steps, 1) * kStepFrames;
}

std::int64_t TrackRenderer::stepsWithoutNews() const {
    const auto& events = track_->events;
    std::int64_t steps = stepsUntil(frame_, end_frame_ + kStepFrames - 1);
    if (next_event_ < events.size()) {
        steps = std::min(steps, stepsUntil(frame_, frameAt(events[next_event_].seconds)));
    }
    return steps;
}

bool TrackRenderer::render(int frames, float* left, float* right) {
    bool ended = false;
    for (int done = 0; done < frames;) {
        int span = frames - done;
        if (track_) {
            // Every message of the step about to begin goes first, as the synth takes it.
            const auto& events = track_->events;
            while (next_event_ < events.size() &&
                   frameAt(events[next_event_].seconds) < frame_ + std::min(kStepFrames, span)) {
                synth_.send(events[next_event_++]);
            }
            span = static_cast<int>(std::min<std::int64_t>(span, stepsWithoutNews() * kStepFrames));
        }
        synth_.render(span, left + done, right + done);
        done += span;
        frame_ += span;
        if (track_ && frame_ >= end_frame_ && next_event_ >= track_->events.size()) {
            track_.reset();
            ended = true;
        }
    }
    return ended;
}
