#pragma once

#include <cstdint>
#include <string_view>

// The rank a score earns: the rank of the highest threshold the score is greater than, "G" below
// them all.
std::string_view rankFor(std::int32_t score);
