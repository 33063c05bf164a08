#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRegion>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/stencil.h"

// The play field's canvas: a 400 x 400 picture. Every frame redraws the whole field, so the
// drawing is plain pixel writes into the picture's rows: rectangles directly, and ellipses and
// texts from stencils that Qt draws once per size or text and that are then stamped in any
// colours. Text needs a QGuiApplication.
//
// A frame mostly draws what the frame before it drew. The calls are therefore written down
// first and carried out when the picture is next looked at; a frame that begins by covering the
// whole field writes only the rows whose calls differ from the last frame's, since the calls
// that reach a row alone decide its pixels.
class QImageCanvas : public Canvas {
  public:
    static constexpr int kSize = 400;

    QImageCanvas();
    QImageCanvas(const QImageCanvas&) = delete;
    QImageCanvas& operator=(const QImageCanvas&) = delete;

    void setPenColour(Colour colour) override { pen_ = colour; }
    void setBrushColour(Colour colour) override { brush_ = colour; }
    void setBrushStyle(BrushStyle style) override { brush_style_ = style; }
    void setFontColour(Colour colour) override { font_colour_ = colour; }
    void setFontSize(int points) override;
    void setFontStyle(FontStyle style) override;

    void rectangle(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void textOut(int x, int y, std::string_view text) override;
    int textWidth(std::string_view text) override;
    void repaintNow() override;
    void keepRows(int top, int bottom) override;
    void redrawKeptRows(const std::function<void()>& draw) override;

    // The picture as drawn so far. A copy taken from it keeps its pixels: later drawing detaches.
    const QImage& image() const;

    // What the drawing since the last call really changed, in a few rectangles, and the picture
    // as it stood at that call. A tick redraws the whole field, mostly in the colours it already
    // had: only the ball, the bar and the cells that changed need showing again.
    QRegion takeChanges();
    const QImage& shown() const { return shown_; }

    // Called by repaintNow(): the window shows the picture at once.
    std::function<void()> onRepaint;

  private:
    // A font as the game sets it; the face is always ours.
    struct FontKey {
        int points;
        bool bold;
        bool italic;
        auto operator<=>(const FontKey&) const = default;
    };
    // The text box in one pair of colours, ready to copy row by row.
    struct ComposedText {
        QRgb background;
        QRgb ink;
        std::vector<QRgb> pixels;  // width x height
    };
    struct TextShape {
        int width = 0;
        bool traced = false;  // the stencil is made when the text is first drawn
        int ink_top = 0;      // the rows the ink reaches, from the box's top, once traced
        int ink_bottom = 0;
        Stencil stencil;
        std::vector<Stencil::Run> overhang;  // ink outside the text box (italic slant)
        std::vector<ComposedText> composed;  // the colour pairs drawn lately, newest last
    };
    // Texts are looked up every tick by the view the frame hands over, without a copy.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    struct CachedFont {
        QFont font;
        QFontMetrics metrics;
        int ascent;
        int height;
        std::unordered_map<std::string, TextShape, TextHash, std::equal_to<>> texts;  // UTF-8
    };

    // One drawing call as written down: everything its pixels depend on, and the rows it may
    // write.
    struct Call {
        enum class Kind : std::uint8_t { Rectangle, Ellipse, Text, KeepRows };
        Kind kind;
        bool solid;
        int x1, y1, x2, y2;  // a text's place is (x1, y1); kept rows are y1 to y2
        QRgb pen;            // a text's ink
        QRgb brush;          // a text's background
        TextShape* text;
        int text_height;
        int top, bottom;  // the rows written, inside the field
    };
    void record(const Call& call);
    void carryOut(const Call& call);
    void drawRecorded();  // the calls written down so far, then none
    bool coversField(const Call& call) const;

    void drawRectangle(const Call& call);
    void drawEllipse(const Call& call);
    void drawText(const Call& call);
    void copyKeptRows(int top, int bottom);

    CachedFont& currentFont();
    TextShape& shapeOf(CachedFont& font, std::string_view text);
    const Stencil& ellipseOf(int width, int height);

    QRgb* pixels();
    void fillBox(int x1, int y1, int x2, int y2, QRgb colour);  // right and bottom left out
    void stamp(const std::vector<Stencil::Run>& runs, int x, int y, QRgb colour);
    const ComposedText& composedText(TextShape& shape, int height, QRgb background, QRgb ink);

    QImage image_;
    mutable QRgb* pixels_ = nullptr;  // image_'s own, unshared pixels, once written
    bool drawn_ = false;              // written since the last takeChanges()
    // The rows written since the last takeChanges(), the only ones it compares.
    std::array<bool, kSize> written_{};
    QImage shown_;  // the picture at the last takeChanges()

    // The calls not yet carried out, and for each row a fingerprint of the calls carried out
    // that reached it since the field was last covered whole. A row written at once meanwhile
    // (the kept rows drawn again), or never covered, holds more than its fingerprint says.
    std::vector<Call> recorded_;
    bool immediate_ = false;  // calls are carried out as they come
    std::array<std::uint64_t, kSize> row_calls_{};
    std::array<bool, kSize> row_known_{};
    int stride_ = kSize;  // pixels from one row to the next

    // Drawing writes only rows [clip_top_, clip_bottom_): all of them but while kept rows are
    // drawn again.
    int clip_top_ = 0;
    int clip_bottom_ = kSize;
    int kept_top_ = 0;
    int kept_bottom_ = 0;  // none kept while equal to kept_top_
    std::vector<QRgb> kept_;

    Colour pen_ = colours::kBlack;
    Colour brush_ = colours::kWhite;
    BrushStyle brush_style_ = BrushStyle::Solid;
    Colour font_colour_ = colours::kBlack;
    FontKey font_key_{8, false, false};

    std::map<FontKey, CachedFont> fonts_;
    CachedFont* current_font_ = nullptr;
    std::map<std::pair<int, int>, Stencil> ellipses_;  // by width and height
};
