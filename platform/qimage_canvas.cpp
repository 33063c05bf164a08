#include "platform/qimage_canvas.h"

#include <QPainter>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// The face the game was drawn with first; IPAGothic is what Debian offers for it, and it holds
// every Japanese label of the game.
const QStringList kFontFamilies{QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic")};

// No text on a 400-pixel field needs more; a wild size must not make a gigantic font.
constexpr double kLargestFontPixels = 800;

// Remembered texts per font and ellipse sizes: the game uses a few dozen of each, but a long
// session must never grow them without bound.
constexpr std::size_t kRememberedShapes = 1024;

// Ellipses up to this size are stamped from stencils; larger ones (never drawn by the game) go
// through QPainter, with the box clamped well inside the range of its fixed-point rasteriser.
constexpr int kLargestStencil = 1024;
constexpr int kFarOutside = 100000;

QRgb toRgb(Colour c) {
    return qRgb(redOf(c), greenOf(c), blueOf(c));
}

// Points at 96 dots per inch.
int pixelsOf(int points) {
    return static_cast<int>(std::lround(std::clamp(points * 96.0 / 72.0, 1.0, kLargestFontPixels)));
}

// Orders a box's corners; false when nothing is inside.
bool normalise(int& x1, int& y1, int& x2, int& y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    return x1 != x2 && y1 != y2;
}

int clipped(std::int64_t v, int size) {
    return static_cast<int>(std::clamp<std::int64_t>(v, 0, size));
}

// The parts of the runs that lie outside the box (0, 0)..(width, height).
std::vector<Stencil::Run> runsOutside(const std::vector<Stencil::Run>& runs, int width,
                                      int height) {
    std::vector<Stencil::Run> outside;
    for (const Stencil::Run& run : runs) {
        if (run.dy < 0 || run.dy >= height) {
            outside.push_back(run);
            continue;
        }
        if (run.dx1 < 0) outside.push_back({run.dy, run.dx1, std::min(run.dx2, 0)});
        if (run.dx2 > width) outside.push_back({run.dy, std::max(run.dx1, width), run.dx2});
    }
    return outside;
}

}  // namespace

QImageCanvas::QImageCanvas() : image_(kSize, kSize, QImage::Format_RGB32) {
    image_.fill(Qt::black);
    shown_ = image_.copy();
    stride_ = static_cast<int>(image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)));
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
    // Carrying out the calls written down shows the picture as drawn so far; it is the same
    // picture to the reader.
    const_cast<QImageCanvas*>(this)->drawRecorded();
    // The reader may copy the picture; the next write must then detach rather than change it.
    pixels_ = nullptr;
    return image_;
}

void QImageCanvas::repaintNow() {
    drawRecorded();
    if (onRepaint) onRepaint();
}

void QImageCanvas::keepRows(int top, int bottom) {
    const int keptTop = std::clamp(top, 0, kSize);
    const int keptBottom = std::clamp(bottom, keptTop, kSize);
    if (keptTop == keptBottom) {
        drawRecorded();
        copyKeptRows(keptTop, keptBottom);  // none kept
        return;
    }
    record({Call::Kind::KeepRows, false, 0, keptTop, kSize, keptBottom, 0, 0, nullptr, 0, keptTop,
            keptBottom});
}

// The rows of the clip that are kept, as they stand now.
void QImageCanvas::copyKeptRows(int top, int bottom) {
    if (top != kept_top_ || bottom != kept_bottom_) {
        kept_top_ = top;
        kept_bottom_ = bottom;
        kept_.assign(static_cast<std::size_t>(bottom - top) * kSize, 0);
    }
    for (int y = std::max(top, clip_top_); y < std::min(bottom, clip_bottom_); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        std::copy(from, from + kSize, kept_.begin() + std::ptrdiff_t{y - kept_top_} * kSize);
    }
}

