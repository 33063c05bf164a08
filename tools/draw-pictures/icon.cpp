#include "tools/draw-pictures/icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

namespace artwork {
namespace {

// Wide shapes that still read at 16 pixels: three rows of three blocks, one broken out, then
// the ball and the bar. Block edges lie on multiples of 16 units, whole pixels at 16 × 16.
constexpr int kBlockTop = 48;
constexpr int kBlockWidth = 64;
constexpr int kBlockHeight = 32;
constexpr int kBlockGap = 16;

void tile(QPainter& p) {
    QLinearGradient night(0, 0, 0, kIconUnits);
    night.setColorAt(0, QColor(18, 22, 64));
    night.setColorAt(1, QColor(60, 16, 84));
    p.setPen(Qt::NoPen);
    p.setBrush(night);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 40, 40);
}

void block(QPainter& p, const QRectF& r, QColor colour) {
    QLinearGradient shade(r.topLeft(), r.bottomLeft());
    shade.setColorAt(0, colour.lighter(140));
    shade.setColorAt(1, colour.darker(120));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRect(r);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawRect(QRectF(r.left() + 6, r.top() + 5, r.width() - 12, 5));
}

void wall(QPainter& p) {
    const QColor rows[] = {QColor(232, 64, 72), QColor(248, 184, 40), QColor(64, 200, 112)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 2 && column == 1) continue;  // where the ball broke through
            QRectF r(16 + column * (kBlockWidth + kBlockGap),
                     kBlockTop + row * (kBlockHeight + kBlockGap), kBlockWidth, kBlockHeight);
            block(p, r, rows[row]);
        }
    }
}

void ball(QPainter& p) {
    QPointF centre(128, 168);
    QRadialGradient shine(centre + QPointF(-6, -6), 20);
    shine.setColorAt(0, Qt::white);
    shine.setColorAt(1, QColor(150, 200, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(centre, 16, 16);
}

void bar(QPainter& p) {
    QLinearGradient metal(0, 200, 0, 224);
    metal.setColorAt(0, QColor(240, 240, 250));
    metal.setColorAt(1, QColor(120, 130, 160));
    p.setPen(Qt::NoPen);
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(72, 200, 112, 24), 8, 8);
}

// A pencil from the lower right, its point on the gap the ball broke in the wall.
void pencil(QPainter& p) {
    p.save();
    p.translate(128, 160);
    p.rotate(-45);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 214, 120));
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(22, -12), QPointF(22, 12)}));
    p.setBrush(QColor(40, 40, 48));
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(8, -4.4), QPointF(8, 4.4)}));
    p.setBrush(QColor(64, 160, 240));
    p.drawRect(QRectF(22, -12, 84, 24));
    p.setBrush(QColor(232, 120, 150));
    p.drawRoundedRect(QRectF(106, -12, 20, 24), 5, 5);
    p.restore();
}

}  // namespace

void paintEditorIcon(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    tile(p);
    wall(p);
    pencil(p);
}

void paintIcon(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    tile(p);
    wall(p);
    ball(p);
    bar(p);
}

}  // namespace artwork
