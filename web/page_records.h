#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct Game;

// Records a player brings to the page, laid out under `incoming` as the records folder holds
// them: dat/my.dat, 成績.txt, course-records/*.txt and courses/*.stages (a tar of a desktop's
// records folder, unpacked by the page, or a desktop dat/my.dat or 成績.txt picked alone).
//
// Every file is read first with the game's own readers, together with the kept records it joins
// (a 成績.txt alone is read against the progress already kept). Only when each one reads as the
// game would read it are they written over the player's records, each by a safe save; anything
// else is refused with a GameError naming the first file at fault, and the records stay as they
// were. Returns the game names of the files written.
//
// The game in memory still holds what it read at start-up; the page starts it afresh.
std::vector<std::string> loadRecords(const Game& g, const std::filesystem::path& incoming);

// A course file the player opened in the page, at `file`, named `shownName` as on the player's
// machine. Read as the game reads an own course, so a broken one gives the desktop's message and
// is not kept; a good one is kept under its name in the own-course folder, where the next visit
// finds it, and is played now as the editor's "Play in the game" plays a course.
void openOwnCourse(Game& g, const std::filesystem::path& file, const std::string& shownName);
