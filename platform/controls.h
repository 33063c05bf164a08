#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/colour.h"
#include "platform/line_list.h"
#include "platform/picture.h"

// The window's controls held as plain data. Handlers change these fields; the Qt view in app/
// mirrors them into widgets after every handler. Texts are UTF-8.

struct Font {
    Colour colour = 0;
    int size = 12;  // character height in pixels, as the window's design gives it
    bool bold = false;
    bool italic = false;
};

enum class Align { Left, Centre, Right };

struct Control {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true;
    std::string hint;  // told when the pointer rests on the control; empty: nothing
};

struct Label : Control {
    std::string caption;
    Font font;
    Colour colour = 0;         // background
    bool transparent = false;  // paints no background
    bool word_wrap = false;
    bool auto_size = false;  // sized to its text
    Align align = Align::Left;
};

struct Button : Control {
    std::string caption;
    bool enabled = true;
    bool tab_stop = false;
};

struct Panel : Control {
    Colour colour = 0;
};

// A horizontal bar from 0 to max, filled from the left in whole percent of value / max.
struct Gauge : Control {
    int value = 0;
    int max = 400;
    Colour bar_colour = 0;
};

struct ListBox : Control {
    std::vector<std::string> items;
    int item_index = -1;  // the selected item, -1 for none
    Font font;
    Colour colour = 0;
};

struct Memo : Control {
    std::vector<std::string> lines;
    Font font;
    Colour colour = 0;
};

struct Image : Control {
    std::shared_ptr<const Picture> picture;  // stretched to the control; null = blank
};

// An interval timer. Switching it on starts its count afresh; switching on a running timer
// changes nothing. `starts` counts the switch-ons so that a driver can see a restart.
struct Timer {
    int interval = 1000;  // milliseconds
    bool enabled = false;
    int starts = 0;

    void setEnabled(bool on) {
        if (on && !enabled) ++starts;
        enabled = on;
    }
};

// The main window itself: its outer size and caption.
struct Window {
    int outer_width = 0;
    int outer_height = 0;
    std::string caption;
};
