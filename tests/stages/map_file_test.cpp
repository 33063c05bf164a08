/*
 * Checks the map file, which holds one stage as CRLF lines: 10,000 block codes, then the title and
 * the author. A small stage is turned into bytes, a line or the line ends are altered, and the
 * result is read again. The tests tell three outcomes apart: a map refused with its file name and
 * the place, a map that reads well though the writer would not have written it so, and a map that
 * counts as written.
 */
#include "stages/map_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/text_codec.h"

namespace {

// The cells lie inside the play field, in its last cell and in margin column 0. The title needs
// Shift-JIS, while the author is plain ASCII.
StageDesign smallStage() {
    StageDesign stage;
    stage.title = "はじめの一歩";
    stage.author = "ZELVON TEAM";
    stage.block[3][2] = 10;
    stage.block[10][20] = 32;
    stage.block[0][7] = 13;
    return stage;
}

// Splits at each CRLF and keeps empty lines, but drops text after the last CRLF: "a\r\n\r\nb"
// gives "a" and "".
std::vector<std::string> crlfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    for (size_t start = 0; start < bytes.size();) {
        const size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) break;
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

TEST(MapFileTest, WritesCodesColumnByColumnThenTitleAndAuthor) {
    const std::vector<std::string> lines = crlfLines(mapFileBytes(smallStage()));
    ASSERT_EQ(lines.size(), 10002u);
    // Counted from 0, a cell is on line column * 100 + row: 3 * 100 + 2 = 302, 10 * 100 + 20 =
    // 1020, and 0 * 100 + 7 = 7.
    EXPECT_EQ(lines[302], "10");
    EXPECT_EQ(lines[1020], "32");
    EXPECT_EQ(lines[7], "13");
    EXPECT_EQ(lines[301], "0");
    // Column 11 would begin here, past the last column of a stage; such lines are still written,
    // as 0.
    EXPECT_EQ(lines[1100], "0");
    EXPECT_EQ(lines[9999], "0");
    EXPECT_EQ(lines[10000], utf8ToSjis("はじめの一歩"));
    EXPECT_EQ(lines[10001], "ZELVON TEAM");
}

TEST(MapFileTest, ReadsBackWhatItWrote) {
    const std::string bytes = mapFileBytes(smallStage());
    const StageDesign read = parseMapFile(bytes, "map-12-4.dat");
    // The stage number comes from the file name, as no line of the map holds it.
    EXPECT_EQ(read.number, 4);
    EXPECT_EQ(read.title, "はじめの一歩");
    EXPECT_EQ(read.block, smallStage().block);
    EXPECT_EQ(mapFileBytes(read), bytes);
}

TEST(MapFileTest, NamesCoursesWithTheirSign) {
    EXPECT_EQ(mapFileName(-12, 0), "map-12-0.dat");
    EXPECT_EQ(mapFileName(4, 9), "map4-9.dat");
    ASSERT_TRUE(mapNameOf("map-12-3.dat"));
    // The first dash is the sign of the course, the second parts course and stage.
    EXPECT_EQ(mapNameOf("map-12-3.dat")->course, -12);
    EXPECT_EQ(mapNameOf("map-12-3.dat")->stage, 3);
    EXPECT_EQ(mapNameOf("map4-9.dat")->course, 4);
    EXPECT_FALSE(mapNameOf("map4.dat"));
    EXPECT_FALSE(mapNameOf("course4.stages"));
}

// A title or author that would split or shorten its line is refused before a byte is written.
TEST(MapFileTest, RefusesTextThatCannotStandOnOneLine) {
    // The lengths are given because a string made from a bare literal would end at the NUL. The
    // last title is a character that Shift-JIS lacks.
    for (const std::string& title : {std::string("a\rb", 3), std::string("a\0b", 3),
                                     std::string("a\nb"), std::string("\xF0\x9F\x8E\xAE")}) {
        StageDesign stage = smallStage();
        stage.title = title;
        EXPECT_THROW(mapFileBytes(stage), GameError);
    }
}

struct BadMap {
    const char* name;
    std::string bytes;
    std::string messagePart;

