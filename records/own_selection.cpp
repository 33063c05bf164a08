#include "records/own_selection.h"

#include "engine/game.h"
#include "engine/music_track.h"
#include "records/own_record.h"

namespace {

// Own courses bring no music of their own: they play the first course's track.
constexpr int kOwnCourseTrack = 1;

}  // namespace

void offerOwnCourses(Game& g) {
    Form& f = g.form;
    f.own_list.items.clear();
    for (const OwnCourse& course : g.ownCourses) f.own_list.items.push_back(course.title);
    f.own_list.item_index = g.ownCourses.empty() ? -1 : 0;
    f.own_b.visible = !g.ownCourses.empty();
}

void chooseOwnCourse(Game& g, std::size_t index) {
    if (index >= g.ownCourses.size()) return;
    const OwnCourse& course = g.ownCourses[index];
    GameState& s = g.state;
    const std::int32_t best = readOwnHighScore(g, course);
    if (musicOn(s)) {
        playTrack(g, kOwnCourseTrack);
    }
    s.corse_no = kFirstOwnCourseNumber + static_cast<std::int32_t>(index);
    g.form.own_box.visible = false;
    g.form.select_box.visible = false;
    g.form.Timer2.setEnabled(true);
    g.form.start.enabled = true;
    s.score = 0;
    s.hi_score = best;
    s.corse_name = course.title;
    s.banner_1 = "◆" + s.corse_name;
    s.banner_2 = course.fileName;
}

void own_bClick(Game& g) {
    g.form.own_box.visible = true;
}

void own_play_bClick(Game& g) {
    const int item = g.form.own_list.item_index;
    if (item < 0) return;
    chooseOwnCourse(g, static_cast<std::size_t>(item));
}

void own_back_bClick(Game& g) {
    g.form.own_box.visible = false;
}
