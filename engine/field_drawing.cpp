#include "engine/field_drawing.h"

#include "engine/block_drawing.h"
#include "engine/cell_effects.h"
#include "engine/game.h"
#include "engine/palette.h"
#include "engine/spreader.h"
#include "engine/tick.h"
#include "engine/wrapping.h"
#include "stages/block_kinds.h"

namespace {

// A non-negative remainder, so a phase always picks a colour of its list.
int phase(std::int32_t counter, int n) {
    const int m = counter % n;
    return m < 0 ? m + n : m;
}

}  // namespace

void stepFieldPasses(Game& g) {
    GameState& s = g.state;
    s.frame.marks.clear();
    s.frame.white_circles.clear();
    s.frame.font = s.canvas_font;

    forEachPlayCell([&](int c, int r) { stepEffectsUnderBlocks(g, c, r); });

    const int p = phase(s.tick, 4);
    forEachPlayCell([&](int c, int r) {
        const std::int32_t code = s.block[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
        if (code != 0) {
            s.frame.marks.push_back({FieldMark::Kind::Block, static_cast<std::int8_t>(c),
                                     static_cast<std::int8_t>(r), p, code});
            if (spreads(code)) spreadFrom(g, c, r);
        }
        stepEffectsWithBlocks(g, c, r);
    });

    forEachPlayCell([&](int c, int r) { stepEffectsOverBlocks(g, c, r); });
}

void drawField(Canvas& cg, const GameState& s) {
    cg.setFontStyle(s.frame.font);
    cg.setBrushColour(colours::kBlack);
    cg.setPenColour(colours::kBlack);
    cg.rectangle(0, 0, 400, 400);

    for (const FieldMark& mark : s.frame.marks) {
        const int x = 40 * (mark.c - 1);
        const int y = 20 * (mark.r - 1);
        switch (mark.kind) {
            case FieldMark::Kind::Block:
                drawBlock(cg, mark.shown, x, y, mark.v);
                break;
            case FieldMark::Kind::SpreadFlash:
                drawSpreadFlash(cg, x, y);
                break;
            default:
                drawEffect(cg, mark);
        }
    }

    // The white circle grows from the cell one right and one below the hit, repainted circle by
    // circle so the player sees it within this one tick.
    for (const auto& [a, b] : s.frame.white_circles) {
        const std::int32_t cx = wrapAdd(wrapMul(40, a), 20);
        const std::int32_t cy = wrapAdd(wrapMul(20, b), 10);
        cg.setPenColour(colours::kWhite);
        cg.setBrushColour(colours::kWhite);
        for (int i = 0; i < 20; ++i) {
            const int radius = 20 * i;
            cg.ellipse(cx - radius, cy - radius, cx + radius, cy + radius);
            cg.repaintNow();
        }
    }
}

namespace {

void drawBall(Canvas& cg, std::size_t entry, std::int32_t x, std::int32_t y, bool flash) {
    const auto& colour = palette::kBall[entry];
    cg.setBrushColour(flash ? colour.flash : colour.normal);
    cg.setPenColour(colour.pen);
    cg.ellipse(wrapSub(x, 6), wrapSub(y, 6), wrapAdd(x, 6), wrapAdd(y, 6));
}

void drawBarAt(Canvas& cg, const GameState& s, std::int32_t x) {
    cg.setBrushColour(palette::kBarFill);
    cg.setPenColour(palette::kBarPen);
    cg.rectangle(wrapSub(x, s.bar_w), wrapSub(s.bar_y, 3), wrapAdd(x, s.bar_w),
                 wrapAdd(s.bar_y, 3));
}

}  // namespace

void stepTrail(GameState& s) {
    for (int i = 5; i >= 0; --i) {
        const auto k = static_cast<std::size_t>(i);
        s.ball_x[k + 1] = s.ball_x[k];
        s.ball_y[k + 1] = s.ball_y[k];

        // The flash counter runs once per entry, so a flash lasts about ten ticks.
        bool flash = false;
        if (s.ball_flash[0] >= 1) {
            s.ball_flash[0] = wrapAdd(s.ball_flash[0], 1);
            if (s.ball_flash[0] > 55) s.ball_flash[0] = 0;
            flash = true;
        }
        s.trail_flash[k] = flash;
    }
}

// Each entry k of the trail where the frame drew it: the step handed that place on to the entry
// after it.
void drawBallAndTrail(Canvas& cg, const GameState& s) {
    for (int i = 5; i >= 0; --i) {
        const auto k = static_cast<std::size_t>(i);
        drawBall(cg, k, s.ball_x[k + 1], s.ball_y[k + 1], s.trail_flash[k]);
    }
}

void drawBar(Canvas& cg, const GameState& s) {
    drawBarAt(cg, s, clampedBarX(s));
}

void drawFrame(Canvas& cg, const GameState& s) {
    drawField(cg, s);
    cg.keepRows(kBarBandTop, kBarBandBottom);
    drawBallAndTrail(cg, s);
    drawBar(cg, s);
    if (bannerShown(s)) drawBanner(cg, s);
}

FontStyle fontAfterFrame(const GameState& s) {
    if (bannerShown(s)) return kBannerFont;
    for (auto mark = s.frame.marks.rbegin(); mark != s.frame.marks.rend(); ++mark) {
        if (mark->kind == FieldMark::Kind::Block && blockSetsFontStyle(mark->shown)) {
            return blockFontStyle;
        }
    }
    return s.frame.font;
}

void drawBarAtOnce(const Game& g) {
    const GameState& s = g.state;
    // Only the running tick draws the field, and its ground is kept from its first frame on.
    if (!g.form.Timer1.enabled || s.frame_of_start != g.form.Timer1.starts) return;
    g.cg.redrawKeptRows([&g, &s] {
        // Each ball of the trail where the frame drew it: the frame handed that place on to the
        // entry after it. The ball itself is where it is now, on the bar when it rests.
        for (int i = 5; i >= 0; --i) {
            const auto k = static_cast<std::size_t>(i);
            const std::size_t at = k == 0 ? 0 : k + 1;
            drawBall(g.cg, k, s.ball_x[at], s.ball_y[at], s.trail_flash[k]);
        }
        drawBarAt(g.cg, s, clampedBarX(s));
    });
}

bool bannerShown(const GameState& s) {
    return !s.hide_banner && !s.banner_1.empty();
}

void drawBanner(Canvas& cg, const GameState& s) {
    cg.setFontStyle(kBannerFont);
    cg.setPenColour(palette::kBannerFrame[static_cast<std::size_t>(phase(s.blink_tick, 8))]);
    cg.setBrushColour(colours::kBlack);
    cg.rectangle(0, kBannerY + 45, 400, kBannerY + 115);

    cg.setFontSize(20);
    cg.setFontColour(colours::kWhite);
    cg.textOut((400 - cg.textWidth(s.banner_1)) / 2, kBannerY + 50, s.banner_1);
    cg.setFontSize(14);
    cg.textOut((400 - cg.textWidth(s.banner_2)) / 2, kBannerY + 90, s.banner_2);
}
