/*
 * Runs the course selection screen by writing into the form's controls and the game state. Mouse
 * moves fill or clear the caption labels, and a click on a course copies its number, name and
 * record into the state and enables START. A second page of courses opens and closes over the
 * first, and its visible flag decides both the click and the hover text. After progress changes,
 * the unlock pass compares the state with the course table and the table of extra buttons here,
 * and shows what has been earned.
 */
#include "courses/selection.h"

#include <memory>
#include <string>

#include "engine/game.h"
#include "engine/music_track.h"
#include "platform/integer.h"
#include "platform/picture.h"
#include "platform/translation.h"

namespace {

void showTitlePicture(Game& g, const char* file) {
    // Load first, so that a picture that cannot be read changes nothing on the screen.
    auto picture =
        std::make_shared<const Picture>(loadJpegFile(g.files.content(std::string("dat/") + file)));
    g.form.cg_title.picture = std::move(picture);
}

// The buttons of the pages that choose no course, with their stars.
struct ExtraButton {
    // Pointers to members let the table be a constant although no Form exists yet; showUnlocks
    // applies them to the live form with f.*.
    Button Form::*button;
    Label Form::*star;  // null: the button has none
    ProgressTest shown_when;
};

constexpr ExtraButton kExtraButtons[] = {
    {&Form::select2_b, nullptr, [](const GameState& s) { return courseCleared(s, 3); }},
    {&Form::grade_b, &Form::grade_s, [](const GameState& s) { return courseCleared(s, -1); }},
    {&Form::my_b, &Form::my_s, [](const GameState& s) { return courseCleared(s, -3); }},
    {&Form::m_b, &Form::m_s, [](const GameState& s) { return courseCleared(s, -5); }},
};

// Holds the untranslated source texts. showHoverText looks up the translation each time it shows
// them, so nothing translated is stored here.
struct HoverText {
    const char* level;
    const char* description;
    const char* message;  // null: name_l2 keeps its text
};

void showHoverText(Game& g, const HoverText& text) {
    g.form.lv_l.caption = translate("selection", text.level);
    g.form.c_l.caption = translate("selection", text.description);
    if (text.message) g.form.name_l2.caption = translate("selection", text.message);
}

// The gaps in the level lines are ideographic spaces, except the two plain ones in the line of
// ">>AVOUT US".
constexpr HoverText kGoDeeper = {
    TRANSLATABLE("selection", "ｍｏｒｅ　ｃｈａｒｅｎｇｅ"),
    TRANSLATABLE(
        "selection",
        "◇同志よ、潜ろう。さらに深く、深く。※HINT:"
        "STAGEタイトル表示は、表示中に右クリックを押すと後ろのブロックを確認できる！初めてのステー"
        "ジでは確認を怠るな！"),
    nullptr};
constexpr HoverText kGoBack = {TRANSLATABLE("selection", "ａｇａｉｎ"),
                               TRANSLATABLE("selection", "◇みたび見たもう、あの遠く青い空。"),
                               nullptr};
constexpr HoverText kAboutUs = {TRANSLATABLE("selection", "ＤＯ　ＹＯＵ ＷＡＮＮＡ ＫＮＯＷ？"),
                                TRANSLATABLE("selection", "◇これをつくった人の情報"),
                                TRANSLATABLE("selection", "WHO IS US ????")};
constexpr HoverText kGrade = {
    TRANSLATABLE("selection", "ＹＯＵＲ　ＳＣＯＲＥ　ＧＲＡＤＥ"),
    TRANSLATABLE("selection", "◇ここにはあなたの成績が表示されています。"),
    TRANSLATABLE("selection", "GET THE HI-SCORE !!!!")};
constexpr HoverText kGradeBack = {
    TRANSLATABLE("selection", "ＹＯＵＲ　ＳＣＯＲＥ　ＧＲＡＤＥ"),
    TRANSLATABLE("selection", "◆コピー＆ペーストして、ホームページのゲストブックに書き込もう。"),
    TRANSLATABLE("selection", "GET THE HI-SCORE !!!!")};
constexpr HoverText kMusicLibrary = {TRANSLATABLE("selection", "ＬＥＴ’Ｓ　ＭＵＳＩＣ"),
                                     TRANSLATABLE("selection", "◇音楽図書館です。"),
                                     TRANSLATABLE("selection", "SOUND SOUND SOUND")};

}  // namespace

