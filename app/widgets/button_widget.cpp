#include "app/widgets/button_widget.h"

#include <QKeyEvent>

#include "app/qt_look.h"

ButtonWidget::ButtonWidget(const Button& model, QWidget* parent)
    : QPushButton(parent), model_(model) {
    setMouseTracking(true);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick) onClick();
    });
}

void ButtonWidget::mirror() {
    const Button& m = model_;
    if (first_ || m.caption != shown_.caption) setText(toQString(m.caption));
    if (first_ || m.enabled != shown_.enabled) setEnabled(m.enabled);
    if (first_ || m.tab_stop != shown_.tab_stop) {
        setFocusPolicy(m.tab_stop ? Qt::StrongFocus : Qt::NoFocus);
    }
    place_.apply(*this, m);
    shown_ = m;
    first_ = false;
}

void ButtonWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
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
