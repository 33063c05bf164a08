#pragma once

#include <filesystem>

struct Game;

// 成績.txt: eighteen heading and high-score pairs.
constexpr int kRecordPairs = 18;

std::filesystem::path scoreRecordPath(const Game& g);

// Loads my_list, then hi_score_of from the pairs that the progress says are present. A number
// line that is missing or not an integer stops the reading there; the slots before it stay
// read, and record_pairs_read says how many pairs were passed.
void readScoreRecord(Game& g);

// Raises and stores the current course's high score, writes 成績.txt, then dat/my.dat. A file
// that was never loaded is left alone; of one read only part-way, the lines that were not read
// keep what they hold, and only lines the file lacks are added.
void saveRecords(Game& g);

// The grade panel.
void grade_bClick(Game& g);
void Button11Click(Game& g);
