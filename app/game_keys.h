#pragma once

#include <optional>

#include "events/game_event.h"

// The keyboard's keys for the game's keys, in the game's window and the editor's play view
// alike: ← → and A D steer the bar, W and ↑ launch, X explodes, Z mirrors.
std::optional<GameKey> gameKeyOf(int qt_key);
