#pragma once

#include <filesystem>
#include <string>

#include "platform/game_files.h"

// The folder that holds the running executable.
std::filesystem::path programFolder();

// Where an installed game keeps its shipped data, seen from the program's folder
// (<prefix>/games/zelvon-block reads <prefix>/share/zelvon-block).
std::filesystem::path installedDataFolder(const std::filesystem::path& programFolder);

// What the player's environment says about their home: $HOME and $XDG_DATA_HOME, empty when
// unset.
struct PlayerHome {
    std::string home;
    std::string xdgDataHome;

    static PlayerHome fromEnvironment();
};

// The game's files for a program started from `programFolder`.
// - A game folder (the build's, or any copy of it) holds dat/ beside the program: everything is
//   read and written there, as it always was.
// - An installed program has no dat/ of its own, and its shipped data sits in the install's
//   share folder. The player's records then live in $XDG_DATA_HOME/zelvon-block
//   (~/.local/share/zelvon-block when unset), named in messages as the player would write it.
//   Whether the program's folder is writable does not decide it: root may write anywhere, and
//   the records of an installed game belong in a home even then.
GameFiles locateGameFiles(const std::filesystem::path& programFolder, const PlayerHome& home);
