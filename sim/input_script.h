#pragma once

#include <filesystem>
#include <vector>

#include "events/game_event.h"

// One line of an input file: an event, and the tick just before which it happens.
struct ScriptedEvent {
    int tick = 0;
    GameEvent event;
};

// Reads "t EVENT" one a line, in file order, each EVENT in its written form
// (events/event_text.h): "t move X", "t down left", "t press right", "t second" and so on.
// Blank lines and lines starting with '#' are skipped. Throws GameError naming the file and the
// line for anything else.
std::vector<ScriptedEvent> readInputScript(const std::filesystem::path& path);
