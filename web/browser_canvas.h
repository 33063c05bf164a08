#pragma once

#include "platform/canvas.h"

// The play field drawn on the page's <canvas> (the page's script keeps it as Module.field).
// Rectangles are whole-pixel fills, so they come out as on the desktop; the ball is stamped from
// Qt's own pixels, traced at build time, other ellipses are filled row by row from their own
// rasterisation, and texts are drawn by the browser in the game's face.
class BrowserCanvas : public Canvas {
  public:
    void setPenColour(Colour colour) override { pen_ = colour; }
    void setBrushColour(Colour colour) override { brush_ = colour; }
    void setBrushStyle(BrushStyle style) override { brush_style_ = style; }
    void setFontColour(Colour colour) override { font_colour_ = colour; }
    void setFontSize(int points) override { font_points_ = points; }
    void setFontStyle(FontStyle style) override { font_style_ = style; }

    void rectangle(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void textOut(int x, int y, std::string_view text) override;
    int textWidth(std::string_view text) override;
    void repaintNow() override {}  // the browser shows the canvas when the frame ends

  private:
    int fontPixels() const;

    Colour pen_ = colours::kBlack;
    Colour brush_ = colours::kWhite;
    BrushStyle brush_style_ = BrushStyle::Solid;
    Colour font_colour_ = colours::kBlack;
    int font_points_ = 8;
    FontStyle font_style_;
};
