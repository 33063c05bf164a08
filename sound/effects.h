#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/cue.h"

// The game's sound effects: one short sound each, built from content/sounds into snd/ of the
// game folder.
enum class Effect : std::uint8_t {
    Bar,
    Wall,
    Hit,
    Break,
    Hard,
    Blast,
    Fuse,
    Spread,
    ItemGood,
    ItemBad,
    Lost,
    Launch,
    Mirror,
    Clear,
    GameOver,
    TimeOver,
};
constexpr std::size_t kEffectCount = 16;

// The file of an effect in the sound folder ("break.wav").
std::string_view effectFile(Effect effect);

// An effect to start, and how fast to play it: 2 sounds an octave higher.
struct EffectStart {
    Effect effect = Effect::Bar;
    float pitch = 1.0f;
    bool operator==(const EffectStart&) const = default;
};

// What a cue sounds like; nothing for a cue that has no sound of its own (a combo step is heard
// in the pitch of the break that made it).
std::optional<EffectStart> effectFor(const Cue& cue);
