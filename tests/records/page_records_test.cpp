// Records and courses a player brings to the web page: what a records folder may hold is taken,
// what a desktop's saves leave beside a record is passed over, anything else is refused before a
// single record is replaced; an opened course is kept where the next visit finds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "courses/own_course_files.h"
#include "platform/error.h"
#include "stages/course_source.h"
#include "tests/records/record_files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_game.h"
#include "web/page_records.h"

namespace fs = std::filesystem;

namespace {

// A course as the editor writes it: ten stages of one block each, its title on its first line.
std::string courseText(const std::string& title) {
    CourseDesign course;
    for (int number = 0; number < CourseDesign::kStages; ++number) {
        StageDesign stage;
        stage.number = number;
        stage.title = "面" + std::to_string(number);
        stage.author = "me";
        stage.block[1][number + 1] = 1;
        course.stages.push_back(stage);
    }
    return "course: " + title + "\n" + courseSourceText(course);
}

const std::string kKeptProgress = progressFile({}, "1");
const std::string kKeptScores = firstCourseOnlyRecord(10);
const std::string kIncomingProgress = progressFile({}, "0");

struct Brought {
    const char* name;
    std::string bytes;
    std::vector<std::string> written;  // empty: refused
    const char* message = "";          // how the refusal begins
};

}  // namespace

// Each case brings a good progress file beside one more file; a refusal leaves it unwritten.
TEST(PageRecords, TakesRecordsPassesOverLeftoversAndRefusesTheRest) {
    const std::vector<Brought> cases = {
        {"course-records/0123456789abcdef.txt",
         crlfLines({"120", "C", "mine", "mine.stages"}),
         {"course-records/0123456789abcdef.txt", "dat/my.dat"}},
        {"courses/mine.stages", courseText("私のコース"), {"courses/mine.stages", "dat/my.dat"}},
        {"dat/my.dat.damaged", "\x01\x02", {"dat/my.dat"}},
        {"dat/my.dat.damaged.2", "\x01\x02", {"dat/my.dat"}},
        {"成績.txt.tmp4242", "cut off", {"dat/my.dat"}},
        {"成績.txt.tmp", "cut off", {}, "成績.txt.tmp is no record of this game"},
        {"notes.txt.damaged", "x", {}, "notes.txt.damaged is no record of this game"},
        {"dat/other.dat", "1\r\n", {}, "dat/other.dat is no record of this game"},
        {"courses/more/mine.stages", courseText("x"), {}, "courses/more/mine.stages is no record"},
        {"course-records/0123456789abcdef.txt",
         crlfLines({"many"}),
         {},
         "course-records/0123456789abcdef.txt: line 1"},
        {"courses/mine.stages", "course: broken\nstage 0\n", {}, "courses/mine.stages"},
    };
    for (const Brought& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame t;
        t.folder.write("dat/my.dat", kKeptProgress);
        t.folder.write("成績.txt", kKeptScores);
        TempFolder incoming;
        incoming.write("dat/my.dat", kIncomingProgress);
        incoming.write(c.name, c.bytes);

        if (c.written.empty()) {
            try {
                loadRecords(t.game, incoming.path());
                ADD_FAILURE() << "taken";
            } catch (const GameError& e) {
                EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
            }
            EXPECT_EQ(t.folder.read("dat/my.dat"), kKeptProgress);
            EXPECT_FALSE(fs::exists(t.folder.path() / c.name));
            continue;
        }
        std::vector<std::string> written = loadRecords(t.game, incoming.path());
        std::sort(written.begin(), written.end());
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(t.folder.read("dat/my.dat"), kIncomingProgress);
        for (const std::string& name : c.written) {
            if (name != "dat/my.dat") {
                EXPECT_EQ(t.folder.read(name), c.bytes);
            }
        }
        EXPECT_EQ(fs::exists(t.folder.path() / c.name), c.written.front() == c.name);
        EXPECT_EQ(t.folder.read("成績.txt"), kKeptScores);
    }
}

// A score record alone is read against the progress already kept: one whose listed pair holds
// no score would stop the next start-up.
TEST(PageRecords, AScoreRecordAloneIsReadWithTheKeptProgress) {
    TestGame t;
    t.folder.write("dat/my.dat", progressFile({2}, "1"));
    t.folder.write("成績.txt", kKeptScores);
    TempFolder incoming;
    incoming.write("成績.txt", firstCourseOnlyRecord(99));
    EXPECT_THROW(loadRecords(t.game, incoming.path()), GameError);
    EXPECT_EQ(t.folder.read("成績.txt"), kKeptScores);
}

// The course is kept under the player's name for it, as a *.stages file the next visit's scan
// offers under the same name, so opening it again replaces it rather than adding it twice.
TEST(PageRecords, AnOpenedCourseIsKeptAndOpenedAgainInItsPlace) {
    TestGame t;
    TempFolder picked;
    picked.write("mine.txt", courseText("私のコース"));
    openOwnCourse(t.game, picked.path() / "mine.txt", "mine.txt");
    picked.write("mine.txt", courseText("私のコース 2"));
    openOwnCourse(t.game, picked.path() / "mine.txt", "mine.txt");

    ASSERT_EQ(t.game.ownCourses.size(), 1u);
    EXPECT_EQ(t.game.ownCourses[0].title, "私のコース 2");
    EXPECT_EQ(t.folder.read("courses/mine.stages"), courseText("私のコース 2"));
    const OwnCourseScan next = findOwnCourses(t.game.files, {});
    ASSERT_EQ(next.courses.size(), 1u);
    EXPECT_EQ(next.courses[0].fileName, t.game.ownCourses[0].fileName);
}
