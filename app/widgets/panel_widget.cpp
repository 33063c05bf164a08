/*
 * Fills a widget with its model's colour, repainting when mirror() finds that colour changed.
 */
#include "app/widgets/panel_widget.h"

#include <QPainter>

#include "app/qt_look.h"

PanelWidget::PanelWidget(const Panel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    // Qt erases nothing beneath an opaque widget, so paintEvent() must cover all of rect().
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PanelWidget::mirror() {
    place_.apply(*this, model_);
    if (first_ || model_.colour != shown_colour_) update();
    shown_colour_ = model_.colour;
    first_ = false;
}

void PanelWidget::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), toQColor(model_.colour));
}
