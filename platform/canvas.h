#pragma once

#include <functional>
#include <string_view>

#include "platform/colour.h"

enum class BrushStyle { Solid, Clear };

struct FontStyle {
    bool bold = false;
    bool italic = false;
    bool operator==(const FontStyle&) const = default;
};

// The drawing surface of the play field. Pen, brush and font persist between calls and between
// ticks, like a real canvas: a step that sets none of them draws with what the step before left.
class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual void setPenColour(Colour colour) = 0;
    virtual void setBrushColour(Colour colour) = 0;
    virtual void setBrushStyle(BrushStyle style) = 0;
    virtual void setFontColour(Colour colour) = 0;
    virtual void setFontSize(int points) = 0;  // points at 96 dots per inch
    virtual void setFontStyle(FontStyle style) = 0;

    // The box runs from (x1, y1) to (x2, y2) with the right and bottom edges left out. The shape
    // is outlined 1 px in the pen and, with a solid brush, filled with the brush.
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void ellipse(int x1, int y1, int x2, int y2) = 0;

    // UTF-8 text with its top-left corner at (x, y), on an opaque background of the brush colour.
    virtual void textOut(int x, int y, std::string_view text) = 0;
    virtual int textWidth(std::string_view text) = 0;

    // Shows what has been drawn so far at once, inside the running handler.
    virtual void repaintNow() = 0;

    // Keeps the rows [top, bottom) of the picture as they stand now, as the ground that a part of
    // the frame can later be drawn again on: the bar and the ball resting on it follow the mouse
    // at once, between two frames. A canvas that shows nothing between frames keeps nothing.
    virtual void keepRows(int top, int bottom) {
        (void)top;
        (void)bottom;
    }
    // Puts the kept rows back and runs `draw` on them: nothing outside them changes, and pen,
    // brush and font are afterwards what they were before, so the next frame draws as it would
    // have. Does nothing when no rows are kept.
    virtual void redrawKeptRows(const std::function<void()>& draw) { (void)draw; }
};
