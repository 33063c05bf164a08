#pragma once

#include <filesystem>

struct Game;

// dat/my.dat: ten progress integers (lines 0..9) and the music switch (line 10).
constexpr int kProgressFileLines = 11;

std::filesystem::path progressPath(const Game& g);

// Loads my_list_2, then my_data and music_flag. A line that is missing or not an integer stops
// the reading there; the values before it stay read, and progress_lines_read says how many.
void readProgress(Game& g);

// Replaces lines 0..10 of my_list_2 and writes the list. A file that was never loaded is left
// alone; of one read only part-way, the lines that were not read keep what they hold, and only
// lines the file lacks are added.
void writeProgress(Game& g);
