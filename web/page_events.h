#pragma once

#include <string_view>

struct Game;

// The page's clicks and pointer moves on the form's buttons, by the button's name. A stand-in
// for the game's one dispatcher of input events, which it gives way to once that exists.
void clickButton(Game& g, std::string_view name);
void pointAtButton(Game& g, std::string_view name);
