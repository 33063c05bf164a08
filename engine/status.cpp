#include "engine/status.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/field_drawing.h"
#include "engine/game.h"
#include "engine/random_draw.h"
#include "engine/wrapping.h"
#include "platform/integer.h"
#include "platform/translation.h"

namespace {

// Label fonts are kept as character heights in pixels; the combo's size is counted in points
// at 96 dots per inch, rounded like the platform's MulDiv.
int pointsToPixels(std::int32_t points) {
    return static_cast<int>((std::int64_t{points} * 96 + 36) / 72);
}

}  // namespace

void Timer2Timer(Game& g) {
    GameState& s = g.state;
    Form& f = g.form;

    f.time_l.caption = fillPlaces(translate("status", "TIME > %1秒"), {decimal(s.time_left)});
    // The last ten seconds of a ball in play blink red and lime.
    const bool hurry = s.time_left <= 10 && s.playing;
    f.time_l.font.colour = hurry && s.blink_tick % 2 == 0 ? colours::kRed : colours::kLime;

    f.name_l.caption = "STAGE:" + s.stage_title + "\r" + "by " + s.stage_author;
    if (!s.stage_title.empty()) {
        f.name_l2.caption = "『" + s.stage_title + "』" + "by " + s.stage_author;
    }
    f.my_l.caption = "MY > " + decimal(s.hp);
    f.score_l.caption = decimal(s.score) + "p.";
    f.hi_l.caption = decimal(s.hi_score) + "p.";
    f.corse_l.caption = s.corse_name;
    f.stage_l.caption = "STAGE > " + decimal(wrapAdd(s.stage_no, 1));

    f.combo_l.font.size = pointsToPixels(std::min(wrapAdd(s.combo, 10), 60));
    f.combo_l.caption = decimal(s.combo);

    s.blink_tick = wrapAdd(s.blink_tick, 1);
    if (s.blink_tick > 999) s.blink_tick = 0;

    if (!bannerShown(s)) return;
    drawBanner(g.cg, s);
    s.canvas_font = kBannerFont;
}

void Timer3Timer(Game& g) {
    g.state.time_left = wrapSub(g.state.time_left, 1);
}

void Timer4Timer(Game& g) {
    static constexpr std::array<const char*, 4> kLevelLines{
        "****-*--***--***--*",
        "***---**-**---**-*-",
        "*--*----***-**---**",
        "---***----****--***",
    };
    g.form.lv_l.caption = kLevelLines[static_cast<std::size_t>(drawMod(g.random, 4))];
}
