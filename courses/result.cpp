#include "courses/result.h"

#include "courses/course_table.h"
#include "courses/selection.h"
#include "engine/game.h"
#include "platform/error.h"
#include "platform/integer.h"
#include "records/score_record.h"

void showResult(Game& g) {
    GameState& s = g.state;
    Form& f = g.form;
    // Compared with the best score from before the run, which the course choice copied in.
    f.end_get_hiscore.visible = s.hi_score < s.score;
    if (const Course* course = courseByNumber(s.corse_no);
        course && !course->result_title.empty()) {
        f.end_corse_l.caption = course->result_title;
    }
    if (const OwnCourse* own = ownCourseByNumber(g.ownCourses, s.corse_no)) {
        f.end_corse_l.caption = own->title;
    }
    f.end_score_l.caption = "SCORE >> " + decimal(s.score);
    if (s.score > s.hi_score) s.hi_score = s.score;
    f.end_hi_l.caption = "(HI:" + decimal(s.hi_score) + ")";
    f.end_rank_l.caption = rankFor(s.score);
    f.end_box.visible = true;
}

void Button5Click(Game& g) {
    Form& f = g.form;
    f.Timer1.setEnabled(false);
    f.Timer2.setEnabled(false);
    f.Timer3.setEnabled(false);

    blankField(g);
    f.end_box.visible = false;
    f.start.enabled = false;
    g.state.stage_title.clear();
    g.state.stage_author.clear();
    // A save that fails does not keep the player from the selection: the records stay in
    // memory for the next save, and the error reaches the player once the screen is back.
    std::string failure;
    try {
        saveRecords(g);
    } catch (const GameError& e) {
        failure = e.what();
    }
    refreshSelection(g);
    // The screen comes back on the page the course was chosen from.
    f.select_box.visible = true;
    if (!failure.empty()) throw GameError(failure);
}
