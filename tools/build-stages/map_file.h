#pragma once

#include <filesystem>
#include <string>

#include "tools/build-stages/stage_source.h"

// The map file name of a stage: map<course>-<stage>.dat.
std::string mapFileName(int course, int stage);

// The whole map file of a stage as bytes: 10 002 lines, each followed by CR LF. Lines 0..1099
// hold the block codes, 1100..9999 are "0", 10000 the title and 10001 the author in Shift-JIS.
// Throws GameError when the title or the author has no Shift-JIS form.
std::string mapFileBytes(const StageDesign& stage);
