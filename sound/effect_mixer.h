#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "sound/effects.h"

// One effect's sound in memory: stereo frames, left and right interleaved, at kSoundRate.
struct SoundClip {
    std::vector<float> samples;
    std::size_t frames() const { return samples.size() / 2; }
};

// The rate sound servers (PulseAudio, PipeWire) run at by default, so they need not resample.
constexpr int kSoundRate = 48000;

using SoundClips = std::array<std::shared_ptr<const SoundClip>, kEffectCount>;

// Mixes the effects that are sounding into stereo output. Runs on the audio thread: no call
// allocates, locks or waits.
//
// A burst of cues never stacks into a roar: an effect started again within a few milliseconds
// of itself is heard once, each effect sounds at most twice at a time, and at most eight voices
// sound at all (a new one takes the place of the oldest). What is left goes through a limiter
// that never lets a sample past kCeiling, so the sum never clips.
class EffectMixer {
  public:
    static constexpr int kVoices = 8;
    static constexpr int kVoicesPerEffect = 2;
    // An effect started again this soon after itself is not started again.
    static constexpr double kRetriggerFrames = kSoundRate * 0.03;
    // The effects' level beside the music, and the highest sample the mix ever gives.
    static constexpr float kGain = 0.8f;
    static constexpr float kCeiling = 0.9f;

    // A missing clip (null) makes its effect silent.
    explicit EffectMixer(SoundClips clips) : clips_(std::move(clips)) {}

    void start(const EffectStart& start);
    // Overwrites `frames` stereo frames of `out` with the mix.
    void mix(float* out, int frames);

    int sounding() const;

  private:
    struct Voice {
        const SoundClip* clip = nullptr;  // null when the voice is free
        Effect effect = Effect::Bar;
        double position = 0;  // in frames of the clip
        float step = 1;
        std::uint64_t order = 0;  // when it started; lower is older
    };

    Voice* voiceFor(Effect effect);

    SoundClips clips_;
    std::array<Voice, kVoices> voices_{};
    std::uint64_t started_ = 0;
    float limiter_gain_ = 1;
};
