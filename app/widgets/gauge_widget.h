#pragma once

#include <QWidget>

#include "app/widgets/mirror.h"

// A gauge: a white ground and a bar filled from the left in whole percent of value / max, with
// no text and no frame.
class GaugeWidget : public QWidget, public Mirror {
  public:
    GaugeWidget(const Gauge& model, QWidget* parent);
    void mirror() override;

    // The filled width in pixels for a gauge of this width.
    static int filledWidth(int value, int max, int width);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override { routeMove({}, event); }
    void mousePressEvent(QMouseEvent* event) override { routePress({}, event); }
    void mouseReleaseEvent(QMouseEvent* event) override { routeRelease({}, event); }

  private:
    const Gauge& model_;
    PlaceMirror place_;
    Gauge shown_;
    bool first_ = true;
};
