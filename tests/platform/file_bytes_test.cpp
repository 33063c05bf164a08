/*
 * Checks that readFileBytes returns a file unchanged, or throws a GameError whose whole text is
 * the caller's words followed by the reason. The refusals run from a table: each row's function
 * puts something at one path in a fresh folder, and the test then reads that path and compares the
 * message.
 */
#include "platform/file_bytes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/error.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(FileBytes, ReadsTheWholeFileByteForByte) {
    TempFolder folder;
    // The length is given because the text holds a NUL, which would otherwise end the string after
    // "MThd".
    const std::string bytes("MThd\0\x01\xFF\r\n", 9);
    folder.write("mid/a.mid", bytes);
    EXPECT_EQ(readFileBytes(folder.path() / "mid/a.mid", "", 1024), bytes);
}

// What stands where the file should be, and the words the player reads.
struct Unreadable {
    const char* what;
    void (*place)(const fs::path& path);
    const char* why;
};

void PrintTo(const Unreadable& u, std::ostream* os) {
    *os << u.what;
}

class UnreadableFile : public testing::TestWithParam<Unreadable> {};

TEST_P(UnreadableFile, IsRefusedWithTheCallersWordsAndWhy) {
    TempFolder folder;
    const fs::path path = folder.path() / "dat" / "a.jpg";
    fs::create_directories(path.parent_path());
    // The parent folder already exists here, so the "missing" row can do nothing and still test
    // the file alone.
    GetParam().place(path);
    try {
        // With a limit of 8, the nine bytes of the "too large" row are one too many.
        readFileBytes(path, "cannot read the picture dat/a.jpg: ", 8);
        FAIL() << "read";
    } catch (const GameError& e) {
        EXPECT_EQ(std::string(e.what()),
                  std::string("cannot read the picture dat/a.jpg: ") + GetParam().why);
    }
}

const Unreadable kUnreadable[] = {
    {"missing", [](const fs::path&) {}, "the file is missing"},
    {"folder", [](const fs::path& p) { fs::create_directory(p); }, "it is a folder, not a file"},
    // A pipe would block a plain open until someone writes into it.
    {"pipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }, "it is not an ordinary file"},
    {"too large", [](const fs::path& p) { std::ofstream(p) << "123456789"; },
     "it is larger than 8 bytes"},
};

INSTANTIATE_TEST_SUITE_P(Files, UnreadableFile, testing::ValuesIn(kUnreadable),
                         [](const auto& info) {
                             // Test names may not hold spaces: "too large" becomes "too_large".
                             std::string name = info.param.what;
                             for (char& c : name) c = c == ' ' ? '_' : c;
                             return name;
                         });

}  // namespace
