#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "app/widgets/mirror.h"

class QImageCanvas;
class QPainter;
class X11PictureSender;

// The play field: shows the canvas as drawn so far. Its mouse events are the game's input.
class FieldWidget : public QWidget, public Mirror {
  public:
    FieldWidget(const Control& model, QImageCanvas& canvas, QWidget* parent);
    ~FieldWidget() override;
    void mirror() override;

    // While the play waits for the player, the field is shown veiled with a word that says so;
    // the picture beneath is the last tick's, unchanged.
    void setWaiting(bool waiting);
    bool waiting() const { return waiting_; }

    // The words of the veil: each in its box, its font and its alignment on the field.
    struct VeilLine {
        QRect box;
        QFont font;
        int flags;
        QString text;
    };
    std::vector<VeilLine> veilLines() const;

    MouseRoutes routes;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override { routeMove(routes, event); }
    void mousePressEvent(QMouseEvent* event) override { routePress(routes, event); }
    void mouseReleaseEvent(QMouseEvent* event) override { routeRelease(routes, event); }

  private:
    void showChanges();
    void paintWaiting(QPainter& painter);
    X11PictureSender* directSender(const QRect& changed);
    bool coveredBySibling(const QRect& changed) const;

    const Control& model_;
    QImageCanvas& canvas_;
    PlaceMirror place_;
    bool waiting_ = false;
    std::unique_ptr<X11PictureSender> sender_;
    bool sender_sought_ = false;
};
