/*
 * Carries a control model's place, visibility and hint over to a Qt widget, and turns Qt mouse
 * events into calls of whichever routes are set. Widgets run apply() from their mirror() and the
 * route functions from their event handlers.
 */
#include "app/widgets/mirror.h"

// Every handler mirrors every visible control: what is kept is copied only when it changed, so
// that an unchanged hint costs a comparison and no copy.
void PlaceMirror::apply(QWidget& widget, const Control& c) {
    // Until applied_ is set all three groups go through, since a control's first values may equal
    // those shown_ starts with, such as an empty hint. Later a change of left alone sets the
    // geometry and leaves visibility and hint untouched.
    if (!applied_ || c.left != shown_.left || c.top != shown_.top || c.width != shown_.width ||
        c.height != shown_.height) {
        widget.setGeometry(c.left, c.top, c.width, c.height);
        shown_.left = c.left;
        shown_.top = c.top;
        shown_.width = c.width;
        shown_.height = c.height;
    }
    if (!applied_ || c.visible != shown_.visible) {
        widget.setVisible(c.visible);
        shown_.visible = c.visible;
    }
    if (!applied_ || c.hint != shown_.hint) {
        widget.setToolTip(QString::fromStdString(c.hint));
        shown_.hint = c.hint;
    }
    applied_ = true;
}

bool toMouseButton(Qt::MouseButton qt, MouseButton& out) {
    switch (qt) {
        case Qt::LeftButton:
            out = MouseButton::Left;
            return true;
        case Qt::RightButton:
            out = MouseButton::Right;
            return true;
        case Qt::MiddleButton:
            out = MouseButton::Middle;
            return true;
        default:
            return false;
    }
}

#include <QMouseEvent>

void routeMove(const MouseRoutes& routes, QMouseEvent* event) {
    // The cast drops the fraction: an x of 12.7 reaches the route as 12.
    if (routes.move) routes.move(static_cast<int>(event->position().x()));
    event->accept();
}

void routePress(const MouseRoutes& routes, QMouseEvent* event) {
    MouseButton button;
    // The order of the && matters: button holds a value only once toMouseButton() has returned
    // true.
    if (routes.down && toMouseButton(event->button(), button))
        routes.down(button, static_cast<int>(event->position().x()));
    event->accept();
}

void routeRelease(const MouseRoutes& routes, QMouseEvent* event) {
    MouseButton button;
    if (routes.up && toMouseButton(event->button(), button)) routes.up(button);
    event->accept();
}
