#include "sound/effects.h"

#include <algorithm>
#include <cmath>

#include "stages/block_kinds.h"

namespace {

constexpr std::array<std::string_view, kEffectCount> kFiles{
    "bar.wav",    "wall.wav",   "hit.wav",       "break.wav",    "hard.wav", "blast.wav",
    "fuse.wav",   "spread.wav", "item_good.wav", "item_bad.wav", "lost.wav", "launch.wav",
    "mirror.wav", "clear.wav",  "game_over.wav", "time_over.wav"};

// A break climbs the major pentatonic scale with the combo, up to two octaves and a third
// above its own note, and stays there: the steps stay consonant with any key the music is in.
constexpr std::array<int, 13> kComboSemitones{0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24, 26, 28};

float comboPitch(int combo) {
    const int step = std::clamp(combo - 1, 0, static_cast<int>(kComboSemitones.size()) - 1);
    return std::exp2(static_cast<float>(kComboSemitones[static_cast<std::size_t>(step)]) / 12.0f);
}

// A break sounds as the block kinds' table says the block sounds: a bomb with a blast, a block
// that only hardens as a hard one, every other block with the break.
Effect breakEffect(int code) {
    switch (blockSound(code)) {
        case BlockSound::Bomb:
            return Effect::Blast;
        case BlockSound::Hard:
            return Effect::Hard;
        default:
            return Effect::Break;
    }
}

// Items that help the player ring up; those that harm ring down, as the table says of each.
Effect itemEffect(int code) {
    return blockSound(code) == BlockSound::ItemBad ? Effect::ItemBad : Effect::ItemGood;
}

}  // namespace

std::string_view effectFile(Effect effect) {
    return kFiles[static_cast<std::size_t>(effect)];
}

std::optional<EffectStart> effectFor(const Cue& cue) {
    switch (cue.kind) {
        case CueKind::BarBounce:
            return EffectStart{Effect::Bar};
        case CueKind::WallBounce:
            return EffectStart{Effect::Wall};
        case CueKind::BlockHit:
            return EffectStart{Effect::Hit};
        case CueKind::BlockBreak: {
            const Effect effect = breakEffect(cue.code);
            return EffectStart{effect, effect == Effect::Break ? comboPitch(cue.combo) : 1.0f};
        }
        case CueKind::Indestructible:
            return EffectStart{Effect::Hard};
        case CueKind::AreaClear:
        case CueKind::Explode:
            return EffectStart{Effect::Blast};
        case CueKind::Fuse:
            return EffectStart{Effect::Fuse};
        case CueKind::Spread:
            return EffectStart{Effect::Spread};
        case CueKind::Item:
            return EffectStart{itemEffect(cue.code)};
        case CueKind::BallLost:
            return EffectStart{Effect::Lost};
        case CueKind::Launch:
            return EffectStart{Effect::Launch};
        case CueKind::Mirror:
            return EffectStart{Effect::Mirror};
        case CueKind::ComboStep:
            return std::nullopt;
        case CueKind::Clear:
            return EffectStart{Effect::Clear};
        case CueKind::GameOver:
            return EffectStart{Effect::GameOver};
        case CueKind::TimeOver:
            return EffectStart{Effect::TimeOver};
    }
    return std::nullopt;
}
