#pragma once

#include <optional>
#include <span>
#include <string>

#include "events/game_event.h"

// The written form of the events that a run without a window receives, one event in a few
// words, as an input script writes them after the tick's number:
//   move X                  the pointer at field x X
//   down BUTTON, up BUTTON  a mouse button (left, right, middle) pressed or released
//   press KEY, release KEY  a key (left, right, launch, explode, mirror) pressed or released
//   tilt T                  a pad's stick tilted, -1000 (left) .. 1000 (right), 0 at rest
//   second                  the one-second TIME count fires
// The window's own events (clicks, notices, its creation and close) have no written form.

// The event the words write; none for words that write no event. Throws GameError naming
// `where` for a number that is not one or a name that names nothing.
std::optional<GameEvent> parseEventWords(std::span<const std::string> words,
                                         const std::string& where);

// The words of an event that has a written form; "" for one that has none.
std::string eventText(const GameEvent& event);

// What the words may be, for an error message.
extern const char* const kEventForms;
