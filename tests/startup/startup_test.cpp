#include "app/startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/error.h"
#include "records/progress_file.h"
#include "records/score_record.h"
#include "tests/courses/small_jpeg.h"
#include "tests/records/record_files.h"
#include "tests/support/test_game.h"

namespace {

namespace fs = std::filesystem;
using Progress = std::array<std::int32_t, 10>;
using HighScores = std::array<std::int32_t, 18>;

// A player who has cleared courses 1, 2 and -1, with music on: the record lists courses 1 to 3
// and -1.
const Progress kProgress = {2, 1, 0, 0, 0, 0, 0, 0, 0, 0};
const HighScores kHighScores = {100, 200, 300, 0, 0, 0, 0, 0, 0, 900};

std::string recordFile(const char* thirdCourseScore = "300", const char* first = "100",
                       const char* second = "200", const char* underWorld = "900") {
    std::string bytes =
        crlfLines({kSjisSquare + "FIRST CORSE", first, kSjisSquare + "BEST HITS CORSE", second,
                   kSjisSquare + "FANS CORSE", thirdCourseScore});
    for (int i = 0; i < 10; ++i) bytes += " \r\n";
    bytes += crlfLines({kSjisSquare + "UNDER WORLD CORSE", underWorld});
    for (int i = 0; i < 18; ++i) bytes += " \r\n";
    return bytes;
}

// The window as it is built, before start-up runs: panels at their design places, the music
// button with a caption of its own so that a change shows.
class StartUp : public ::testing::Test {
  protected:
    StartUp() {
        Form& f = t.form();
        f.window.outer_width = 804;
        f.window.outer_height = 548;
        for (Control* panel :
             {static_cast<Control*>(&f.select_box2), static_cast<Control*>(&f.end_box),
              static_cast<Control*>(&f.grade_box), static_cast<Control*>(&f.my_box),
              static_cast<Control*>(&f.m_box)}) {
            panel->left = 808;
            panel->top = 8;
        }
        f.music_b.caption = "design";
        f.my_clear_l.caption = "a";
        for (Button* b : {&f.c2_b, &f.c3_b, &f.cc1_b, &f.select2_b, &f.grade_b}) b->visible = false;
        t.state().hide_banner = true;

        t.folder.write("dat/my.dat", myDat);
        t.folder.write("成績.txt", record);
        t.folder.write("dat/a.jpg", smallJpeg());
    }

    bool movedToCorner(const Control& c) const { return c.left == 0 && c.top == 0; }

    // Every step up to `last` has taken effect and none after it.
    void expectStepsDone(int last) {
        const Form& f = t.form();
        EXPECT_FALSE(t.state().hide_banner);
        EXPECT_EQ(f.select_box2.left == 0 && f.select_box2.top == 160, last >= 8);
        EXPECT_EQ(movedToCorner(f.end_box), last >= 8);
        EXPECT_EQ(f.cg_title.picture != nullptr, last >= 9);
        EXPECT_EQ(movedToCorner(f.grade_box), last >= 10);
        EXPECT_EQ(movedToCorner(f.my_box), last >= 10);
        EXPECT_EQ(movedToCorner(f.m_box), last >= 10);
        EXPECT_EQ(f.my_clear_l.caption, last >= 11 ? "2面までクリアしている" : "a");
        EXPECT_EQ(f.c3_b.visible, last >= 11);
        EXPECT_EQ(t.canvas.count(DrawCall::Rectangle), last >= 11 ? 1 : 0);
        EXPECT_EQ(f.window.outer_width, last >= 12 ? 552 : 804);
        EXPECT_EQ(f.window.outer_height, last >= 12 ? 446 : 548);
    }

    std::string trackLog(int track) const {
        return "file " +
               (t.folder.path() / "mid" / ("proje" + std::to_string(track) + ".mid")).string();
    }

