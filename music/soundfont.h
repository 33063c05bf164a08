#pragma once

#include <filesystem>
#include <vector>

// Where a General MIDI SoundFont is looked for, best first: Debian's chosen default, then the
// small TimGM6mb bank that the game's install script brings.
std::vector<std::filesystem::path> generalMidiSoundFonts();

// The first candidate that exists. Throws GameError "no General MIDI SoundFont found: install
// timgm6mb-soundfont" when none does.
std::filesystem::path findSoundFont(const std::vector<std::filesystem::path>& candidates);
