#pragma once

#include <cstdint>
#include <span>
#include <string_view>

struct Game;

// A rank above "G": a score greater than `above` earns it.
struct RankStep {
    std::int32_t above;
    std::string_view rank;
};
// The ranks above "G", lowest first.
std::span<const RankStep> rankSteps();

// The rank a score earns.
std::string_view rankFor(std::int32_t score);

// Fills and shows the result panel at the end of a course.
void showResult(Game& g);
// The result panel's OK: saves, refreshes and returns to the selection screen.
void Button5Click(Game& g);
