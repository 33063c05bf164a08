/*
 * Paints two raised button faces side by side in the widget's style, each with its coloured mark;
 * nothing here changes with playback.
 */
#include "app/widgets/media_player_widget.h"

#include <QPainter>
#include <QPolygon>
#include <QStyleOptionButton>

MediaPlayerWidget::MediaPlayerWidget(const Control& model, QWidget* parent)
    : QWidget(parent), model_(model) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void MediaPlayerWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    int half = width() / 2;
    QRect play(0, 0, half, height());
    // Stop takes the odd pixel, so the two faces leave no gap: a width of 57 splits into 28 and
    // 29.
    QRect stop(half, 0, width() - half, height());
    for (const QRect& r : {play, stop}) {
        QStyleOptionButton option;
        option.initFrom(this);
        option.rect = r;
        option.state |= QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, this);
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Play: a green triangle; Stop: a red square.
    QPoint c = play.center();
    p.setBrush(QColor(0, 160, 0));
    // The marks have fixed sizes about the centres: resizing the widget moves them but does not
    // scale them.
    p.drawPolygon(QPolygon({c + QPoint(-3, -4), c + QPoint(4, 0), c + QPoint(-3, 4)}));
    p.setBrush(QColor(200, 0, 0));
    p.drawRect(QRect(stop.center() - QPoint(3, 3), QSize(7, 7)));
}
