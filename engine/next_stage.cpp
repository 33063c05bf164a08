#include "engine/next_stage.h"

#include "engine/course_table.h"
#include "engine/game.h"
#include "engine/random_draw.h"
#include "engine/stage_start.h"
#include "engine/wrapping.h"

namespace {

constexpr std::int32_t kStagesPerCourse = 10;

// A run that has lost a ball reaches the last stage only one time in ten. The draw is made on
// every NEXT of such a run.
std::int32_t stageLimit(Game& g) {
    if (g.state.died == 0) return kStagesPerCourse;
    return drawMod(g.random, 10) != 0 ? kStagesPerCourse - 1 : kStagesPerCourse;
}

}  // namespace

void next_bClick(Game& g) {
    GameState& s = g.state;
    s.banner_1.clear();
    s.banner_2.clear();
    s.time_left = wrapAdd(s.time_left, 50);
    s.hp = wrapAdd(s.hp, 1);
    g.form.score_l2.caption = "<TIME+50,HP+1>";
    g.form.Timer1.setEnabled(true);
    g.form.next_b.enabled = false;
    s.stage_no = wrapAdd(s.stage_no, 1);

    if (s.stage_no >= stageLimit(g)) {
        s.stage_no = 0;
        g.form.end_clear_l.caption = "--CLEAR!!--";
        if (g.showResult) g.showResult(g);
        recordCourseClear(s, s.corse_no);
        g.form.Timer1.setEnabled(false);
        g.form.Timer3.setEnabled(false);
        s.playing = false;
        return;
    }

    loadMap(g, s.corse_no, s.stage_no);
    // The banner shows the lines as read; the status column gets the stand-in names.
    s.banner_1 = "『" + s.stage_title + "』";
    s.banner_2 = "by " + s.stage_author;
    if (s.stage_title.empty()) s.stage_title = "NonName";
    if (s.stage_author.empty()) s.stage_author = "UnKnow";
}
