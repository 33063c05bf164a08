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
    static constexpr Cycle kBomb{14002943, 11889407, 8388863, 6226109};
    static constexpr Cycle kWhiteCircle{255, 65535, 16711680, 32768};
    static constexpr Cycle kBeam{33023, 47615, 59135, 26367};
    static constexpr Cycle kHardening{16777215, 15921906, 12632256, 15921906};
    const auto i = static_cast<std::size_t>(p);
    switch (code) {
        case 1:
            return 16777215;
        case 2:
            return 13697023;
        case 3:
            return 8454143;
        case 4:
            return 62194;
        case 5:
            return 50886;
        case 6:
            return 38807;
        case 7:
            return 27756;
        case 8:
            return 17990;
        case 9:
            return 9691432;
        case 10:
            return kBomb[i];
        case 12:
            return kWhiteCircle[i];
        case 13:
            return 8421504;
        case 15:
            return kBeam[i];
        case 18:
            return 16759929;
        case 19:
            return 16711935;
        case 22:
            return 12615935;
        case 25:
            return 10658559;
        case 26:
            return kHardening[i];
        case 29:
            return 0;  // black on the black field
        case 32:
            return 13672351;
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
    {11, same(8421376), std::nullopt, "SLOW", same(11382106), 9, 2, 4},
    {16, same(65280), std::nullopt, TRANSLATABLE("blocks", " 時×"), same(16711808), 9, 2, 4},
    {17, same(14239014), std::nullopt, " LIFE", same(15240313), 9, 2, 4},
    {20, same(16384), std::nullopt, TRANSLATABLE("blocks", "  毒"), same(5548032), 9, 2, 4},
    {21, same(16752078), std::nullopt, "SMALL", same(16711808), 7, 2, 5},
    {23, same(16711808), std::nullopt, "LONG", same(16752078), 9, 2, 4},
    {24, same(65280), std::nullopt, TRANSLATABLE("blocks", " 時◎"), same(16711808), 9, 2, 4},
    {27, same(8412160), std::nullopt, "  EX", {16777088, 16744448, 12615680, 10485760}, 9, 2, 4},
    {28,
     {8684544, 6184448, 4210688, 9539840},
     std::nullopt,
     " EX+",
     {14540032, 16777092, 8684544, 6184448},
     9,
     2,
     4},
    {14, {15654399, 11889407, 8388863, 6226109}, std::nullopt, "SUPER", same(11361279), 7, 2, 4},
    {30, {9812481, 12249345, 13499911, 10537217}, 8421376, "  *", same(14089780), 10, 6, 4},
    {31, {16744703, 16734673, 16734719, 16727203}, 11429079, "", same(0), 0, 0, 0},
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
