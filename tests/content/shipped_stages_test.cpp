// The shipped stages through the stage library: every course source and every map file the
// build wrote is read and written back byte for byte, and the README's legend is the block
// code table itself.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/file_reading.h"
#include "platform/integer.h"
#include "stages/block_kinds.h"
#include "stages/course_source.h"
#include "stages/map_file.h"

namespace {

namespace fs = std::filesystem;

std::string sourceName(int course) {
    return "course" + decimal(course) + ".stages";
}

CourseDesign shippedCourse(int course) {
    const fs::path path = fs::path(ZB_STAGE_SOURCES) / sourceName(course);
    return parseCourseSource(readFileBytes(GameFile::atPath(path)), path.filename().string());
}

class ShippedCourseTest : public ::testing::TestWithParam<int> {};

TEST_P(ShippedCourseTest, SourceIsWrittenBackByteForByte) {
    const int course = GetParam();
    const std::string bytes =
        readFileBytes(GameFile::atPath(fs::path(ZB_STAGE_SOURCES) / sourceName(course)));
    CourseDesign design = shippedCourse(course);
    EXPECT_EQ(courseSourceText(design), bytes);

    // Forgetting how the stages stood makes the writer write each one as by hand: the shipped
    // sources were written by hand, so nothing may change.
    for (StageDesign& stage : design.stages) stage.text_as_read.clear();
    EXPECT_EQ(courseSourceText(design), bytes);
}

TEST_P(ShippedCourseTest, MapFilesAreWrittenBackByteForByteAndMatchTheSource) {
    const int course = GetParam();
    const CourseDesign source = shippedCourse(course);
    for (int stage = 0; stage < CourseDesign::kStages; ++stage) {
        const std::string name = mapFileName(course, stage);
        const std::string bytes = readFileBytes(GameFile::atPath(fs::path(ZB_MAP_FOLDER) / name));
        const StageDesign map = parseMapFile(bytes, name);
        EXPECT_EQ(mapFileBytes(map), bytes) << name;
        EXPECT_EQ(stageSourceText(map), source.stages[static_cast<size_t>(stage)].text_as_read)
            << name;
    }
}

INSTANTIATE_TEST_SUITE_P(AllCourses, ShippedCourseTest, ::testing::ValuesIn(kCourseNumbers),
                         [](const auto& info) {
                             return info.param < 0 ? "minus" + decimal(-info.param)
                                                   : decimal(info.param);
                         });

TEST(StageReadmeTest, LegendIsTheBlockCodeTable) {
    const std::string readme =
        readFileBytes(GameFile::atPath(fs::path(ZB_STAGE_SOURCES) / "README.md"));
    const std::string heading = "## Block codes\n\n";
    const size_t start = readme.find(heading);
    ASSERT_NE(start, std::string::npos) << "the README has no block code legend";
    const size_t tableStart = start + heading.size();
    const size_t tableEnd = readme.find("\n\n", tableStart);
    EXPECT_EQ(readme.substr(tableStart, tableEnd + 1 - tableStart), blockCodeLegend())
        << "write the legend with: stage-tool legend";
}

}  // namespace
