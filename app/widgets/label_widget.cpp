#include "app/widgets/label_widget.h"

#include <QFontMetrics>
#include <QPainter>

#include "app/qt_look.h"

namespace {

bool sameFont(const Font& a, const Font& b) {
    return a.colour == b.colour && a.size == b.size && a.bold == b.bold && a.italic == b.italic;
}

int alignmentFlags(const Label& l) {
    int flags = Qt::AlignTop;
    switch (l.align) {
        case Align::Left:
            flags |= Qt::AlignLeft;
            break;
        case Align::Centre:
            flags |= Qt::AlignHCenter;
            break;
        case Align::Right:
            flags |= Qt::AlignRight;
            break;
    }
    if (l.word_wrap) flags |= Qt::TextWordWrap;
    return flags;
}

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
    if (changed) update();
    shown_ = m;
    first_ = false;
}

// A label sized to its text keeps its left and top edges; a wrapping one keeps its width.
void LabelWidget::fitToText() {
    QFontMetrics metrics(font_);
    QRect bounds =
        model_.word_wrap
            ? metrics.boundingRect(QRect(0, 0, model_.width, 10000), alignmentFlags(model_), text_)
            : metrics.boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft, text_);
    int width = model_.word_wrap ? model_.width : bounds.width();
    setGeometry(model_.left, model_.top, width, bounds.height());
}

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!model_.transparent) p.fillRect(rect(), toQColor(model_.colour));
    p.setFont(font_);
    p.setPen(toQColor(model_.font.colour));
    p.drawText(rect(), alignmentFlags(model_), text_);
}
