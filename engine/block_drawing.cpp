#include "engine/block_drawing.h"

#include <array>
#include <optional>
#include <string_view>

#include "engine/palette.h"
#include "platform/canvas.h"
#include "platform/translation.h"

namespace {

using Cycle = std::array<Colour, 4>;

// The plain fill of a block; none for codes drawn in whatever brush the step before left.
std::optional<Colour> plainFill(std::int32_t code, int p) {
    static constexpr Cycle kBomb{rgb(255, 170, 213), rgb(255, 106, 181), rgb(255, 0, 128),
                                 rgb(189, 0, 95)};
    static constexpr Cycle kWhiteCircle{rgb(255, 0, 0), rgb(255, 255, 0), rgb(0, 0, 255),
                                        rgb(0, 128, 0)};
    static constexpr Cycle kBeam{rgb(255, 128, 0), rgb(255, 185, 0), rgb(255, 230, 0),
                                 rgb(255, 102, 0)};
    static constexpr Cycle kHardening{rgb(255, 255, 255), rgb(242, 242, 242), rgb(192, 192, 192),
                                      rgb(242, 242, 242)};
    const auto i = static_cast<std::size_t>(p);
    switch (code) {
        case 1:
            return rgb(255, 255, 255);
        case 2:
            return rgb(255, 255, 208);
        case 3:
            return rgb(255, 255, 128);
        case 4:
            return rgb(242, 242, 0);
        case 5:
            return rgb(198, 198, 0);
        case 6:
            return rgb(151, 151, 0);
        case 7:
            return rgb(108, 108, 0);
        case 8:
            return rgb(70, 70, 0);
        case 9:
            return rgb(40, 225, 147);
        case 10:
            return kBomb[i];
        case 12:
            return kWhiteCircle[i];
        case 13:
            return rgb(128, 128, 128);
        case 15:
            return kBeam[i];
        case 18:
            return rgb(121, 188, 255);
        case 19:
            return rgb(255, 0, 255);
        case 22:
            return rgb(255, 128, 192);
        case 25:
            return rgb(255, 162, 162);
        case 26:
            return kHardening[i];
        case 29:
            return rgb(0, 0, 0);  // black on the black field
        case 32:
            return rgb(159, 159, 208);
        default:
            return std::nullopt;
    }
}

// A labelled block: a second fill, an optional inner box, and a bold label standing on the
// fill it was drawn over.
struct Labelled {
    std::int32_t code;
    Cycle fill;                   // by p; four equal colours where it does not cycle
    std::optional<Colour> inner;  // inner box (x + 2, y + 2)..(x + 38, y + 18)
    std::string_view label;       // empty: no label; the Japanese ones through the catalogue
    Cycle font;
    int size;
    int dx, dy;  // where the label stands in the cell
};

constexpr Cycle same(Colour c) {
    return {c, c, c, c};
}

constexpr std::array<Labelled, 12> kLabelled{{
    {11, same(rgb(0, 128, 128)), std::nullopt, "SLOW", same(rgb(90, 173, 173)), 9, 2, 4},
    {16, same(rgb(0, 255, 0)), std::nullopt, TRANSLATABLE("blocks", " 時×"), same(rgb(128, 0, 255)),
     9, 2, 4},
    {17, same(rgb(38, 69, 217)), std::nullopt, " LIFE", same(rgb(121, 140, 232)), 9, 2, 4},
    {20, same(rgb(0, 64, 0)), std::nullopt, TRANSLATABLE("blocks", "  毒"), same(rgb(0, 168, 84)),
     9, 2, 4},
    {21, same(rgb(206, 157, 255)), std::nullopt, "SMALL", same(rgb(128, 0, 255)), 7, 2, 5},
    {23, same(rgb(128, 0, 255)), std::nullopt, "LONG", same(rgb(206, 157, 255)), 9, 2, 4},
    {24, same(rgb(0, 255, 0)), std::nullopt, TRANSLATABLE("blocks", " 時◎"), same(rgb(128, 0, 255)),
     9, 2, 4},
    {27,
     same(rgb(0, 92, 128)),
     std::nullopt,
     "  EX",
     {rgb(128, 255, 255), rgb(0, 128, 255), rgb(0, 128, 192), rgb(0, 0, 160)},
     9,
     2,
     4},
    {28,
     {rgb(0, 132, 132), rgb(0, 94, 94), rgb(0, 64, 64), rgb(0, 145, 145)},
     std::nullopt,
     " EX+",
     {rgb(0, 221, 221), rgb(132, 255, 255), rgb(0, 132, 132), rgb(0, 94, 94)},
     9,
     2,
     4},
    {14,
     {rgb(255, 221, 238), rgb(255, 106, 181), rgb(255, 0, 128), rgb(189, 0, 95)},
     std::nullopt,
     "SUPER",
     same(rgb(255, 91, 173)),
     7,
     2,
     4},
    {30,
     {rgb(1, 186, 149), rgb(1, 233, 186), rgb(7, 254, 205), rgb(1, 201, 160)},
     rgb(0, 128, 128),
     "  *",
     same(rgb(52, 254, 214)),
     10,
     6,
     4},
    {31,
     {rgb(255, 128, 255), rgb(209, 89, 255), rgb(255, 89, 255), rgb(163, 60, 255)},
     rgb(215, 100, 174),
     "",
     same(rgb(0, 0, 0)),
     0,
     0,
     0},
}};

const Labelled* labelledKind(std::int32_t code) {
    for (const auto& kind : kLabelled) {
        if (kind.code == code) return &kind;
    }
    return nullptr;
}

}  // namespace

bool blockSetsFontStyle(std::int32_t code) {
    const Labelled* kind = labelledKind(code);
    return kind && !kind->label.empty();
}

void drawBlock(Canvas& cg, std::int32_t code, int x, int y, int p) {
    const auto i = static_cast<std::size_t>(p);
    if (auto fill = plainFill(code, p)) cg.setBrushColour(*fill);
    cg.setPenColour(colours::kBlack);
    cg.rectangle(x, y, x + 40, y + 20);

    const Labelled* kind = labelledKind(code);
    if (!kind) return;
    cg.setBrushColour(kind->fill[i]);
    cg.rectangle(x, y, x + 40, y + 20);
    if (kind->inner) {
        cg.setPenColour(colours::kBlack);
        cg.setBrushColour(*kind->inner);
        cg.rectangle(x + 2, y + 2, x + 38, y + 18);
    }
    if (kind->label.empty()) return;
    cg.setFontStyle(blockFontStyle);
    cg.setFontColour(kind->font[i]);
    cg.setFontSize(kind->size);
    cg.textOut(x + kind->dx, y + kind->dy, translate("blocks", kind->label));
}

void drawSpreadFlash(Canvas& cg, int x, int y) {
    cg.setBrushColour(palette::kSpreadFlash);
    cg.setPenColour(colours::kBlack);
    cg.rectangle(x, y, x + 40, y + 20);
}
