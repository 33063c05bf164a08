/*
 * Checks the course selection screen: which controls refreshSelection shows for a given progress,
 * what choosing a course changes, the hover texts, and the switch between the two pages. The
 * unlocking tests compare the screen with a separate table of rules, over all combinations of
 * flags. The choice and page tests also pin down an order: the track or picture that may fail to
 * load comes first, so that a failure leaves the state and the screen as they were.
 */
#include "courses/selection.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/error.h"
#include "tests/courses/small_jpeg.h"
#include "tests/support/test_game.h"

namespace {

using Progress = std::array<std::int32_t, 10>;

// Every control that unlocking may show, by name, so that a failure says which one.
struct NamedControl {
    const char* name;
    // Takes the form as an argument instead of holding a control, so one table serves the form of
    // every TestGame.
    Control& (*get)(Form&);
};
// Builds an entry from a single identifier, used both as text and as the member to return, so name
// and control cannot drift apart. The lambda captures nothing, which is what lets it convert to a
// plain function pointer.
#define NAMED(control)                                           \
    {                                                            \
#control, [](Form & f) -> Control& { return f.control; } \
    }
// c1_b is listed although no rule unlocks it: it is expected to be visible at any progress, and
// the tests watch that too. A control missing from this list is not checked at all, even if a rule
// names it.
const NamedControl kUnlockable[] = {
    NAMED(c1_b),  NAMED(c2_b),  NAMED(c3_b),    NAMED(c4_b),    NAMED(c5_b),      NAMED(c6_b),
    NAMED(c7_b),  NAMED(c8_b),  NAMED(c9_b),    NAMED(cc1_b),   NAMED(cc2_b),     NAMED(cc3_b),
    NAMED(cc4_b), NAMED(cc5_b), NAMED(cc6_b),   NAMED(ccc1_b),  NAMED(ccc2_b),    NAMED(ccc3_b),
    NAMED(c1_s),  NAMED(c2_s),  NAMED(c3_s),    NAMED(c4_s),    NAMED(c5_s),      NAMED(c6_s),
    NAMED(c7_s),  NAMED(c8_s),  NAMED(c9_s),    NAMED(cc1_s),   NAMED(cc2_s),     NAMED(cc3_s),
    NAMED(cc4_s), NAMED(cc5_s), NAMED(cc6_s),   NAMED(ccc1_s),  NAMED(ccc2_s),    NAMED(ccc3_s),
    NAMED(my_b),  NAMED(my_s),  NAMED(grade_b), NAMED(grade_s), NAMED(select2_b), NAMED(m_b),
    NAMED(m_s),
};
#undef NAMED

// The selection screen as the window first shows it: only the first course's button.
void hideUnlockables(Form& f) {
    for (const NamedControl& control : kUnlockable) control.get(f).visible = false;
    f.c1_b.visible = true;
}

// The unlock rules written out one condition per line, as the game's design lists them.
struct UnlockRule {
    // A condition on the progress and the names of the controls it shows. Index 0 is the highest
    // main course cleared; 1 to 9 are flags that count only when equal to 1.
    bool (*holds)(const Progress&);
    std::vector<std::string> shown;
};
// The rules add up. With a progress of 4 and only flag 1 set, the first four rules hold, and so do
// the one for cc2_b and the one for cc1_s and the grade controls; c6_b stays hidden because it
// needs 5. cc6_b stands in two rules, and either flag 5 or flag 9 is enough for it.
const std::vector<UnlockRule> kUnlockRules = {
    {[](const Progress& d) { return d[0] >= 1; }, {"c1_s", "c2_b"}},
    {[](const Progress& d) { return d[0] >= 2; }, {"c2_s", "c3_b"}},
    {[](const Progress& d) { return d[0] >= 3; }, {"select2_b", "c3_s", "c4_b", "cc1_b"}},
    {[](const Progress& d) { return d[0] >= 4; }, {"c4_s", "c5_b"}},
    {[](const Progress& d) { return d[0] >= 5; }, {"c5_s", "c6_b"}},
    {[](const Progress& d) { return d[0] >= 6; }, {"c6_s", "c7_b"}},
    {[](const Progress& d) { return d[0] >= 4 && d[1] == 1; }, {"cc2_b"}},
    {[](const Progress& d) { return d[0] >= 7; }, {"c7_s", "c8_b", "ccc1_b"}},
    {[](const Progress& d) { return d[0] >= 8; }, {"c8_s"}},
    {[](const Progress& d) { return d[0] >= 8 && d[6] == 1 && d[9] == 1; }, {"c9_b"}},
    {[](const Progress& d) { return d[0] >= 9; }, {"c9_s"}},
    {[](const Progress& d) { return d[1] == 1; }, {"cc1_s", "grade_s", "grade_b"}},
    {[](const Progress& d) { return d[2] == 1; }, {"cc2_s"}},
    {[](const Progress& d) { return d[0] >= 6 && d[2] == 1; }, {"cc3_b"}},
    {[](const Progress& d) { return d[3] == 1; }, {"cc3_s", "cc4_b", "my_s", "my_b"}},
    {[](const Progress& d) { return d[4] == 1; }, {"cc4_s", "cc5_b"}},
    {[](const Progress& d) { return d[5] == 1; }, {"cc5_s", "cc6_b", "m_b", "m_s"}},
    {[](const Progress& d) { return d[6] == 1; }, {"cc6_s"}},
    {[](const Progress& d) { return d[7] == 1; }, {"ccc1_s", "ccc2_b"}},
    {[](const Progress& d) { return d[8] == 1; }, {"ccc2_s", "ccc3_b"}},
    {[](const Progress& d) { return d[9] == 1; }, {"ccc3_s", "cc6_b"}},
};

// One rule that holds is enough, and a name found in no such rule is expected to be hidden. The
// names are matched as text, so they must be spelt as in kUnlockable.
bool shownByRules(const Progress& d, const std::string& name) {
    if (name == "c1_b") return true;
    for (const UnlockRule& rule : kUnlockRules) {
        if (!rule.holds(d)) continue;
        for (const std::string& shown : rule.shown) {
            if (shown == name) return true;
        }
    }
    return false;
}

std::string describe(const Progress& d) {
    std::string text;
    for (std::int32_t v : d) text += std::to_string(v) + " ";
    return text;
}

// Hides everything first, because refreshSelection only shows controls and never hides them.
// Without this, what an earlier progress unlocked would still be visible when the same TestGame is
// used again. Comparing every control catches one shown too early as well as one left out.
void expectScreenFollowsRules(TestGame& t, const Progress& progress) {
    hideUnlockables(t.form());
    t.state().my_data = progress;
    refreshSelection(t.game);
    for (const NamedControl& control : kUnlockable) {
        EXPECT_EQ(control.get(t.form()).visible, shownByRules(progress, control.name))
            << control.name << " with progress " << describe(progress);
    }
}

}  // namespace

