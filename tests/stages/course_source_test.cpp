/*
 * Checks course text both ways: strict reading that throws on a mistake, lenient reading that
 * lists the mistakes and keeps the rest, and writing back to text. The sources are built from
 * strings of known line count with one stage or row swapped, so a test can name the exact line a
 * message must give. The same bad sources run through the strict reader and the lenient one. The
 * writer tests rest on one rule: an unchanged stage comes back byte for byte, while a changed one
 * is written anew in a fixed form.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/error.h"
#include "stages/course_source.h"

namespace {

// A grid row is ten two-character cells parted by single spaces, with ".." for an empty cell. The
// newline belongs to the string, so rows join into a grid as they are.
const std::string kEmptyRow = ".. .. .. .. .. .. .. .. .. ..\n";
const std::string kPlainRow = "01 01 01 01 01 01 01 01 01 01\n";

// A stage: a header, a grid whose row 2 is plain blocks, then whatever goes before "end".
std::string stageText(int number, const std::string& afterGrid = "",
                      const std::string& title = "はじめの一歩") {
    std::string text =
        "stage " + std::to_string(number) + "\ntitle: " + title + "\nauthor: ZELVON TEAM\n";
    // Because row 2 holds plain blocks, block[1][2] == 1 shows in later tests that a stage was
    // read, and 0 that it was left empty.
    for (int row = 1; row <= 20; ++row) text += row == 2 ? kPlainRow : kEmptyRow;
    // With nothing after the grid a stage takes 25 lines: 3 of head, 20 of grid, "end" and the
    // blank line. The line numbers in the expected messages depend on this.
    return text + afterGrid + "end\n\n";
}

// The argument stands in the fourth place whatever number it carries: stageText(4) there makes a
// course without stage 3, and stageText(2) one that has stage 2 twice.
std::string courseText(const std::string& stageThree = stageText(3)) {
    std::string text = "# a course\n";
    for (int stage = 0; stage < 10; ++stage) text += stage == 3 ? stageThree : stageText(stage);
    return text;
}

// Stage 3 starts on line 2 + 3 * 25 = 77; its grid row n is then line 79 + n.
constexpr int kStageThreeGridLine = 79;

// stageText(3) with grid row `row` replaced.
std::string stageThreeWithRow(int row, const std::string& text) {
    std::string stage = stageText(3);
    size_t at = stage.find("author:");
    at = stage.find('\n', at) + 1;
    // Goes from the start of row 1 to the start of the wanted row; for row 5 it passes four
    // newlines.
    for (int r = 1; r < row; ++r) at = stage.find('\n', at) + 1;
    const size_t end = stage.find('\n', at) + 1;
    // The old row goes together with its newline, so the new text must bring its own. An empty
    // text takes the line out, and "\n" leaves a blank line in its place.
    return stage.replace(at, end - at, text);
}

struct BadSource {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::string fileName;
    std::string text;
    // Looked for one by one, in no set order, so the words between them may change without
    // breaking the test.
    std::vector<std::string> messageParts;

    // GoogleTest calls this to show the parameter; the name stands in for a whole course of text.
    friend void PrintTo(const BadSource& bad, std::ostream* out) { *out << bad.name; }
};

class BadSourceTest : public ::testing::TestWithParam<BadSource> {};

TEST_P(BadSourceTest, StopsWithAMessageSayingWhere) {
    const BadSource& bad = GetParam();
    try {
        parseCourseSource(bad.text, bad.fileName);
        // Reached only when nothing was thrown. An exception that is not a GameError passes the
        // catch below and fails the test in GoogleTest.
        FAIL() << "the source was accepted";
    } catch (const GameError& error) {
        const std::string message = error.what();
        for (const std::string& part : bad.messageParts) {
            EXPECT_NE(message.find(part), std::string::npos)
                << "\"" << part << "\" missing from: " << message;
        }
    }
}

// The same mistakes open in an editor: each is listed, and the course written back unchanged is
// the text it was read from, byte for byte.
TEST_P(BadSourceTest, OpensInAnEditorLosingNothing) {
    const BadSource& bad = GetParam();
    // The strict player reader serves as the measure: the lenient one must list a problem for
    // exactly those texts that the strict one refuses.
    bool textReads = true;
    try {
        parsePlayerCourse(bad.text, bad.fileName);
    } catch (const GameError&) {
        textReads = false;
    }
    std::vector<std::string> problems;
    const CourseDesign course = readWhatCanBeRead(bad.text, bad.fileName, 0, problems);
    EXPECT_EQ(problems.empty(), textReads);
    ASSERT_EQ(course.stages.size(), 10u);
    // The written course may be longer than its source, since a source cut off before stage 9
    // still gives ten stages. So only as many bytes as the source has are compared.
    EXPECT_EQ(courseSourceText(course).substr(0, bad.text.size()), bad.text);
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
        BadSource{"NulInTitle",
                  "course1.stages",
                  courseText(stageText(3, "", std::string("Blue\0Fox", 8))),
                  {"course1.stages", "line 78", "stage 3", "NUL"}},
        BadSource{"CrInTitle",
                  "course1.stages",
                  courseText(stageText(3, "", "Blue\rFox")),
                  {"course1.stages", "line 78", "stage 3", "CR"}},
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
    const CourseDesign course = parseCourseSource(
        courseText(stageText(3, "margin 0 5 13\nmargin 10 21 22\n", "Blue Fox の 城")),
        "course-2.stages");
    // The number and its sign come from the file name, as the text holds no course number.
    EXPECT_EQ(course.number, -2);
    ASSERT_EQ(course.stages.size(), 10u);
    const StageDesign& stage = course.stages[3];
    EXPECT_EQ(stage.number, 3);
    EXPECT_EQ(stage.title, "Blue Fox の 城");
    EXPECT_EQ(stage.author, "ZELVON TEAM");
    // Cells are block[column][row], counted from 1 in the play field of 10 columns and 20 rows.
    EXPECT_EQ(stage.block[1][2], 1);
    EXPECT_EQ(stage.block[10][2], 1);
    EXPECT_EQ(stage.block[1][1], 0);
    // A margin line gives column, row and code. Column 0 comes before the first play column, and
    // row 21 after the last play row.
    EXPECT_EQ(stage.block[0][5], 13);
    EXPECT_EQ(stage.block[10][21], 22);
}

TEST(CourseSourceWriterTest, WritesAnUnchangedCourseAsItStood) {
    // Comments, blank lines and a stage written with extra spaces all come back as they were.
    std::string text = courseText(stageText(3, "margin 0 5 13\n"));
    // The first match is in stage 0, so that is the stage whose title line gets the extra spaces.
    text.replace(text.find("title: はじめの一歩"), 3, "title:   はじ");
    text += "# the end\n";
    // Holds only if the writer gives back the text it read; building the lines again from the
    // design would lose the spaces and the comments.
    EXPECT_EQ(courseSourceText(parseCourseSource(text, "course1.stages")), text);
}

TEST(CourseSourceWriterTest, WritesAChangedStageAsByHandKeepingItsComments) {
    std::string stageThree = stageText(3);
    // Puts the comment between title and author, a place it does not keep once the stage is
    // written anew: it must move above the "stage 3" line.
    stageThree.insert(stageThree.find("author:"), "# inside\n");
    CourseDesign course = parseCourseSource("# head\n" + courseText(stageThree), "course1.stages");
    // One change in the grid and one in the margin, so both parts of the new text are checked.
    course.stages[3].block[1][1] = 7;
    course.stages[3].block[0][30] = 13;
    const std::string written = courseSourceText(course);

    std::string expected = "# inside\nstage 3\ntitle: はじめの一歩\nauthor: ZELVON TEAM\n";
    // Row 1 differs from an empty row only in its first cell, so the new code takes the place of
    // the first two characters.
    expected += "07" + kEmptyRow.substr(2) + kPlainRow;
    for (int row = 3; row <= 20; ++row) expected += kEmptyRow;
    // Row 30 is outside the grid, so the cell is written as a margin line between the grid and
    // "end".
    expected += "margin 0 30 13\nend\n";
    // The newline in front and "stage 4" behind hold the rewritten stage to its place, with one
    // blank line after it.
    EXPECT_NE(written.find("\n" + expected + "\nstage 4\n"), std::string::npos) << written;
    EXPECT_EQ(written.find("# inside\nauthor"), std::string::npos);
    EXPECT_TRUE(written.starts_with("# head\n# a course\nstage 0\n"));
}

TEST(CourseSourceWriterTest, NumbersStagesByTheirPlace) {
    CourseDesign course = parseCourseSource(courseText(), "course1.stages");
    course.stages[0].title = "Moved";
    // Whole stages change places, so stages[9] now carries the number 0. The writer must go by the
    // index, or the course would not read back in order.
    std::swap(course.stages[0], course.stages[9]);
    const CourseDesign again = parseCourseSource(courseSourceText(course), "course1.stages");
    EXPECT_EQ(again.stages[9].title, "Moved");
    EXPECT_EQ(again.stages[9].number, 9);
}

TEST(CourseSourceWriterTest, RefusesACellWithoutABlockCode) {
    StageDesign stage = parseCourseSource(courseText(), "course1.stages").stages[0];
    // The codes end at 32, so the writer must throw here; a 40 in the text would be refused when
    // read.
    stage.block[4][4] = 40;
    EXPECT_THROW(stageSourceText(stage), GameError);
}

// What an editor opens of a course with mistakes: every stage with its title, author and good
// cells; a cell that could not be read empty and marked, its text kept; each mistake with its
// line.
TEST(ReadWhatCanBeRead, KeepsEveryGoodCellAndListsEachMistake) {
    std::vector<std::string> problems;
    const CourseDesign whole = readWhatCanBeRead(courseText(), "mine.stages", 0, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(courseSourceText(whole), courseText());

    // Stage 3 with a code that is no block; the last stage cut off before its "end".
    std::string text = courseText(stageThreeWithRow(5, ".. 77 .. .. .. .. .. .. 03 ..\n"));
    // Cuts the text just before the "end" of stage 9, so that stage has its whole grid but no
    // closing line.
    text = text.substr(0, text.rfind("end\n"));
    const CourseDesign course = readWhatCanBeRead(text, "mine.stages", 0, problems);
    ASSERT_EQ(course.stages.size(), 10u);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(
        problems[0].rfind(
            "mine.stages line " + std::to_string(kStageThreeGridLine + 5) + ", stage 3, row 5:", 0),
        0u)
        << problems[0];
    EXPECT_NE(problems[1].find("stage 9: the stage has no \"end\""), std::string::npos)
        << problems[1];

    const StageDesign& damaged = course.stages[3];
    EXPECT_EQ(damaged.title, "はじめの一歩");
    EXPECT_EQ(damaged.block[1][2], 1);
    // Column 9 comes after the bad cell in column 2, so one unreadable cell must not end the
    // reading of its row.
    EXPECT_EQ(damaged.block[9][5], 3);
    EXPECT_EQ(damaged.block[2][5], 0);
    ASSERT_EQ(damaged.unread_cells.size(), 1u);
    // Column, row, the cell's text as it stood, and the same message that went into the list of
    // problems.
    EXPECT_EQ(damaged.unread_cells[0], (StageDesign::UnreadCell{2, 5, "77", problems[0]}));
    EXPECT_EQ(course.stages[9].block[1][2], 1);
    EXPECT_EQ(course.stages[9].mistakes, std::vector<std::string>{problems[1]});
    // Nothing was changed, so the 77 and the missing "end" come back as they were: opening a
    // course does not mend it.
    EXPECT_EQ(courseSourceText(course), text);
}

// A stage whose head is gone cannot be read at all: it stands empty, its text kept as it is, and
// as comments once the stage is written anew.
TEST(ReadWhatCanBeRead, KeepsAStageItCannotReadAsItsText) {
    std::string stageThree = stageText(3);
    // Takes out the whole title line with its newline, so the author line stands where the title
    // is expected.
    stageThree.erase(stageThree.find("title:"),
                     stageThree.find("author:") - stageThree.find("title:"));
    const std::string text = courseText(stageThree);
    std::vector<std::string> problems;
    CourseDesign course = readWhatCanBeRead(text, "mine.stages", 0, problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("stage 3: expected \"title: <text>\""), std::string::npos)
        << problems[0];
    StageDesign& kept = course.stages[3];
    EXPECT_TRUE(kept.title.empty());
    EXPECT_EQ(kept.block[1][2], 0);
    EXPECT_EQ(kept.mistakes, problems);
    // The damage ends with stage 3: the reader finds its way again at the next stage.
    EXPECT_EQ(course.stages[4].block[1][2], 1);
    EXPECT_EQ(courseSourceText(course), text);

    // Filling in the head changes the stage, so it is written anew. Its old lines go along as
    // comments, and the strict reader then accepts the whole course.
    kept.title = "Mended";
    kept.author = "Me";
    const std::string written = courseSourceText(course);
    EXPECT_NE(written.find("# stage 3\n# author: ZELVON TEAM\n# .. .. .. .. .. .. .. .. .. ..\n# "
                           "01 01 01 01 01 01 01 01 01 01\n"),
              std::string::npos)
        << written;
    EXPECT_NO_THROW(parsePlayerCourse(written, "mine.stages"));
}

// A changed stage is written anew; the text of a cell that could not be read stays in its place.
TEST(ReadWhatCanBeRead, AChangedStageKeepsTheTextOfItsUnreadCells) {
    // Row 5 has eleven cells with ZZ in column 2, two mistakes in one row.
    const std::string text = courseText(stageThreeWithRow(5, ".. ZZ .. .. .. .. .. .. 03 .. 04\n"));
    std::vector<std::string> problems;
    CourseDesign course = readWhatCanBeRead(text, "mine.stages", 0, problems);
    EXPECT_EQ(problems.size(), 2u);  // too many cells; ZZ
    // A change in row 1 makes the whole stage be written anew, yet row 5 must keep ZZ and even its
    // eleventh cell.
    course.stages[3].block[1][1] = 5;
    const std::string written = courseSourceText(course);
    EXPECT_NE(written.find("\n.. ZZ .. .. .. .. .. .. 03 .. 04\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\n05 .. .."), std::string::npos) << written;
}

TEST(ReadWhatCanBeRead, FillsACourseThatEndsTooSoon) {
    std::vector<std::string> problems;
    const CourseDesign course =
        readWhatCanBeRead(stageText(0) + stageText(1), "short.stages", 0, problems);
    ASSERT_EQ(course.stages.size(), 10u);
    ASSERT_EQ(problems.size(), 1u);
    // Eight stages are missing, but one message, naming the first of them, stands for all.
    EXPECT_NE(problems[0].find("stage 2 is missing"), std::string::npos) << problems[0];
    EXPECT_EQ(course.stages[1].block[1][2], 1);
    // A stage that was filled in still carries the number of its place.
    EXPECT_EQ(course.stages[5].number, 5);
}

}  // namespace
