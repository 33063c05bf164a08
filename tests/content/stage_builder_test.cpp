/*
 * Builds whole course sources as text, gives them to parseCourseSource and checks either the
 * design that comes back or the wording of the GameError it throws. The text helpers give each
 * normal stage the same number of lines, so the line a message must name can be worked out
 * beforehand. The map file tests go the other way: they fill a StageDesign by hand and look at the
 * bytes and names made from it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/text_codec.h"
#include "tools/build-stages/map_file.h"
#include "tools/build-stages/stage_source.h"

namespace {

// Ten cells, with ".." for no block. The line end belongs to the row, because stageText joins rows
// without adding one.
const std::string kEmptyRow = ".. .. .. .. .. .. .. .. .. ..\n";
const std::string kPlainRow = "01 01 01 01 01 01 01 01 01 01\n";

// A stage: a header, a grid whose row 2 is plain blocks, then whatever goes before "end".
std::string stageText(int number, const std::string& afterGrid = "",
                      const std::string& title = "はじめの一歩") {
    // Three header lines, 20 grid rows, "end" and a blank line make 25 lines. Whatever afterGrid
    // holds starts right behind row 20 and makes the stage longer by its own lines.
    std::string text =
        "stage " + std::to_string(number) + "\ntitle: " + title + "\nauthor: ZELVON TEAM\n";
    for (int row = 1; row <= 20; ++row) text += row == 2 ? kPlainRow : kEmptyRow;
    return text + afterGrid + "end\n\n";
}

// The argument takes the place of the whole fourth block, whatever number its header gives.
// Passing stageText(4) therefore leaves out stage 3, and stageText(2) gives stage 2 twice, both
// noticed where stage 3 should start.
std::string courseText(const std::string& stageThree = stageText(3)) {
    std::string text = "# a course\n";
    for (int stage = 0; stage < 10; ++stage) text += stage == 3 ? stageThree : stageText(stage);
    return text;
}

// Stage 3 starts on line 2 + 3 * 25 = 77; its grid row n is then line 79 + n.
constexpr int kStageThreeGridLine = 79;

// stageText(3) with grid row `row` replaced.
std::string stageThreeWithRow(int row, const std::string& text) {
    // Finds the line after "author:", which is row 1, and steps over row - 1 line ends. The
    // replaced span includes the row's own line end, so the new text must bring one: "\n" leaves a
    // blank line in the grid, while "" takes the row out and moves "end" up into its place.
    std::string stage = stageText(3);
    size_t at = stage.find("author:");
    at = stage.find('\n', at) + 1;
    for (int r = 1; r < row; ++r) at = stage.find('\n', at) + 1;
    const size_t end = stage.find('\n', at) + 1;
    return stage.replace(at, end - at, text);
}

// One source that must be refused. Each of messageParts has to occur somewhere in the message, in
// no fixed order. The name becomes part of the test's name, so it must be unique and made of
// letters and digits.
struct BadSource {
    const char* name;
    std::string fileName;
    std::string text;
    std::vector<std::string> messageParts;

    // Makes a failure print the case's short name instead of the whole struct.
    friend void PrintTo(const BadSource& bad, std::ostream* out) { *out << bad.name; }
};

class BadSourceTest : public ::testing::TestWithParam<BadSource> {};

TEST_P(BadSourceTest, StopsWithAMessageSayingWhere) {
    const BadSource& bad = GetParam();
    // Only a GameError counts as a refusal; an exception of another type leaves the test body and
    // fails it.
    try {
        parseCourseSource(bad.text, bad.fileName);
        FAIL() << "the source was accepted";
    } catch (const GameError& error) {
        const std::string message = error.what();
        for (const std::string& part : bad.messageParts) {
            EXPECT_NE(message.find(part), std::string::npos)
                << "\"" << part << "\" missing from: " << message;
        }
    }
}

std::string gridLine(int row) {
    return "line " + std::to_string(kStageThreeGridLine + row);
}

INSTANTIATE_TEST_SUITE_P(
    Mistakes, BadSourceTest,
    ::testing::Values(
        BadSource{"RowTooShort",
                  "course1.stages",
                  courseText(stageThreeWithRow(5, ".. .. .. .. .. .. .. .. ..\n")),
                  {"course1.stages", gridLine(5), "stage 3", "row 5", "found 9"}},
        BadSource{"RowTooLong",
                  "course-12.stages",
                  courseText(stageThreeWithRow(7, ".. .. .. .. .. .. .. .. .. .. 01\n")),
                  {"course-12.stages", gridLine(7), "stage 3", "row 7", "found 11"}},
        BadSource{"UnknownCode",
                  "course1.stages",
                  courseText(stageThreeWithRow(2, "01 01 01 33 01 01 01 01 01 01\n")),
                  {gridLine(2), "stage 3", "row 2", "column 4", "33"}},
        BadSource{"CodeZero",
                  "course1.stages",
                  courseText(stageThreeWithRow(2, "00 01 01 01 01 01 01 01 01 01\n")),
                  {"stage 3", "row 2", "column 1"}},
        BadSource{"BadCell",
                  "course1.stages",
                  courseText(stageThreeWithRow(9, ".. .. 1. .. .. .. .. .. .. ..\n")),
                  {gridLine(9), "stage 3", "row 9", "\"1.\""}},
        BadSource{"BlankLineInTheGrid",
                  "course1.stages",
                  courseText(stageThreeWithRow(4, "\n")),
                  {gridLine(4), "stage 3", "row 4", "missing"}},
        BadSource{"GridTooShort",
                  "course1.stages",
                  courseText(stageThreeWithRow(20, "")),
                  {"stage 3", "row 20", "missing"}},
        BadSource{"MissingStage",
                  "course1.stages",
                  courseText(stageText(4)),
                  {"course1.stages", "line 77", "stage 3 is missing"}},
        BadSource{"DuplicateStage",
                  "course1.stages",
                  courseText(stageText(2)),
                  {"course1.stages", "line 77", "stage 2 is given twice"}},
        BadSource{"NineStages",
                  "course1.stages",
                  courseText().substr(0, courseText().find("stage 9")),
                  {"course1.stages", "stage 9 is missing"}},
        BadSource{"TitleWithoutShiftJis",
                  "course1.stages",
                  courseText(stageText(3, "", "\xF0\x9F\x8E\xAE game")),
                  {"course1.stages", "line 78", "stage 3", "Shift-JIS"}},
        BadSource{"EmptyTitle",
                  "course1.stages",
                  courseText(stageText(3, "", "")),
                  {"line 78", "stage 3", "title is empty"}},
        BadSource{"MarginInThePlayField",
                  "course1.stages",
                  courseText(stageText(3, "margin 4 20 10\n")),
                  {"line 100", "stage 3", "play cell"}},
        BadSource{"MarginBeyondTheMap",
                  "course1.stages",
                  courseText(stageText(3, "margin 11 5 22\n")),
                  {"line 100", "stage 3", "outside the map"}},
        BadSource{"MarginGivenTwice",
                  "course1.stages",
                  courseText(stageText(3, "margin 0 5 22\nmargin 0 5 10\n")),
                  {"line 101", "stage 3", "twice"}},
        BadSource{"NoEnd",
                  "course1.stages",
                  courseText().substr(0, courseText().rfind("end")),
                  {"stage 9", "no \"end\""}},
        BadSource{"NotACourse", "course7x.stages", courseText(), {"course7x.stages"}},
        BadSource{"CourseThatDoesNotExist", "course-7.stages", courseText(), {"course-7.stages"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StageSourceTest, ReadsEveryStageOfACourse) {
    // The course number comes from the file name, sign included, since the text itself doesn't
    // give it.
    const CourseDesign course = parseCourseSource(
        courseText(stageText(3, "margin 0 5 13\nmargin 10 21 22\n", "Blue Fox の 城")),
        "course-2.stages");
    EXPECT_EQ(course.number, -2);
    ASSERT_EQ(course.stages.size(), 10u);
    const StageDesign& stage = course.stages[3];
    EXPECT_EQ(stage.number, 3);
    EXPECT_EQ(stage.title, "Blue Fox の 城");
    EXPECT_EQ(stage.author, "ZELVON TEAM");
    // Cells are block[column][row], and the play field counts from 1 in both. Row 2 is the plain
    // one, so its first and last columns hold 1 while row 1 above stays 0.
    EXPECT_EQ(stage.block[1][2], 1);
    EXPECT_EQ(stage.block[10][2], 1);
    EXPECT_EQ(stage.block[1][1], 0);
    // A margin line reads column, row, code: "margin 0 5 13" puts 13 at block[0][5], left of the
    // play field, and "margin 10 21 22" lands just below row 20.
    EXPECT_EQ(stage.block[0][5], 13);
    EXPECT_EQ(stage.block[10][21], 22);
}

TEST(MapFileTest, WritesCodesColumnByColumnThenTitleAndAuthor) {
    StageDesign stage;
    stage.title = "はじめの一歩";
    stage.author = "ZELVON TEAM";
    stage.block[3][2] = 10;
    stage.block[10][20] = 32;
    stage.block[0][7] = 13;
    const std::string bytes = mapFileBytes(stage);

    std::vector<std::string> lines;
    // Splitting only at CR LF, and failing on any remainder, proves that the last line is ended
    // too.
    for (size_t start = 0; start < bytes.size();) {
        const size_t end = bytes.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "a line without CR LF";
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    // 100 columns of 100 rows make 10000 cell lines; the title and author follow them.
    ASSERT_EQ(lines.size(), 10002u);
    EXPECT_EQ(lines[302], "10");
    EXPECT_EQ(lines[1020], "32");
    EXPECT_EQ(lines[7], "13");
    EXPECT_EQ(lines[301], "0");
    EXPECT_EQ(lines[1100], "0");
    EXPECT_EQ(lines[9999], "0");
    EXPECT_EQ(lines[10000], utf8ToSjis("はじめの一歩"));
    EXPECT_EQ(lines[10001], "ZELVON TEAM");
}

TEST(MapFileTest, NamesNegativeCoursesWithTheirSign) {
    // The minus sign and the separator are both kept, so course -12 has a hyphen on each side of
    // its number.
    EXPECT_EQ(mapFileName(-12, 0), "map-12-0.dat");
    EXPECT_EQ(mapFileName(4, 9), "map4-9.dat");
}

}  // namespace
