#pragma once

#include <string_view>

#include "music/score/song.h"

// Reads a score written in the game's music text and lays it out as a song. `name` is used in
// error messages ("proje2.txt:14: ..."). Throws ScoreError at the first mistake.
Song readScore(std::string_view text, std::string_view name);
