#pragma once

#include <filesystem>
#include <ostream>

#include "platform/player_settings.h"

// The player's settings file, apart from the records: settings.ini in zelvon-block/ of the
// player's configuration folder ($XDG_CONFIG_HOME, else ~/.config).
std::filesystem::path playerSettingsPath();

// Reads the player's settings; never throws and never stops the game. A missing file is written
// with the defaults, so the player finds it; a damaged or unreadable one is named once on
// `problems` and written anew with the defaults.
PlayerSettings readPlayerSettings(const std::filesystem::path& file, std::ostream& problems);

// Writes the settings whole (a crash leaves the old file). A failure is told on `problems`.
void writePlayerSettings(const std::filesystem::path& file, const PlayerSettings& settings,
                         std::ostream& problems);
