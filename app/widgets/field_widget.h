#pragma once

#include <QWidget>

#include "app/widgets/mirror.h"

class QImageCanvas;

// The play field: shows the canvas as drawn so far. Its mouse events are the game's input.
class FieldWidget : public QWidget, public Mirror {
  public:
    FieldWidget(const Control& model, QImageCanvas& canvas, QWidget* parent);
    ~FieldWidget() override;
    void mirror() override;

    MouseRoutes routes;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override { routeMove(routes, event); }
    void mousePressEvent(QMouseEvent* event) override { routePress(routes, event); }
    void mouseReleaseEvent(QMouseEvent* event) override { routeRelease(routes, event); }

  private:
    void showChanges();

    const Control& model_;
    QImageCanvas& canvas_;
    PlaceMirror place_;
};
