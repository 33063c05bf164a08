#pragma once

#include <string>

struct Game;

// The sound effects switch `sound_b`, beside the music's: its caption shows the setting.
void sound_bClick(Game& g);
// Gives `sound_b` the caption of the current setting.
void showSoundSwitch(Game& g);
// The caption for sound on or off, in the player's language.
std::string soundCaption(bool on);
