// Checks every map file the build put into the game folder: its layout, its codes, its title and
// author, and that the ball can clear every breakable block.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/integer.h"
#include "platform/text_codec.h"
#include "tests/content/reachability.h"

namespace {

constexpr int kCourses[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, -1, -2, -3, -4, -5, -6, -10, -11, -12};
constexpr int kStages = 10;
constexpr int kLines = 10002;
constexpr int kHighestCode = 32;
const std::string kMaker = "ZELVON TEAM";
const std::set<std::string> kHellAuthors = {"ネリス・ザ・ダーク", "トッパ！！！", "DJ PIKORA"};

// The one author every stage of a course credits; empty for the courses of several authors.
std::string soleAuthor(int course) {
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

struct MapFile {
    std::vector<std::string> lines;  // without their CR LF
    std::string title;               // UTF-8
    std::string author;              // UTF-8
};

std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Splits at CR LF, failing the test on a lone CR or LF or a last line without its CR LF.
std::vector<std::string> crlfLines(const std::string& bytes, const std::string& name) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << name << ": the last line has no CR LF";
            break;
        }
        std::string line = bytes.substr(start, end - start);
        if (line.find_first_of("\r\n") != std::string::npos) {
            ADD_FAILURE() << name << " line " << lines.size() << ": a lone CR or LF";
        }
        lines.push_back(std::move(line));
        start = end + 2;
    }
    return lines;
}

std::string mapName(int course, int stage) {
    return "map" + decimal(course) + "-" + decimal(stage) + ".dat";
}

std::string mapPath(int course, int stage) {
    return std::string(ZB_MAP_FOLDER) + "/" + mapName(course, stage);
}

// Decodes a Shift-JIS line, failing when a byte does not decode.
std::string decodedText(const std::string& sjis, const std::string& what) {
    const std::string utf8 = sjisToUtf8(sjis);
    EXPECT_EQ(utf8.find("\xEF\xBF\xBD"), std::string::npos) << what << " does not decode";
    EXPECT_FALSE(utf8.empty()) << what << " is empty";
    return utf8;
}

struct StageId {
    int course;
    int stage;

    friend void PrintTo(const StageId& id, std::ostream* out) {
        *out << mapName(id.course, id.stage);
    }
};

std::vector<StageId> allStages() {
    std::vector<StageId> ids;
    for (const int course : kCourses) {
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

    const std::vector<std::string> lines = crlfLines(readBytes(path), name);
    ASSERT_EQ(static_cast<int>(lines.size()), kLines) << name;

    StageField field;
    int breakable = 0;
    for (int line = 0; line < 1100; ++line) {
        const int c = line / 100;
        const int r = line % 100;
        const int code = parseInteger(lines[line], "line " + decimal(line) + " of " + name);
        EXPECT_TRUE(code >= 0 && code <= kHighestCode)
            << name << " line " << line << ": code " << code << " is not a block";
        if (r <= 21) field.block[c][r] = code;
        if (c >= 1 && r >= 1 && r <= 20 && code != 0 && code != 13) ++breakable;
    }
    for (int line = 1100; line < 10000; ++line) {
        parseInteger(lines[line], "line " + decimal(line) + " of " + name);
    }
    EXPECT_GT(breakable, 0) << name << " has nothing to break";

    decodedText(lines[10000], name + " title");
    const std::string author = decodedText(lines[10001], name + " author");
    if (const std::string sole = soleAuthor(course); !sole.empty()) {
        EXPECT_EQ(author, sole) << name;
    } else if (course == -6) {
        EXPECT_TRUE(kHellAuthors.contains(author)) << name << ": " << author;
    } else {
        EXPECT_NE(author, kMaker) << name << ": fans' stages carry the fan's own name";
    }

    if (course == -10) {
        EXPECT_TRUE(oneHitClearsAll(field)) << name << ": no single hit takes the whole stage";
    }

    // Only the course that is about control expects the player to blast a way in.
    const ReachOptions options{.explosions = course == -12 ? 2 : 0};
    for (const auto& [c, r] : unreachableBlocks(field, options)) {
        ADD_FAILURE() << name << ": the block in column " << c << ", row " << r
                      << " can never be cleared";
    }
}

std::string stageTestName(const ::testing::TestParamInfo<StageId>& info) {
    const int course = info.param.course;
    return (course < 0 ? "minus" + decimal(-course) : decimal(course)) + "_" +
           decimal(info.param.stage);
}

INSTANTIATE_TEST_SUITE_P(AllStages, StageMapTest, ::testing::ValuesIn(allStages()), stageTestName);

std::set<std::string> authorsOf(int course) {
    std::set<std::string> authors;
    for (int stage = 0; stage < kStages; ++stage) {
        const std::vector<std::string> lines =
            crlfLines(readBytes(mapPath(course, stage)), mapName(course, stage));
        if (lines.size() > 10001) authors.insert(sjisToUtf8(lines[10001]));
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
