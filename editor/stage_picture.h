#pragma once

#include <QImage>

#include "platform/qimage_canvas.h"
#include "stages/stage_design.h"

// Stages and blocks drawn as the game draws its field: the game's own block drawing on the
// game's canvas, so what the author sees is what the player sees, labels included.
class StagePicture {
  public:
    static constexpr int kCellWidth = 40;
    static constexpr int kCellHeight = 20;

    // The play field of a stage at the game's size, before the first tick.
    QImage field(const StageDesign::Blocks& blocks);

    // One block as the game draws it in a play cell.
    QImage block(int code);

  private:
    QImageCanvas canvas_;
};
