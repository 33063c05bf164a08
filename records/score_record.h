#pragma once

#include "platform/game_files.h"
#include "platform/line_list.h"

struct Course;
struct Game;
struct StoredFile;

// 成績.txt: eighteen heading and high-score pairs.
constexpr int kRecordPairs = 18;
constexpr int kRecordLines = 2 * kRecordPairs;

GameFile scoreRecordFile(const Game& g);

// The line (from 0) that holds a course's high score.
int scoreLineOf(const Course& course);

// Loads my_list, then hi_score_of from the pairs that the progress says are present. A number
// line that is missing or not an integer stops the reading there; the slots before it stay read
// and known.
void readScoreRecord(Game& g);

// Folds the high scores stored in the file that the game did not know into memory: the higher of
// the stored score and the one play earned.
void learnScores(Game& g, const StoredFile& stored);

// Writes the file over what `stored` found. A pair is written from memory (its heading and score
// when the progress lists it, two blank lines when not) wherever the game knows its score or the
// file holds none; a pair whose stored score the game did not know keeps its lines when the
// progress does not list it, so no stored score is ever blanked. Text that is no score is kept
// where the stored progress lists the pair (start-up reads it there and names it to the player);
// where it does not, no start-up ever read it, and the pair is written when it becomes listed.
// Lines after the pairs stay. my_list then holds the lines written. Throws GameError when the
// stored file could not be read or the write fails.
//
// `keepStoredListing` also lists every pair the stored progress lists: for a save whose progress
// could not be written, so that the stored progress still finds each of its pairs.
void writeScoreRecord(Game& g, const StoredFile& stored, const StoredFile& storedProgress,
                      bool keepStoredListing = false);

// Raises and stores the current course's high score, then writes 成績.txt and dat/my.dat
// (records/save_records.cpp).
void saveRecords(Game& g);

// The grade panel.
void grade_bClick(Game& g);
void Button11Click(Game& g);
