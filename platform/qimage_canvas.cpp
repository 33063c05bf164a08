#include "platform/qimage_canvas.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

// The face the game was drawn with first; IPAGothic is what Debian offers for it, and it holds
// every Japanese label of the game.
const QStringList kFontFamilies{QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic")};

// Qt's rasteriser works in fixed point; shapes are clamped well inside its range.
constexpr int kFarOutside = 100000;

// No text on a 400-pixel field needs more; a wild size must not make a gigantic font.
constexpr double kLargestFontPixels = 800;

// Texts whose width is remembered per font; the game measures a handful, but never grow unbounded.
constexpr std::size_t kRememberedWidths = 1024;

QRgb toRgb(Colour c) {
    return qRgb(redOf(c), greenOf(c), blueOf(c));
}
QColor toColor(Colour c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

int clampCoordinate(int v) {
    return std::clamp(v, -kFarOutside, kFarOutside);
}

// Points at 96 dots per inch.
int pixelsOf(int points) {
    return static_cast<int>(std::lround(std::clamp(points * 96.0 / 72.0, 1.0, kLargestFontPixels)));
}

}  // namespace

QImageCanvas::QImageCanvas() : image_(kSize, kSize, QImage::Format_RGB32) {
    image_.fill(Qt::black);
}

QImageCanvas::~QImageCanvas() {
    endPainting();
}

void QImageCanvas::setPenColour(Colour colour) {
    pen_ = colour;
    pen_set_ = false;
}
void QImageCanvas::setBrushColour(Colour colour) {
    brush_ = colour;
    pen_set_ = false;
}
void QImageCanvas::setBrushStyle(BrushStyle style) {
    brush_style_ = style;
    pen_set_ = false;
}
void QImageCanvas::setFontColour(Colour colour) {
    font_colour_ = colour;
}
void QImageCanvas::setFontSize(int points) {
    font_key_.points = points;
    current_font_ = nullptr;
}
void QImageCanvas::setFontStyle(FontStyle style) {
    font_key_.bold = style.bold;
    font_key_.italic = style.italic;
    current_font_ = nullptr;
}

const QImage& QImageCanvas::image() const {
    endPainting();
    // The reader may copy the picture; the next write must then detach rather than change it.
    pixels_ = nullptr;
    return image_;
}

void QImageCanvas::repaintNow() {
    endPainting();
    if (repaint_hook_) repaint_hook_();
}

QPainter& QImageCanvas::painter() {
    if (!painter_.isActive()) {
        painter_.begin(&image_);
        pen_set_ = false;
    }
    return painter_;
}

void QImageCanvas::endPainting() const {
    if (painter_.isActive()) painter_.end();
}

void QImageCanvas::fillSpan(int y, int x1, int x2, QRgb colour) {
    if (y < 0 || y >= kSize) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, kSize);
    if (x1 >= x2) return;
    // bits() detaches the picture if a reader still shares it; the painter, if open, was begun
    // on this same unshared picture, so both write into one set of pixels.
    if (!pixels_) pixels_ = image_.bits();
    auto* row =
        reinterpret_cast<QRgb*>(pixels_ + static_cast<qsizetype>(y) * image_.bytesPerLine());
    std::fill(row + x1, row + x2, colour);
}

void QImageCanvas::fillBox(int x1, int y1, int x2, int y2, QRgb colour) {
    const int top = std::max(y1, 0);
    const int bottom = std::min(y2, kSize);
    for (int y = top; y < bottom; ++y) fillSpan(y, x1, x2, colour);
}

void QImageCanvas::rectangle(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2) return;
    // The last pixel column and row inside the box; 64-bit so no box can overflow.
    const int right = static_cast<int>(std::int64_t{x2} - 1);
    const int bottom = static_cast<int>(std::int64_t{y2} - 1);

    if (brush_style_ == BrushStyle::Solid) fillBox(x1 + 1, y1 + 1, right, bottom, toRgb(brush_));
    const QRgb pen = toRgb(pen_);
    fillSpan(y1, x1, x2, pen);
    fillSpan(bottom, x1, x2, pen);
    fillBox(x1, y1, x1 + 1, y2, pen);
    fillBox(right, y1, x2, y2, pen);
}

void QImageCanvas::ellipse(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2) return;
    if (x2 <= 0 || y2 <= 0 || x1 >= kSize || y1 >= kSize) return;
    x1 = clampCoordinate(x1);
    y1 = clampCoordinate(y1);
    x2 = clampCoordinate(x2);
    y2 = clampCoordinate(y2);

    QPainter& p = painter();
    if (!pen_set_) {
        p.setPen(QPen(toColor(pen_), 1));
        p.setBrush(brush_style_ == BrushStyle::Solid ? QBrush(toColor(brush_)) : QBrush());
        pen_set_ = true;
    }
    // An outlined QRect covers one pixel more than its size, so this fills x1..x2 - 1.
    p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

QImageCanvas::CachedFont& QImageCanvas::currentFont() {
    if (current_font_) return *current_font_;
    auto found = fonts_.find(font_key_);
    if (found == fonts_.end()) {
        QFont font;
        font.setFamilies(kFontFamilies);
        font.setPixelSize(pixelsOf(font_key_.points));
        font.setBold(font_key_.bold);
        font.setItalic(font_key_.italic);
        font.setStyleStrategy(QFont::NoAntialias);
        QFontMetrics metrics(font);
        found = fonts_.emplace(font_key_, CachedFont{font, metrics, {}}).first;
    }
    current_font_ = &found->second;
    return *current_font_;
}

int QImageCanvas::widthIn(CachedFont& font, std::string_view text) {
    std::string key(text);
    auto found = font.widths.find(key);
    if (found != font.widths.end()) return found->second;
    const int width = font.metrics.horizontalAdvance(QString::fromUtf8(text.data(), text.size()));
    if (font.widths.size() >= kRememberedWidths) font.widths.clear();
    font.widths.emplace(std::move(key), width);
    return width;
}

int QImageCanvas::textWidth(std::string_view text) {
    return widthIn(currentFont(), text);
}

void QImageCanvas::textOut(int x, int y, std::string_view text) {
    if (text.empty()) return;
    CachedFont& font = currentFont();
    const int width = widthIn(font, text);
    const int height = font.metrics.height();
    if (x >= kSize || y >= kSize || x + width <= 0 || y + height <= 0) return;

    fillBox(x, y, x + width, y + height, toRgb(brush_));
    QPainter& p = painter();
    p.setFont(font.font);
    p.setPen(toColor(font_colour_));
    pen_set_ = false;
    p.drawText(QPoint(x, y + font.metrics.ascent()), QString::fromUtf8(text.data(), text.size()));
}