// Leaves the game ready but not started: the selection box goes away, START becomes available and
// the score returns to zero, while the record of this course is loaded beside it.
void chooseCourse(Game& g, const Course& course) {
    GameState& s = g.state;
    if (musicOn(s)) playTrack(g, course.track);
    s.corse_no = course.number;
    g.form.select_box.visible = false;
    g.form.Timer2.setEnabled(true);
    g.form.start.enabled = true;
    s.score = 0;
    // Records are indexed by the course's slot, not by its number, so the slot must be a valid
    // index of hi_score_of.
    s.hi_score = s.hi_score_of[static_cast<std::size_t>(course.slot)];
    s.corse_name = course.name;
    // Built from corse_name, so the name must be assigned first; otherwise the banner would show
    // the course chosen before.
    s.banner_1 = "◆" + s.corse_name;
    s.banner_2 = course.message;
}

// The level becomes a row of stars: level 3 gives "LEVEL >> ★★★", and level 0 gives the heading
// alone.
void describeCourse(Game& g, const Course& course) {
    std::string level = "LEVEL >> ";
    for (int i = 0; i < course.level; ++i) level += "★";
    g.form.lv_l.caption = level;
    g.form.name_l2.caption =
        "HI-score > " + decimal(g.state.hi_score_of[static_cast<std::size_t>(course.slot)]);
    g.form.c_l.caption = translate("courses", course.description);
}

// Wipes what a button's hover text left behind. Once chooseCourse has hidden select_box, name_l2
// keeps its text and the description alone is cleared.
void select_boxMouseMove(Game& g) {
    g.form.c_l.caption.clear();
    if (g.form.select_box.visible) g.form.name_l2.caption.clear();
}

// Switches between the two pages, with select_box2.visible as the state. The picture is loaded
// first in both branches, so if loading throws, the box and the captions still agree with each
// other.
void select2_bClick(Game& g) {
    Form& f = g.form;
    if (!f.select_box2.visible) {
        showTitlePicture(g, "z.jpg");
        f.select_l.caption = "*** SELECT CORSE 2 ***";
        f.select_box2.visible = true;
        f.select2_b.caption = ">>BACK ON THE EARTH";
    } else {
        showTitlePicture(g, "a.jpg");
        f.select_box2.visible = false;
        f.select2_b.caption = ">>GO TO UNDER WORLD";
        f.select_l.caption = "*** SELECT CORSE ***";
    }
}

// Reads the same flag as the click, so the text describes where a click would lead: back when the
// second page is open, deeper when it is not.
void select2_bMouseMove(Game& g) {
    showHoverText(g, g.form.select_box2.visible ? kGoBack : kGoDeeper);
}
void my_bMouseMove(Game& g) {
    showHoverText(g, kAboutUs);
}
void grade_bMouseMove(Game& g) {
    showHoverText(g, kGrade);
}
void Button11MouseMove(Game& g) {
    showHoverText(g, kGradeBack);
}
void m_bMouseMove(Game& g) {
    showHoverText(g, kMusicLibrary);
}

void blankField(Game& g) {
    // Filled, whatever the last drawing left in the brush.
    g.cg.setPenColour(colours::kBlack);
    // The pen draws the rectangle's edge and the brush its inside, so both have to be black for
    // the field to be blank up to its border.
    g.cg.setBrushColour(colours::kBlack);
    g.cg.setBrushStyle(BrushStyle::Solid);
    g.cg.rectangle(0, 0, 400, 400);
}

namespace {

// Shows the buttons and stars that the progress unlocks; `afresh` also hides those it no longer
// unlocks, as after the records were reset.
void showUnlocks(Game& g, bool afresh) {
    Form& f = g.form;
    const GameState& s = g.state;
    // The translated pattern decides where the number stands: with my_data[0] at 5, %1 becomes 5.
    f.my_clear_l.caption =
        fillPlaces(translate("selection", "%1面までクリアしている"), {decimal(s.my_data[0])});

    // Unlocking only ever shows: a button once offered stays until the program ends, unless the
    // records are reset.
    const auto show = [afresh](Control& control, bool holds) {
        // A condition that holds shows the control. One that fails hides it if afresh is set, and
        // otherwise leaves the control as it was.
        if (holds || afresh) control.visible = holds;
    };
    for (const Course& course : kCourses) {
        // A course without a condition keeps whatever visibility its button has; its star still
        // depends on the course being cleared.
        if (course.shown_when) show(f.*course.button, course.shown_when(s));
        show(f.*course.star, courseCleared(s, course.number));
    }
    for (const ExtraButton& extra : kExtraButtons) {
        const bool holds = extra.shown_when(s);
        show(f.*extra.button, holds);
        // The star has no test of its own: it appears together with its button.
        if (extra.star) show(f.*extra.star, holds);
    }
}

}  // namespace

void refreshSelection(Game& g) {
    blankField(g);
    showUnlocks(g, false);
}

void showSelectionAfresh(Game& g) {
    showUnlocks(g, true);
}
