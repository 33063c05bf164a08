#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"

// A canvas that keeps every call, with the pen, brush and font in force when it was made, so a
// test can ask what was drawn where and in which colours.
struct DrawCall {
    enum Kind { Rectangle, Ellipse, Text, Repaint } kind;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // for text: x1, y1 is the point
    std::string text;
    Colour pen = 0;
    Colour brush = 0;
    BrushStyle brush_style = BrushStyle::Solid;
    Colour font_colour = 0;
    int font_size = 0;
    FontStyle font_style;
};

class RecordingCanvas : public Canvas {
public:
    void setPenColour(Colour c) override { pen = c; }
    void setBrushColour(Colour c) override { brush = c; }
    void setBrushStyle(BrushStyle s) override { brush_style = s; }
    void setFontColour(Colour c) override { font_colour = c; }
    void setFontSize(int points) override { font_size = points; }
    void setFontStyle(FontStyle s) override { font_style = s; }
    void rectangle(int x1, int y1, int x2, int y2) override { add(DrawCall::Rectangle, x1, y1, x2, y2); }
    void ellipse(int x1, int y1, int x2, int y2) override { add(DrawCall::Ellipse, x1, y1, x2, y2); }
    void textOut(int x, int y, std::string_view text) override {
        add(DrawCall::Text, x, y, x, y).text = std::string(text);
    }
    // Every character counts 8 pixels: enough to check centring arithmetic.
    int textWidth(std::string_view text) override { return 8 * static_cast<int>(text.size()); }
    void repaintNow() override { add(DrawCall::Repaint, 0, 0, 0, 0); }

    std::vector<DrawCall> calls;
    Colour pen = 0;
    Colour brush = 0;
    BrushStyle brush_style = BrushStyle::Solid;
    Colour font_colour = 0;
    int font_size = 0;
    FontStyle font_style;

    int count(DrawCall::Kind kind) const {
        int n = 0;
        for (const auto& c : calls) n += c.kind == kind;
        return n;
    }

private:
    DrawCall& add(DrawCall::Kind kind, int x1, int y1, int x2, int y2) {
        calls.push_back(DrawCall{kind, x1, y1, x2, y2, {}, pen, brush, brush_style, font_colour,
                                 font_size, font_style});
        return calls.back();
    }
};
