#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The rank a score earns: the rank of the highest threshold the score is greater than, "G" below
// them all.
std::string_view rankFor(std::int32_t score);

// A rank above "G": a score greater than `above` earns it.
struct RankStep {
    std::int32_t above;
    std::string_view rank;
};

// The ranks above "G", lowest first.
std::span<const RankStep> rankSteps();
