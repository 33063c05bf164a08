#include "app/startup.h"

#include <memory>

#include "courses/selection.h"
#include "engine/game.h"
#include "engine/music_track.h"
#include "engine/sound_switch.h"
#include "platform/picture.h"
#include "records/own_selection.h"
#include "records/progress_file.h"
#include "records/score_record.h"

namespace {

// The title track plays from start-up when music is on. Any switch other than on and off
// leaves the button at its design caption and starts nothing.
void startTitleMusic(Game& g) {
    if (g.state.music_flag == kMusicOff) {
        g.form.music_b.caption = kMusicOffCaption;
    } else if (musicOn(g.state)) {
        g.form.music_b.caption = kMusicOnCaption;
        playTrack(g, kTitleTrack);
    }
}

void moveTo(Control& control, int left, int top) {
    control.left = left;
    control.top = top;
}

}  // namespace

// Each step relies on the ones before it; an error stops start-up where it happens and leaves
// the earlier steps done, with the window still shown at its design size.
void FormCreate(Game& g) {
    Form& f = g.form;
    g.state.hide_banner = false;
    readProgress(g);
    startTitleMusic(g);
    showSoundSwitch(g);
    readScoreRecord(g);
    moveTo(f.select_box2, 0, 160);
    moveTo(f.end_box, 0, 0);
    f.cg_title.picture =
        std::make_shared<const Picture>(loadJpegFile(g.files.content("dat/a.jpg")));
    moveTo(f.grade_box, 0, 0);
    moveTo(f.my_box, 0, 0);
    moveTo(f.m_box, 0, 0);
    refreshSelection(g);
    offerOwnCourses(g);
    f.window.outer_height = kPlayOuterHeight;
    f.window.outer_width = 552;
}

void FormClose(Game& g) {
    saveRecords(g);
}
