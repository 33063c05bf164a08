// The key table that the desktop's windows and the web page read alike.
#include "app/key_names.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyNames, TheGameKeysAndNothingElse) {
    // Lookup is case-sensitive: "A" steers left, while "a" gives nullopt, as do "Down" and the
    // empty string.
    const std::pair<const char*, std::optional<GameKey>> cases[] = {
        {"Left", GameKey::Left}, {"A", GameKey::Left},    {"Right", GameKey::Right},
        {"D", GameKey::Right},   {"Up", GameKey::Launch}, {"W", GameKey::Launch},
        {"X", GameKey::Explode}, {"Z", GameKey::Mirror},  {"Down", std::nullopt},
        {"a", std::nullopt},     {"P", std::nullopt},     {"", std::nullopt},
    };
    for (const auto& [name, key] : cases) EXPECT_EQ(gameKeyNamed(name), key) << name;
}

TEST(KeyNames, SClicksTheSoundSwitch) {
    EXPECT_EQ(buttonKeyNamed("S"), &Form::sound_b);
    // "X" is a game key but has no button, so this lookup gives a null member pointer.
    EXPECT_EQ(buttonKeyNamed("X"), nullptr);
}

}  // namespace