void QImageCanvas::redrawKeptRows(const std::function<void()>& draw) {
    drawRecorded();
    if (kept_top_ == kept_bottom_) return;
    // Whatever `draw` does, the clip and the settings are back as they were when it ends.
    struct Restore {
        QImageCanvas& canvas;
        Colour pen, brush, fontColour;
        BrushStyle brushStyle;
        FontKey fontKey;
        CachedFont* font;
        ~Restore() {
            canvas.immediate_ = false;
            canvas.clip_top_ = 0;
            canvas.clip_bottom_ = kSize;
            canvas.pen_ = pen;
            canvas.brush_ = brush;
            canvas.font_colour_ = fontColour;
            canvas.brush_style_ = brushStyle;
            canvas.font_key_ = fontKey;
            canvas.current_font_ = font;
        }
    } restore{*this, pen_, brush_, font_colour_, brush_style_, font_key_, current_font_};
    // The clip first: the rows written are the kept rows alone, drawn at once, outside any
    // frame.
    clip_top_ = kept_top_;
    clip_bottom_ = kept_bottom_;
    immediate_ = true;
    QRgb* row = pixels() + static_cast<std::ptrdiff_t>(kept_top_) * stride_;
    for (int y = kept_top_; y < kept_bottom_; ++y, row += stride_) {
        const auto from = kept_.begin() + std::ptrdiff_t{y - kept_top_} * kSize;
        std::copy(from, from + kSize, row);
        written_[static_cast<std::size_t>(y)] = true;
        row_known_[static_cast<std::size_t>(y)] = false;
    }
    drawn_ = true;
    draw();
}

QRgb* QImageCanvas::pixels() {
    if (!pixels_) pixels_ = reinterpret_cast<QRgb*>(image_.bits());
    return pixels_;
}

namespace {

std::uint64_t mixed(std::uint64_t h, std::uint64_t v) {
    // splitmix64's finaliser over the running value and the next word
    std::uint64_t z = h ^ (v + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2));
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t pair(int a, int b) {
    return (std::uint64_t{static_cast<std::uint32_t>(a)} << 32) | static_cast<std::uint32_t>(b);
}

}  // namespace

// A frame that covers the whole field first leaves every row as its own calls alone make it,
// whatever the rows held before.
bool QImageCanvas::coversField(const Call& call) const {
    return call.kind == Call::Kind::Rectangle && call.solid && call.pen == call.brush &&
           call.x1 <= 0 && call.y1 <= 0 && call.x2 >= kSize && call.y2 >= kSize;
}

void QImageCanvas::record(const Call& call) {
    if (immediate_) {
        carryOut(call);
        return;
    }
    if (coversField(call)) drawRecorded();  // a new frame begins
    recorded_.push_back(call);
}

void QImageCanvas::carryOut(const Call& call) {
    const int top = std::max(call.top, clip_top_);
    const int bottom = std::min(call.bottom, clip_bottom_);
    if (top >= bottom) return;
    switch (call.kind) {
        case Call::Kind::Rectangle:
            drawRectangle(call);
            break;
        case Call::Kind::Ellipse:
            drawEllipse(call);
            break;
        case Call::Kind::Text:
            drawText(call);
            break;
        case Call::Kind::KeepRows:
            copyKeptRows(call.y1, call.y2);
            return;  // reads only
    }
    drawn_ = true;
    for (int y = top; y < bottom; ++y) {
        written_[static_cast<std::size_t>(y)] = true;
        if (immediate_) row_known_[static_cast<std::size_t>(y)] = false;
    }
}

// Each row's fingerprint follows, in order, the calls that reached it since the field was last
// covered whole. A frame that covers the field leaves a row whose fingerprint it keeps as it was;
// any other calls are carried out over what is there.
void QImageCanvas::drawRecorded() {
    if (recorded_.empty()) return;
    const bool covers = coversField(recorded_.front());
    std::array<std::uint64_t, kSize> rows = row_calls_;
    if (covers) rows.fill(0);
    const Call* lastKept = nullptr;
    for (const Call& call : recorded_) {
        if (call.kind == Call::Kind::KeepRows) lastKept = &call;
        std::uint64_t h = mixed(static_cast<std::uint64_t>(call.kind), call.solid);
        h = mixed(h, pair(call.x1, call.y1));
        h = mixed(h, pair(call.x2, call.y2));
        h = mixed(h, pair(static_cast<int>(call.pen), static_cast<int>(call.brush)));
        h = mixed(h, reinterpret_cast<std::uintptr_t>(call.text));
        h = mixed(h, static_cast<std::uint64_t>(call.text_height));
        for (int y = call.top; y < call.bottom; ++y) {
            std::uint64_t& row = rows[static_cast<std::size_t>(y)];
            row = (std::rotl(row, 5) ^ h) * 0x9E3779B97F4A7C15ULL;
        }
    }
    // Only the last rows kept count: each keeping replaces the one before. Rows kept that were
    // not kept before must be copied whatever their fingerprint says.
    const bool keptMoved = lastKept && (lastKept->y1 != kept_top_ || lastKept->y2 != kept_bottom_);
    auto stale = [&](int y) {
        const auto i = static_cast<std::size_t>(y);
        return !covers || !row_known_[i] || rows[i] != row_calls_[i] ||
               (keptMoved && y >= lastKept->top && y < lastKept->bottom);
    };
    for (int y = 0; y < kSize;) {
        if (!stale(y)) {
            ++y;
            continue;
        }
        int end = y + 1;
        while (end < kSize && stale(end)) ++end;
        clip_top_ = y;
        clip_bottom_ = end;
        for (const Call& call : recorded_) {
            const bool superseded = call.kind == Call::Kind::KeepRows && &call != lastKept;
            if (call.top < end && call.bottom > y && !superseded) carryOut(call);
        }
        y = end;
    }
    clip_top_ = 0;
    clip_bottom_ = kSize;
    row_calls_ = rows;
    if (covers) row_known_.fill(true);
    recorded_.clear();
}

