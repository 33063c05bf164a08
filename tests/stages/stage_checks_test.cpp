/*
 * Changes one small stage in a different way for each case, runs the stage check on it and
 * compares the worded findings with exact sentences, once in English and once under the Japanese
 * catalogue. Each case starts from a freshly built stage, so no change leaks into the next.
 * Separate tests hold a course to ten stages and the block table to consecutive codes.
 */
#include "stages/stage_checks.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "stages/block_kinds.h"
#include "tests/stages/japanese_catalogue.h"

namespace {

// A stage with a band of plain blocks in row 3, a title and an author.
StageDesign openStage() {
    StageDesign stage;
    stage.title = "Band";
    stage.author = "ZELVON TEAM";
    // The column index comes first, then the row. Columns here start at 1, while column 0 also
    // exists and is written by the margin case.
    for (int c = 1; c <= 10; ++c) stage.block[c][3] = 1;
    return stage;
}

// Empty lists mean the check must accept the stage. The course matters as much as the change: the
// same sealed block is reported for course 1 and accepted for course -12.
struct CheckCase {
    const char* name;
    int course;
    // A plain function pointer, so a lambda given here cannot capture anything.
    void (*change)(StageDesign&);
    std::vector<std::string> findings;  // describe() of each, in order
    std::vector<std::string> japanese;  // the same under the Japanese catalogue

    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
    // raw bytes.
    friend void PrintTo(const CheckCase& test, std::ostream* out) { *out << test.name; }
};

class StageChecksTest : public ::testing::TestWithParam<CheckCase> {};

// Checking and wording both happen in this call, so a test that wants Japanese must have its
// catalogue in place beforehand.
std::vector<std::string> describedFindings(const CheckCase& test) {
    StageDesign stage = openStage();
    test.change(stage);
    std::vector<std::string> described;
    for (const Finding& finding : checkStage(stage, test.course)) {
        described.push_back(describe(finding));
    }
    return described;
}

TEST_P(StageChecksTest, ReportsWhatIsWrongAndWhere) {
    EXPECT_EQ(describedFindings(GetParam()), GetParam().findings);
}

// Whole sentences with the values in their places, as the editor's list and the stage tool's
// check show them to a player who reads Japanese.
TEST_P(StageChecksTest, ReportsInThePlayersLanguage) {
    const JapaneseCatalogue japanese;
    // Stops here if the catalogue has a problem, so that it is not mistaken for wrong wording in a
    // finding.
    ASSERT_EQ(japanese.problem(), "");
    EXPECT_EQ(describedFindings(GetParam()), GetParam().japanese);
}

// A plain block shut in by indestructible ones at column 5, row 10.
void sealBlock(StageDesign& s) {
    for (int c = 4; c <= 6; ++c) {
        for (int r = 9; r <= 11; ++r) s.block[c][r] = 13;
    }
    // Must follow the loops, which also fill the centre with 13. The band in row 3 stays, so the
    // sealed block is the only finding.
    s.block[5][10] = 1;
}

INSTANTIATE_TEST_SUITE_P(
    Stages, StageChecksTest,
    ::testing::Values(
        CheckCase{"Clean", 1, [](StageDesign&) {}, {}, {}},
        CheckCase{"UnknownCode",
                  1,
                  [](StageDesign& s) { s.block[2][3] = 33; },
                  {"column 2, row 3: code 33 is not a block"},
                  {"列 2、行 3：コード 33 はブロックではありません"}},
        CheckCase{"UnknownCodeInTheMargin",
                  1,
                  [](StageDesign& s) { s.block[0][50] = -1; },
                  {"column 0, row 50: code -1 is not a block"},
                  {"列 0、行 50：コード -1 はブロックではありません"}},
        CheckCase{"NothingToBreak",
                  1,
                  [](StageDesign& s) {
                      // Overwrites the whole band: the stage still holds ten blocks, but none that
                      // counts as breakable.
                      for (int c = 1; c <= 10; ++c) s.block[c][3] = 13;
                  },
                  {"nothing to break"},
                  {"壊せるブロックがありません"}},
        CheckCase{"EmptyAuthor",
                  1,
                  [](StageDesign& s) { s.author.clear(); },
                  {"author is empty"},
                  {"作者が空です"}},
        CheckCase{"CrInTitle",
                  1,
                  [](StageDesign& s) { s.title = "Ba\rnd"; },
                  {"title holds a CR at byte 3; a map line cannot carry it"},
                  {"タイトルの 3 バイト目にCRがあります。マップファイルの行には書けません"}},
        CheckCase{"TitleWithoutShiftJis",
                  1,
                  [](StageDesign& s) { s.title = "Ba\u00e5nd"; },
                  {"title: cannot write \"Ba\u00e5nd\" in Shift-JIS: Shift-JIS has no code for "
                   "\"\u00e5\" in column 3"},
                  {"タイトル：「Ba\u00e5nd」は Shift-JIS で書けません：3 文字目の「\u00e5」は "
                   "Shift-JIS にありません"}},
        CheckCase{"SealedBlock",
                  1,
                  sealBlock,
                  {"column 5, row 10: can never be cleared"},
                  {"列 5、行 10：このブロックは決して消せません"}},
        CheckCase{"ControlMayBlastItsWayIn", -12, sealBlock, {}, {}},
        CheckCase{"FullComboWithoutTheOneHit",
                  -10,
                  [](StageDesign&) {},
                  {"no single hit takes the whole stage (FULL COMBO)"},
                  {"一度のヒットでステージ全体を消せる所がありません（FULL COMBO）"}},
        CheckCase{
            "FullComboWithARowBlock", -10, [](StageDesign& s) { s.block[4][3] = 15; }, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StageChecksTest, CourseNeedsTenStages) {
    CourseDesign course;
    course.stages.resize(9);
    // An assertion that ends the test, because the next line indexes element 0.
    ASSERT_EQ(checkCourseShape(course).size(), 1u);
    EXPECT_EQ(checkCourseShape(course)[0].what, "the course has 9 stages; it needs exactly 10");
    {
        const JapaneseCatalogue japanese;
        ASSERT_EQ(japanese.problem(), "");
        // The check is run again so that its finding is also made under the catalogue.
        EXPECT_EQ(describe(checkCourseShape(course).at(0)),
                  "コースのステージが 9 個あります。ちょうど 10 個必要です");
    }
    course.stages.resize(10);
    EXPECT_TRUE(checkCourseShape(course).empty());
}

TEST(BlockCodesTest, EveryCodeOnceInOrderWithWordsForTheAuthor) {
    int expected = 1;
    for (const BlockKind& entry : kBlockKinds) {
        EXPECT_EQ(entry.code, expected++);
        EXPECT_FALSE(entry.name.empty());
        EXPECT_FALSE(entry.hit.empty());
    }
    // Catches codes missing from the end, which the loop cannot notice: a table of 1, 2, 3 leaves
    // 4 here, so the highest code must be 3.
    EXPECT_EQ(expected, kHighestBlockCode + 1);
}

}  // namespace
