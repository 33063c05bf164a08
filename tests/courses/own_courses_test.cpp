// The player's own courses: read from the files players share, offered beside the shipped
// courses, played from memory, with records that never touch the shared record files.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "courses/own_course_files.h"
#include "courses/result.h"
#include "engine/stage_start.h"
#include "platform/error.h"
#include "records/own_record.h"
#include "records/own_selection.h"
#include "records/result_ok.h"
#include "records/score_record.h"
#include "stages/course_source.h"
#include "tests/records/record_files.h"
#include "tests/support/test_game.h"

namespace fs = std::filesystem;

namespace {

// A course as the editor writes it: ten stages, each with one block of code 1 at column 1 of a
// row that names the stage (so a stage read in the wrong place shows), LF line ends.
std::string courseText(const std::string& courseLine = "course: 私のコース") {
    CourseDesign course;
    for (int number = 0; number < CourseDesign::kStages; ++number) {
        StageDesign stage;
        stage.number = number;
        stage.title = "面" + std::to_string(number);
        stage.author = "me";
        stage.block[1][number + 1] = 1;
        course.stages.push_back(stage);
    }
    std::string text = courseSourceText(course);
    return courseLine.empty() ? text : courseLine + "\n" + text;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

std::string withCrlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// The 1-based line of the first line that starts with `prefix`.
int lineOf(const std::string& text, const std::string& prefix) {
    int line = 1;
    for (size_t start = 0; start < text.size(); ++line) {
        if (text.compare(start, prefix.size(), prefix) == 0) return line;
        const size_t end = text.find('\n', start);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return -1;
}

struct FileCase {
    const char* name;
    std::function<std::string()> bytes;
    const char* title;    // null: the file cannot be played
    std::string problem;  // what the message says besides the file's name
};

void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

class OwnCourseFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(OwnCourseFile, IsPlayedOrNamedWithItsLine) {
    const FileCase& c = GetParam();
    TempFolder folder;
    folder.write("shared.stages", c.bytes());
    const fs::path path = folder.path() / "shared.stages";
    if (c.title) {
        const OwnCourse course = readOwnCourse(path, "shared.stages");
        EXPECT_EQ(course.title, c.title);
        // The stages keep their places: stage 4's block stands in row 5 (map lines run column by
        // column, 100 rows each).
        LineList map = LineList::fromBytes(course.maps[4]);
        EXPECT_EQ(map.integerAt(100 * 1 + 5), 1);
        EXPECT_EQ(map.integerAt(100 * 1 + 4), 0);
        return;
    }
    try {
        readOwnCourse(path, "shared.stages");
        FAIL() << "read a course that cannot be played";
    } catch (const GameError& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.rfind("shared.stages", 0), 0u) << message;
        EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
}

const std::string kCourse = courseText();

INSTANTIATE_TEST_SUITE_P(
    Files, OwnCourseFile,
    ::testing::Values(
        FileCase{"lf", [] { return kCourse; }, "私のコース", ""},
        FileCase{"crlf", [] { return withCrlf(kCourse); }, "私のコース", ""},
        FileCase{"byte_order_mark", [] { return "\xEF\xBB\xBF" + withCrlf(kCourse); }, "私のコース",
                 ""},
        FileCase{"no_course_line", [] { return courseText(""); }, "shared", ""},
        FileCase{"missing_stage", [] { return kCourse.substr(0, kCourse.find("stage 9")); },
                 nullptr, "stage 9 is missing"},
        FileCase{"extra_stage",
                 [] {
                     const std::string last = kCourse.substr(kCourse.find("stage 9"));
                     return kCourse + replaced(last, "stage 9", "stage 10");
                 },
                 nullptr, "line " + std::to_string(lineOf(kCourse, "stage 9") + 24)},
        FileCase{"unknown_block_code", [] { return replaced(kCourse, "01 .. ..", "33 .. .."); },
                 nullptr,
                 "line " + std::to_string(lineOf(kCourse, "stage 0") + 3) +
                     ", stage 0, row 1: column 1: unknown block code 33"},
        FileCase{"title_without_shift_jis_form",
                 [] { return replaced(kCourse, "title: 面3", "title: 面3 \xF0\x9F\x98\x80"); },
                 nullptr, "line " + std::to_string(lineOf(kCourse, "title: 面3"))},
        FileCase{"course_line_twice", [] { return "course: again\n" + kCourse; }, nullptr,
                 "line 2: the course has two \"course:\" lines"},
        FileCase{"huge", [] { return kCourse + std::string(2 * 1024 * 1024, '#'); }, nullptr,
                 "large"},
        FileCase{"empty", [] { return std::string(); }, nullptr, "stage 0 is missing"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OwnCourseFile, AFolderInThePlaceOfTheFileIsNamedAsAFolder) {
    TempFolder folder;
    fs::create_directories(folder.path() / "shared.stages");
    try {
        readOwnCourse(folder.path() / "shared.stages", "shared.stages");
        FAIL();
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find("folder"), std::string::npos) << e.what();
    }
}

// Editing a course gives it a new key, so its record starts afresh; line ends and comments do not.
TEST(OwnCourseFile, KeyFollowsTheStagesOnly) {
    TempFolder folder;
    folder.write("a.stages", kCourse);
    folder.write("b.stages", "# sent by a friend\r\n" + withCrlf(kCourse));
    folder.write("c.stages", replaced(kCourse, "01 .. ..", "02 .. .."));
    auto key = [&](const char* name) { return readOwnCourse(folder.path() / name, name).key; };
    EXPECT_EQ(key("a.stages"), key("b.stages"));
    EXPECT_NE(key("a.stages"), key("c.stages"));
}

TEST(FindOwnCourses, OffersGivenFilesThenTheFolderByNameAndNamesTheRest) {
    TestGame t;
    const fs::path courses = ownCourseFolder(t.game.files);
    t.folder.write("courses/b.stages", courseText("course: B"));
    t.folder.write("courses/a.stages", courseText("course: A"));
    t.folder.write("courses/bad.stages", "stage 0\nbogus\n");
    t.folder.write("courses/notes.txt", "not a course");
    t.folder.write("given.stages", courseText("course: GIVEN"));

    // A file of the folder given on the command line too is offered once, where it was given.
    const OwnCourseScan scan = findOwnCourses(
        t.game.files, {t.folder.path() / "given.stages", courses / "." / "b.stages"});
    std::vector<std::string> titles;
    for (const OwnCourse& c : scan.courses) titles.push_back(c.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"GIVEN", "B", "A"}));
    ASSERT_EQ(scan.problems.size(), 1u);
    EXPECT_NE(scan.problems[0].find((courses / "bad.stages").string() + " line 2"),
              std::string::npos)
        << scan.problems[0];
}

TEST(FindOwnCourses, WithoutCoursesOrFolderOffersNothing) {
    TestGame t;
    const OwnCourseScan scan = findOwnCourses(t.game.files, {});
    EXPECT_TRUE(scan.courses.empty());
    EXPECT_TRUE(scan.problems.empty());
    offerOwnCourses(t.game);
    EXPECT_FALSE(t.form().own_b.visible);
}

// A game folder with a player's shared records and one own course offered.
struct OwnCourseGame : ::testing::Test {
    TestGame t;
    const std::string progress = progressFile({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "0");
    const std::string record = firstCourseOnlyRecord(4200);

    void SetUp() override {
        t.folder.write("dat/my.dat", progress);
        t.folder.write("成績.txt", record);
        t.folder.write("mine.stages", kCourse);
        t.game.ownCourses.push_back(readOwnCourse(t.folder.path() / "mine.stages", "mine.stages"));
        t.state().music_flag = "0";
        offerOwnCourses(t.game);
    }
};

TEST_F(OwnCourseGame, IsOfferedAndChosenLikeACourseOfTheTable) {
    EXPECT_TRUE(t.form().own_b.visible);
    EXPECT_EQ(t.form().own_list.items, (std::vector<std::string>{"私のコース"}));
    own_bClick(t.game);
    EXPECT_TRUE(t.form().own_box.visible);
    t.form().select_box.visible = true;
    own_play_bClick(t.game);

    EXPECT_EQ(t.state().corse_no, kFirstOwnCourseNumber);
    EXPECT_FALSE(t.form().own_box.visible);
    EXPECT_FALSE(t.form().select_box.visible);
    EXPECT_TRUE(t.form().start.enabled);
    EXPECT_TRUE(t.form().Timer2.enabled);
    EXPECT_EQ(t.state().hi_score, 0);
    EXPECT_EQ(t.state().corse_name, "私のコース");
    EXPECT_EQ(t.state().banner_1, "◆私のコース");
    EXPECT_EQ(t.state().banner_2, "by me");
}

// The editor hands the game a course while another stage is under way: the course read afresh
// takes the place of the one from the same file, and stands chosen, START ready.
TEST_F(OwnCourseGame, ACourseHandedOverIsChosenAtOnceInPlaceOfItsOldReading) {
    chooseOwnCourse(t.game, 0);
    startClick(t.game);
    t.state().playing = true;
    t.form().Timer3.setEnabled(true);
    t.form().next_b.enabled = true;

    t.folder.write("mine.stages", replaced(kCourse, "01 ..", "07 .."));
    // The same file, named another way.
    playOwnCourseNow(t.game, readOwnCourse(t.folder.path() / "mine.stages", "./mine.stages"));
    ASSERT_EQ(t.game.ownCourses.size(), 1u);
    EXPECT_EQ(t.state().corse_no, kFirstOwnCourseNumber);
    EXPECT_FALSE(t.form().Timer1.enabled);
    EXPECT_FALSE(t.form().Timer3.enabled);
    EXPECT_FALSE(t.state().playing);
    EXPECT_FALSE(t.form().next_b.enabled);
    EXPECT_TRUE(t.form().start.enabled);
    EXPECT_FALSE(t.form().select_box.visible);
    startClick(t.game);
    EXPECT_EQ(t.state().block[1][1], 7);

    t.folder.write("other.stages", courseText("course: ほかのコース"));
    playOwnCourseNow(t.game, readOwnCourse(t.folder.path() / "other.stages", "other.stages"));
    ASSERT_EQ(t.game.ownCourses.size(), 2u);
    EXPECT_EQ(t.state().corse_no, kFirstOwnCourseNumber + 1);
    EXPECT_EQ(t.form().own_list.items, (std::vector<std::string>{"私のコース", "ほかのコース"}));
}

TEST_F(OwnCourseGame, StagesComeFromTheCourseInTheirOrder) {
    chooseOwnCourse(t.game, 0);
    startClick(t.game);
    EXPECT_EQ(t.state().block[1][1], 1);
    EXPECT_EQ(t.state().stage_title, "面0");
    loadMap(t.game, t.state().corse_no, 9);
    EXPECT_EQ(t.state().block[1][10], 1);
    EXPECT_EQ(t.state().stage_title, "面9");
    EXPECT_THROW(loadMap(t.game, t.state().corse_no, 10), GameError);
}

// The run's best reaches the course's own record; the shared files stay as they were, byte for
// byte, and the shipped course's high score is not the own course's.
TEST_F(OwnCourseGame, RecordIsItsOwnAndSharedFilesStayAsTheyWere) {
    chooseOwnCourse(t.game, 0);
    t.state().score = 12345;
    showResult(t.game);
    EXPECT_EQ(t.form().end_corse_l.caption, "私のコース");
    EXPECT_TRUE(t.form().end_get_hiscore.visible);
    Button5Click(t.game);

    const OwnCourse& course = t.game.ownCourses[0];
    EXPECT_EQ(t.folder.read(fs::relative(ownRecordFile(t.game, course).path, t.folder.path())),
              "12345\r\nE\r\n私のコース\r\nmine.stages\r\n");
    EXPECT_EQ(t.folder.read("dat/my.dat"), progress);
    EXPECT_EQ(t.folder.read("成績.txt"), record);

    // Next time the course is chosen its high score is read back; a lower run keeps it.
    chooseOwnCourse(t.game, 0);
    EXPECT_EQ(t.state().hi_score, 12345);
    t.state().score = 10;
    saveRecords(t.game);
    EXPECT_EQ(readOwnHighScore(t.game, course), 12345);
}

TEST_F(OwnCourseGame, ADamagedRecordStopsTheChoiceBeforeAnythingChanged) {
    t.folder.write(fs::relative(ownRecordFile(t.game, t.game.ownCourses[0]).path, t.folder.path()),
                   "x\r\n");
    t.form().select_box.visible = true;
    t.form().start.enabled = false;
    EXPECT_THROW(chooseOwnCourse(t.game, 0), GameError);
    EXPECT_EQ(t.state().corse_no, 0);
    EXPECT_TRUE(t.form().select_box.visible);
    EXPECT_FALSE(t.form().start.enabled);
}

}  // namespace
