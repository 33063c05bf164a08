#include <gtest/gtest.h>

#include "engine/stage_start.h"
#include "platform/error.h"
#include "tests/engine/map_file.h"
#include "tests/support/test_game.h"

namespace {

struct MapName {
    std::int32_t course;
    std::int32_t stage;
    const char* file;
};

class MapPathTest : public ::testing::TestWithParam<MapName> {};

// The minus of a negative course stays in the name, so course -1, stage 3 gives map-1-3.dat.
TEST_P(MapPathTest, NamesTheFileInTheDatFolder) {
    const auto& p = GetParam();
    EXPECT_EQ(mapName(p.course, p.stage), std::string("dat/") + p.file);
}

INSTANTIATE_TEST_SUITE_P(Courses, MapPathTest,
                         ::testing::Values(MapName{1, 0, "map1-0.dat"}, MapName{9, 0, "map9-0.dat"},
                                           MapName{-1, 3, "map-1-3.dat"},
                                           MapName{-12, 0, "map-12-0.dat"},
                                           MapName{-10, 9, "map-10-9.dat"}));

TEST(LoadMap, FillsColumnsZeroToTenWithTheirMarginsAndDecodesTheTexts) {
    TestGame t;
    auto& s = t.state();
    s.block[11][5] = 22;  // left by an earlier stage
    s.block_fx[3][3] = 7;
    s.block_pt[3][3] = 300;
    // "テスト" and "作者" in Shift-JIS.
    MapFile()
        .cell(0, 0, 5)
        .cell(1, 1, 13)
        .cell(10, 20, -4)
        .cell(3, 99, 31)
        .cell(10, 99, 2147483647)
        .title("\x83\x65\x83\x58\x83\x67")
        .author("\x8d\xec\x8e\xd2")
        .writeTo(t.folder, 2, 4);

    loadMap(t.game, 2, 4);

    EXPECT_EQ(s.block[0][0], 5);
    EXPECT_EQ(s.block[1][1], 13);
    EXPECT_EQ(s.block[10][20], -4);
    EXPECT_EQ(s.block[3][99], 31);
    EXPECT_EQ(s.block[10][99], 2147483647);
    EXPECT_EQ(s.block[11][5], 22);
    EXPECT_EQ(s.block_fx[3][3], 7);
    EXPECT_EQ(s.block_pt[3][3], 300);
    EXPECT_EQ(s.stage_title, "テスト");
    EXPECT_EQ(s.stage_author, "作者");
    // The line break that closes the file does not count as one more line.
    EXPECT_EQ(t.form().list2.count(), 10002);
    EXPECT_EQ(t.form().list2.line(10000), "\x83\x65\x83\x58\x83\x67");  // kept as read
}

TEST(LoadMap, KeepsAnEmptyTitleEmpty) {
    TestGame t;
    t.state().stage_title = "old";
    MapFile().title("").author("").writeTo(t.folder, 1, 0);
    loadMap(t.game, 1, 0);
    EXPECT_EQ(t.state().stage_title, "");
    EXPECT_EQ(t.state().stage_author, "");
}

// START on a file that fails: the steps before the map keep their effect, the cells read
// before the failure hold their new values, and nothing after the map runs.
struct BrokenMap {
    // A row breaks the map by cutting it short, by spoiling one line, or by writing no file.
    const char* name;
    int lineCount;  // lines written; 0 = no file at all
    int badLine;    // -1 = none
    const char* badText;
    int gridLinesRead;  // grid lines whose cells take their new value
    bool titleRead;
    bool authorRead;
};

class StartFailureTest : public ::testing::TestWithParam<BrokenMap> {};

TEST_P(StartFailureTest, KeepsOnlyTheStepsBeforeTheFailure) {
    const auto& p = GetParam();
    TestGame t;
    auto& s = t.state();
    auto& f = t.form();
    // The map's grid is all 0, so a 7 left in a cell shows that the load never reached it. Column
    // 11 is filled too, although no map line belongs to it.
    for (int c = 0; c <= 11; ++c) {
        for (int r = 0; r < 100; ++r) s.block[c][r] = 7;
    }
    s.corse_no = 3;
    s.score = 99;
    s.died = 1;
    s.hp = 1;
    s.time_left = 4;
    s.stage_title = "old title";
    s.stage_author = "old author";
    s.block_fx[2][2] = 5;
    f.score_l2.caption = "+20";
    f.start.enabled = true;

    if (p.lineCount > 0) {
        MapFile map;
        map.title("T").author("A");
        // The bad line is put in before the cut, while the map still has its full length.
        if (p.badLine >= 0) map.line(p.badLine, p.badText);
        map.keepLines(p.lineCount).writeTo(t.folder, 3, 0);
    }

    EXPECT_THROW(startClick(t.game), GameError);

    // These three resets come before the load, so they hold even though it failed.
    EXPECT_EQ(f.score_l2.caption, "");
    EXPECT_EQ(s.score, 0);
    EXPECT_EQ(s.died, 0);
    for (int line = 0; line < 1100; ++line) {
        const int expected = line < p.gridLinesRead ? 0 : 7;
        ASSERT_EQ(s.block[line / 100][line % 100], expected) << "line " << line;
    }
    EXPECT_EQ(s.block[11][0], 7);
    EXPECT_EQ(s.stage_title, p.titleRead ? "T" : "old title");
    EXPECT_EQ(s.stage_author, p.authorRead ? "A" : "old author");
    // START stays enabled and the tick stays off, so the failed press does not begin a run, and
    // lives, time and effects keep their old values.
    EXPECT_FALSE(f.Timer1.enabled);
    EXPECT_TRUE(f.start.enabled);
    EXPECT_EQ(s.hp, 1);
    EXPECT_EQ(s.time_left, 4);
    EXPECT_EQ(s.block_fx[2][2], 5);
    EXPECT_EQ(s.banner_1, "");
}

// Numbers are read strictly: an empty line, a leading plus and a trailing space each fail. The
// last three rows have a full grid and fail on the texts: 10000 lines end just before the title,
// and 10001 include the title but not the author.
INSTANTIATE_TEST_SUITE_P(
    Table, StartFailureTest,
    ::testing::Values(BrokenMap{"Missing", 0, -1, "", 0, false, false},
                      BrokenMap{"NotAnInteger", 10002, 150, "1a", 150, false, false},
                      BrokenMap{"EmptyGridLine", 10002, 0, "", 0, false, false},
                      BrokenMap{"PlusSign", 10002, 1099, "+5", 1099, false, false},
                      BrokenMap{"SpaceAfterDigit", 10002, 640, "3 ", 640, false, false},
                      BrokenMap{"ShorterThanTheGrid", 500, -1, "", 500, false, false},
                      BrokenMap{"GridOnly", 1100, -1, "", 1100, false, false},
                      BrokenMap{"NoTitleLine", 10000, -1, "", 1100, false, false},
                      BrokenMap{"NoAuthorLine", 10001, -1, "", 1100, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartFailure, NamesTheFileAndLineInTheMessage) {
    TestGame t;
    t.state().corse_no = -2;
    MapFile().line(205, "x9").writeTo(t.folder, -2, 0);
    try {
        startClick(t.game);
        FAIL() << "no error";
    } catch (const GameError& e) {
        EXPECT_EQ(std::string(e.what()), "dat/map-2-0.dat: line 206 is not a whole number: 'x9'");
    }
}

class StartTest : public ::testing::Test {
  protected:
    TestGame t;
    GameState& s = t.state();
    Form& f = t.form();

    void SetUp() override {
        s.corse_no = -12;
        f.start.enabled = true;
        f.score_l2.caption = "+5";
    }
};

// Each value set beforehand differs from what a new run should have, so a reset left out would
// show: speed 4 becomes 9, bar width 70 becomes 35 and stage 4 becomes 0.
TEST_F(StartTest, ResetsTheRunAndWaitsWithTheBallOnTheBar) {
    MapFile().cell(1, 1, 1).title("Stage").author("Me").writeTo(t.folder, -12, 0);
    s.score = 500;
    s.died = 1;
    s.playing = true;
    s.stage_no = 4;
    s.speed = 4;
    s.bar_w = 70;
    s.ending = Ending::GameOver;

    startClick(t.game);

    EXPECT_EQ(s.ending, Ending::None);
    EXPECT_EQ(f.score_l2.caption, "");
    EXPECT_EQ(s.score, 0);
    EXPECT_EQ(s.died, 0);
    EXPECT_EQ(s.block[1][1], 1);
    EXPECT_EQ(s.banner_1, "『Stage』");
    EXPECT_EQ(s.banner_2, "by Me");
    EXPECT_TRUE(f.Timer1.enabled);
    EXPECT_FALSE(f.Timer3.enabled);
    EXPECT_FALSE(s.playing);
    EXPECT_FALSE(f.start.enabled);
    EXPECT_EQ(s.speed, 9);
    EXPECT_EQ(s.time_left, 150);
    EXPECT_EQ(s.hp, 3);
    EXPECT_EQ(s.stage_no, 0);
    EXPECT_EQ(s.ball_x[0], 200);
    // The resting ball sits 4 above the bar's 370.
    EXPECT_EQ(s.ball_y[0], 366);
    EXPECT_EQ(s.ball_dx[0], 0);
    EXPECT_EQ(s.ball_dy[0], 0);
    EXPECT_EQ(s.bar_x, 200);
    EXPECT_EQ(s.bar_y, 370);
    EXPECT_EQ(s.bar_w, 35);
}

TEST_F(StartTest, EmptyTitleAndAuthorGetStandInsBeforeTheBanner) {
    MapFile().title("").author("").writeTo(t.folder, -12, 0);
    startClick(t.game);
    EXPECT_EQ(s.stage_title, "NonName");
    EXPECT_EQ(s.stage_author, "UnKnow");
    EXPECT_EQ(s.banner_1, "『NonName』");
    EXPECT_EQ(s.banner_2, "by UnKnow");
}

// Effects are cleared in columns 0 to 18 and rows 0 to 28: [18][28] is the last cell to go, while
// [19][5] and [5][29] lie just outside and stay. The timers, all_broken and hide_banner survive
// START as well; the press that launches the ball resets them.
TEST_F(StartTest, ClearsEffectsAroundTheFieldButLeavesTheRest) {
    MapFile().writeTo(t.folder, -12, 0);
    s.block_fx[0][0] = 1;
    s.block_fx[18][28] = 600;
    s.block_fx[19][5] = 800;  // beyond the cleared columns
    s.block_fx[5][29] = 100;  // beyond the cleared rows
    s.block[11][5] = 22;
    s.block_pt[4][4] = 900;
    s.combo = 17;
    s.tick = 321;
    s.slow_timer = 12;
    s.bar_timer = 30;
    s.ball_flash[0] = 3;
    s.ball_x[3] = 77;
    s.all_broken = true;
    s.hide_banner = true;

    startClick(t.game);

    EXPECT_EQ(s.block_fx[0][0], 0);
    EXPECT_EQ(s.block_fx[18][28], 0);
    EXPECT_EQ(s.block_fx[19][5], 800);
    EXPECT_EQ(s.block_fx[5][29], 100);
    EXPECT_EQ(s.block[11][5], 22);
    EXPECT_EQ(s.block_pt[4][4], 900);
    // The combo is not part of the reset, although the score is.
    EXPECT_EQ(s.combo, 17);
    EXPECT_EQ(s.tick, 321);
    EXPECT_EQ(s.slow_timer, 12);
    EXPECT_EQ(s.bar_timer, 30);
    EXPECT_EQ(s.ball_flash[0], 3);
    EXPECT_EQ(s.ball_x[3], 77);
    EXPECT_TRUE(s.all_broken);
    EXPECT_TRUE(s.hide_banner);
}

}  // namespace
