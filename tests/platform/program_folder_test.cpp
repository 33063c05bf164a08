#include <gtest/gtest.h>

#include <string>

#include "platform/program_folder.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A machine in a folder: the program in usr/games, the install's data where the program looks
// for it, and a player's home. "@" in a case stands for the folder.
struct Layout {
    bool datBesideProgram;
    bool installedData;
    std::string xdgDataHome;
    std::string content;
    std::string records;
    std::string shownProgress;  // how messages name dat/my.dat
};

class LocateGameFiles : public ::testing::TestWithParam<Layout> {
  protected:
    TempFolder machine;
    fs::path program = machine.path() / "usr/games";

    std::string at(std::string text) const {
        if (auto at = text.find('@'); at != std::string::npos)
            text.replace(at, 1, machine.path().string());
        return text;
    }
};

TEST_P(LocateGameFiles, FindsTheDataAndTheRecordsOfTheWayTheGameWasPut) {
    const Layout& c = GetParam();
    fs::create_directories(program);
    if (c.datBesideProgram) fs::create_directories(program / "dat");
    if (c.installedData) fs::create_directories(installedDataFolder(program) / "dat");

    GameFiles files = locateGameFiles(program, {at("@/home/ann"), at(c.xdgDataHome)});

    EXPECT_EQ(files.contentFolder(), fs::path(at(c.content)));
    EXPECT_EQ(files.recordsFolder(), fs::path(at(c.records)));
    EXPECT_EQ(files.record("dat/my.dat").name, at(c.shownProgress));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LocateGameFiles,
    ::testing::Values(
        // A game folder keeps everything beside the program, even on a machine with an install.
        Layout{true, true, "", "@/usr/games", "@/usr/games", "dat/my.dat"},
        // Neither: the program's folder, where start-up reports what is missing.
        Layout{false, false, "", "@/usr/games", "@/usr/games", "dat/my.dat"},
        Layout{false, true, "", "@/usr/share/zelvon-block", "@/home/ann/.local/share/zelvon-block",
               "~/.local/share/zelvon-block/dat/my.dat"},
        Layout{false, true, "@/home/ann/data", "@/usr/share/zelvon-block",
               "@/home/ann/data/zelvon-block", "~/data/zelvon-block/dat/my.dat"},
        Layout{false, true, "@/srv/ann", "@/usr/share/zelvon-block", "@/srv/ann/zelvon-block",
               "@/srv/ann/zelvon-block/dat/my.dat"},
        // A relative $XDG_DATA_HOME is not to be used.
        Layout{false, true, "data", "@/usr/share/zelvon-block",
               "@/home/ann/.local/share/zelvon-block", "~/.local/share/zelvon-block/dat/my.dat"}));

TEST(InstalledDataFolder, IsTheSharedDataUnderTheProgramsPrefix) {
    EXPECT_EQ(installedDataFolder("/opt/zb/games"), fs::path("/opt/zb/share/zelvon-block"));
}

}  // namespace
