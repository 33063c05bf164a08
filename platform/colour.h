#pragma once

#include <cstdint>

// A colour number as the game's design gives it: blue * 65536 + green * 256 + red.
using Colour = std::uint32_t;

constexpr int redOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr Colour rgb(int r, int g, int b) {
    return static_cast<Colour>(r) | (static_cast<Colour>(g) << 8) | (static_cast<Colour>(b) << 16);
}

namespace colours {
constexpr Colour black = rgb(0, 0, 0);
constexpr Colour white = rgb(255, 255, 255);
constexpr Colour yellow = rgb(255, 255, 0);
constexpr Colour lime = rgb(0, 255, 0);
constexpr Colour aqua = rgb(0, 255, 255);
constexpr Colour fuchsia = rgb(255, 0, 255);
constexpr Colour purple = rgb(128, 0, 128);
constexpr Colour red = rgb(255, 0, 0);
}  // namespace colours
