#pragma once

#include <cstdint>

#include "platform/random_source.h"

// One draw from the game's random source reduced mod m. The source gives non-negative numbers;
// the remainder is taken non-negative all the same, so a stray negative can never index a table.
inline std::int32_t drawMod(RandomSource& random, std::int32_t m) {
    const std::int32_t r = random.next() % m;
    return r < 0 ? r + m : r;
}
