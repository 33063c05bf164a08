/*
 * Sets the game state by hand, fires one timer handler and compares the labels, fonts and canvas
 * calls that come out. Timer2Timer steps blink_tick, rewrites the status labels and draws the
 * banner; Timer3Timer counts the clock down and Timer4Timer picks a pattern by a random draw. The
 * two parameterised suites reuse the fixture's references, so a case states only the values that
 * matter to it.
 */
#include <gtest/gtest.h>

#include "engine/status.h"
#include "tests/support/test_game.h"

namespace {

class StatusTest : public ::testing::Test {
  protected:
    // The references below bind to t, and members are initialised in declaration order, so t has
    // to stay first.
    TestGame t;
    GameState& s = t.state();
    Form& f = t.form();
};

TEST_F(StatusTest, WritesTheStatusColumn) {
    s.time_left = -2;
    s.stage_title = "Garden";
    s.stage_author = "Kei";
    s.hp = 3;
    s.score = 1250;
    s.hi_score = -40;
    s.corse_name = "FANS CORSE";
    // stage_no counts from 0 and the label from 1.
    s.stage_no = 0;
    s.combo = 7;
    Timer2Timer(t.game);
    EXPECT_EQ(f.time_l.caption, "TIME > -2秒");
    EXPECT_EQ(f.name_l.caption, "STAGE:Garden\rby Kei");
    EXPECT_EQ(f.name_l2.caption, "『Garden』by Kei");
    EXPECT_EQ(f.my_l.caption, "MY > 3");
    EXPECT_EQ(f.score_l.caption, "1250p.");
    EXPECT_EQ(f.hi_l.caption, "-40p.");
    EXPECT_EQ(f.corse_l.caption, "FANS CORSE");
    EXPECT_EQ(f.stage_l.caption, "STAGE > 1");
    EXPECT_EQ(f.combo_l.caption, "7");
}

TEST_F(StatusTest, AnEmptyTitleLeavesTheLineUnderTheFieldAlone) {
    f.name_l2.caption = "hover text";
    Timer2Timer(t.game);
    EXPECT_EQ(f.name_l2.caption, "hover text");
    EXPECT_EQ(f.name_l.caption, "STAGE:\rby ");
}

struct TimeColour {
    std::int32_t time_left;
    bool playing;
    std::int32_t blink_tick;
    Colour colour;
};

class TimeColourTest : public StatusTest, public ::testing::WithParamInterface<TimeColour> {};

TEST_P(TimeColourTest, BlinksRedInTheLastTenSecondsOfPlay) {
    const auto& p = GetParam();
    s.time_left = p.time_left;
    s.playing = p.playing;
    s.blink_tick = p.blink_tick;
    Timer2Timer(t.game);
    EXPECT_EQ(f.time_l.font.colour, p.colour);
}

// Red needs play under way, time_left of 10 or less and an odd counter after the step: 0 becomes 1
// and is red, 1 becomes 2 and stays lime, 998 becomes 999 and is red.
INSTANTIATE_TEST_SUITE_P(Cases, TimeColourTest,
                         ::testing::Values(TimeColour{11, true, 0, colours::kLime},
                                           TimeColour{10, true, 0, colours::kRed},
                                           TimeColour{10, true, 1, colours::kLime},
                                           TimeColour{-3, true, 998, colours::kRed},
                                           TimeColour{5, false, 0, colours::kLime}));

// Label fonts are character heights in pixels: points x 96 / 72, rounded.
struct ComboFont {
    std::int32_t combo;
    int pixels;
};

class ComboFontTest : public StatusTest, public ::testing::WithParamInterface<ComboFont> {};

TEST_P(ComboFontTest, GrowsWithTheComboUpTo60Points) {
    s.combo = GetParam().combo;
    Timer2Timer(t.game);
    EXPECT_EQ(f.combo_l.font.size, GetParam().pixels);
}

// The points are 10 + combo, capped at 60: combo 1 gives 11 x 96 / 72 = 14.67, so 15, and 49 gives
// 59 points, 78.67, so 79.
INSTANTIATE_TEST_SUITE_P(Sizes, ComboFontTest,
                         ::testing::Values(ComboFont{0, 13}, ComboFont{1, 15}, ComboFont{49, 79},
                                           ComboFont{50, 80}, ComboFont{5000, 80}));

TEST_F(StatusTest, TheBlinkCounterWrapsAfter999) {
    s.blink_tick = 999;
    Timer2Timer(t.game);
    EXPECT_EQ(s.blink_tick, 0);
    Timer2Timer(t.game);
    EXPECT_EQ(s.blink_tick, 1);
}

TEST_F(StatusTest, DrawsTheBannerInTheColourOfTheAdvancedCounter) {
    s.banner_1 = "◆FANS CORSE";
    s.banner_2 = "";
    s.blink_tick = 3;  // 4 after the step
    Timer2Timer(t.game);
    const auto& calls = t.canvas.calls;
    // banner_2 is empty and still gets its own text call, so there are three calls and not two.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].pen, 11141205u);
    EXPECT_EQ(calls[1].text, "◆FANS CORSE");
    EXPECT_EQ(calls[2].text, "");
}

TEST_F(StatusTest, NoBannerWhenHiddenOrEmptyButTheLabelsStillChange) {
    s.banner_1 = "CLEAR !!";
    s.hide_banner = true;
    s.hp = 4;
    Timer2Timer(t.game);
    EXPECT_TRUE(t.canvas.calls.empty());
    EXPECT_EQ(f.my_l.caption, "MY > 4");
    s.hide_banner = false;
    s.banner_1.clear();
    Timer2Timer(t.game);
    EXPECT_TRUE(t.canvas.calls.empty());
}

// Running out of time is left to Timer1Timer: here the count goes below 0 and play continues.
TEST_F(StatusTest, TheClockTakesOneSecondAndNothingElse) {
    s.time_left = 0;
    s.playing = true;
    Timer3Timer(t.game);
    EXPECT_EQ(s.time_left, -1);
    EXPECT_TRUE(s.playing);
}

TEST_F(StatusTest, TheLevelLineShowsThePatternOfEachDraw) {
    // The remainder by 4 chooses the pattern: the draws leave 0, 1, 2, 3 and 3, so 7 and
    // 2147483647 give the same one.
    t.script({0, 5, 10, 7, 2147483647});
    const char* expected[] = {"****-*--***--***--*", "***---**-**---**-*-", "*--*----***-**---**",
                              "---***----****--***", "---***----****--***"};
    for (const char* pattern : expected) {
        Timer4Timer(t.game);
        EXPECT_EQ(f.lv_l.caption, pattern);
    }
    EXPECT_EQ(t.random.remaining(), 0);
}

}  // namespace
