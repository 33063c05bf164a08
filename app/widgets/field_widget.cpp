#include "app/widgets/field_widget.h"

#include <QPaintEvent>
#include <QPainter>

#include <QCoreApplication>

#include "app/frame_probe.h"
#include "app/qt_look.h"
#include "app/widgets/field_scale.h"
#include "platform/qimage_canvas.h"

FieldWidget::FieldWidget(const Control& model, QImageCanvas& canvas, QWidget* parent)
    : QWidget(parent), model_(model), canvas_(canvas) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.onRepaint = [this] { showChanges(); };
}

FieldWidget::~FieldWidget() {
    canvas_.onRepaint = nullptr;
}

void FieldWidget::mirror() {
    place_.apply(*this, model_);
    showChanges();
}

// Only the part of the field that a handler really changed is painted and sent to the X
// server, and at once: a tick's picture needs no trip through the event queue (the labels,
// which seldom change, take that trip), and a handler that drew nothing new costs no paint.
void FieldWidget::showChanges() {
    const QRegion changed = canvas_.takeChanges();
    if (!changed.isEmpty()) repaint(changed);
}

void FieldWidget::setWaiting(bool waiting) {
    if (waiting == waiting_) return;
    waiting_ = waiting;
    repaint();
}

void FieldWidget::paintEvent(QPaintEvent* event) {
    frame_probe::paint();
    QPainter painter(this);
    const QImage& picture = canvas_.shown();
    const double ratio = devicePixelRatioF();
    if (ratio == 1.0) {
        for (const QRect& r : event->region()) painter.drawImage(r.topLeft(), picture, r);
    } else {
        // Clipped to the changed region all the same; the scale keeps whole field pixels.
        field_scale::paint(painter, picture, ratio);
    }
    if (waiting_) paintWaiting(painter);
}

std::vector<FieldWidget::VeilLine> FieldWidget::veilLines() const {
    QRect upper = rect();
    upper.setBottom(height() / 2);
    QRect lower = rect();
    lower.setTop(height() / 2 + 8);
    return {
        {upper, gameFont(32, true, true), Qt::AlignHCenter | Qt::AlignBottom,
         QCoreApplication::translate("FieldWidget", "PAUSE")},
        {lower, gameFont(14, true, false), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
         QCoreApplication::translate("FieldWidget", "Click the field or press P to play on")},
    };
}

void FieldWidget::paintWaiting(QPainter& painter) {
    painter.fillRect(rect(), QColor(0, 0, 0, 160));
    painter.setPen(Qt::white);
    for (const VeilLine& line : veilLines()) {
        painter.setFont(line.font);
        painter.drawText(line.box, line.flags, line.text);
    }
}
