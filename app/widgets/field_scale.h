#pragma once

class QImage;
class QPainter;

// The field on a screen of any density, never blurred. Device pixel d shows field pixel
// floor(d / ratio); a pointer over device pixel d reaches the game at d / ratio, whose whole part
// is that same field pixel, so the bar follows the pixel under the pointer exactly.
// - A whole ratio (2 at 200 %) makes every field pixel a ratio × ratio square.
// - A fractional ratio (1.5) keeps the field at its size with the nearest field pixel: field
//   columns and rows alternate between device widths (1 and 2 at 1.5) rather than blend.
namespace field_scale {

int fieldPixelAt(int devicePixel, double ratio);

// Paints the field's picture at the painter's origin, in the painter's device pixel ratio.
void paint(QPainter& painter, const QImage& field, double ratio);

}  // namespace field_scale
