/*
 * Looks a key's name up in one of two fixed tables, from top to bottom; names must match exactly,
 * capitals included.
 */
#include "app/key_names.h"

#include <array>
#include <utility>

namespace {

// A count above the number of rows would leave rows with an empty name, so it must change along
// with them.
constexpr std::array<std::pair<std::string_view, GameKey>, 8> kKeys{{
    {"Left", GameKey::Left},
    {"A", GameKey::Left},
    {"Right", GameKey::Right},
    {"D", GameKey::Right},
    {"Up", GameKey::Launch},
    {"W", GameKey::Launch},
    {"X", GameKey::Explode},
    {"Z", GameKey::Mirror},
}};

constexpr std::array<std::pair<std::string_view, Button Form::*>, 1> kButtonKeys{{
    {"S", &Form::sound_b},
}};

}  // namespace

std::optional<GameKey> gameKeyNamed(std::string_view name) {
    for (const auto& [key, game] : kKeys) {
        if (key == name) return game;
    }
    return std::nullopt;
}

Button Form::*buttonKeyNamed(std::string_view name) {
    for (const auto& [key, button] : kButtonKeys) {
        if (key == name) return button;
    }
    return nullptr;
}
