#include "records/maintenance.h"

#include "courses/selection.h"
#include "engine/game.h"
#include "engine/music_track.h"
#include "records/progress_file.h"
#include "records/score_record.h"

namespace {

// Empties every play cell at once, the indestructible ones too, each with the ordinary break
// effect; no points, no combo, no block effect.
void clearField(GameState& s) {
    forEachPlayCell([&](int c, int r) {
        if (s.block.at(c, r) == 0) return;
        s.block.at(c, r) = 0;
        s.block_fx.at(c, r) = 1;
    });
}

// The buttons that "隠しコース" brings out, whatever the progress.
constexpr Button Form::*kHiddenCourseButtons[] = {
    &Form::c2_b,  &Form::c3_b,  &Form::c4_b, &Form::c5_b, &Form::c6_b,    &Form::c7_b,
    &Form::cc1_b, &Form::cc2_b, &Form::m_b,  &Form::my_b, &Form::grade_b,
};

}  // namespace

void Button4Click(Game& g) {
    GameState& s = g.state;
    s.score = 0;
    s.hi_score = 0;
    s.hi_score_of.fill(0);
    s.my_data.fill(0);
    s.music_flag = kMusicOff;
    // The player has set every value the two files hold, so the next save writes them in full
    // even where start-up could not read the files.
    s.progress_known.fill(true);
    s.record_known.fill(true);
    // Seen at once: the selection as a new player's, the music off.
    showSelectionAfresh(g);
    if (g.form.music_b.caption == kMusicOnCaption) {
        g.form.music_b.caption = kMusicOffCaption;
        g.mid.stop();
    }
}

void Button7Click(Game& g) {
    clearField(g.state);
}

void Button6Click(Game& g) {
    for (Button Form::*button : kHiddenCourseButtons) (g.form.*button).visible = true;
}

void Button9Click(Game& g) {
    // The NEXT after this clear passes the last stage of every course.
    g.state.stage_no = 9;
    clearField(g.state);
}

void Button8Click(Game& g) {
    // The key that opened the maintenance row closes it again.
    int& height = g.form.window.outer_height;
    height = height == kMaintenanceOuterHeight ? kPlayOuterHeight : kMaintenanceOuterHeight;
}
