#pragma once

struct Game;

// The window's creation and close handlers.
void FormCreate(Game& g);
void FormClose(Game& g);
