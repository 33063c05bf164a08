/*
 * Gives names to fixed colours, each built by rgb() from three channel values. They are constexpr
 * at namespace scope, so several source files can include the header without clashing definitions.
 */
#pragma once

#include "platform/colour.h"

// The colours of the window's controls as the design gives them, beside the plain ones in
// `colours`. The field's colours are the engine's palette.
namespace window_colours {

constexpr Colour kDarkPlum = rgb(64, 0, 64);
constexpr Colour kPlum = rgb(94, 0, 80);
constexpr Colour kIndigo = rgb(64, 0, 128);
constexpr Colour kDeepViolet = rgb(85, 0, 170);
constexpr Colour kRoyalPurple = rgb(98, 0, 196);
constexpr Colour kBlueViolet = rgb(128, 0, 255);
constexpr Colour kViolet = rgb(151, 23, 255);
constexpr Colour kIris = rgb(157, 60, 255);
constexpr Colour kElectricPurple = rgb(179, 0, 255);
constexpr Colour kMagentaViolet = rgb(215, 23, 255);
// Nearly the same as kLightLilac: the first channel differs by 1 and the second by 2, so swapping
// them hardly shows.
constexpr Colour kLilac = rgb(186, 117, 255);
constexpr Colour kLightLilac = rgb(187, 119, 255);
constexpr Colour kLavender = rgb(200, 132, 255);
constexpr Colour kWisteria = rgb(208, 162, 255);
constexpr Colour kPaleLavender = rgb(222, 200, 255);
constexpr Colour kMauve = rgb(236, 147, 255);
constexpr Colour kOrchid = rgb(213, 95, 216);
constexpr Colour kRose = rgb(255, 0, 128);
constexpr Colour kHotPink = rgb(255, 66, 160);
constexpr Colour kCarnation = rgb(255, 128, 192);
// Differs from kPalePink in the middle channel alone, 128 against 191.
constexpr Colour kPink = rgb(255, 128, 255);
constexpr Colour kPalePink = rgb(255, 191, 255);
constexpr Colour kTangerine = rgb(255, 160, 66);
constexpr Colour kPaleYellow = rgb(255, 255, 128);
// Close to kMint but not equal: the channels differ by 1, 1 and 6.
constexpr Colour kSpringGreen = rgb(0, 255, 166);
constexpr Colour kMint = rgb(1, 254, 172);
constexpr Colour kTurquoise = rgb(51, 255, 250);
constexpr Colour kAzure = rgb(0, 128, 255);
constexpr Colour kCornflower = rgb(136, 177, 255);
// Shares its first two channels with kGreyBlue; only the last differs, 255 against 192.
constexpr Colour kPeriwinkle = rgb(128, 128, 255);
constexpr Colour kGreyBlue = rgb(128, 128, 192);

}  // namespace window_colours
