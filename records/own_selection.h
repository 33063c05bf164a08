#pragma once

#include <cstddef>

struct Game;
struct OwnCourse;

// The player's own courses on a list of their own, opened from the selection screen. They are
// always open, need no unlock, and are played by the game's rules with records of their own.

// Shows the list's button when there is any own course and fills the list with their titles.
void offerOwnCourses(Game& g);

// An own course chosen: as a course button of the table, with the course's title, its author and
// its own high score. The record is read first, so one that cannot be read changes nothing.
void chooseOwnCourse(Game& g, std::size_t index);

// A course handed to the game to be played now (the editor's "Play in the game"): it takes the
// place of the own course read from the same file, or joins the list; a course under way is left
// without a result; then the course stands chosen, START ready.
void playOwnCourseNow(Game& g, OwnCourse course);

void own_bClick(Game& g);       // opens the list
void own_play_bClick(Game& g);  // plays the course picked in the list
void own_back_bClick(Game& g);  // closes the list
