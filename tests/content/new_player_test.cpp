#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/text_codec.h"
#include "tests/support/temp_folder.h"

namespace {

int runNewPlayer(const TempFolder& folder) {
    std::string command =
        std::string(NEW_PLAYER_PATH) + " '" + folder.path().string() + "' >/dev/null";
    return std::system(command.c_str());
}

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
    EXPECT_EQ(folder.read("成績.txt"), crlfLines({utf8ToSjis("■FIRST CORSE"), "0"}, 34));
}

TEST(NewPlayer, NeverOverwritesAPlayersRecords) {
    TempFolder folder;
    folder.write("dat/my.dat", "5\r\nkept\r\n");
    folder.write("成績.txt", "mine");
    ASSERT_EQ(runNewPlayer(folder), 0);
    EXPECT_EQ(folder.read("dat/my.dat"), "5\r\nkept\r\n");
    EXPECT_EQ(folder.read("成績.txt"), "mine");
}

}  // namespace
