#pragma once

#include <QWidget>

#include "app/widgets/mirror.h"

// A flat panel in its colour; its children are the controls placed on it.
class PanelWidget : public QWidget, public Mirror {
  public:
    PanelWidget(const Panel& model, QWidget* parent);
    void mirror() override;

    MouseRoutes routes;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override { routeMove(routes, event); }
    void mousePressEvent(QMouseEvent* event) override { routePress(routes, event); }
    void mouseReleaseEvent(QMouseEvent* event) override { routeRelease(routes, event); }

  private:
    const Panel& model_;
    PlaceMirror place_;
    Colour shown_colour_ = 0;
    bool first_ = true;
};