// The field is compared row by row, the rows written since the last call only; a row that changed
// is looked at in chunks of eight pixels, and the changed chunks of neighbouring rows grow
// rectangles that follow the ball, the bar and each changed cell closely, so that little more than
// what changed is sent to the X server.
QRegion QImageCanvas::takeChanges() {
    constexpr int kChunk = 8;
    constexpr int kJoinGap = 2 * kChunk;  // runs this close are sent as one
    drawRecorded();
    if (!drawn_) return {};
    drawn_ = false;
    const std::array<bool, kSize> written = std::exchange(written_, {});
    const QImage& now = image_;
    const std::size_t rowBytes = static_cast<std::size_t>(now.bytesPerLine());

    struct Growing {
        QRect box;
        bool grew;
    };
    std::vector<Growing> growing;
    QRegion changed;
    auto closeStale = [&] {
        std::erase_if(growing, [&](const Growing& g) {
            if (!g.grew) changed += g.box;
            return !g.grew;
        });
    };
    for (int y = 0; y < kSize; ++y) {
        if (!written[static_cast<std::size_t>(y)]) {  // unchanged: every box stops growing
            for (const Growing& g : growing) changed += g.box;
            growing.clear();
            continue;
        }
        for (Growing& g : growing) g.grew = false;
        const auto* a = reinterpret_cast<const QRgb*>(now.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(shown_.constScanLine(y));
        if (std::memcmp(a, b, rowBytes) != 0) {
            int runStart = -1;
            int runEnd = -1;
            auto addRun = [&] {
                QRect run(runStart, y, runEnd - runStart, 1);
                auto near = std::find_if(growing.begin(), growing.end(), [&](const Growing& g) {
                    return g.box.bottom() == y - 1 && run.left() <= g.box.right() + kJoinGap &&
                           g.box.left() <= run.right() + kJoinGap;
                });
                if (near == growing.end()) {
                    growing.push_back({run, true});
                } else {
                    near->box |= run;
                    near->grew = true;
                }
            };
            for (int left = 0; left < kSize; left += kChunk) {
                const int right = std::min(left + kChunk, kSize);
                if (std::equal(a + left, a + right, b + left)) continue;
                if (runStart >= 0 && left - runEnd >= kJoinGap) {
                    addRun();
                    runStart = -1;
                }
                if (runStart < 0) runStart = left;
                runEnd = right;
            }
            if (runStart >= 0) addRun();
        }
        closeStale();
    }
    for (const Growing& g : growing) changed += g.box;
    for (const QRect& r : changed) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(now.constScanLine(y)) + r.left();
            auto* to = reinterpret_cast<QRgb*>(shown_.scanLine(y)) + r.left();
            std::copy(from, from + r.width(), to);
        }
    }
    return changed;
}

void QImageCanvas::fillBox(int x1, int y1, int x2, int y2, QRgb colour) {
    const int left = clipped(x1, kSize);
    const int right = clipped(x2, kSize);
    const int top = std::max(clipped(y1, kSize), clip_top_);
    const int bottom = std::min(clipped(y2, kSize), clip_bottom_);
    if (left >= right || top >= bottom) return;
    QRgb* row = pixels() + static_cast<std::ptrdiff_t>(top) * stride_;
    for (int y = top; y < bottom; ++y, row += stride_) std::fill(row + left, row + right, colour);
}

void QImageCanvas::stamp(const std::vector<Stencil::Run>& runs, int x, int y, QRgb colour) {
    for (const Stencil::Run& run : runs) {
        const std::int64_t row = std::int64_t{y} + run.dy;
        if (row < clip_top_ || row >= clip_bottom_) continue;
        const int left = clipped(std::int64_t{x} + run.dx1, kSize);
        const int right = clipped(std::int64_t{x} + run.dx2, kSize);
        if (left >= right) continue;
        QRgb* line = pixels() + row * stride_;
        std::fill(line + left, line + right, colour);
    }
}

