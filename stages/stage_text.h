#pragma once

#include <optional>
#include <string>
#include <string_view>

// What is wrong with a stage's title or author (label says which), or nothing. The text must
// not be empty, must hold no control character (a NUL or a CR would split or shorten the map
// file's line, so the game would read every line after it out of place), and every character
// must have a Shift-JIS form, the encoding of the map files. Told in the player's language, with
// the label ("title", "author", "course") in it too.
std::optional<std::string> stageTextProblem(std::string_view text, std::string_view label);
