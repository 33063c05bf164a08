#pragma once

struct Game;

// dat/my.dat: ten progress integers and the music switch.
void readProgress(Game& g);   // loads my_list_2, then my_data and music_flag
void writeProgress(Game& g);  // replaces lines 0..10 of my_list_2 and writes it
