/*
 * Checks a list of text lines from bytes to file and back. The splitting table feeds bytes
 * straight to fromBytes, while the LineFile tests load, change and save lists inside a folder made
 * for each test and removed afterwards. Failures must come as GameError and leave what was there
 * before, be it the list in memory or the file on disk.
 */
#include "platform/line_list.h"

#include <gtest/gtest.h>

#include <tuple>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/error.h"

namespace fs = std::filesystem;

namespace {

struct SplitCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

class LineSplitting : public testing::TestWithParam<SplitCase> {};

TEST_P(LineSplitting, FollowsTheReadingRules) {
    EXPECT_EQ(LineList::fromBytes(GetParam().bytes).lines(), GetParam().lines);
}

using namespace std::string_literals;

// CR LF counts as one terminator, and a lone CR or LF as one too. So "a\r\r\nb" splits at the
// first CR and again at CR LF, with an empty line between. Rows holding a NUL need the s suffix,
// or the string would already end there and the row would test nothing.
INSTANTIATE_TEST_SUITE_P(
    Bytes, LineSplitting,
    testing::Values(SplitCase{"Empty", "", {}},
                    SplitCase{"NoFinalTerminator", "a\r\nb", {"a", "b"}},
                    SplitCase{"FinalTerminatorMakesNoLine", "a\r\nb\r\n", {"a", "b"}},
                    SplitCase{"TrailingEmptyLine", "a\r\n\r\n", {"a", ""}},
                    SplitCase{"EmptyLinesBetween", "\n\nx", {"", "", "x"}},
                    SplitCase{"LoneCr", "a\rb\rc", {"a", "b", "c"}},
                    SplitCase{"LfCrIsTwoTerminators", "a\n\rb", {"a", "", "b"}},
                    SplitCase{"CrCrLf", "a\r\r\nb", {"a", "", "b"}},
                    SplitCase{"NulEndsTheText", "a\r\nb\0c\r\nd"s, {"a", "b"}},
                    SplitCase{"NulFirst", "\0abc"s, {}},
                    SplitCase{"NoTrimming", " 5 \t\r\n", {" 5 \t"}},
                    // 表 is 0x95 0x5C in Shift-JIS: its second byte is a backslash and must stay.
                    SplitCase{"ShiftJisSecondByte5C",
                              "\x95\x5C\x8E\xA6\r\n\x83\x5C",
                              {"\x95\x5C\x8E\xA6", "\x83\x5C"}}),
    [](const auto& info) { return std::string(info.param.name); });

class LineFile : public testing::Test {
  protected:
    // The folder is named after the seed and the test, so tests of one run do not share files. The
    // name can come up again in a later run, hence the removal before creating it.
    void SetUp() override {
        dir_ =
            fs::temp_directory_path() /
            ("line_list_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // A test may have taken away the write permission, without which the folder's entries
        // could not be removed.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }
    void write(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fs::path dir_;
};

TEST_F(LineFile, CrLfSplitAcrossReadsAndBytesSurviveARoundTrip) {
    // A long file makes the stream read in pieces; the CR LF pairs must stay pairs.
    std::string bytes;
    // Makes 28890 bytes: ten lines of 3 bytes, 90 of 4, 900 of 5 and 4000 of 6, terminators
    // included.
    for (int i = 0; i < 5000; ++i) bytes += std::to_string(i) + "\r\n";
    bytes += "\x82\xA0\x95\x5C";
    write(dir_ / "a.txt", bytes);
    LineList list;
    list.loadFromFile(dir_ / "a.txt");
    // 5000 terminated lines and the last one, which has no terminator.
    ASSERT_EQ(list.count(), 5001);
    EXPECT_EQ(list.line(4999), "4999");
    EXPECT_EQ(list.line(5000), "\x82\xA0\x95\x5C");
    list.saveToFile(dir_ / "b.txt");
    // Saving ends the last line with CR LF as well, so the copy is two bytes longer than the
    // original.
    EXPECT_EQ(read(dir_ / "b.txt"), bytes + "\r\n");
}

TEST_F(LineFile, LineIndexPastTheEndIsAnError) {
    auto list = LineList::fromBytes("a\nb");
    EXPECT_EQ(list.line(1), "b");
    EXPECT_THROW(list.line(2), GameError);
    EXPECT_THROW(list.line(-1), GameError);
}

TEST_F(LineFile, ReplaceAppendsOnlyAtTheCount) {
    auto list = LineList::fromBytes("a\nb");
    list.replace(0, "x");
    // Index 2 equals the count, so the line is appended. The count is then 3, and index 4 would
    // leave a hole at 3.
    list.replace(2, "c");
    EXPECT_EQ(list.lines(), (std::vector<std::string>{"x", "b", "c"}));
    EXPECT_THROW(list.replace(4, "gap"), GameError);
    EXPECT_EQ(list.count(), 3);
}

TEST_F(LineFile, MissingFileNamesThePathAndKeepsTheList) {
    auto list = LineList::fromBytes("keep");
    try {
        list.loadFromFile(dir_ / "missing.dat");
        FAIL() << "no error";
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find("missing.dat"), std::string::npos);
    }
    // A failed load must not empty the list first.
    EXPECT_EQ(list.lines(), std::vector<std::string>{"keep"});
}

TEST_F(LineFile, IntegerErrorNamesFileAndLine) {
    write(dir_ / "my.dat", "0\r\n1x\r\n");
    LineList list;
    list.loadFromFile(dir_ / "my.dat");
    EXPECT_EQ(list.integerAt(0), 0);
    const std::string name = (dir_ / "my.dat").string();
    // Lines are counted from 1, as an editor counts them.
    for (auto [line, needed, expected] :
         {std::tuple{1, 0, name + ": line 2 is not a whole number: '1x'"},
          std::tuple{2, 0, name + ": the file ends after line 2; 3 lines are needed"},
          std::tuple{2, 11, name + ": the file ends after line 2; 11 lines are needed"}}) {
        try {
            list.integerAt(line, needed);
            ADD_FAILURE() << "no error for line " << line;
        } catch (const GameError& e) {
            EXPECT_EQ(std::string(e.what()), expected);
        }
    }
}

TEST_F(LineFile, FailedWriteLeavesTheOldFileWhole) {
    if (::geteuid() == 0) {
        // root ignores folder permissions; a file where the folder should be still makes the
        // write fail.
        write(dir_ / "plain", "old\r\n");
        auto list = LineList::fromBytes("new");
        EXPECT_THROW(list.saveToFile(dir_ / "plain" / "my.dat"), GameError);
        EXPECT_EQ(read(dir_ / "plain"), "old\r\n");
        return;
    }
    write(dir_ / "my.dat", "old\r\n");
    // The file itself stays writable; what is barred is creating or renaming entries in its
    // folder. A save that wrote straight into the old file would succeed here and fail the test.
    fs::permissions(dir_, fs::perms::owner_write, fs::perm_options::remove);
    auto list = LineList::fromBytes("new");
    EXPECT_THROW(list.saveToFile(dir_ / "my.dat"), GameError);
    fs::permissions(dir_, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(read(dir_ / "my.dat"), "old\r\n");
}

TEST_F(LineFile, SaveLeavesNoTemporaryFileBehind) {
    auto list = LineList::fromBytes("a");
    list.saveToFile(dir_ / "x.txt");
    int files = 0;
    for ([[maybe_unused]] auto& entry : fs::directory_iterator(dir_)) ++files;
    // The folder started empty, so the saved file must be its one entry.
    EXPECT_EQ(files, 1);
}

}  // namespace