void QImageCanvas::rectangle(int x1, int y1, int x2, int y2) {
    if (!normalise(x1, y1, x2, y2)) return;
    const int top = clipped(y1, kSize);
    const int bottom = clipped(y2, kSize);
    if (top >= bottom || clipped(x1, kSize) >= clipped(x2, kSize)) return;
    record({Call::Kind::Rectangle, brush_style_ == BrushStyle::Solid, x1, y1, x2, y2, toRgb(pen_),
            toRgb(brush_), nullptr, 0, top, bottom});
}

void QImageCanvas::drawRectangle(const Call& call) {
    const int x1 = call.x1, y1 = call.y1, x2 = call.x2, y2 = call.y2;
    const int top = std::max(clipped(y1, kSize), clip_top_);
    const int bottom = std::min(clipped(y2, kSize), clip_bottom_);
    const int left = clipped(x1, kSize);
    const int right = clipped(x2, kSize);
    if (top >= bottom || left >= right) return;

    // Which edges of the box are on the picture, and the inside of each row between them.
    const bool leftEdge = x1 >= 0;
    const bool rightEdge = x2 <= kSize;
    const int insideLeft = leftEdge ? left + 1 : left;
    const int insideRight = rightEdge ? right - 1 : right;
    const QRgb pen = call.pen;
    const QRgb brush = call.brush;

    QRgb* row = pixels() + static_cast<std::ptrdiff_t>(top) * stride_;
    for (int y = top; y < bottom; ++y, row += stride_) {
        // x2 > x1 and y2 > y1, so x2 - 1 and y2 - 1 cannot overflow.
        if (y == y1 || y == y2 - 1) {
            std::fill(row + left, row + right, pen);
            continue;
        }
        if (leftEdge) row[left] = pen;
        if (rightEdge) row[right - 1] = pen;
        if (call.solid && insideLeft < insideRight)
            std::fill(row + insideLeft, row + insideRight, brush);
    }
}

const Stencil& QImageCanvas::ellipseOf(int width, int height) {
    const auto key = std::make_pair(width, height);
    auto found = ellipses_.find(key);
    if (found == ellipses_.end()) {
        if (ellipses_.size() >= kRememberedShapes) ellipses_.clear();
        found = ellipses_.emplace(key, ellipseStencil(width, height)).first;
    }
    return found->second;
}

void QImageCanvas::ellipse(int x1, int y1, int x2, int y2) {
    if (!normalise(x1, y1, x2, y2)) return;
    if (x2 <= 0 || y2 <= 0 || x1 >= kSize || y1 >= kSize) return;
    // The painter that draws a large one may reach a row beyond its box.
    record({Call::Kind::Ellipse, brush_style_ == BrushStyle::Solid, x1, y1, x2, y2, toRgb(pen_),
            toRgb(brush_), nullptr, 0, clipped(std::int64_t{y1} - 1, kSize),
            clipped(std::int64_t{y2} + 1, kSize)});
}

void QImageCanvas::drawEllipse(const Call& call) {
    const std::int64_t width = std::int64_t{call.x2} - call.x1;
    const std::int64_t height = std::int64_t{call.y2} - call.y1;
    if (width <= kLargestStencil && height <= kLargestStencil) {
        const Stencil& shape = ellipseOf(static_cast<int>(width), static_cast<int>(height));
        if (call.solid) stamp(shape.fill, call.x1, call.y1, call.brush);
        stamp(shape.ink, call.x1, call.y1, call.pen);
        return;
    }
    const int x1 = std::clamp(call.x1, -kFarOutside, kFarOutside);
    const int y1 = std::clamp(call.y1, -kFarOutside, kFarOutside);
    const int x2 = std::clamp(call.x2, -kFarOutside, kFarOutside);
    const int y2 = std::clamp(call.y2, -kFarOutside, kFarOutside);
    pixels_ = nullptr;  // the painter detaches a shared picture on its own
    QPainter painter(&image_);
    painter.setClipRect(0, clip_top_, kSize, clip_bottom_ - clip_top_);
    painter.setPen(QPen(QColor::fromRgb(call.pen), 1));
    painter.setBrush(call.solid ? QBrush(QColor::fromRgb(call.brush)) : QBrush());
    painter.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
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
        // Crisp glyphs in the font colour only, as on the desktop the game was made for; the
        // stencils depend on it.
        font.setStyleStrategy(QFont::NoAntialias);
        QFontMetrics metrics(font);
        found = fonts_
                    .emplace(font_key_,
                             CachedFont{font, metrics, metrics.ascent(), metrics.height(), {}})
                    .first;
    }
    current_font_ = &found->second;
    return *current_font_;
}

