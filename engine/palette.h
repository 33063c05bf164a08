#pragma once

#include <array>
#include <cstddef>

#include "platform/colour.h"

// Every colour the field is drawn in, as colour numbers (blue * 65536 + green * 256 + red).

namespace palette {

// Effect frames, first frame first.
using Frames7 = std::array<Colour, 7>;
constexpr Frames7 kGreyFrame{13750737, 12632256, 8421504, 5789784, 4140847, 3092271, 1973790};
constexpr Frames7 kCrossFlash{12087807, 255, 255, 181, 128, 87, 25};
constexpr Frames7 kRingsAndBeam{12087807, 255, 181, 128, 87, 57, 25};
constexpr Frames7 kPinkFrame{8388863, 6422724, 4522122, 3473514, 2097216, 1179684, 655379};
constexpr std::array<Colour, 9> kBreakFade{13828006, 13172550, 9819392, 10137600, 8881921,
                                           7035137,  6172928,  4593152, 2099968};
constexpr Frames7 kLifeUpText{16776960, 12615680, 16711680, 10485760, 8388608, 5701632, 2818048};
constexpr Frames7 kLifeDownText{255, 187, 128, 106, 91, 66, 40};
constexpr Frames7 kExText{8454143, 65535, 65408, 1426695, 7117842, 6251789, 2889735};
constexpr Frames7 kExPlusText{8454143, 65535, 4892159, 33023, 19967, 926953, 128};

// Frame i of a list; a frame past the end keeps the last colour.
template <std::size_t N>
constexpr Colour frame(const std::array<Colour, N>& list, int i) {
    if (i < 0) i = 0;
    if (i >= static_cast<int>(N)) i = static_cast<int>(N) - 1;
    return list[static_cast<std::size_t>(i)];
}

// The trail, entry 0 (the ball) to entry 5.
struct BallColours {
    Colour normal;
    Colour flash;
    Colour pen;
};
constexpr std::array<BallColours, 6> kBall{{
    {16777215, 12386146, 8421504},
    {12632256, 14221116, 0},
    {10133408, 14737456, 6250335},
    {8226440, 11642395, 4276545},
    {6312016, 9073431, 2829099},
    {3153952, 4865549, 1776411},
}};

constexpr Colour kBarFill = 12632256;
constexpr Colour kBarPen = 8421504;
constexpr Colour kSpreadFlash = 255;

// The banner's outline by q = blink_tick mod 8.
constexpr std::array<Colour, 8> kBannerFrame{16711808, 16711808, 13762665, 13762665,
                                             11141205, 11141205, 13762665, 13762665};

}  // namespace palette
