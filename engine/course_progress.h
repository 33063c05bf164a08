#pragma once

#include <cstdint>

struct GameState;

// Marks the course in my_data as cleared: the highest page-one course cleared in entry 0, one
// flag each for the extra courses. A number that names no course records nothing.
void recordCourseClear(GameState& s, std::int32_t course);