QImageCanvas::TextShape& QImageCanvas::shapeOf(CachedFont& font, std::string_view text) {
    auto found = font.texts.find(text);
    if (found == font.texts.end()) {
        if (font.texts.size() >= kRememberedShapes) {
            // The calls written down point at the shapes, and the fingerprints name them.
            drawRecorded();
            row_known_.fill(false);
            font.texts.clear();
        }
        TextShape shape;
        shape.width = font.metrics.horizontalAdvance(QString::fromUtf8(text.data(), text.size()));
        found = font.texts.emplace(std::string(text), std::move(shape)).first;
    }
    return found->second;
}

int QImageCanvas::textWidth(std::string_view text) {
    return shapeOf(currentFont(), text).width;
}

void QImageCanvas::textOut(int x, int y, std::string_view text) {
    if (text.empty()) return;
    CachedFont& font = currentFont();
    TextShape& shape = shapeOf(font, text);
    const int height = font.height;
    if (!shape.traced) {
        shape.stencil = textStencil(font.font, QString::fromUtf8(text.data(), text.size()),
                                    shape.width, font.ascent, height);
        shape.overhang = runsOutside(shape.stencil.ink, shape.width, height);
        shape.ink_top = 0;
        shape.ink_bottom = height;
        for (const Stencil::Run& run : shape.overhang) {
            shape.ink_top = std::min(shape.ink_top, run.dy);
            shape.ink_bottom = std::max(shape.ink_bottom, run.dy + 1);
        }
        shape.traced = true;
    }
    record({Call::Kind::Text, true, x, y, x, y, toRgb(font_colour_), toRgb(brush_), &shape, height,
            clipped(std::int64_t{y} + shape.ink_top, kSize),
            clipped(std::int64_t{y} + shape.ink_bottom, kSize)});
}

void QImageCanvas::drawText(const Call& call) {
    const TextShape& shape = *call.text;
    const int x = call.x1, y = call.y1, height = call.text_height;
    const QRgb background = call.brush;
    const QRgb ink = call.pen;
    // The box is copied whole only where all of it may be written.
    const bool boxInside = x >= 0 && y >= clip_top_ && std::int64_t{x} + shape.width <= kSize &&
                           std::int64_t{y} + height <= clip_bottom_;
    if (!boxInside || shape.width == 0) {
        fillBox(x, y, clipped(std::int64_t{x} + shape.width, kSize),
                clipped(std::int64_t{y} + height, kSize), background);
        stamp(shape.stencil.ink, x, y, ink);
        return;
    }
    // Labels are drawn every tick in the same few colours: copy the finished box row by row.
    const ComposedText& box = composedText(*call.text, height, background, ink);
    QRgb* row = pixels() + static_cast<std::ptrdiff_t>(y) * stride_ + x;
    const QRgb* from = box.pixels.data();
    for (int r = 0; r < height; ++r, row += stride_, from += shape.width) {
        std::copy(from, from + shape.width, row);
    }
    stamp(shape.overhang, x, y, ink);
}

const QImageCanvas::ComposedText& QImageCanvas::composedText(TextShape& shape, int height,
                                                             QRgb background, QRgb ink) {
    for (const ComposedText& box : shape.composed) {
        if (box.background == background && box.ink == ink) return box;
    }
    constexpr std::size_t kColourPairs = 8;
    if (shape.composed.size() >= kColourPairs) shape.composed.erase(shape.composed.begin());
    ComposedText box{background, ink,
                     std::vector<QRgb>(static_cast<std::size_t>(shape.width) * height, background)};
    for (const Stencil::Run& run : shape.stencil.ink) {
        if (run.dy < 0 || run.dy >= height) continue;
        const int left = std::clamp(run.dx1, 0, shape.width);
        const int right = std::clamp(run.dx2, 0, shape.width);
        QRgb* line = box.pixels.data() + static_cast<std::ptrdiff_t>(run.dy) * shape.width;
        std::fill(line + left, line + std::max(left, right), ink);
    }
    shape.composed.push_back(std::move(box));
    return shape.composed.back();
}
