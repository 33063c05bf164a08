#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/canvas.h"

// The play field's canvas: a 400 x 400 picture. Rectangles, the bulk of every frame, are written
// straight into the picture's rows; ellipses and text go through one QPainter that stays open
// between calls and is closed whenever the picture is read. Text needs a QGuiApplication.
class QImageCanvas : public Canvas {
  public:
    static constexpr int kSize = 400;

    QImageCanvas();
    ~QImageCanvas() override;
    QImageCanvas(const QImageCanvas&) = delete;
    QImageCanvas& operator=(const QImageCanvas&) = delete;

    void setPenColour(Colour colour) override;
    void setBrushColour(Colour colour) override;
    void setBrushStyle(BrushStyle style) override;
    void setFontColour(Colour colour) override;
    void setFontSize(int points) override;
    void setFontStyle(FontStyle style) override;

    void rectangle(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void textOut(int x, int y, std::string_view text) override;
    int textWidth(std::string_view text) override;
    void repaintNow() override;

    // The picture as drawn so far. Ask again after further drawing rather than keeping the
    // reference: reading closes the painter, so a copy taken from it never shares live pixels.
    const QImage& image() const;

    // Called by repaintNow(): the window shows the picture at once.
    void setRepaintHook(std::function<void()> hook) { repaint_hook_ = std::move(hook); }

  private:
    // A font as the game sets it; the face is always ours.
    struct FontKey {
        int points;
        bool bold;
        bool italic;
        auto operator<=>(const FontKey&) const = default;
    };
    struct CachedFont {
        QFont font;
        QFontMetrics metrics;
        std::unordered_map<std::string, int> widths;  // UTF-8 text -> width in pixels
    };

    QPainter& painter();
    void endPainting() const;
    CachedFont& currentFont();
    int widthIn(CachedFont& font, std::string_view text);
    void fillSpan(int y, int x1, int x2, QRgb colour);  // x2 left out; clipped
    void fillBox(int x1, int y1, int x2, int y2, QRgb colour);

    QImage image_;
    mutable std::uint8_t* pixels_ = nullptr;  // image_'s own pixels, unshared, once written
    mutable QPainter painter_;
    mutable bool pen_set_ = false;  // the open painter's pen and brush match ours

    Colour pen_ = colours::black;
    Colour brush_ = colours::white;
    BrushStyle brush_style_ = BrushStyle::Solid;
    Colour font_colour_ = colours::black;
    FontKey font_key_{8, false, false};

    std::map<FontKey, CachedFont> fonts_;
    CachedFont* current_font_ = nullptr;
    std::function<void()> repaint_hook_;
};
