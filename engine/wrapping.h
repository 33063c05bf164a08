#pragma once

#include <cstdint>

// The game counts in 32-bit integers that wrap around like the original platform's, so a score
// or a combo that runs past the top comes back negative instead of being undefined.

constexpr std::int32_t wrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr std::int32_t wrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

constexpr std::int32_t wrapMul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

constexpr std::int32_t wrapNeg(std::int32_t a) {
    return wrapSub(0, a);
}

constexpr std::int32_t wrapAbs(std::int32_t a) {
    return a < 0 ? wrapNeg(a) : a;
}
