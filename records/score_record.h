#pragma once

#include <filesystem>

struct Game;

// 成績.txt: eighteen heading and high-score pairs.
std::filesystem::path scoreRecordPath(const Game& g);

// Loads my_list, then hi_score_of from the pairs that the progress says are present. A number
// line that is missing or not an integer stops the reading there; the slots before it stay
// read, and the file counts as not read.
void readScoreRecord(Game& g);

// Raises and stores the current course's high score, writes 成績.txt, then dat/my.dat. A file
// that start-up did not read to its end is left as it stands; the other is still written.
void saveRecords(Game& g);

// The grade panel.
void grade_bClick(Game& g);
void Button11Click(Game& g);
