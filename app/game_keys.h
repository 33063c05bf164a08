#pragma once

#include <optional>
#include <string>

#include "events/game_event.h"

// The keyboard's keys for the game's keys, in the game's window and the editor's play view
// alike: Qt's key read through the key table of app/key_names.h.
std::optional<GameKey> gameKeyOf(int qt_key);

// Qt's key as the key table names it: a letter by its capital, an arrow by its direction; empty
// for any other key.
std::string keyNameOf(int qt_key);
