#pragma once

#include <cstdint>
#include <string>

struct Game;

// The game name of a stage's map, dat/map<course>-<stage>.dat (course -12, stage 0:
// dat/map-12-0.dat).
std::string mapName(std::int32_t course, std::int32_t stage);

// Reads the stage's map file into list2, then block columns 0..10, rows 0..99, then the title
// and author lines as they stand. A failure leaves the cells read so far changed.
void loadMap(Game& g, std::int32_t course, std::int32_t stage);

// The START button: resets the run and waits with the ball on the bar.
void startClick(Game& g);
