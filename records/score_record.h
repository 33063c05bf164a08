#pragma once

struct Game;

// 成績.txt: eighteen heading and high-score pairs.
void readScoreRecord(Game& g);  // loads my_list, then hi_score_of
// Raises and stores the current course's high score, writes 成績.txt, then dat/my.dat.
void saveRecords(Game& g);

// The grade panel.
void grade_bClick(Game& g);
void Button11Click(Game& g);
