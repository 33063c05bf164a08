#pragma once

#include <string>
#include <vector>

#include "stages/stage_design.h"

// One thing wrong with a stage: where (a cell, or no cell for the stage as a whole) and what, in
// the player's language (translate(); the English source when no catalogue is installed).
struct Finding {
    int column = -1;  // -1: not about one cell
    int row = -1;
    std::string what;

    bool hasCell() const { return column >= 0; }
};

// Every check a shipped stage must pass, for a stage of the given course: codes that exist,
// a title and author a map file can carry, something to break, no breakable block that the ball
// or an area effect can never reach (CONTOROLL's stages may spend two explosions to get in),
// and for FULL COMBO one hit that takes the whole stage.
std::vector<Finding> checkStage(const StageDesign& stage, int course);

// The course as a whole: ten stages. The stages' own findings are checkStage's.
std::vector<Finding> checkCourseShape(const CourseDesign& course);

// The places of a course's stages that have nothing to break in the play field: each is cleared
// the moment it starts, with the time bonus.
std::vector<int> stagesWithNothingToBreak(const CourseDesign& course);

// "column 3, row 7: what" or just "what", in the player's language.
std::string describe(const Finding& finding);
