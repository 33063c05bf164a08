/*
 * Judges a stage or a course design and returns what is wrong as a list of findings, empty when
 * nothing is. Texts and block codes are judged first; the reachability search runs only when the
 * codes are all in range. The course number passed in, not one read from the stage, turns on the
 * extra rules of two courses. No state is kept between calls, and describe turns a finding into
 * one line of text.
 */
#include "stages/stage_checks.h"

#include "platform/translation.h"
#include "stages/block_kinds.h"
#include "stages/reachability.h"
#include "stages/stage_text.h"

namespace {

// Signed course numbers; a player's course, numbered 0, matches neither and gets the plain rules.
constexpr int kFullCombo = -10;
constexpr int kControl = -12;

// The range test stands before countsForClear because stagesWithNothingToBreak passes codes
// straight from the design, negative ones included.
bool countsInPlay(int column, int row, int code) {
    return isPlayCell(column, row) && code >= 0 && code <= kHighestBlockCode &&
           countsForClear(code);
}

}  // namespace

std::vector<int> stagesWithNothingToBreak(const CourseDesign& course) {
    std::vector<int> empty;
    for (size_t i = 0; i < course.stages.size(); ++i) {
        const StageDesign& stage = course.stages[i];
        bool something = false;
        forEachPlayCell([&](int c, int r) {
            something = something || countsInPlay(c, r, stage.block[c][r]);
        });
        // The place counts from 0 and is independent of stage.number.
        if (!something) empty.push_back(static_cast<int>(i));
    }
    return empty;
}

std::vector<Finding> checkStage(const StageDesign& stage, int course) {
    std::vector<Finding> findings;
    for (const auto& [text, label] :
         {std::pair{&stage.title, "title"}, {&stage.author, "author"}}) {
        if (const auto problem = stageTextProblem(*text, label))
            findings.push_back({-1, -1, *problem});
    }

    bool unknownCode = false;
    int breakable = 0;
    for (int c = 0; c < StageDesign::kColumns; ++c) {
        for (int r = 0; r < StageDesign::kRows; ++r) {
            const int code = stage.block[c][r];
            // Margin cells are judged too: a 40 in row 50 is reported, while a valid code there is
            // accepted but never counted as breakable.
            if (code < 0 || code > kHighestBlockCode) {
                findings.push_back({c, r,
                                    fillPlaces(translate("stage-checks", "code %1 is not a block"),
                                               {std::to_string(code)})});
                unknownCode = true;
            } else if (countsInPlay(c, r, code)) {
                ++breakable;
            }
        }
    }
    if (breakable == 0) findings.push_back({-1, -1, translate("stage-checks", "nothing to break")});
    // The search knows the block codes only.
    if (unknownCode) return findings;

    const StageField field = stageField(stage);
    // Only the course that is about control expects the player to blast a way in.
    const ReachOptions options{.explosions = course == kControl ? 2 : 0};
    // A listed cell may be empty in the design: one that a magenta or spreading block could fill
    // is reported when the ball cannot reach it.
    for (const auto& [c, r] : unreachableBlocks(field, options)) {
        findings.push_back({c, r, translate("stage-checks", "can never be cleared")});
    }
    // oneHitClearsAll is false for a stage without breakable blocks, so the count keeps such a
    // stage from getting a second finding.
    if (course == kFullCombo && breakable > 0 && !oneHitClearsAll(field)) {
        findings.push_back(
            {-1, -1,
             translate("stage-checks", "no single hit takes the whole stage (FULL COMBO)")});
    }
    return findings;
}

std::vector<Finding> checkCourseShape(const CourseDesign& course) {
    const auto stages = static_cast<int>(course.stages.size());
    if (stages == CourseDesign::kStages) return {};
    return {{-1, -1,
             fillPlaces(translate("stage-checks", "the course has %1 stages; it needs exactly %2"),
                        {std::to_string(stages), std::to_string(CourseDesign::kStages)})}};
}

// Grid indices are printed unshifted: play cells start at column 1, row 1, and a 0 means the
// margin.
std::string describe(const Finding& finding) {
    if (!finding.hasCell()) return finding.what;
    return fillPlaces(translate("stage-checks", "column %1, row %2: %3"),
                      {std::to_string(finding.column), std::to_string(finding.row), finding.what});
}
