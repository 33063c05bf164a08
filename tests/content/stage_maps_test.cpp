// Checks every map file the build put into the game folder: it reads as a map file, passes every
// stage check, and credits the authors its course is known for.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/integer.h"
#include "stages/map_file.h"
#include "stages/stage_checks.h"

namespace {

constexpr int kStages = 10;
const std::string kMaker = "ZELVON TEAM";
// The last test compares this set for equality, so a name added here must also be credited by a
// stage of course -6.
const std::set<std::string> kHellAuthors = {"ネリス・ザ・ダーク", "トッパ！！！", "DJ PIKORA"};

// The one author every stage of a course credits; empty for the courses of several authors.
std::string soleAuthor(int course) {
    // Course -3 spells its author in hiragana and course 6 in katakana. The comparison is by
    // bytes, so the two aren't interchangeable.
    switch (course) {
        case 5:
            return "DJ PIKORA";
        case 6:
            return "ネリス・ザ・ダーク";
        case 7:
            return "トッパ！！！";
        case -3:
            return "ねりす・ざ・ダーク";
        case 3:
        case -6:
            return "";
        default:
            return kMaker;
    }
}

// Binary mode keeps the CR LF line ends as they are. A file that can't be opened gives an empty
// string, not an error.
std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string mapName(int course, int stage) {
    return "map" + decimal(course) + "-" + decimal(stage) + ".dat";
}

std::string mapPath(int course, int stage) {
    return std::string(ZB_MAP_FOLDER) + "/" + mapName(course, stage);
}

struct StageId {
    int course;
    int stage;

    friend void PrintTo(const StageId& id, std::ostream* out) {
        *out << mapName(id.course, id.stage);
    }
};

// The list comes from the course numbers and not from the folder's contents, so a map that wasn't
// built fails its own test instead of dropping out of the run.
std::vector<StageId> allStages() {
    std::vector<StageId> ids;
    for (const int course : kCourseNumbers) {
        for (int stage = 0; stage < kStages; ++stage) ids.push_back({course, stage});
    }
    return ids;
}

class StageMapTest : public ::testing::TestWithParam<StageId> {};

TEST_P(StageMapTest, IsWellFormedAndClearable) {
    const auto [course, stage] = GetParam();
    const std::string name = mapName(course, stage);
    const std::string path = mapPath(course, stage);
    ASSERT_TRUE(std::filesystem::exists(path)) << name << " is missing";

    StageDesign design;
    try {
        design = parseMapFile(readBytes(path), name);
    } catch (const GameError& error) {
        FAIL() << error.what();
    }
    // ADD_FAILURE doesn't end the test, so one run reports all findings of a stage and still
    // checks its author.
    for (const Finding& finding : checkStage(design, course)) {
        ADD_FAILURE() << name << ": " << describe(finding);
    }

    if (const std::string sole = soleAuthor(course); !sole.empty()) {
        EXPECT_EQ(design.author, sole) << name;
    } else if (course == -6) {
        // This accepts any one of the three names; that none of them is left out is checked over
        // the whole course below.
        EXPECT_TRUE(kHellAuthors.contains(design.author)) << name << ": " << design.author;
    } else {
        // Only course 3 gets here.
        EXPECT_NE(design.author, kMaker) << name << ": fans' stages carry the fan's own name";
    }
}

// Test names can't hold a minus sign, so course -6, stage 3 becomes "minus6_3", which also keeps
// it apart from "6_3" of course 6.
std::string stageTestName(const ::testing::TestParamInfo<StageId>& info) {
    const int course = info.param.course;
    return (course < 0 ? "minus" + decimal(-course) : decimal(course)) + "_" +
           decimal(info.param.stage);
}

INSTANTIATE_TEST_SUITE_P(AllStages, StageMapTest, ::testing::ValuesIn(allStages()), stageTestName);

// The set keeps one entry per distinct spelling. A map that can't be parsed throws out of here and
// fails the calling test.
std::set<std::string> authorsOf(int course) {
    std::set<std::string> authors;
    for (int stage = 0; stage < kStages; ++stage) {
        authors.insert(
            parseMapFile(readBytes(mapPath(course, stage)), mapName(course, stage)).author);
    }
    return authors;
}

TEST(StageAuthorsTest, FansCourseHasAtLeastFourFans) {
    EXPECT_GE(authorsOf(3).size(), 4u);
}

TEST(StageAuthorsTest, HellCourseCreditsAllThreeAuthors) {
    EXPECT_EQ(authorsOf(-6), kHellAuthors);
}

}  // namespace
