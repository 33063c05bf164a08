/*
 * Renders whole stages and single blocks on one shared canvas, which each method first paints
 * black where it will draw, as the previous picture is still there.
 */
#include "editor/stage_picture.h"

#include "engine/block_drawing.h"

QImage StagePicture::field(const StageDesign::Blocks& blocks) {
    canvas_.setBrushColour(colours::kBlack);
    canvas_.setPenColour(colours::kBlack);
    canvas_.rectangle(0, 0, QImageCanvas::kSize, QImageCanvas::kSize);
    for (int c = 1; c <= kPlayColumns; ++c) {
        for (int r = 1; r <= kPlayRows; ++r) {
            if (const int code = blocks[c][r]; code != 0) {
                // Cells count from 1, pixels from 0: column 3, row 2 is drawn at (80, 20).
                drawBlock(canvas_, code, kCellWidth * (c - 1), kCellHeight * (r - 1), 0);
            }
        }
    }
    // A copy, so later drawing cannot alter it.
    return canvas_.image().copy();
}

QImage StagePicture::block(int code) {
    canvas_.setBrushColour(colours::kBlack);
    canvas_.setPenColour(colours::kBlack);
    canvas_.rectangle(0, 0, kCellWidth, kCellHeight);
    drawBlock(canvas_, code, 0, 0, 0);
    return canvas_.image().copy(0, 0, kCellWidth, kCellHeight);
}