// Every highest main course from below 0 to above 9 with every combination of cleared flags.
TEST(RefreshSelection, ShowsExactlyWhatTheUnlockRulesOffer) {
    TestGame t;
    // Twelve values times 512 flag combinations make 6144 screens. -1 and 12 lie outside the range
    // of main courses and must act like 0 and 9.
    for (std::int32_t highest : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12}) {
        for (int flags = 0; flags < (1 << 9); ++flags) {
            // Sets only the first element; the nine flags start at zero.
            Progress progress{highest};
            // Bit i - 1 becomes flag i: for flags = 5, binary 101, flags 1 and 3 are set and the
            // others are 0.
            for (int i = 1; i <= 9; ++i) progress[i] = (flags >> (i - 1)) & 1;
            expectScreenFollowsRules(t, progress);
            // Stops at the first progress that fails, as one wrong rule would otherwise be
            // reported for thousands of combinations.
            if (HasFailure()) return;
        }
    }
}

TEST(RefreshSelection, AFlagCountsOnlyWhenItHoldsExactlyOne) {
    TestGame t;
    // Values such as 5, 2 and -1 would pass a test for non-zero, and 5 and 2 one for at least 1,
    // yet none of them may unlock anything. Only the rules on the main course alone hold here, so
    // c9_s shows while c9_b, which also needs flags 6 and 9, stays hidden.
    expectScreenFollowsRules(t, {9, 5, 5, 5, 5, 5, 5, 5, 5, 5});
    expectScreenFollowsRules(t, {9, 2, -1, 2, 2, 2, 2, 2, 2, 2});
}