    friend void PrintTo(const BadMap& bad, std::ostream* out) { *out << bad.name; }
};

std::string withLine(int line, const std::string& text) {
    std::vector<std::string> lines = crlfLines(mapFileBytes(smallStage()));
    lines[static_cast<size_t>(line)] = text;
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    return bytes;
}

class BadMapTest : public ::testing::TestWithParam<BadMap> {};

// In the TooShort case the codes take 30,003 bytes: 10,000 lines of 3 bytes, and one byte more for
// each of the three two-digit codes. The first 30,000 bytes thus end after 9,999 lines.
TEST_P(BadMapTest, StopsWithTheLine) {
    try {
        parseMapFile(GetParam().bytes, "map1-0.dat");
        FAIL() << "the map was accepted";
    } catch (const GameError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("map1-0.dat"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().messagePart), std::string::npos) << message;
    }
}

// Where the game itself stops: the line, counted from 1 as an editor does.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, BadMapTest,
    ::testing::Values(BadMap{"TooShort", mapFileBytes(smallStage()).substr(0, 30000), "lines"},
                      BadMap{"NotANumber", withLine(17, "x"), "line 18: \"x\""},
                      BadMap{"Blank", withLine(17, ""), "line 18"},
                      BadMap{"TitleNotShiftJis", withLine(10000, "\x81"), "line 10001"},
                      BadMap{"AuthorNeitherShiftJisNorUtf8", withLine(10001, "\xFF\xFE"),
                             "line 10002"}),
    [](const auto& info) { return std::string(info.param.name); });

// What the game reads without a complaint the library reads the same way: the stage as the
// game would play it, and only a file as mapFileBytes writes it counts as written.
struct LenientMap {
    const char* name;
    std::string bytes;
    // The stage the bytes must be read as; only its cells, title and author are compared.
    StageDesign stage;

    friend void PrintTo(const LenientMap& map, std::ostream* out) { *out << map.name; }
};

std::string lfOnly(std::string bytes) {
    std::string out;
    for (char c : bytes) {
        if (c != '\r') out += c;
    }
    return out;
}

// Changes a copy, so each case names only where its reading differs from the small stage.
StageDesign smallStageWith(const std::function<void(StageDesign&)>& change) {
    StageDesign stage = smallStage();
    change(stage);
    return stage;
}

class LenientMapTest : public ::testing::TestWithParam<LenientMap> {};

TEST_P(LenientMapTest, ReadsAsTheGameReads) {
    const StageDesign read = parseMapFile(GetParam().bytes, "map1-0.dat");
    EXPECT_EQ(read.block, GetParam().stage.block);
    EXPECT_EQ(read.title, GetParam().stage.title);
    EXPECT_EQ(read.author, GetParam().stage.author);
    // Reading hides the difference from a written file, so this check alone shows that it is
    // noticed.
    EXPECT_FALSE(isWrittenMapFile(GetParam().bytes));
}

INSTANTIATE_TEST_SUITE_P(
    GameReadings, LenientMapTest,
    ::testing::Values(
        LenientMap{"LfLineEnds", lfOnly(mapFileBytes(smallStage())), smallStage()},
        LenientMap{"NoFinalLineEnd",
                   mapFileBytes(smallStage()).substr(0, mapFileBytes(smallStage()).size() - 2),
                   smallStage()},
        LenientMap{"LeadingZero", withLine(18, "07"),
                   smallStageWith([](StageDesign& s) { s.block[0][18] = 7; })},
        LenientMap{"IgnoredLineNotZero", withLine(4000, "3"), smallStage()},
        LenientMap{"LinesAfterTheAuthor", mapFileBytes(smallStage()) + "extra\r\n", smallStage()},
        LenientMap{"Utf8Title", withLine(10000, "はじめの二歩"),
                   smallStageWith([](StageDesign& s) { s.title = "はじめの二歩"; })}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MapFileTest, WhatItWritesCountsAsWritten) {
    EXPECT_TRUE(isWrittenMapFile(mapFileBytes(smallStage())));
}

}  // namespace
