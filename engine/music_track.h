#pragma once

#include <string>

struct Game;

// The music switch's captions: the button's caption, not the flag, says whether music is on.
inline const std::string kMusicOnCaption = "MUSIC ON";
inline const std::string kMusicOffCaption = "MUSIC OFF";

// The track of the title screen and the selection.
constexpr int kTitleTrack = 2;

// Plays mid/proje<track>.mid from its start. A track that cannot be opened throws, which
// stops the caller there.
void playTrack(Game& g, int track);
