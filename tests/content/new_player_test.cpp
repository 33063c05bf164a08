/*
 * Starts the built new-player program on a temporary folder, or calls writeNewPlayerRecords
 * directly, and then compares the two record files, dat/my.dat and 成績.txt, byte for byte. The
 * program tests read its exit status first, while the direct tests also ask holdsNoRecords, which
 * must turn false as soon as either record file is there.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/text_codec.h"
#include "records/new_player.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The single quotes keep a path with spaces as one argument. Standard output is dropped, but
// standard error still reaches the test log.
int runNewPlayer(const TempFolder& folder) {
    std::string command =
        std::string(NEW_PLAYER_PATH) + " '" + folder.path().string() + "' >/dev/null";
    return std::system(command.c_str());
}

// A blank line holds one space before its CR LF: crlfLines({"a"}, 2) gives "a\r\n \r\n \r\n".
std::string crlfLines(std::initializer_list<std::string> lines, int blanks = 0) {
    std::string bytes;
    for (const auto& line : lines) bytes += line + "\r\n";
    for (int i = 0; i < blanks; ++i) bytes += " \r\n";
    return bytes;
}

TEST(NewPlayer, WritesTheRecordsOfAPlayerWhoHasClearedNothingWithMusicOn) {
    TempFolder folder;
    ASSERT_EQ(runNewPlayer(folder), 0);
    EXPECT_EQ(folder.read("dat/my.dat"),
              crlfLines({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1"}));
    // Two lines and 34 blank ones make 36; the heading is compared in its Shift-JIS form.
    EXPECT_EQ(folder.read("成績.txt"), crlfLines({utf8ToSjis("■FIRST CORSE"), "0"}, 34));
}

TEST(NewPlayer, NeverOverwritesAPlayersRecords) {
    TempFolder folder;
    // Neither text is what the program writes for a new player, so a rewrite of either file would
    // show.
    folder.write("dat/my.dat", "5\r\nkept\r\n");
    folder.write("成績.txt", "mine");
    ASSERT_EQ(runNewPlayer(folder), 0);
    EXPECT_EQ(folder.read("dat/my.dat"), "5\r\nkept\r\n");
    EXPECT_EQ(folder.read("成績.txt"), "mine");
}

// An installed game's records sit apart from its data, in folders the first start makes.
TEST(NewPlayer, WritesIntoARecordsFolderApartFromTheData) {
    TempFolder content, home;
    GameFiles files(content.path(), home.path() / "share/zelvon-block", "~/share/zelvon-block");
    EXPECT_TRUE(holdsNoRecords(files));

    auto written = writeNewPlayerRecords(files);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].name, "~/share/zelvon-block/dat/my.dat");
    EXPECT_EQ(home.read("share/zelvon-block/dat/my.dat"),
              crlfLines({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1"}));
    EXPECT_FALSE(holdsNoRecords(files));
    EXPECT_TRUE(fs::is_empty(content.path()));
}

TEST(NewPlayer, OneRecordLeftMeansAPlayerWhoHasPlayed) {
    TempFolder content, records;
    records.write("成績.txt", "mine");
    EXPECT_FALSE(holdsNoRecords(GameFiles(content.path(), records.path(), "~/records")));
}

}  // namespace