    const std::string myDat = progressFile(kProgress, "1");
    const std::string record = recordFile();
    TestGame t;
};

TEST_F(StartUp, WithMusicOnReadsTheRecordsPlaysTheTitleTrackAndShowsTheScreen) {
    FormCreate(t.game);
    expectStepsDone(12);
    EXPECT_EQ(t.state().my_data, kProgress);
    EXPECT_EQ(t.state().music_flag, "1");
    EXPECT_EQ(t.form().music_b.caption, "MUSIC ON");
    EXPECT_EQ(t.player.log, (std::vector<std::string>{trackLog(2), "open", "play"}));
    EXPECT_EQ(t.state().hi_score_of, kHighScores);
    ASSERT_NE(t.form().cg_title.picture, nullptr);
    EXPECT_EQ(t.form().cg_title.picture->width, 8);
    EXPECT_TRUE(t.form().grade_b.visible);
    EXPECT_EQ(t.state().corse_no, 0);
}

struct MusicSwitchCase {
    const char* line;
    const char* caption;
};

class StartUpMusicSwitch : public StartUp, public ::testing::WithParamInterface<MusicSwitchCase> {};

// Only "0" and "1" name a setting; anything else leaves the button and the player alone.
TEST_P(StartUpMusicSwitch, StartsNoMusicUnlessTheSwitchIsOne) {
    t.folder.write("dat/my.dat", progressFile(kProgress, GetParam().line));
    FormCreate(t.game);
    expectStepsDone(12);
    EXPECT_EQ(t.form().music_b.caption, GetParam().caption);
    EXPECT_TRUE(t.player.log.empty());
}

INSTANTIATE_TEST_SUITE_P(Switches, StartUpMusicSwitch,
                         ::testing::Values(MusicSwitchCase{"0", "MUSIC OFF"},
                                           MusicSwitchCase{"00", "MUSIC OFF"},
                                           MusicSwitchCase{"2", "design"},
                                           MusicSwitchCase{"-1", "design"}));

// ---- A start-up that stops part-way --------------------------------------------------------

struct FailureCase {
    const char* name;
    std::function<void(StartUp&, TestGame&)> damage;
    int stepsDone;
    Progress progress;
    const char* music;
    const char* caption;
    HighScores highScores;
    std::optional<std::string> myDatAfterClose;   // none: as it was before start-up
    std::optional<std::string> recordAfterClose;  // none: as it was before start-up
    bool recordsReadNextTime;
};

class StartUpFailure : public StartUp, public ::testing::WithParamInterface<FailureCase> {};

// Each failure leaves the steps before it done and the window at its design size. Closing the
// window then loses no stored value: it fills what held no value (a missing file is made whole)
// and keeps text it could not read, so the next start-up succeeds unless that text is still there.
TEST_P(StartUpFailure, LeavesTheEarlierStepsDoneAndTheStoredRecordsWhole) {
    const FailureCase& c = GetParam();
    c.damage(*this, t);
    const std::string myDatBefore = t.folder.read("dat/my.dat");
    const std::string recordBefore = t.folder.read("成績.txt");

    EXPECT_THROW(FormCreate(t.game), GameError);
    expectStepsDone(c.stepsDone);
    EXPECT_EQ(t.state().my_data, c.progress);
    EXPECT_EQ(t.state().music_flag, c.music);
    EXPECT_EQ(t.form().music_b.caption, c.caption);
    EXPECT_EQ(t.state().hi_score_of, c.highScores);

    FormClose(t.game);
    EXPECT_EQ(t.folder.read("dat/my.dat"), c.myDatAfterClose.value_or(myDatBefore));
    EXPECT_EQ(t.folder.read("成績.txt"), c.recordAfterClose.value_or(recordBefore));

    // What the close left behind, read by the next start-up.
    TestGame next;
    fs::copy(t.folder.path(), next.folder.path(), fs::copy_options::recursive);
    auto readRecords = [&] {
        readProgress(next.game);
        readScoreRecord(next.game);
    };
    if (c.recordsReadNextTime) {
        EXPECT_NO_THROW(readRecords());
    } else {
        EXPECT_THROW(readRecords(), GameError);
    }
}

auto removeFile(const char* relative) {
    return [relative](StartUp&, TestGame& t) { fs::remove(t.folder.path() / relative); };
}
auto writeFile(const char* relative, std::string bytes) {
    return [relative, bytes](StartUp&, TestGame& t) { t.folder.write(relative, bytes); };
}

INSTANTIATE_TEST_SUITE_P(
    Damage, StartUpFailure,
    ::testing::Values(
        // The stored scores survive a lost progress file, which comes back as a new player's.
        FailureCase{"MissingProgress",
                    removeFile("dat/my.dat"),
                    1,
                    {},
                    "",
                    "design",
                    {},
                    progressFile({}, "0"),
                    std::nullopt,
                    true},
        FailureCase{"ShortProgress",
                    writeFile("dat/my.dat", crlfLines({"2", "1", "0", "0", "0", "0"})),
                    3,
                    kProgress,
                    "",
                    "design",
                    {},
                    progressFile(kProgress, "0"),
                    std::nullopt,
                    true},
        // Text that is not a number may be the player's own edit: kept, and named at start-up.
        FailureCase{"BadMusicLine",
                    writeFile("dat/my.dat",
                              crlfLines({"2", "1", "0", "0", "0", "0", "0", "0", "0", "0", "on"})),
                    3,
                    kProgress,
                    "",
                    "design",
                    {},
                    std::nullopt,
                    std::nullopt,
                    false},
        FailureCase{"BlankProgressLine",
                    writeFile("dat/my.dat",
                              crlfLines({"2", "1", "0", "0", "0", "", "0", "0", "0", "0", "1"})),
                    3,
                    {2, 1, 0, 0, 0, 0, 0, 0, 0, 0},
                    "",
                    "design",
                    {},
                    progressFile(kProgress, "1"),
                    std::nullopt,
                    true},
        FailureCase{"MissingTitleTrack",
                    [](StartUp&, TestGame& t) {
                        t.player.unplayable.push_back(t.folder.path() / "mid" / "proje2.mid");
                    },
                    5,
                    kProgress,
                    "1",
                    "MUSIC ON",
                    {},
                    std::nullopt,
                    std::nullopt,
                    true},
        FailureCase{"MissingRecord",
                    removeFile("成績.txt"),
                    7,
                    kProgress,
                    "1",
                    "MUSIC ON",
                    {},
                    std::nullopt,
                    recordFile("0", "0", "0", "0"),
                    true},
        FailureCase{"BlankPair",
                    writeFile("成績.txt", recordFile(" ")),
                    7,
                    kProgress,
                    "1",
                    "MUSIC ON",
                    {100, 200},
                    std::nullopt,
                    recordFile("0"),
                    true},
        FailureCase{"MissingTitlePicture", removeFile("dat/a.jpg"), 8, kProgress, "1", "MUSIC ON",
                    kHighScores, std::nullopt, std::nullopt, true},
        FailureCase{"DamagedTitlePicture", writeFile("dat/a.jpg", "\xFF\xD8 cut short"), 8,
                    kProgress, "1", "MUSIC ON", kHighScores, std::nullopt, std::nullopt, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Damaged records heal at the first close -----------------------------------------------

// Files that once trapped a player in a start-up that failed at every start. The first start
// still stops where the Part says, a course is played on what start-up offered, and the close
// mends what held no value: the second start gets through with the high score earned.
struct HealCase {
    const char* name;
    std::function<void(TestGame&)> damage;
    const char* firstError;
};

class HealsAtTheFirstClose : public ::testing::TestWithParam<HealCase> {};

TEST_P(HealsAtTheFirstClose, TheSecondStartSucceedsWithTheHighScoreKept) {
    const HealCase& c = GetParam();
    TestGame t;
    t.folder.write("dat/my.dat", progressFile({}, "0"));
    t.folder.write("成績.txt", firstCourseOnlyRecord(500));
    t.folder.write("dat/a.jpg", smallJpeg());
    c.damage(t);

    try {
        FormCreate(t.game);
        FAIL() << "the first start-up was expected to stop";
    } catch (const GameError& e) {
        EXPECT_EQ(std::string(e.what()), c.firstError);
    }
    t.state().corse_no = 1;
    t.state().hi_score = t.state().hi_score_of[0];
    t.state().score = 900;  // the close saves a run of course 1 that beat the stored 500
    FormClose(t.game);

    TestGame next;
    fs::copy(t.folder.path(), next.folder.path(), fs::copy_options::recursive);
    EXPECT_NO_THROW(FormCreate(next.game));
    EXPECT_EQ(next.state().hi_score_of[0], 900);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, HealsAtTheFirstClose,
    ::testing::Values(
        // Progress cut short after three lines, claiming course 2 beside a new player's record.
        HealCase{"ProgressCutShort",
                 [](TestGame& t) {
                     t.folder.write("dat/my.dat", crlfLines({"2", "0", "0"}));
                 },
                 "dat/my.dat: the file ends after line 3; 11 lines are needed"},
        // Music on and the title track missing: start-up stops before the score record.
        HealCase{"TitleTrackMissing",
                 [](TestGame& t) {
                     t.folder.write("dat/my.dat", progressFile({}, "1"));
                     t.player.unplayable.push_back(t.folder.path() / "mid" / "proje2.mid");
                 },
                 "mid/proje2.mid: the music file is missing"},
        HealCase{"ProgressDeleted",
                 [](TestGame& t) { fs::remove(t.folder.path() / "dat" / "my.dat"); },
                 "dat/my.dat: the file is missing"},
        HealCase{"ProgressBinaryGarbage",
                 [](TestGame& t) {
                     t.folder.write("dat/my.dat", std::string("\x7f\x01\x02\x00\xff", 5));
                 },
                 "dat/my.dat: line 1 holds damaged bytes, not a whole number"}),
    [](const auto& info) { return std::string(info.param.name); });

// A damaged file's bytes are kept beside it before a save mends it, in a copy that no later save
// replaces; the file the game wrote is never itself taken for damaged, so saving it again keeps
// no new copy. Each step writes a file (when given) and then saves.
struct DamageStep {
    const char* file;  // null: the save finds the files as the last save left them
    std::string bytes;
};
struct CopyCase {
    const char* name;
    std::vector<DamageStep> steps;
    std::vector<std::pair<std::string, std::string>> copies;  // every copy expected, with its bytes
};

const std::string kGarbage("\x7f\x01\x02\x00\xff tail", 10);
const std::string kOtherGarbage("\x01\x01 other", 8);
// Course 2's pair, not listed under a new player's progress, with a score the game keeps as it
// is stored and a heading holding a control byte.
const std::string kRecordWithADamagedHeading =
    crlfLines({"\x81\xA1"
               "FIRST CORSE",
               "500", "BEST\x01HITS", "123"});

class DamagedCopies : public ::testing::TestWithParam<CopyCase> {};

TEST_P(DamagedCopies, AreKeptOnceAndNeverReplaced) {
    TestGame t;
    t.folder.write("dat/my.dat", progressFile({}, "0"));
    t.folder.write("成績.txt", firstCourseOnlyRecord(500));
    for (const DamageStep& step : GetParam().steps) {
        if (step.file) t.folder.write(step.file, step.bytes);
        saveRecords(t.game);
    }
    std::vector<std::pair<std::string, std::string>> copies;
    for (const auto& entry : fs::recursive_directory_iterator(t.folder.path())) {
        const std::string name = fs::relative(entry.path(), t.folder.path()).string();
        if (name.find(".damaged") != std::string::npos)
            copies.emplace_back(name, t.folder.read(name));
    }
    std::sort(copies.begin(), copies.end());
    EXPECT_EQ(copies, GetParam().copies);
    EXPECT_EQ(t.folder.read("dat/my.dat"), progressFile({}, "0"));
}

INSTANTIATE_TEST_SUITE_P(
    Saves, DamagedCopies,
    ::testing::Values(
        CopyCase{"GarbageThenAnotherSave",
                 {{"dat/my.dat", kGarbage}, {nullptr, {}}},
                 {{"dat/my.dat.damaged", kGarbage}}},
        CopyCase{"NewDamageGetsANewName",
                 {{"dat/my.dat", kGarbage}, {"dat/my.dat", kOtherGarbage}, {nullptr, {}}},
                 {{"dat/my.dat.damaged", kGarbage}, {"dat/my.dat.damaged.2", kOtherGarbage}}},
        CopyCase{"TheSameDamageAgainIsKeptOnce",
                 {{"dat/my.dat", kGarbage}, {"dat/my.dat", kGarbage}},
                 {{"dat/my.dat.damaged", kGarbage}}},
        CopyCase{"AControlByteInAHeadingKeptWithItsScore",
                 {{"成績.txt", kRecordWithADamagedHeading}, {nullptr, {}}, {nullptr, {}}},
                 {{"成績.txt.damaged", kRecordWithADamagedHeading}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DamagedRecords, AHeadingWithDamagedBytesIsNamedAfreshAndItsScoreStays) {
    TestGame t;
    t.folder.write("dat/my.dat", progressFile({}, "0"));
    t.folder.write("成績.txt", kRecordWithADamagedHeading);
    saveRecords(t.game);
    const std::string head =
        crlfLines({"\x81\xA1"
                   "FIRST CORSE",
                   "500",
                   "\x81\xA1"
                   "BEST HITS CORSE",
                   "123"});
    EXPECT_EQ(t.folder.read("成績.txt").substr(0, head.size()), head);
}

// ---- Closing ---------------------------------------------------------------------------------

TEST_F(StartUp, ClosingBeforeAnyCourseWritesTheSameRecordsAgain) {
    FormCreate(t.game);
    FormClose(t.game);
    EXPECT_EQ(t.folder.read("dat/my.dat"), myDat);
    EXPECT_EQ(t.folder.read("成績.txt"), record);
}

TEST_F(StartUp, ClosingMidCourseKeepsTheScoreReachedWhenItIsHigher) {
    FormCreate(t.game);
    t.state().corse_no = 3;
    t.state().hi_score = 300;
    t.state().score = 4500;
    FormClose(t.game);
    EXPECT_EQ(t.folder.read("成績.txt"), recordFile("4500"));
}

TEST_F(StartUp, ClosingOnTheResultOfAClearedCourseSavesItsProgress) {
    FormCreate(t.game);
    t.state().corse_no = 3;
    t.state().my_data[0] = 3;  // recorded by the clear that opened the result panel
    FormClose(t.game);
    EXPECT_EQ(t.folder.read("dat/my.dat"), progressFile({3, 1}, "1"));
    const LineList saved = LineList::fromBytes(t.folder.read("成績.txt"));
    EXPECT_EQ(saved.line(6), kSjisSquare + "STAR-DUST CORSE");
    EXPECT_EQ(saved.line(7), "0");
}

TEST(StartUpOfANewPlayer, OffersTheFirstCourseAndClosesToTheSameFiles) {
    TestGame t;
    const std::string myDat = progressFile({}, "0");
    t.folder.write("dat/my.dat", myDat);
    t.folder.write("成績.txt", firstCourseOnlyRecord());
    t.folder.write("dat/a.jpg", smallJpeg());
    t.form().c2_b.visible = false;
    t.form().select2_b.visible = false;

    FormCreate(t.game);
    EXPECT_EQ(t.form().music_b.caption, "MUSIC OFF");
    EXPECT_FALSE(t.form().c2_b.visible);
    EXPECT_FALSE(t.form().select2_b.visible);
    EXPECT_EQ(t.form().my_clear_l.caption, "0面までクリアしている");

    FormClose(t.game);
    EXPECT_EQ(t.folder.read("dat/my.dat"), myDat);
    EXPECT_EQ(t.folder.read("成績.txt"), firstCourseOnlyRecord());
}

}  // namespace
