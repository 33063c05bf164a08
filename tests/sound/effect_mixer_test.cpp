#include "sound/effect_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A clip of `frames` frames at a constant level in both channels.
std::shared_ptr<const SoundClip> steady(std::size_t frames, float level) {
    auto clip = std::make_shared<SoundClip>();
    clip->samples.assign(frames * 2, level);
    return clip;
}

// Every effect the same loud clip, so any stacking shows in the level.
SoundClips allLoud(std::size_t frames = 4410, float level = 0.6f) {
    SoundClips clips;
    for (auto& clip : clips) clip = steady(frames, level);
    return clips;
}

std::vector<float> mixed(EffectMixer& mixer, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    mixer.mix(out.data(), frames);
    return out;
}

float peakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

}  // namespace

TEST(EffectMixer, OneEffectSoundsAtTheEffectsLevelAndEnds) {
    SoundClips clips;
    clips[static_cast<std::size_t>(Effect::Break)] = steady(100, 0.5f);
    EffectMixer mixer(clips);
    mixer.start({Effect::Break});
    const std::vector<float> out = mixed(mixer, 150);
    EXPECT_FLOAT_EQ(out[0], 0.5f * EffectMixer::kGain);
    EXPECT_FLOAT_EQ(out[2 * 99 + 1], 0.5f * EffectMixer::kGain);
    EXPECT_FLOAT_EQ(out[2 * 100], 0.0f);
    EXPECT_EQ(mixer.sounding(), 0);
}

TEST(EffectMixer, AHigherPitchPlaysFasterAndAMissingClipIsSilent) {
    SoundClips clips;
    clips[static_cast<std::size_t>(Effect::Break)] = steady(100, 0.5f);
    EffectMixer mixer(clips);
    mixer.start({Effect::Break, 2.0f});
    mixer.start({Effect::Wall});  // no clip
    const std::vector<float> out = mixed(mixer, 100);
    EXPECT_GT(out[2 * 49], 0.0f);
    EXPECT_FLOAT_EQ(out[2 * 50], 0.0f);
}

// Many breaks, bombs and items in one tick: heard, but as a few voices, never past the ceiling.
TEST(EffectMixer, ABurstOfCuesNeitherStacksNorClips) {
    EffectMixer mixer(allLoud());
    for (int i = 0; i < 40; ++i) {
        mixer.start({Effect::Break, 1.0f + 0.05f * static_cast<float>(i)});
        mixer.start({static_cast<Effect>(i % static_cast<int>(kEffectCount))});
    }
    EXPECT_LE(mixer.sounding(), EffectMixer::kVoices);
    const std::vector<float> out = mixed(mixer, 4410);
    EXPECT_GT(peakOf(out), 0.5f);
    EXPECT_LE(peakOf(out), EffectMixer::kCeiling);
}

TEST(EffectMixer, AnEffectStartedAgainAtOnceIsHeardOnce) {
    SoundClips clips;
    clips[static_cast<std::size_t>(Effect::Bar)] = steady(kSoundRate, 0.1f);
    EffectMixer mixer(clips);
    for (int i = 0; i < 5; ++i) mixer.start({Effect::Bar});
    EXPECT_EQ(mixer.sounding(), 1);
    EXPECT_FLOAT_EQ(mixed(mixer, 1)[0], 0.1f * EffectMixer::kGain);
}

// Later starts of a sounding effect take the oldest voice of it: at most two sound at a time.
TEST(EffectMixer, AnEffectSoundsAtMostTwiceAtATime) {
    SoundClips clips;
    clips[static_cast<std::size_t>(Effect::Bar)] = steady(kSoundRate, 0.1f);
    EffectMixer mixer(clips);
    const int apart = static_cast<int>(EffectMixer::kRetriggerFrames) + 1;
    for (int i = 0; i < 4; ++i) {
        mixer.start({Effect::Bar});
        mixed(mixer, apart);
    }
    EXPECT_EQ(mixer.sounding(), EffectMixer::kVoicesPerEffect);
    EXPECT_FLOAT_EQ(mixed(mixer, 1)[0], 2 * 0.1f * EffectMixer::kGain);
}
