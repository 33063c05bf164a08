#pragma once

#include <QFont>
#include <QPainter>
#include <QString>
#include <QWidget>

#include "app/widgets/mirror.h"

// A label: its background (unless transparent) and its text, drawn from the top edge.
class LabelWidget : public QWidget, public Mirror {
  public:
    LabelWidget(const Label& model, QWidget* parent);
    void mirror() override;

    MouseRoutes routes;
    QString text() const { return text_; }
    const QFont& textFont() const { return font_; }
    // The room the text takes as the label lays it out: its widest line, how many lines it
    // takes, and the step from one line to the next.
    struct Extent {
        qreal widest;
        int lines;
        int line_step;
    };
    Extent textExtent() const;
    // Draws the text as the label shows it, the painter's origin at the label's top-left corner.
    // On the screen whatever falls outside the label's rectangle is cut off.
    void drawText(QPainter& painter) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override { routeMove(routes, event); }
    void mousePressEvent(QMouseEvent* event) override { routePress(routes, event); }
    void mouseReleaseEvent(QMouseEvent* event) override { routeRelease(routes, event); }

  private:
    void fitToText();

    const Label& model_;
    PlaceMirror place_;
    Label shown_;
    bool first_ = true;
    QString text_;
    QFont font_;
};
