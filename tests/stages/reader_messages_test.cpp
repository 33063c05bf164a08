// The readers' and writers' messages as a player reads them: one sentence each, with the file,
// the line, the stage and the grid row in their places, in the player's language. The file's
// name and what the file holds stay as they are in every language.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/error.h"
#include "stages/course_source.h"
#include "stages/map_file.h"
#include "tests/stages/japanese_catalogue.h"

namespace {

const std::string kEmptyRow = ".. .. .. .. .. .. .. .. .. ..\n";
const std::string kPlainRow = "01 01 01 01 01 01 01 01 01 01\n";

// A course's stage 0: "stage 0" is line 1, the title line 2, the author line 3, grid row n line
// 3 + n (row 2 plain blocks, row 1 the first empty row) and "end" line 24.
std::string stageZero() {
    std::string text = "stage 0\ntitle: Blue Fox\nauthor: ZELVON TEAM\n";
    for (int row = 1; row <= 20; ++row) text += row == 2 ? kPlainRow : kEmptyRow;
    return text + "end\n";
}

// The text with the first `from` replaced by `to`.
std::string with(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

// A written map whose line (counted from 0) holds `text`.
std::string mapWithLine(int line, const std::string& text) {
    StageDesign stage;
    stage.title = "Blue Fox";
    stage.author = "ZELVON TEAM";
    std::string bytes = mapFileBytes(stage);
    size_t at = 0;
    for (int i = 0; i < line; ++i) at = bytes.find("\r\n", at) + 2;
    return bytes.replace(at, bytes.find("\r\n", at) - at, text);
}

struct ReaderCase {
    const char* name;
    std::function<void()> read;  // throws the message
    std::string english;
    std::string japanese;  // the same under the Japanese catalogue

    friend void PrintTo(const ReaderCase& test, std::ostream* out) { *out << test.name; }
};

std::string messageOf(const ReaderCase& test) {
    try {
        test.read();
    } catch (const GameError& error) {
        return error.what();
    }
    ADD_FAILURE() << "read without a complaint";
    return "";
}

class ReaderMessagesTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(ReaderMessagesTest, SaysWhereInEnglish) {
    EXPECT_EQ(messageOf(GetParam()), GetParam().english);
}

TEST_P(ReaderMessagesTest, SaysWhereInThePlayersLanguage) {
    const JapaneseCatalogue japanese;
    ASSERT_EQ(japanese.problem(), "");
    EXPECT_EQ(messageOf(GetParam()), GetParam().japanese);
}

// A player's course named mine.stages.
std::function<void()> playerCourse(std::string text) {
    return [text] { parsePlayerCourse(text, "mine.stages"); };
}

std::function<void()> map(std::string bytes) {
    return [bytes] { parseMapFile(bytes, "map1-0.dat"); };
}

// Each frame (file and line; and stage; and grid row), each kind of file, a problem found by
// the title checks inside the reader's frame, and the writer's refusal.
INSTANTIATE_TEST_SUITE_P(
    Files, ReaderMessagesTest,
    ::testing::Values(
        ReaderCase{"NoStageLine", playerCourse("hello\n"),
                   "mine.stages line 1: expected \"stage 0\", found \"hello\"",
                   "mine.stages の 1 行目：「stage 0」のはずが「hello」です"},
        ReaderCase{"EmptyTitle", playerCourse(with(stageZero(), "title: Blue Fox", "title:")),
                   "mine.stages line 2, stage 0: title is empty",
                   "mine.stages の 2 行目、ステージ 0：タイトルが空です"},
        ReaderCase{"NoAuthorLine", playerCourse(with(stageZero(), "author:", "writer:")),
                   "mine.stages line 3, stage 0: expected \"author: <text>\"",
                   "mine.stages の 3 行目、ステージ 0：「author: <テキスト>」の行が必要です"},
        ReaderCase{"RowTooShort", playerCourse(with(stageZero(), kEmptyRow, ".. .. ..\n")),
                   "mine.stages line 4, stage 0, row 1: expected 10 cells, found 3",
                   "mine.stages の 4 行目、ステージ 0、行 1：セルは 10 個のはずが 3 個あります"},
        ReaderCase{"BadCell",
                   playerCourse(with(stageZero(), kPlainRow, "01 01 1. 01 01 01 01 01 01 01\n")),
                   "mine.stages line 5, stage 0, row 2: column 3: cell \"1.\" is neither \"..\" "
                   "nor a two-digit block code",
                   "mine.stages の 5 行目、ステージ 0、行 2：列 3 のセル「1.」は「..」でも 2 "
                   "桁のブロックコードでもありません"},
        ReaderCase{"UnknownCode",
                   playerCourse(with(stageZero(), kPlainRow, "01 01 01 33 01 01 01 01 01 01\n")),
                   "mine.stages line 5, stage 0, row 2: column 4: unknown block code 33 (codes "
                   "are 01..32)",
                   "mine.stages の 5 行目、ステージ 0、行 2：列 4 のブロックコード 33 "
                   "はありません（コードは 01..32）"},
        ReaderCase{"MarginInThePlayField",
                   playerCourse(with(stageZero(), "end\n", "margin 4 20 10\nend\n")),
                   "mine.stages line 24, stage 0: margin cell 4 20 is a play cell; put it in "
                   "the grid",
                   "mine.stages の 24 行目、ステージ 0：margin のセル 4 20 "
                   "はプレイ領域のセルです。盤面に書いてください"},
        ReaderCase{"NoEnd", playerCourse(with(stageZero(), "end\n", "")),
                   "mine.stages line 23, stage 0: the stage has no \"end\"",
                   "mine.stages の 23 行目、ステージ 0：ステージに「end」がありません"},
        ReaderCase{"OneStage", playerCourse(stageZero()),
                   "mine.stages line 24: stage 1 is missing (a course has stages 0..9)",
                   "mine.stages の 24 行目：ステージ 1 がありません（コースのステージは 0..9 "
                   "です）"},
        ReaderCase{"NotACourseName", [] { parseCourseSource(stageZero(), "course7x.stages"); },
                   "course7x.stages: not a course source; name it course<N>.stages for one of "
                   "the courses 1..9, -1..-6, -10..-12",
                   "course7x.stages：コースのソースではありません。コース 1..9、-1..-6、-10..-12 "
                   "のどれかの course<N>.stages と名付けてください"},
        ReaderCase{"MapTooShort", map("1\r\n2\r\n"), "map1-0.dat: 2 lines; a map file has 10002",
                   "map1-0.dat：2 行しかありません。マップファイルは 10002 行です"},
        ReaderCase{"MapCodeNotANumber", map(mapWithLine(17, "x")),
                   "map1-0.dat line 18: \"x\" is not a whole number",
                   "map1-0.dat の 18 行目：「x」は整数ではありません"},
        ReaderCase{"MapTitleNotText", map(mapWithLine(10000, "\x81")),
                   "map1-0.dat line 10001: bytes that are neither Shift-JIS nor UTF-8 text",
                   "map1-0.dat の 10001 行目：Shift-JIS でも UTF-8 でもないバイトがあります"},
        ReaderCase{"WritingACodeThatIsNoBlock",
                   [] {
                       StageDesign stage;
                       stage.title = "Blue Fox";
                       stage.author = "ZELVON TEAM";
                       stage.block[4][6] = 40;
                       stageSourceText(stage);
                   },
                   "stage 0, column 4, row 6: 40 is not a block code (codes are 1..32)",
                   "ステージ 0、列 4、行 6：40 はブロックコードではありません（コードは 1..32）"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
