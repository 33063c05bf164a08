/*
 * Drives readPlayerSettings and writePlayerSettings against real files in a temporary folder. A
 * test prepares the path (absent, good, damaged, taken by a folder, or blocked by a file), reads
 * through SettingsFolder, then checks the returned settings and, in most cases, the lines in the
 * problems stream. Reading can also write: after an absent or damaged file is read, a good one is
 * expected in its place.
 */
#include "platform/player_settings_file.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct SettingsFolder {
    TempFolder folder;
    // Built from folder, so it must stay declared below it: members are initialised in declaration
    // order.
    fs::path file = folder.path() / "zelvon-block" / "settings.ini";
    std::ostringstream problems;

    PlayerSettings read() { return readPlayerSettings(file, problems); }
    // Counts line ends, so a problem is one message only if it is written as a single line with a
    // newline at its end.
    int messages() const {
        const std::string text = problems.str();
        return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    }
};

}  // namespace

// A new player: sounds on, and a file written for them to find.
TEST(PlayerSettingsFile, ANewPlayerGetsTheDefaultsWrittenDown) {
    SettingsFolder s;
    EXPECT_EQ(s.read(), PlayerSettings{});
    EXPECT_TRUE(PlayerSettings{}.sound);
    EXPECT_EQ(s.messages(), 0);
    EXPECT_NE(s.folder.read("zelvon-block/settings.ini").find("effects=true"), std::string::npos);
}

TEST(PlayerSettingsFile, AChoiceSurvivesARestart) {
    SettingsFolder s;
    writePlayerSettings(s.file, PlayerSettings{.sound = false}, s.problems);
    EXPECT_FALSE(s.read().sound);
    writePlayerSettings(s.file, PlayerSettings{.sound = true}, s.problems);
    EXPECT_TRUE(s.read().sound);
    EXPECT_EQ(s.messages(), 0);
}

// Whatever is wrong with the file, the game starts with the defaults, says so once, and leaves a
// good file behind.
TEST(PlayerSettingsFile, ADamagedFileIsNamedOnceAndReplacedByTheDefaults) {
    // The last entry passes its length, 6, because its zero byte would otherwise end the text
    // after two bytes.
    const std::string damaged[] = {
        "[sound]\neffects=maybe\n",
        "[sound]\neffects=\n",
        std::string("\xff\xfe\0[[[", 6),
    };
    for (const std::string& bytes : damaged) {
        SettingsFolder s;
        s.folder.write("zelvon-block/settings.ini", bytes);
        EXPECT_EQ(s.read(), PlayerSettings{}) << bytes;
        EXPECT_EQ(s.messages(), 1) << bytes;
        EXPECT_NE(s.problems.str().find(s.file.string()), std::string::npos);
        // Empties the stream, so the count below covers the second read alone.
        s.problems.str("");
        EXPECT_EQ(s.read(), PlayerSettings{});
        EXPECT_EQ(s.messages(), 0) << "the file was not replaced: " << bytes;
    }
}

TEST(PlayerSettingsFile, ASettingTheFileDoesNotNameKeepsItsDefault) {
    SettingsFolder s;
    s.folder.write("zelvon-block/settings.ini", "[window]\nplace=1\n");
    EXPECT_EQ(s.read(), PlayerSettings{});
    EXPECT_EQ(s.messages(), 0);
}

TEST(PlayerSettingsFile, AFolderInThePlaceOfTheFileIsReplacedToo) {
    SettingsFolder s;
    fs::create_directories(s.file / "inside");
    EXPECT_EQ(s.read(), PlayerSettings{});
    EXPECT_EQ(s.messages(), 1);
    EXPECT_TRUE(fs::is_regular_file(s.file));
}

// Where the configuration folder cannot be made, the game still starts, with the defaults.
TEST(PlayerSettingsFile, AnUnwritableFolderLeavesTheDefaults) {
    SettingsFolder s;
    // A plain file holds the folder's name, so nothing can be created below it.
    s.folder.write("zelvon-block", "a file where the folder should be");
    EXPECT_EQ(s.read(), PlayerSettings{});
    EXPECT_EQ(s.messages(), 1);
}
