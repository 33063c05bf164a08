/*
 * Paints a play cell as a 40 by 20 box from the face of its block's kind, or repaints it in the
 * flash colour. Pen, brush and font settings stay on the canvas afterwards, so what is drawn next
 * inherits them.
 */
#include "engine/block_drawing.h"

#include "engine/palette.h"
#include "platform/canvas.h"
#include "platform/translation.h"
#include "stages/block_kinds.h"

bool blockSetsFontStyle(std::int32_t code) {
    const BlockKind* kind = blockKind(code);
    return kind && !kind->face.label.empty();
}

void drawBlock(Canvas& cg, std::int32_t code, int x, int y, int p) {
    // p indexes the fill and font colours directly, unchecked; a negative p would become a huge
    // index.
    const auto i = static_cast<std::size_t>(p);
    const BlockKind* kind = blockKind(code);
    // A face with a box or a label is a second fill laid over a first drawn in the brush found.
    const bool laidOver = kind && (kind->face.inner || !kind->face.label.empty());
    if (kind && !laidOver) cg.setBrushColour(kind->face.fill[i]);
    cg.setPenColour(colours::kBlack);
    cg.rectangle(x, y, x + 40, y + 20);
    if (!laidOver) return;

    const BlockFace& face = kind->face;
    cg.setBrushColour(face.fill[i]);
    cg.rectangle(x, y, x + 40, y + 20);
    if (face.inner) {
        cg.setPenColour(colours::kBlack);
        cg.setBrushColour(*face.inner);
        // Inset by 2 on each side, so a rim of the fill stays visible around it.
        cg.rectangle(x + 2, y + 2, x + 38, y + 18);
    }
    if (face.label.empty()) return;
    cg.setFontStyle(blockFontStyle);
    cg.setFontColour(face.font[i]);
    cg.setFontSize(face.size);
    cg.textOut(x + face.dx, y + face.dy, translate("blocks", face.label));
}

void drawSpreadFlash(Canvas& cg, int x, int y) {
    cg.setBrushColour(palette::kSpreadFlash);
    cg.setPenColour(colours::kBlack);
    cg.rectangle(x, y, x + 40, y + 20);
}
