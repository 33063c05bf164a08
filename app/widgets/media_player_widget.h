#pragma once

#include <QWidget>

#include "app/widgets/mirror.h"

// The media player's place: its Play and Stop buttons, drawn in colour. The music is played
// by the game's own player; these buttons take no clicks of their own.
class MediaPlayerWidget : public QWidget, public Mirror {
  public:
    MediaPlayerWidget(const Control& model, QWidget* parent);
    void mirror() override { place_.apply(*this, model_); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override { routeMove({}, event); }
    void mousePressEvent(QMouseEvent* event) override { routePress({}, event); }
    void mouseReleaseEvent(QMouseEvent* event) override { routeRelease({}, event); }

  private:
    const Control& model_;
    PlaceMirror place_;
};
