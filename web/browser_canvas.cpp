#include "web/browser_canvas.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

// The page's drawing calls; colours are the game's numbers (blue * 65536 + green * 256 + red).
EM_JS(void, zbFillRect, (int x, int y, int width, int height, int colour),
      { Module.field.fillRect(x, y, width, height, colour); });
EM_JS(void, zbText,
      (int x, int y, const char* text, int length, int pixels, int bold, int italic, int ink,
       int background),
      {
          Module.field.text(x, y, UTF8ToString(text, length), pixels, bold, italic, ink,
                            background);
      });
EM_JS(int, zbTextWidth, (const char* text, int length, int pixels, int bold, int italic),
      { return Module.field.textWidth(UTF8ToString(text, length), pixels, bold, italic); });

namespace {

// The ellipses that the desktop's Qt canvas draws, traced from Qt at build time, as runs of
// pixels relative to the box's top-left, the right end left out.
struct EllipseRun {
    int dy;
    int dx1;
    int dx2;
};
struct EllipseShape {
    int width;
    int height;
    std::span<const EllipseRun> ink;
    std::span<const EllipseRun> fill;
};
#include "qt_ellipses.inc"

const EllipseShape* qtEllipse(int width, int height) {
    for (const EllipseShape& shape : kQtEllipses) {
        if (shape.width == width && shape.height == height) return &shape;
    }
    return nullptr;
}

bool normalise(int& x1, int& y1, int& x2, int& y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    return x1 != x2 && y1 != y2;
}

int asInt(Colour c) {
    return static_cast<int>(c);
}

}  // namespace

void BrowserCanvas::rectangle(int x1, int y1, int x2, int y2) {
    if (!normalise(x1, y1, x2, y2)) return;
    const int width = x2 - x1;
    const int height = y2 - y1;
    if (brush_style_ == BrushStyle::Solid && width > 2 && height > 2) {
        zbFillRect(x1 + 1, y1 + 1, width - 2, height - 2, asInt(brush_));
    }
    zbFillRect(x1, y1, width, 1, asInt(pen_));
    zbFillRect(x1, y2 - 1, width, 1, asInt(pen_));
    zbFillRect(x1, y1, 1, height, asInt(pen_));
    zbFillRect(x2 - 1, y1, 1, height, asInt(pen_));
}

// An ellipse Qt's tracing holds (the ball) is stamped as the desktop draws it. Any other: each
// row of the box holds the pixels whose centres lie inside the ellipse; the outline is the part
// of a row that its neighbours above and below do not cover, and at least its two ends.
void BrowserCanvas::ellipse(int x1, int y1, int x2, int y2) {
    if (!normalise(x1, y1, x2, y2)) return;
    if (const EllipseShape* shape = qtEllipse(x2 - x1, y2 - y1)) {
        auto stamp = [&](std::span<const EllipseRun> runs, Colour colour) {
            for (const EllipseRun& r : runs) {
                if (r.dx2 > r.dx1)
                    zbFillRect(x1 + r.dx1, y1 + r.dy, r.dx2 - r.dx1, 1, asInt(colour));
            }
        };
        if (brush_style_ == BrushStyle::Solid) stamp(shape->fill, brush_);
        stamp(shape->ink, pen_);
        return;
    }
    const double a = (x2 - x1) / 2.0;
    const double b = (y2 - y1) / 2.0;
    const int height = y2 - y1;
    auto span = [&](int row) -> std::pair<int, int> {  // half-open, relative to x1
        if (row < 0 || row >= height) return {0, 0};
        const double dy = (row + 0.5 - b) / b;
        if (dy * dy > 1) return {0, 0};
        const double half = a * std::sqrt(1 - dy * dy);
        const int left = static_cast<int>(std::ceil(a - half - 0.5));
        const int right = static_cast<int>(std::floor(a + half - 0.5)) + 1;
        return left < right ? std::pair{left, right} : std::pair{0, 0};
    };
    for (int row = 0; row < height; ++row) {
        const auto [left, right] = span(row);
        if (left >= right) continue;
        const auto above = span(row - 1);
        const auto below = span(row + 1);
        const int innerLeft = std::max({above.first, below.first, left + 1});
        const int innerRight = std::min({above.second, below.second, right - 1});
        const int y = y1 + row;
        if (innerLeft < innerRight) {
            if (brush_style_ == BrushStyle::Solid) {
                zbFillRect(x1 + innerLeft, y, innerRight - innerLeft, 1, asInt(brush_));
            }
            zbFillRect(x1 + left, y, innerLeft - left, 1, asInt(pen_));
            zbFillRect(x1 + innerRight, y, right - innerRight, 1, asInt(pen_));
        } else {
            zbFillRect(x1 + left, y, right - left, 1, asInt(pen_));
        }
    }
}

// Points at 96 dots per inch, as the desktop's canvas takes them.
int BrowserCanvas::fontPixels() const {
    return std::clamp(static_cast<int>(std::lround(font_points_ * 96.0 / 72.0)), 1, 800);
}

void BrowserCanvas::textOut(int x, int y, std::string_view text) {
    if (text.empty()) return;
    zbText(x, y, text.data(), static_cast<int>(text.size()), fontPixels(), font_style_.bold,
           font_style_.italic, asInt(font_colour_), asInt(brush_));
}

int BrowserCanvas::textWidth(std::string_view text) {
    return zbTextWidth(text.data(), static_cast<int>(text.size()), fontPixels(), font_style_.bold,
                       font_style_.italic);
}
