/*
 * Fills the result panel from the finished run's state, raises the stored best score if beaten,
 * and shows the panel last.
 */
#include "courses/result.h"

#include "engine/course_table.h"
#include "engine/game.h"
#include "platform/integer.h"

void showResult(Game& g) {
    GameState& s = g.state;
    Form& f = g.form;
    // Compared with the best score from before the run, which the course choice copied in.
    f.end_get_hiscore.visible = s.hi_score < s.score;
    if (const Course* course = courseByNumber(s.corse_no);
        course && !course->result_title.empty()) {
        f.end_corse_l.caption = course->result_title;
    }
    // Runs second, so a player's own course title replaces any caption set above.
    if (const OwnCourse* own = ownCourseByNumber(g.ownCourses, s.corse_no)) {
        f.end_corse_l.caption = own->title;
    }
    f.end_score_l.caption = "SCORE >> " + decimal(s.score);
    // Must follow the new-record comparison above, which would otherwise never be true; the
    // caption below then shows the raised best.
    if (s.score > s.hi_score) s.hi_score = s.score;
    f.end_hi_l.caption = "(HI:" + decimal(s.hi_score) + ")";
    f.end_rank_l.caption = rankFor(s.score);
    f.end_box.visible = true;
}
