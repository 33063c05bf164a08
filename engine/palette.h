/*
 * Fixed colour tables that the drawing code indexes by effect frame, trail entry or blink phase.
 * frame() clamps its index to the list it is given, whatever the length. The field drawing indexes
 * kBall and kBannerFrame directly, so their sizes must keep covering trail entries 0 to 5 and a
 * blink phase of 0 to 7.
 */
#pragma once

#include <array>
#include <cstddef>

#include "platform/colour.h"

// Every colour the field is drawn in.

namespace palette {

// Effect frames, first frame first.
using Frames7 = std::array<Colour, 7>;
constexpr Frames7 kGreyFrame{rgb(209, 209, 209), rgb(192, 192, 192), rgb(128, 128, 128),
                             rgb(88, 88, 88),    rgb(47, 47, 63),    rgb(47, 47, 47),
                             rgb(30, 30, 30)};
// Full red is held for two frames here, so frame 2 is still at 255 where kRingsAndBeam has already
// dropped to 181.
constexpr Frames7 kCrossFlash{rgb(255, 113, 184), rgb(255, 0, 0), rgb(255, 0, 0), rgb(181, 0, 0),
                              rgb(128, 0, 0),     rgb(87, 0, 0),  rgb(25, 0, 0)};
constexpr Frames7 kRingsAndBeam{rgb(255, 113, 184), rgb(255, 0, 0), rgb(181, 0, 0), rgb(128, 0, 0),
                                rgb(87, 0, 0),      rgb(57, 0, 0),  rgb(25, 0, 0)};
constexpr Frames7 kPinkFrame{rgb(255, 0, 128), rgb(196, 0, 98), rgb(138, 0, 69), rgb(106, 0, 53),
                             rgb(64, 0, 32),   rgb(36, 0, 18),  rgb(19, 0, 10)};
// Nine shades where the other effect lists have seven, so this fade still changes at frames 7 and
// 8.
constexpr std::array<Colour, 9> kBreakFade{rgb(166, 255, 210), rgb(70, 255, 200), rgb(0, 213, 149),
                                           rgb(0, 176, 154),   rgb(1, 135, 135),  rgb(1, 89, 107),
                                           rgb(0, 49, 94),     rgb(0, 22, 70),    rgb(0, 11, 32)};
constexpr Frames7 kLifeUpText{rgb(0, 255, 255), rgb(0, 128, 192), rgb(0, 0, 255), rgb(0, 0, 160),
                              rgb(0, 0, 128),   rgb(0, 0, 87),    rgb(0, 0, 43)};
constexpr Frames7 kLifeDownText{rgb(255, 0, 0), rgb(187, 0, 0), rgb(128, 0, 0), rgb(106, 0, 0),
                                rgb(91, 0, 0),  rgb(66, 0, 0),  rgb(40, 0, 0)};
constexpr Frames7 kExText{rgb(255, 255, 128), rgb(255, 255, 0), rgb(128, 255, 0), rgb(7, 197, 21),
                          rgb(18, 156, 108),  rgb(13, 101, 95), rgb(7, 24, 44)};
constexpr Frames7 kExPlusText{rgb(255, 255, 128), rgb(255, 255, 0), rgb(255, 165, 74),
                              rgb(255, 128, 0),   rgb(255, 77, 0),  rgb(233, 36, 14),
                              rgb(128, 0, 0)};

// Frame i of a list; a frame past the end keeps the last colour.
template <std::size_t N>
constexpr Colour frame(const std::array<Colour, N>& list, int i) {
    // The clamp comes before the cast, because a negative int turned into size_t would become a
    // huge index. With a seven-colour list, -1 gives entry 0 and 9 gives entry 6.
    if (i < 0) i = 0;
    if (i >= static_cast<int>(N)) i = static_cast<int>(N) - 1;
    return list[static_cast<std::size_t>(i)];
}

// The trail, entry 0 (the ball) to entry 5.
struct BallColours {
    Colour normal;
    Colour flash;
    // The outline is the same whether the ball is filled with normal or flash.
    Colour pen;
};
// The trail is drawn from entry 5 down to 0, so the brighter entries cover the darker ones where
// they overlap.
constexpr std::array<BallColours, 6> kBall{{
    {rgb(255, 255, 255), rgb(98, 255, 188), rgb(128, 128, 128)},
    {rgb(192, 192, 192), rgb(60, 255, 216), rgb(0, 0, 0)},
    {rgb(160, 159, 154), rgb(48, 224, 224), rgb(95, 95, 95)},
    {rgb(136, 134, 125), rgb(27, 166, 177), rgb(65, 65, 65)},
    {rgb(80, 80, 96), rgb(23, 115, 138), rgb(43, 43, 43)},
    {rgb(32, 32, 48), rgb(13, 62, 74), rgb(27, 27, 27)},
}};

constexpr Colour kBarFill = rgb(192, 192, 192);
constexpr Colour kBarPen = rgb(128, 128, 128);
constexpr Colour kSpreadFlash = rgb(255, 0, 0);

// The banner's outline by q = blink_tick mod 8.
constexpr std::array<Colour, 8> kBannerFrame{rgb(128, 0, 255), rgb(128, 0, 255), rgb(105, 0, 210),
                                             rgb(105, 0, 210), rgb(85, 0, 170),  rgb(85, 0, 170),
                                             rgb(105, 0, 210), rgb(105, 0, 210)};

}  // namespace palette
