#pragma once

#include <vector>

#include "platform/game_files.h"

// The records of a player who has cleared nothing, music on: dat/my.dat and 成績.txt.
// Writes each one that is missing and leaves alone any that is there, so a player's progress
// survives every rebuild and every start. Returns the files it wrote.
std::vector<GameFile> writeNewPlayerRecords(const GameFiles& files);

// True when the records folder holds neither record: a player who never played here.
bool holdsNoRecords(const GameFiles& files);
