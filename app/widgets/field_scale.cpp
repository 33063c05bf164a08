/*
 * Draws the field at a device pixel ratio with hard pixel edges. paint() leaves a whole ratio to
 * the painter; for any other it has resampled() build a picture at device size, whose columns and
 * rows are looked up through fieldPixelAt().
 */
#include "app/widgets/field_scale.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace field_scale {
namespace {

bool isWhole(double ratio) {
    return ratio == std::floor(ratio);
}

// Each device pixel's field pixel along one side.
std::vector<int> sources(int fieldPixels, double ratio) {
    // At 1.5, 4 field pixels make 6 device pixels, showing field pixels 0, 0, 1, 2, 2 and 3. The
    // min below holds each index inside the picture.
    std::vector<int> at(static_cast<std::size_t>(std::lround(fieldPixels * ratio)));
    for (std::size_t d = 0; d < at.size(); ++d)
        at[d] = std::min(fieldPixelAt(static_cast<int>(d), ratio), fieldPixels - 1);
    return at;
}

QImage resampled(const QImage& field, double ratio) {
    // The loops below read and write whole QRgb values, so both pictures must have 32 bits a
    // pixel.
    QImage source = field.convertToFormat(QImage::Format_RGB32);
    std::vector<int> columns = sources(source.width(), ratio);
    std::vector<int> rows = sources(source.height(), ratio);
    QImage out(static_cast<int>(columns.size()), static_cast<int>(rows.size()),
               QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(rows[y]));
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) to[x] = from[columns[x]];
    }
    // Marks the picture as already at device size: 150 pixels at 1.5 cover 100 logical units and
    // are not enlarged again.
    out.setDevicePixelRatio(ratio);
    return out;
}

}  // namespace

int fieldPixelAt(int devicePixel, double ratio) {
    return static_cast<int>(std::floor(devicePixel / ratio));
}

void paint(QPainter& painter, const QImage& field, double ratio) {
    // Without smooth transformation Qt scales by whole factors by repeating pixels.
    if (isWhole(ratio)) {
        painter.drawImage(0, 0, field);
    } else {
        painter.drawImage(QPointF(0, 0), resampled(field, ratio));
    }
}

}  // namespace field_scale
