#include "records/own_selection.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "courses/selection.h"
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
    // Named as a stage names its author; the file's path stays for the messages.
    s.banner_2 = "by " + course.author;
}

namespace {

// The same file, however it was named.
bool sameFile(const std::string& a, const std::string& b) {
    const auto real = [](const std::string& name) {
        std::error_code error;
        return std::filesystem::weakly_canonical(std::filesystem::absolute(name, error), error)
            .lexically_normal();
    };
    return a == b || real(a) == real(b);
}

// Stops whatever course is under way, as the result panel's OK does, but records nothing: the
// course was not finished.
void leaveTheCourse(Game& g) {
    Form& f = g.form;
    f.Timer1.setEnabled(false);
    f.Timer3.setEnabled(false);
    g.state.playing = false;
    f.next_b.enabled = false;
    for (Panel* panel : {&f.end_box, &f.grade_box, &f.my_box, &f.m_box}) panel->visible = false;
    blankField(g);
    g.state.stage_title.clear();
    g.state.stage_author.clear();
}

}  // namespace

void playOwnCourseNow(Game& g, OwnCourse course) {
    std::size_t index = 0;
    while (index < g.ownCourses.size() &&
           !sameFile(g.ownCourses[index].fileName, course.fileName)) {
        ++index;
    }
    if (index == g.ownCourses.size()) {
        g.ownCourses.push_back(std::move(course));
    } else {
        g.ownCourses[index] = std::move(course);
    }
    offerOwnCourses(g);
    leaveTheCourse(g);
    chooseOwnCourse(g, index);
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
