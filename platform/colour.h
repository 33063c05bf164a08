/*
 * Packs and unpacks colour numbers whose red sits in the lowest byte, the reverse of the 0xRRGGBB
 * order of web colours. Within 0 to 255 the readers give back what rgb packed.
 */
#pragma once

#include <cstdint>

// A colour number as the game's design gives it: blue * 65536 + green * 256 + red.
using Colour = std::uint32_t;

constexpr int redOf(Colour c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int greenOf(Colour c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blueOf(Colour c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
// Nothing is masked, so channels must lie in 0 to 255. For example, rgb(128, 0, 128) is 128 + 128
// * 65536 = 8388736.
constexpr Colour rgb(int r, int g, int b) {
    return static_cast<Colour>(r) | (static_cast<Colour>(g) << 8) | (static_cast<Colour>(b) << 16);
}

namespace colours {
constexpr Colour kBlack = rgb(0, 0, 0);
constexpr Colour kWhite = rgb(255, 255, 255);
constexpr Colour kYellow = rgb(255, 255, 0);
constexpr Colour kLime = rgb(0, 255, 0);
constexpr Colour kAqua = rgb(0, 255, 255);
constexpr Colour kFuchsia = rgb(255, 0, 255);
constexpr Colour kPurple = rgb(128, 0, 128);
constexpr Colour kRed = rgb(255, 0, 0);
}  // namespace colours
