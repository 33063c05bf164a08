/*
 * Keeps a fixed set of voices, each reading one clip at its own speed, and sums them into stereo
 * frames. start picks a voice through voiceFor; mix moves the voices on and frees those that reach
 * their clip's end. Voices point into clips that the mixer's shared pointers keep alive. The
 * limiter's gain carries over from one mix call to the next, so block borders do not show in the
 * level.
 */
#include "sound/effect_mixer.h"

#include <algorithm>
#include <cmath>

namespace {

// How fast the limiter lets the level back up after a peak: about a twentieth of a second.
const float kRelease = 1.0f - std::exp(-1.0f / (0.05f * kSoundRate));

// The clip's frame at a fractional position, between its two nearest frames.
void sampleAt(const SoundClip& clip, double position, float& left, float& right) {
    const auto index = static_cast<std::size_t>(position);
    const float frac = static_cast<float>(position - static_cast<double>(index));
    // The last frame has no successor and is blended with itself.
    const std::size_t next = std::min(index + 1, clip.frames() - 1);
    const float* a = &clip.samples[2 * index];
    const float* b = &clip.samples[2 * next];
    left = a[0] + (b[0] - a[0]) * frac;
    right = a[1] + (b[1] - a[1]) * frac;
}

}  // namespace

EffectMixer::Voice* EffectMixer::voiceFor(Effect effect) {
    Voice* free = nullptr;
    Voice* oldest = nullptr;
    Voice* oldest_same = nullptr;
    int same = 0;
    for (Voice& v : voices_) {
        if (!v.clip) {
            if (!free) free = &v;
            continue;
        }
        if (!oldest || v.order < oldest->order) oldest = &v;
        if (v.effect != effect) continue;
        // Measured in clip frames, 1440 of them: a voice at step 2 passes that point after 720
        // output frames.
        if (v.position < kRetriggerFrames) return nullptr;
        ++same;
        if (!oldest_same || v.order < oldest_same->order) oldest_same = &v;
    }
    // Comes before the free voice, so a third copy replaces the older of its two even while other
    // voices are idle.
    if (same >= kVoicesPerEffect) return oldest_same;
    // Without a free voice all are busy, so oldest is set.
    return free ? free : oldest;
}

void EffectMixer::start(const EffectStart& start) {
    const SoundClip* clip = clips_[static_cast<std::size_t>(start.effect)].get();
    if (!clip || clip->frames() == 0) return;
    Voice* voice = voiceFor(start.effect);
    if (!voice) return;
    *voice = Voice{clip, start.effect, 0, start.pitch, ++started_};
}

void EffectMixer::mix(float* out, int frames) {
    for (int f = 0; f < frames; ++f) {
        float left = 0;
        float right = 0;
        for (Voice& v : voices_) {
            if (!v.clip) continue;
            float l, r;
            sampleAt(*v.clip, v.position, l, r);
            left += l;
            right += r;
            v.position += v.step;
            // Freeing the voice here keeps the position inside the clip for the next sampleAt.
            if (v.position >= static_cast<double>(v.clip->frames())) v.clip = nullptr;
        }
        left *= kGain;
        right *= kGain;
        const float peak = std::max(std::abs(left), std::abs(right));
        float gain = limiter_gain_ + (1.0f - limiter_gain_) * kRelease;
        // The cut is immediate while the recovery above is gradual: a peak of 1.8 at gain 1 sets
        // the gain to 0.5 and comes out at 0.9. Both sides share one gain, which keeps the stereo
        // balance.
        if (peak * gain > kCeiling) gain = kCeiling / peak;
        limiter_gain_ = gain;
        out[2 * f] = left * gain;
        out[2 * f + 1] = right * gain;
    }
}

int EffectMixer::sounding() const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.clip; }));
}
