// How the game reads and writes whole files: what a player is told when a file cannot be read,
// and what a save does to the file, its permissions, a link and the leftovers of a cut-off save.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/error.h"
#include "platform/file_reading.h"
#include "platform/safe_save.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::string messageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const GameError& e) {
        return e.what();
    }
    return "no error";
}

class FileSafety : public ::testing::Test {
  protected:
    GameFile file(const std::string& name) const { return {folder.path() / name, name}; }
    TempFolder folder;
};

TEST_F(FileSafety, AReadErrorNamesTheFileByItsGameNameInPlainWords) {
    folder.write("dat/real.dat", "x");
    fs::create_directories(folder.path() / "dat" / "folder.dat");
    // A pipe would hold a plain open until someone writes into it.
    ASSERT_EQ(::mkfifo((folder.path() / "dat" / "pipe.dat").c_str(), 0600), 0);
    struct Case {
        const char* name;
        FileKind kind;
        const char* message;
    };
    for (const Case& c : {
             Case{"dat/my.dat", FileKind::File, "dat/my.dat: the file is missing"},
             Case{"mid/proje3.mid", FileKind::Music, "mid/proje3.mid: the music file is missing"},
             Case{"dat/a.jpg", FileKind::Picture, "dat/a.jpg: the picture is missing"},
             Case{"dat/folder.dat", FileKind::File,
                  "dat/folder.dat: this is a folder where a file should be"},
             Case{"dat/real.dat/x", FileKind::File,
                  "dat/real.dat/x: a part of its folder is a file, not a folder"},
             Case{"dat/pipe.dat", FileKind::File, "dat/pipe.dat: this is no ordinary file"},
         }) {
        EXPECT_EQ(messageOf([&] { readFileBytes(file(c.name), c.kind); }), c.message);
    }
    EXPECT_EQ(readFileBytes(file("dat/real.dat")), "x");

    folder.write("dat/big.dat", std::string(2048 + 1, 'x'));
    EXPECT_EQ(messageOf([&] { readFileBytes(file("dat/big.dat"), FileKind::File, 2048); }),
              "dat/big.dat: the file is larger than 2 KB");
    EXPECT_EQ(readFileBytes(file("dat/big.dat"), FileKind::File, 4096).size(), 2049u);
}

TEST_F(FileSafety, ASaveCreatesAMissingFileWithItsFolders) {
    saveFileSafely(file("dat/new/my.dat"), "1\r\n");
    EXPECT_EQ(folder.read("dat/new/my.dat"), "1\r\n");
}

// A path an author typed: a missing folder is a mistake to tell, not one to build.
TEST_F(FileSafety, ASaveThatRefusesMissingFoldersMakesNone) {
    EXPECT_EQ(messageOf([&] {
                  saveFileSafely(file("maps/new/map1-0.dat"), "1\r\n", MissingFolders::Refuse);
              }),
              "maps/new/map1-0.dat: cannot be saved: its folder does not exist");
    EXPECT_FALSE(fs::exists(folder.path() / "maps"));
    saveFileSafely(file("map1-0.dat"), "1\r\n", MissingFolders::Refuse);
    EXPECT_EQ(folder.read("map1-0.dat"), "1\r\n");
}

// A read-only file is the player's way of saying "leave it": refused, even where the system
// would let the game replace it (as for root), and left exactly as it was.
TEST_F(FileSafety, AReadOnlyFileIsRefusedAndLeftUntouched) {
    folder.write("成績.txt", "old\r\n");
    fs::permissions(folder.path() / "成績.txt", fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(messageOf([&] { saveFileSafely(file("成績.txt"), "new\r\n"); }),
              "成績.txt: cannot be saved: the file is read-only");
    EXPECT_EQ(folder.read("成績.txt"), "old\r\n");
    struct stat info {};
    ASSERT_EQ(::stat((folder.path() / "成績.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0440u);
}

TEST_F(FileSafety, TheNewFileKeepsTheOldFilesPermissions) {
    folder.write("dat/my.dat", "old\r\n");
    fs::permissions(folder.path() / "dat" / "my.dat", fs::perms(0600));
    saveFileSafely(file("dat/my.dat"), "new\r\n");
    struct stat info {};
    ASSERT_EQ(::stat((folder.path() / "dat" / "my.dat").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(folder.read("dat/my.dat"), "new\r\n");
}

// A player who keeps the records elsewhere and links them in keeps the link; the file it names
// gets the new text.
TEST_F(FileSafety, ASaveThroughALinkWritesTheFileItNames) {
    folder.write("elsewhere/my.dat", "old\r\n");
    fs::create_directories(folder.path() / "dat");
    fs::create_symlink("../elsewhere/my.dat", folder.path() / "dat" / "my.dat");
    saveFileSafely(file("dat/my.dat"), "new\r\n");
    EXPECT_TRUE(fs::is_symlink(folder.path() / "dat" / "my.dat"));
    EXPECT_EQ(folder.read("elsewhere/my.dat"), "new\r\n");
}

// A save cut off by a kill leaves "<name>.tmp<pid>"; the next save clears those of processes
// that are gone, and only files of exactly that naming.
TEST_F(FileSafety, LeftoversOfCutOffSavesAreClearedAndNothingElse) {
    folder.write("dat/my.dat", "old\r\n");
    const pid_t gone = 999999;  // above the system's largest process number
    const std::string live = "dat/my.dat.tmp" + std::to_string(::getppid());
    for (const std::string& name :
         {"dat/my.dat.tmp" + std::to_string(gone), live, std::string("dat/my.dat.tmpx1"),
          std::string("dat/my.dat.bak"), std::string("dat/other.dat.tmp1")}) {
        folder.write(name, "leftover");
    }
    saveFileSafely(file("dat/my.dat"), "new\r\n");
    EXPECT_FALSE(fs::exists(folder.path() / ("dat/my.dat.tmp" + std::to_string(gone))));
    for (const char* kept : {"dat/my.dat.tmpx1", "dat/my.dat.bak", "dat/other.dat.tmp1"}) {
        EXPECT_TRUE(fs::exists(folder.path() / kept)) << kept;
    }
    EXPECT_TRUE(fs::exists(folder.path() / live)) << "a running process may be saving";
    EXPECT_EQ(folder.read("dat/my.dat"), "new\r\n");
}

TEST_F(FileSafety, AFailedSaveLeavesNoTemporaryFile) {
    fs::create_directories(folder.path() / "dat" / "my.dat");
    EXPECT_EQ(messageOf([&] { saveFileSafely(file("dat/my.dat"), "new\r\n"); }),
              "dat/my.dat: cannot be saved: this is a folder where a file should be");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder.path() / "dat")) ++entries;
    EXPECT_EQ(entries, 1);
}

}  // namespace
