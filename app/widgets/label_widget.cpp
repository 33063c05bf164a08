#include "app/widgets/label_widget.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "app/qt_look.h"

namespace {

bool sameFont(const Font& a, const Font& b) {
    return a.colour == b.colour && a.size == b.size && a.bold == b.bold && a.italic == b.italic;
}

Qt::Alignment horizontal(Align align) {
    switch (align) {
        case Align::Centre:
            return Qt::AlignHCenter;
        case Align::Right:
            return Qt::AlignRight;
        case Align::Left:
            break;
    }
    return Qt::AlignLeft;
}

// How far the letters of a text lean out past their advance on the right, as an italic face's
// do: the most of any letter of the text, in whole pixels.
int rightOverhang(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    qreal most = 0;
    for (const QChar c : text) most = std::max(most, -metrics.rightBearing(c));
    return static_cast<int>(std::ceil(most));
}

// Lines follow each other at the character height, as in the game's own face, so that a
// label of three lines of 12 pixels fits in 37 pixels. A line ends one pixel and its letters'
// lean short of the box's right edge: a letter flush against that edge reads as cut off. The
// first line's base stands on the whole screen pixel below the face's ascent, so that the
// tallest letters (a 0 at 21 pixels) are not cut at the top.
struct CaptionLayout {
    CaptionLayout(const QString& text, const QFont& font, const Label& label, int width,
                  qreal ratio)
        : layout(QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator), font) {
        QTextOption option(horizontal(label.align) | Qt::AlignTop);
        option.setWrapMode(label.word_wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout.setTextOption(option);
        const int step = std::max(font.pixelSize(), 1);
        const int room = std::max(width - 1 - rightOverhang(text, font), 1);
        const qreal ascent = QFontMetricsF(font).ascent() * ratio;
        const qreal top = (std::ceil(ascent) - ascent) / ratio;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room);
            line.setPosition(QPointF(0, top + height));
            height += step;
            ++lines;
            widest_exact = std::max(widest_exact, line.naturalTextWidth());
            widest = static_cast<int>(std::ceil(widest_exact));
        }
        layout.endLayout();
    }

    QTextLayout layout;
    int height = 0;
    int lines = 0;
    int widest = 0;
    qreal widest_exact = 0;
};

}  // namespace

LabelWidget::LabelWidget(const Label& model, QWidget* parent) : QWidget(parent), model_(model) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void LabelWidget::mirror() {
    const Label& m = model_;
    bool changed = first_;
    if (first_ || m.caption != shown_.caption) {
        text_ = captionText(m.caption);
        changed = true;
    }
    if (first_ || !sameFont(m.font, shown_.font)) {
        font_ = gameFont(m.font);
        changed = true;
    }
    changed = changed || m.colour != shown_.colour || m.transparent != shown_.transparent ||
              m.word_wrap != shown_.word_wrap || m.align != shown_.align ||
              m.auto_size != shown_.auto_size;
    place_.apply(*this, m);
    if (changed && m.auto_size) fitToText();
    if (changed) {
        update();
        shown_ = m;
    }
    first_ = false;
}

// A label sized to its text keeps its left and top edges; a wrapping one keeps its width.
void LabelWidget::fitToText() {
    if (model_.word_wrap) {
        CaptionLayout fitted(text_, font_, model_, model_.width, devicePixelRatioF());
        setGeometry(model_.left, model_.top, model_.width, fitted.height);
    } else {
        CaptionLayout fitted(text_, font_, model_, 10000, devicePixelRatioF());
        setGeometry(model_.left, model_.top, fitted.widest + 1 + rightOverhang(text_, font_),
                    fitted.height);
    }
}

LabelWidget::Extent LabelWidget::textExtent() const {
    CaptionLayout laid(text_, font_, model_, width(), devicePixelRatioF());
    return {laid.widest_exact, laid.lines, std::max(font_.pixelSize(), 1)};
}

void LabelWidget::drawText(QPainter& painter) const {
    painter.setPen(toQColor(model_.font.colour));
    CaptionLayout(text_, font_, model_, width(), painter.device()->devicePixelRatioF())
        .layout.draw(&painter, QPointF(0, 0));
}

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!model_.transparent) p.fillRect(rect(), toQColor(model_.colour));
    drawText(p);
}
