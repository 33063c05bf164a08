#include "engine/field_drawing.h"

#include "engine/block_drawing.h"
#include "engine/cell_effects.h"
#include "engine/game.h"
#include "engine/palette.h"
#include "engine/spreader.h"
#include "engine/wrapping.h"

namespace {

// A non-negative remainder, so a phase always picks a colour of its list.
int phase(std::int32_t counter, int n) {
    const int m = counter % n;
    return m < 0 ? m + n : m;
}

template <typename Step>
void eachPlayCell(Step step) {
    for (int c = 1; c <= 10; ++c) {
        for (int r = 1; r <= 20; ++r) step(c, r);
    }
}

}  // namespace

void drawFieldPasses(Game& g) {
    GameState& s = g.state;
    g.cg.setBrushColour(colours::black);
    g.cg.setPenColour(colours::black);
    g.cg.rectangle(0, 0, 400, 400);

    eachPlayCell([&](int c, int r) { stepEffectsUnderBlocks(g, c, r); });

    const int p = phase(s.tick, 4);
    eachPlayCell([&](int c, int r) {
        const std::int32_t code = s.block[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
        if (code != 0) {
            drawBlock(g, code, 40 * (c - 1), 20 * (r - 1), p);
            if (code == 31) spreadFrom(g, c, r);
        }
        stepEffectsWithBlocks(g, c, r);
    });

    eachPlayCell([&](int c, int r) { stepEffectsOverBlocks(g, c, r); });
}

void drawBallAndTrail(Game& g) {
    GameState& s = g.state;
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
        const auto& colour = palette::ball[k];
        g.cg.setBrushColour(flash ? colour.flash : colour.normal);
        g.cg.setPenColour(colour.pen);
        g.cg.ellipse(wrapSub(s.ball_x[k], 6), wrapSub(s.ball_y[k], 6), wrapAdd(s.ball_x[k], 6),
                     wrapAdd(s.ball_y[k], 6));
    }
}

void drawBar(Game& g) {
    const GameState& s = g.state;
    g.cg.setBrushColour(palette::barFill);
    g.cg.setPenColour(palette::barPen);
    g.cg.rectangle(wrapSub(s.bar_x, s.bar_w), wrapSub(s.bar_y, 3), wrapAdd(s.bar_x, s.bar_w),
                   wrapAdd(s.bar_y, 3));
}

void drawBanner(Game& g) {
    Canvas& cg = g.cg;
    const GameState& s = g.state;
    cg.setFontStyle(FontStyle{.bold = true, .italic = true});
    cg.setPenColour(palette::bannerFrame[static_cast<std::size_t>(phase(s.blink_tick, 8))]);
    cg.setBrushColour(colours::black);
    cg.rectangle(0, BANNER_Y + 45, 400, BANNER_Y + 115);

    cg.setFontSize(20);
    cg.setFontColour(colours::white);
    cg.textOut((400 - cg.textWidth(s.banner_1)) / 2, BANNER_Y + 50, s.banner_1);
    cg.setFontSize(14);
    cg.textOut((400 - cg.textWidth(s.banner_2)) / 2, BANNER_Y + 90, s.banner_2);
}
