#include "app/widgets/field_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include <QCoreApplication>

#include "app/frame_probe.h"
#include "app/qt_look.h"
#include "app/widgets/field_scale.h"
#include "app/widgets/x11_picture_sender.h"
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
    if (sender_ && window()->windowHandle()) window()->windowHandle()->removeEventFilter(this);
}

void FieldWidget::mirror() {
    place_.apply(*this, model_);
    showChanges();
}

// Only the part of the field that a handler really changed is painted and sent to the X
// server, and at once: a tick's picture needs no trip through the event queue (the labels,
// which seldom change, take that trip), and a handler that drew nothing new costs no paint.
// On an X server the changed pixels go straight to the window when nothing lies over them.
void FieldWidget::showChanges() {
    const QRegion changed = canvas_.takeChanges();
    if (changed.isEmpty()) return;
    if (X11PictureSender* sender = directSender(changed.boundingRect())) {
        frame_probe::paint();
        sender->send(canvas_.shown(), changed, mapTo(window(), QPoint(0, 0)));
        return;
    }
    repaint(changed);
}

// The changed pixels may skip Qt's paint when the field shows them as they are: no veil, one
// screen pixel a field pixel, the window on screen and no other control over them.
X11PictureSender* FieldWidget::directSender(const QRect& changed) {
    if (waiting_ || !isVisible() || devicePixelRatioF() != 1.0) return nullptr;
    QWindow* shown = window()->windowHandle();
    if (!shown || !shown->isExposed() || coveredBySibling(changed)) return nullptr;
    if (!sender_sought_) {
        sender_sought_ = true;
        sender_ = X11PictureSender::forWidget(*this);
        // Qt's backing store holds older pixels of the field from then on: what the X server
        // asks to see again is painted afresh rather than taken from there.
        if (sender_) shown->installEventFilter(this);
    }
    return sender_.get();
}

bool FieldWidget::coveredBySibling(const QRect& changed) const {
    const QRect onParent = changed.translated(pos());
    bool above = false;  // siblings made after the field lie over it
    for (const QObject* child : parentWidget()->children()) {
        if (child == this) {
            above = true;
            continue;
        }
        if (!above || !child->isWidgetType()) continue;
        const auto* sibling = static_cast<const QWidget*>(child);
        if (!sibling->isHidden() && sibling->geometry().intersects(onParent)) return true;
    }
    return false;
}

bool FieldWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose) update();
    return QWidget::eventFilter(watched, event);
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
