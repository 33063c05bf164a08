/*
 * Declares a widget that follows an Image model: mirror() renews the held QImage, painting reads
 * only that copy, and mouse events go to the routes.
 */
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "app/widgets/mirror.h"

// An image control: its picture stretched to the control; nothing while it has none.
class PictureWidget : public QWidget, public Mirror {
  public:
    PictureWidget(const Image& model, QWidget* parent);
    void mirror() override;

    MouseRoutes routes;
    const QImage& shownImage() const { return image_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override { routeMove(routes, event); }
    void mousePressEvent(QMouseEvent* event) override { routePress(routes, event); }
    void mouseReleaseEvent(QMouseEvent* event) override { routeRelease(routes, event); }

  private:
    // Held by reference, so the model must outlive the widget.
    const Image& model_;
    PlaceMirror place_;
    // Owning the picture keeps its address from being reused, so a new picture can't compare equal
    // to the old.
    std::shared_ptr<const Picture> shown_;
    QImage image_;
    bool first_ = true;
};
