#pragma once

#include <filesystem>

struct Game;

// dat/my.dat: ten progress integers and the music switch.
std::filesystem::path progressPath(const Game& g);

// Loads my_list_2, then my_data and music_flag. A line that is missing or not an integer stops
// the reading there; the values before it stay read, and the file counts as not read.
void readProgress(Game& g);
// Replaces lines 0..10 of my_list_2 and writes the list. A file that start-up did not read to
// its end is left as it stands.
void writeProgress(Game& g);
