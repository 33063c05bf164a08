#pragma once

#include <cstdint>
#include <memory>

#include "music/midi_file.h"
#include "music/synth.h"

// Plays one MIDI sequence on a synth as audio is pulled from it: each call renders the next
// stretch of the track, sending every message that falls inside it first.
class TrackRenderer {
  public:
    // FluidSynth works in steps of this many frames, so finer timing would buy nothing: a
    // message takes effect at the start of the step it falls in.
    static constexpr int kStepFrames = 64;

    explicit TrackRenderer(Synth& synth) : synth_(synth) {}

    // Starts `track` from its beginning, cutting whatever was sounding.
    void start(std::shared_ptr<const MidiSequence> track);
    // Silences the synth and forgets the track.
    void stop();
    bool playing() const { return track_ != nullptr; }

    // Renders `frames` samples of each channel. Returns true when the track reached its end
    // within them; the synth keeps rendering whatever still rings afterwards.
    bool render(int frames, float* left, float* right);

    // The frame at which rendering in whole steps reports the end of `track`: what a clock
    // that stands in for the synth waits for.
    static std::int64_t endFrame(const MidiSequence& track);

  private:
    // Whole steps from the current frame that can be rendered in one go: up to the step of the
    // next message or the end of the track, whichever comes first.
    std::int64_t stepsWithoutNews() const;

    Synth& synth_;
    std::shared_ptr<const MidiSequence> track_;
    std::size_t next_event_ = 0;
    std::int64_t frame_ = 0;
    std::int64_t end_frame_ = 0;
};
