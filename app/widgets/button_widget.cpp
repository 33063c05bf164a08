/*
 * Keeps a push button in step with its Button model. mirror() compares the model with shown_, the
 * copy of what was last applied, and passes on only the caption, enabled state and tab stop that
 * differ. Input runs the other way: a click calls onClick, and movement goes to routes, or to the
 * parent widget while the button is disabled.
 */
#include "app/widgets/button_widget.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "app/qt_look.h"

ButtonWidget::ButtonWidget(const Button& model, QWidget* parent)
    : QPushButton(parent), model_(model) {
    setMouseTracking(true);
    setAutoDefault(false);
    // onClick is looked up at each click, so it may be set or replaced after construction, or left
    // empty.
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick) onClick();
    });
}

void ButtonWidget::mirror() {
    const Button& m = model_;
    // first_ forces each property through once, because the defaults in shown_ may equal the
    // model's values without ever having been applied.
    if (first_ || m.caption != shown_.caption) {
        setText(toQString(m.caption));
        shown_.caption = m.caption;
    }
    if (first_ || m.enabled != shown_.enabled) {
        setEnabled(m.enabled);
        shown_.enabled = m.enabled;
    }
    if (first_ || m.tab_stop != shown_.tab_stop) {
        setFocusPolicy(m.tab_stop ? Qt::StrongFocus : Qt::NoFocus);
        shown_.tab_stop = m.tab_stop;
    }
    place_.apply(*this, m);
    first_ = false;
}

// A disabled button takes no mouse input: its movement belongs to the control beneath, as the
// window's background takes the movement over a disabled START.
bool ButtonWidget::event(QEvent* event) {
    if (!isEnabled() && event->type() == QEvent::MouseMove && parentWidget() != nullptr) {
        auto* move = static_cast<QMouseEvent*>(event);
        // The position is given in the parent's coordinates: (5, 3) on a button placed at (100,
        // 20) arrives as (105, 23).
        QMouseEvent passed(QEvent::MouseMove, mapToParent(move->position()), move->scenePosition(),
                           move->globalPosition(), move->button(), move->buttons(),
                           move->modifiers(), move->pointingDevice());
        QCoreApplication::sendEvent(parentWidget(), &passed);
        return true;
    }
    return QPushButton::event(event);
}

void ButtonWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A held key clicks once; its repeats are accepted without a click, so they don't travel
        // on to the parent.
        if (!event->isAutoRepeat()) click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void ButtonWidget::mouseMoveEvent(QMouseEvent* event) {
    QPushButton::mouseMoveEvent(event);
    routeMove(routes, event);
}
