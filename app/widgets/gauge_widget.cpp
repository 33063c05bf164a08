/*
 * Shows a Gauge as a bar. mirror() asks for a repaint when the value, range, bar colour or width
 * differs from the copy in shown_; paintEvent() then reads the model itself.
 */
#include "app/widgets/gauge_widget.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>

#include "app/qt_look.h"

GaugeWidget::GaugeWidget(const Gauge& model, QWidget* parent) : QWidget(parent), model_(model) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    // Qt no longer clears the background, so paintEvent() must cover the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Both divisions drop the fraction: 2 of 3 over 50 pixels is 66 percent, hence 33 pixels. The
// product is taken in 64 bits so that a large value can't overflow.
int GaugeWidget::filledWidth(int value, int max, int width) {
    if (max <= 0) return 0;
    // Whole percent first, as the gauge shows it; a value beyond the range fills it or nothing.
    std::int64_t percent = std::int64_t{value} * 100 / max;
    percent = std::clamp<std::int64_t>(percent, 0, 100);
    return static_cast<int>(width * percent / 100);
}

void GaugeWidget::mirror() {
    const Gauge& m = model_;
    place_.apply(*this, m);
    if (first_ || m.value != shown_.value || m.max != shown_.max ||
        m.bar_colour != shown_.bar_colour || m.width != shown_.width) {
        update();
        shown_.value = m.value;
        shown_.max = m.max;
        shown_.bar_colour = m.bar_colour;
        shown_.width = m.width;
    }
    first_ = false;
}

void GaugeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    int filled = filledWidth(model_.value, model_.max, width());
    if (filled > 0) p.fillRect(0, 0, filled, height(), toQColor(model_.bar_colour));
}
