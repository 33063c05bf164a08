#pragma once

#include <cstdint>
#include <string_view>

struct Game;

// The rank a score earns.
std::string_view rankFor(std::int32_t score);

// Fills and shows the result panel at the end of a course.
void showResult(Game& g);
