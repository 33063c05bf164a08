#pragma once

#include <filesystem>
#include <vector>

#include "engine/input.h"

// One line of an input file: what the player (or the clock) does just before tick `tick`.
struct InputEvent {
    enum class Kind { Move, Down, Up, Second };
    int tick = 0;
    Kind kind = Kind::Move;
    int x = 0;                               // Move only
    MouseButton button = MouseButton::Left;  // Down and Up only
};

// Reads "t move X", "t down left|right|middle", "t up left|right|middle" and "t second", one a
// line, in file order. Blank lines and lines starting with '#' are skipped. Throws GameError
// naming the file and the line for anything else.
std::vector<InputEvent> readInputScript(const std::filesystem::path& path);
