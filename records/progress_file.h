#pragma once

#include <array>
#include <cstdint>

#include "platform/game_files.h"
#include "platform/line_list.h"

struct Game;
struct StoredFile;

// dat/my.dat: ten progress integers (lines 1..10) and the music switch (line 11).
constexpr int kProgressFileLines = 11;
constexpr int kMusicSwitchLine = 10;

GameFile progressFile(const Game& g);

// Loads my_list_2, then my_data and music_flag. A line that is missing or not an integer stops
// the reading there; the values before it stay read and known.
void readProgress(Game& g);

// The progress values a start-up would read from the stored file (0 where it could not).
std::array<std::int32_t, 10> storedProgressValues(const StoredFile& stored);

// Folds the progress values stored in the file that the game did not know into memory: a higher
// course count, a cleared flag the play did not set. The player's choices (music) are not taken.
void learnProgress(Game& g, const StoredFile& stored);

// Writes the file over what `stored` found: the values the game knows, over lines whose value it
// knows and lines that hold none; a line holding a value or text the game does not know stays as
// stored, unless play replaced it. Lines after the switch stay as stored. my_list_2 then holds
// the lines written. Throws GameError when the stored file could not be read or the write fails.
void writeProgress(Game& g, const StoredFile& stored);

// The same for the file as it stands now, after learning from it.
void writeProgress(Game& g);
