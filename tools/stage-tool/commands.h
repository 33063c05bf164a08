#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// The shared checks on each file (course sources or map files): one line per finding ("FILE:
// stage S, column C, row R: what"), and for a file that cannot be read, its error. Returns the
// exit status: 1 when anything was found, else 0.
int checkFiles(const std::vector<std::string>& files, std::ostream& out);

// Reads IN (a course source or a map file) and writes OUT in the format its name asks for.
// A map OUT named map<course>-<stage>.dat takes that stage of a source; an OUT that is a folder
// takes every stage as its map file. A map into an existing source replaces the stage of its
// number, keeping the comments around it; into a new source it makes a course of that stage and
// nine new empty ones. Throws GameError saying why it cannot.
void convertFile(const std::filesystem::path& in, const std::filesystem::path& out);

struct PlayerChoice;

// Plays under seeds 1..seeds with the chosen player (the autopilot unless told), or with every
// member of the population under each seed. A map file: one line a run, then the medians; a
// course source: one line of medians a stage. The people's lines also count the balls lost, and
// their medians the mean. Returns the exit status: 1 when a stage is not cleared in most of its
// runs, else 0. Throws GameError when the file cannot be read.
int verifyStages(const std::filesystem::path& file, int seeds, const PlayerChoice& player,
                 std::ostream& out);

// The population of modelled people, one line a member: its number and its habits.
void listPopulation(std::ostream& out);
