#pragma once

#include <filesystem>
#include <string>

#include "stages/stage_design.h"

// A file of stages as an author opens it: a course source (course<N>.stages, all ten stages)
// or a single map file (map<course>-<stage>.dat, one stage).
struct StageFile {
    enum class Kind { CourseSource, MapFile };

    Kind kind = Kind::CourseSource;
    // A map file's one stage stands as the only stage of its course; the course is 0 when the
    // file name does not give one.
    CourseDesign course;
};

// The kind a file's name asks for: ".stages" a course source, anything else a map file.
StageFile::Kind stageFileKind(const std::filesystem::path& path);

// Reads and parses a course source or a map file. Throws GameError saying where.
StageFile readStageFile(const std::filesystem::path& path);

// The bytes of the file, in its kind's format; a stage read by an editor and left as it was, as
// it was read.
std::string stageFileBytes(const StageFile& file);
