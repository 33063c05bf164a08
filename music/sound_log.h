#pragma once

#include <string>

struct FluidLibrary;

// FluidSynth and ALSA write their messages straight to the console, and a machine without a
// sound device makes them write a screenful while the player looks for one. Their messages come
// here instead and are kept quiet: the game says something only when a failure matters to the
// player, and then in one line.

// Takes over FluidSynth's log, and ALSA's error handler when FluidSynth brought ALSA in.
void routeSoundLogs(const FluidLibrary& library);

// The last error either library reported since the last call, empty when none has.
std::string takeSoundError();

// One line on the console for a failure the player should know of.
void reportSoundFailure(const std::string& what);
