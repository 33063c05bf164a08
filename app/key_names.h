#pragma once

#include <optional>
#include <string_view>

#include "events/game_event.h"

// The keyboard's keys for the game's keys, by the key's name, whatever reads the keyboard (the
// desktop's windows, the web page): ← → and A D steer the bar, W and ↑ launch, X explodes, Z
// mirrors. A letter is named by its capital, an arrow by "Left", "Right", "Up" or "Down".
std::optional<GameKey> gameKeyNamed(std::string_view name);

// Keys that stand for a button of the window: a press clicks it, as the pointer would (S the
// sound switch). Null for any other key.
Button Form::*buttonKeyNamed(std::string_view name);
