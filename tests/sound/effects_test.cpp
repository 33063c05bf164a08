#include "sound/effects.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

float breakPitch(int combo) {
    return effectFor({CueKind::BlockBreak, 1, combo})->pitch;
}

}  // namespace

TEST(Effects, ABreakRisesWithTheComboAndStopsRising) {
    EXPECT_FLOAT_EQ(breakPitch(1), 1.0f);
    for (int combo = 2; combo <= 13; ++combo) EXPECT_GT(breakPitch(combo), breakPitch(combo - 1));
    EXPECT_FLOAT_EQ(breakPitch(40), breakPitch(13));
}

TEST(Effects, CuesSoundByWhatHappened) {
    struct Case {
        Cue cue;
        std::optional<Effect> effect;
    };
    const Case cases[] = {
        {{CueKind::BlockBreak, 10, 5}, Effect::Blast},  // a bomb breaks with a blast
        {{CueKind::BlockBreak, 26, 5}, Effect::Hard},   // turns indestructible
        {{CueKind::Item, 16}, Effect::ItemBad},         // ten seconds less
        {{CueKind::Item, 17}, Effect::ItemGood},        // a life
        {{CueKind::Item, 20}, Effect::ItemBad},         // poison
        {{CueKind::Item, 21}, Effect::ItemBad},         // a smaller bar
        {{CueKind::Explode}, Effect::Blast},
        {{CueKind::ComboStep, 0, 4}, std::nullopt},  // heard in the break's pitch
    };
    for (const Case& c : cases) {
        const std::optional<EffectStart> start = effectFor(c.cue);
        ASSERT_EQ(start.has_value(), c.effect.has_value()) << cueName(c.cue.kind);
        if (start) {
            EXPECT_EQ(start->effect, *c.effect) << cueName(c.cue.kind) << " " << c.cue.code;
        }
    }
}

// Every effect a cue can ask for is built into the game folder.
TEST(Effects, EveryEffectHasItsBuiltSound) {
    for (std::size_t i = 0; i < kEffectCount; ++i) {
        const auto file =
            std::filesystem::path(ZB_SOUND_FOLDER) / effectFile(static_cast<Effect>(i));
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
    }
}
