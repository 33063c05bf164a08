#pragma once

#include <QFont>
#include <QString>
#include <vector>

// A shape as Qt draws it without antialiasing, kept as runs of pixels so that it can be stamped
// again in any colours with plain pixel writes. Positions are relative to the shape's origin
// (the top-left of an ellipse's box, of a text's box).
struct Stencil {
    struct Run {
        int dy;
        int dx1;
        int dx2;  // left out
    };
    std::vector<Run> ink;   // an ellipse's outline, a text's glyphs
    std::vector<Run> fill;  // an ellipse's inside; empty for text
};

// The ellipse that QPainter draws in the box (0, 0)..(width, height), right and bottom edges
// left out, with a 1-pixel pen and a solid brush.
Stencil ellipseStencil(int width, int height);

// The glyphs of `text` drawn in `font` with the top-left of the text box at the origin. `ascent`
// and `height` are the font's; glyphs that reach out of the box (italic overhang) are kept.
Stencil textStencil(const QFont& font, const QString& text, int width, int ascent, int height);
