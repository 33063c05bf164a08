#include "platform/stencil.h"

#include <QImage>
#include <QPainter>

namespace {

// Scratch colours: what the painter drew in them tells ink from fill.
const QRgb kInk = qRgb(255, 0, 0);
const QRgb kFill = qRgb(0, 255, 0);

enum class Part { None, Ink, Fill };

// Any mostly red pixel is ink and any mostly green one fill, should the painter ever blend.
Part partOf(QRgb colour) {
    if (qGreen(colour) >= 128) return Part::Fill;
    if (qRed(colour) >= 128) return Part::Ink;
    return Part::None;
}

// Collects the runs of ink and fill pixels of a scratch picture whose origin sits at
// (margin, margin).
Stencil trace(const QImage& scratch, int margin) {
    Stencil stencil;
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        int x = 0;
        while (x < scratch.width()) {
            const Part part = partOf(row[x]);
            int end = x + 1;
            while (end < scratch.width() && partOf(row[end]) == part) ++end;
            const Stencil::Run run{y - margin, x - margin, end - margin};
            if (part == Part::Ink) stencil.ink.push_back(run);
            if (part == Part::Fill) stencil.fill.push_back(run);
            x = end;
        }
    }
    return stencil;
}

QImage blankScratch(int width, int height) {
    QImage scratch(width, height, QImage::Format_RGB32);
    scratch.fill(Qt::black);
    return scratch;
}

}  // namespace

Stencil ellipseStencil(int width, int height) {
    constexpr int kMargin = 2;  // room to see a pixel drawn outside the box, should Qt ever do so
    QImage scratch = blankScratch(width + 2 * kMargin, height + 2 * kMargin);
    {
        QPainter painter(&scratch);
        painter.setPen(QPen(QColor(kInk), 1));
        painter.setBrush(QColor(kFill));
        // An outlined QRect covers one pixel more than its size: this fills 0..width - 1.
        painter.drawEllipse(QRect(kMargin, kMargin, width - 1, height - 1));
    }
    return trace(scratch, kMargin);
}

Stencil textStencil(const QFont& font, const QString& text, int width, int ascent, int height) {
    const int margin = height;  // generous room for overhanging glyphs
    QImage scratch = blankScratch(width + 2 * margin, height + 2 * margin);
    {
        QPainter painter(&scratch);
        painter.setFont(font);
        painter.setPen(QColor(kInk));
        painter.drawText(QPoint(margin, margin + ascent), text);
    }
    return trace(scratch, margin);
}
