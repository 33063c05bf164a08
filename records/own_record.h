#pragma once

#include <cstdint>

#include "platform/game_files.h"

struct Game;
struct OwnCourse;

// An own course's record: a file of its own in the player's records folder,
// course-records/<key>.txt, never a line of dat/my.dat or 成績.txt. Its lines: the high score,
// the best rank, and for a person reading it the course's title and file.
GameFile ownRecordFile(const Game& g, const OwnCourse& course);

// The course's high score; 0 before it was ever played. Throws GameError naming the file when
// the record is there but cannot be read or holds no number.
std::int32_t readOwnHighScore(const Game& g, const OwnCourse& course);

// When the course being played is an own course: writes its record with the higher of the run's
// score and its high score. Any other course: nothing. Throws GameError naming the file when it
// cannot be written.
void saveOwnRecord(Game& g);