TEST(RefreshSelection, HidesNothingAndLeavesTheFirstCourseAlone) {
    TestGame t;
    // Starts from everything visible, the reverse of the other tests, so that any hiding would
    // show up.
    for (const NamedControl& control : kUnlockable) control.get(t.form()).visible = true;
    refreshSelection(t.game);  // fresh progress after a reset
    for (const NamedControl& control : kUnlockable) {
        EXPECT_TRUE(control.get(t.form()).visible) << control.name;
    }

    // The other half: even with everything cleared, the refresh does not show the first course's
    // button. Its visibility is left to other code.
    TestGame hidden;
    hidden.form().c1_b.visible = false;
    hidden.state().my_data = {9, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    refreshSelection(hidden.game);
    EXPECT_FALSE(hidden.form().c1_b.visible);
}

TEST(RefreshSelection, PaintsTheFieldBlackAndWritesTheProgressLine) {
    TestGame t;
    // Whatever the last drawing left in the pen and brush.
    t.canvas.setPenColour(colours::kRed);
    // A clear brush would leave the inside of the rectangle unfilled, so the refresh has to set
    // colour and style itself and not rely on what it finds.
    t.canvas.setBrushColour(colours::kYellow);
    t.canvas.setBrushStyle(BrushStyle::Clear);
    t.state().my_data[0] = 3;
    refreshSelection(t.game);

    // Exactly one call: the whole field is covered by a single rectangle, outline and filling both
    // black.
    ASSERT_EQ(t.canvas.calls.size(), 1u);
    const DrawCall& field = t.canvas.calls[0];
    EXPECT_EQ(field.kind, DrawCall::Rectangle);
    EXPECT_EQ(field.x1, 0);
    EXPECT_EQ(field.y1, 0);
    EXPECT_EQ(field.x2, 400);
    EXPECT_EQ(field.y2, 400);
    EXPECT_EQ(field.pen, colours::kBlack);
    EXPECT_EQ(field.brush, colours::kBlack);
    EXPECT_EQ(field.brush_style, BrushStyle::Solid);
    EXPECT_EQ(t.form().my_clear_l.caption, "3面までクリアしている");
}

// ---- Choosing a course -------------------------------------------------------------------

class ChooseCourse : public ::testing::Test {
  protected:
    // Fills the state with values that a choice must replace, so that both a change and its
    // absence can be seen. Each of the 18 slots gets its own high score, which makes a wrong slot
    // visible: course 9 must give 1008 from slot 8, and course -3 must give 1011 from slot 11.
    ChooseCourse() {
        t.form().select_box.visible = true;
        t.form().start.enabled = false;
        t.state().corse_no = 0;
        t.state().banner_1 = "before";
        t.state().banner_2 = "before";
        t.state().score = 4321;
        for (int slot = 0; slot < 18; ++slot) t.state().hi_score_of[slot] = 1000 + slot;
    }

    // Compares with the values set in the constructor, so the two must be changed together.
    void expectNothingChosen() {
        EXPECT_EQ(t.state().corse_no, 0);
        EXPECT_EQ(t.state().banner_1, "before");
        EXPECT_EQ(t.state().banner_2, "before");
        EXPECT_EQ(t.state().score, 4321);
        EXPECT_TRUE(t.form().select_box.visible);
        EXPECT_FALSE(t.form().start.enabled);
        EXPECT_FALSE(t.form().Timer2.enabled);
    }

    TestGame t;
};

// The log must hold these three entries and no others, in this order: file set, opened, played.
// The score of 4321 goes back to 0, and Timer2 is started once, not restarted along the way.
TEST_F(ChooseCourse, WithMusicOnPlaysTheCourseTrackThenSetsTheCourseUp) {
    t.state().music_flag = "1";
    chooseCourse(t.game, *courseByNumber(9));

    const std::vector<std::string> expected = {
        "file " + (t.folder.path() / "mid" / "proje12.mid").string(), "open", "play"};
    EXPECT_EQ(t.player.log, expected);
    EXPECT_EQ(t.state().corse_no, 9);
    EXPECT_EQ(t.state().corse_name, "BLACK TRAGER CORSE");
    EXPECT_EQ(t.state().banner_1, "◆BLACK TRAGER CORSE");
    EXPECT_EQ(t.state().banner_2, "I'm spacial misailist!!!");
    EXPECT_EQ(t.state().score, 0);
    EXPECT_EQ(t.state().hi_score, 1008);
    EXPECT_FALSE(t.form().select_box.visible);
    EXPECT_TRUE(t.form().start.enabled);
    EXPECT_TRUE(t.form().Timer2.enabled);
    EXPECT_EQ(t.form().Timer2.starts, 1);
}

TEST_F(ChooseCourse, CourseMinus3KeepsItsCutNameOnTheBanner) {
    chooseCourse(t.game, *courseByNumber(-3));
    EXPECT_EQ(t.state().corse_no, -3);
    EXPECT_EQ(t.state().corse_name, "NERIStheDARK REBIRTH C");
    EXPECT_EQ(t.state().banner_1, "◆NERIStheDARK REBIRTH C");
    EXPECT_EQ(t.state().banner_2, "ThankYou For Fans!");
    EXPECT_EQ(t.state().hi_score, 1011);
}

// The track is played before the course is set up. If the order were turned round, a missing file
// would leave a course half chosen, with the selection already hidden.
TEST_F(ChooseCourse, AMissingTrackStopsTheChoiceBeforeAnythingChanges) {
    t.state().music_flag = "1";
    t.player.unplayable.push_back(t.folder.path() / "mid" / "proje1.mid");
    EXPECT_THROW(chooseCourse(t.game, *courseByNumber(1)), GameError);
    expectNothingChosen();
}

// Adds a parameter to the fixture above; WithParamInterface is used because ChooseCourse already
// brings in testing::Test.
class ChooseCourseWithMusicOff : public ChooseCourse,
                                 public ::testing::WithParamInterface<const char*> {};

TEST_P(ChooseCourseWithMusicOff, LeavesThePlayerAlone) {
    t.state().music_flag = GetParam();
    // A missing track does not matter while the music is off.
    t.player.unplayable.push_back(t.folder.path() / "mid" / "proje10.mid");
    chooseCourse(t.game, *courseByNumber(-1));
    EXPECT_TRUE(t.player.log.empty());
    EXPECT_EQ(t.state().corse_no, -1);
    EXPECT_EQ(t.state().banner_1, "◆UNDER WORLD CORSE");
    EXPECT_TRUE(t.form().start.enabled);
}

// Only the exact text "1" switches the music on. "01" would equal 1 if read as a number, and "2"
// would count as set, but both mean off here, as does an empty text.
INSTANTIATE_TEST_SUITE_P(Switches, ChooseCourseWithMusicOff, ::testing::Values("0", "2", "", "01"));

// ---- Hover texts -------------------------------------------------------------------------

TEST(DescribeCourse, ShowsLevelHighScoreAndDescription) {
    TestGame t;
    // Slot 8 belongs to course 9. The other slots keep their starting value, which is why course
    // -10 shows 0 below.
    t.state().hi_score_of[8] = 1234567;
    describeCourse(t.game, *courseByNumber(9));
    std::string thirteenStars;
    for (int i = 0; i < 13; ++i) thirteenStars += "★";
    EXPECT_EQ(t.form().lv_l.caption, "LEVEL >> " + thirteenStars);
    EXPECT_EQ(t.form().name_l2.caption, "HI-score > 1234567");
    EXPECT_EQ(t.form().c_l.caption, courseByNumber(9)->description);

    // A second call on the same form must replace the texts: two stars instead of thirteen, with
    // nothing left over from course 9.
    describeCourse(t.game, *courseByNumber(-10));
    EXPECT_EQ(t.form().lv_l.caption, "LEVEL >> ★★");
    EXPECT_EQ(t.form().name_l2.caption, "HI-score > 0");
}

// The description is emptied in both cases and the level line in neither; only name_l2 depends on
// whether select_box is visible.
TEST(SelectBoxMouseMove, EmptiesTheDescriptionAndTheLineOnlyWhileTheScreenShows) {
    for (bool screenShown : {true, false}) {
        TestGame t;
        t.form().select_box.visible = screenShown;
        t.form().lv_l.caption = "LEVEL >> ★";
        t.form().c_l.caption = "description";
        t.form().name_l2.caption = "HI-score > 5";
        select_boxMouseMove(t.game);
        EXPECT_EQ(t.form().c_l.caption, "");
        EXPECT_EQ(t.form().name_l2.caption, screenShown ? "" : "HI-score > 5");
        EXPECT_EQ(t.form().lv_l.caption, "LEVEL >> ★");
    }
}

// A hover whose texts do not depend on a course. secondPageShown sets up the page beforehand, as
// the button that switches pages has a different text on each.
struct FixedHover {
    const char* name;
    void (*handler)(Game&);
    bool secondPageShown;
    const char* level;
    const char* description;
    const char* line;  // null: name_l2 keeps its text
};

class FixedHoverTexts : public ::testing::TestWithParam<FixedHover> {};

TEST_P(FixedHoverTexts, SetTheirLabels) {
    const FixedHover& hover = GetParam();
    TestGame t;
    t.form().select_box2.visible = hover.secondPageShown;
    // A known text, so that a handler which should leave this label alone can be told from one
    // that empties it.
    t.form().name_l2.caption = "kept";
    hover.handler(t.game);
    EXPECT_EQ(t.form().lv_l.caption, hover.level);
    EXPECT_EQ(t.form().c_l.caption, hover.description);
    EXPECT_EQ(t.form().name_l2.caption, hover.line ? hover.line : "kept");
}

// The two select2_b rows call the same handler and differ in the page shown. The names become part
// of the test names, so they have to be unique and made of letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Buttons, FixedHoverTexts,
    ::testing::Values(
        FixedHover{"GoDeeper", select2_bMouseMove, false, "ｍｏｒｅ\u3000ｃｈａｒｅｎｇｅ",
                   "◇同志よ、潜ろう。さらに深く、深く。※HINT:STAGEタイトル表示は、表示中に右クリ"
                   "ックを押すと後ろのブロックを確認できる！初めてのステージでは確認を怠るな！",
                   nullptr},
        FixedHover{"GoBack", select2_bMouseMove, true, "ａｇａｉｎ",
                   "◇みたび見たもう、あの遠く青い空。", nullptr},
        FixedHover{"AboutUs", my_bMouseMove, false, "ＤＯ\u3000ＹＯＵ ＷＡＮＮＡ ＫＮＯＷ？",
                   "◇これをつくった人の情報", "WHO IS US ????"},
        FixedHover{"Grade", grade_bMouseMove, false, "ＹＯＵＲ\u3000ＳＣＯＲＥ\u3000ＧＲＡＤＥ",
                   "◇ここにはあなたの成績が表示されています。", "GET THE HI-SCORE !!!!"},
        FixedHover{"GradeBack", Button11MouseMove, false,
                   "ＹＯＵＲ\u3000ＳＣＯＲＥ\u3000ＧＲＡＤＥ",
                   "◆コピー＆ペーストして、ホームページのゲストブックに書き込もう。",
                   "GET THE HI-SCORE !!!!"},
        FixedHover{"MusicLibrary", m_bMouseMove, false, "ＬＥＴ’Ｓ\u3000ＭＵＳＩＣ",
                   "◇音楽図書館です。", "SOUND SOUND SOUND"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Switching the page ------------------------------------------------------------------

class SwitchPage : public ::testing::Test {
  protected:
    // The two pictures differ in width, 8 for a.jpg and 16 for z.jpg, so the width alone tells
    // which one was loaded. The captions are those of the first page.
    SwitchPage() {
        t.folder.write("dat/a.jpg", smallJpeg(8, 4));
        t.folder.write("dat/z.jpg", smallJpeg(16, 2));
        t.form().select_box2.visible = false;
        t.form().select2_b.caption = ">>GO TO UNDER WORLD";
        t.form().select_l.caption = "*** SELECT CORSE ***";
    }
    TestGame t;
};

// Clicks twice on one form, so the second click starts from what the first left behind and has to
// undo all of it: picture, page and both captions. The pointer is checked by ASSERT before the
// width is read through it.
TEST_F(SwitchPage, GoesDownWithTheSecondPictureAndBackWithTheFirst) {
    select2_bClick(t.game);
    ASSERT_NE(t.form().cg_title.picture, nullptr);
    EXPECT_EQ(t.form().cg_title.picture->width, 16);
    EXPECT_TRUE(t.form().select_box2.visible);
    EXPECT_EQ(t.form().select2_b.caption, ">>BACK ON THE EARTH");
    EXPECT_EQ(t.form().select_l.caption, "*** SELECT CORSE 2 ***");

    select2_bClick(t.game);
    ASSERT_NE(t.form().cg_title.picture, nullptr);
    EXPECT_EQ(t.form().cg_title.picture->width, 8);
    EXPECT_FALSE(t.form().select_box2.visible);
    EXPECT_EQ(t.form().select2_b.caption, ">>GO TO UNDER WORLD");
    EXPECT_EQ(t.form().select_l.caption, "*** SELECT CORSE ***");
}

// The picture is loaded before the page is touched, so a failure changes nothing. That also lets
// the loop reuse the form: after the first failed click it is still on the first page, and the
// second click asks for z.jpg again.
TEST_F(SwitchPage, APictureThatCannotBeReadLeavesThePageAsItWas) {
    for (const char* damage : {"missing", "damaged"}) {
        SCOPED_TRACE(damage);
        if (std::string(damage) == "missing") {
            std::filesystem::remove(t.folder.path() / "dat" / "z.jpg");
        } else {
            t.folder.write("dat/z.jpg", "not a picture at all");
        }
        // Compared by pointer below, so even a replacement with the same contents would be
        // noticed.
        auto before = std::make_shared<const Picture>();
        t.form().cg_title.picture = before;
        EXPECT_THROW(select2_bClick(t.game), GameError);
        EXPECT_EQ(t.form().cg_title.picture, before);
        EXPECT_FALSE(t.form().select_box2.visible);
        EXPECT_EQ(t.form().select2_b.caption, ">>GO TO UNDER WORLD");
        EXPECT_EQ(t.form().select_l.caption, "*** SELECT CORSE ***");
    }
}
