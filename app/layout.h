#pragma once

#include "app/window_colours.h"
#include "platform/colour.h"

struct Form;

// The main window as it is designed: every control's place, size, colours, fonts, first caption
// and visibility, the timers' intervals and the window's design size. Start-up then moves the
// panels into place and shrinks the window to its play size.
void layOutForm(Form& f);

// The window's frame: the outer size that the game sets is this much larger than the area
// inside it.
constexpr int kFrameWidth = 6;
constexpr int kFrameHeight = 25;

constexpr int kDesignClientWidth = 798;
constexpr int kDesignClientHeight = 519;

// The three hidden line lists have no control model of their own beyond their lines; the view
// shows them at these places, beyond the play area.
struct ListPlace {
    int left;
    int top;
    int width;
    int height;
    int item_height;
    bool bordered;
    Colour colour;
    Colour font_colour;
};
constexpr ListPlace kList2Place{552, 0, 69, 441, 12, true, colours::kWhite, colours::kBlack};
constexpr ListPlace kMyList2Place{628, 400, 65, 81, 12, true, colours::kWhite, colours::kBlack};
constexpr ListPlace kMyListPlace{
    696, 400, 45, 65, 12, false, window_colours::kGreyBlue, window_colours::kMint};
