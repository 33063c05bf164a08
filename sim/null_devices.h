#pragma once

#include <string_view>

#include "platform/canvas.h"
#include "platform/media_player.h"

// A canvas that draws nothing, for runs that want no picture: the game's logic does not depend
// on what is drawn, and skipping the pixels keeps long autopilot runs fast.
class NullCanvas : public Canvas {
  public:
    void setPenColour(Colour) override {}
    void setBrushColour(Colour) override {}
    void setBrushStyle(BrushStyle) override {}
    void setFontColour(Colour) override {}
    void setFontSize(int points) override { font_points_ = points; }
    void setFontStyle(FontStyle) override {}
    void rectangle(int, int, int, int) override {}
    void ellipse(int, int, int, int) override {}
    void textOut(int, int, std::string_view) override {}
    // About what a Gothic face gives: half-width characters half an em wide, the others a
    // whole em, with points at 96 dots per inch.
    int textWidth(std::string_view text) override {
        const int em = font_points_ * 96 / 72;
        int width = 0;
        for (unsigned char ch : text) {
            if (ch < 0x80)
                width += em / 2;
            else if (ch >= 0xC0)
                width += em;  // counts each character once, at its lead byte
        }
        return width;
    }
    void repaintNow() override {}

  private:
    int font_points_ = 12;
};

// The simulator plays no music.
class NullPlayer : public MediaPlayer {
  public:
    void setFileName(const GameFile&) override {}
    void open() override {}
    PlayTag play() override { return 0; }
    PlayTag latestPlay() const override { return 0; }
    void stop() override {}
    void setNotice(Notice) override {}
};
