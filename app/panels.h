#pragma once

struct Game;

// The about panel and the maker's note.
void my_bClick(Game& g);     // >>AVOUT US
void Button2Click(Game& g);  // >>BACK on the about panel
void Button1Click(Game& g);  // WHO ARE YOU ??
