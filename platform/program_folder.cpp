#include "platform/program_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "platform/error.h"
#include "platform/translation.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kRecordsFolderName = "zelvon-block";

bool isFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// $HOME, or the account's home when the environment lost it.
fs::path homeFolder(const PlayerHome& home) {
    if (!home.home.empty()) {
        fs::path path = fs::path(home.home).lexically_normal();
        return path.has_filename() ? path : path.parent_path();  // "/home/ann/" is "/home/ann"
    }
    if (const passwd* account = getpwuid(getuid()); account && account->pw_dir)
        return account->pw_dir;
    throw GameError(
        translate("messages", "cannot find your home folder to keep your records in: set HOME"));
}

// The folder as the player would type it: ~ for the home it lies in.
std::string shownAs(const fs::path& folder, const fs::path& home) {
    auto relative = folder.lexically_relative(home);
    if (relative.empty() || *relative.begin() == "..") return folder.string();
    return relative == "." ? "~" : "~/" + relative.string();
}

}  // namespace

fs::path programFolder() {
    std::error_code error;
    auto exe = fs::read_symlink("/proc/self/exe", error);
    if (error) return fs::current_path();
    return exe.parent_path();
}

// ZB_INSTALLED_DATA is the build's path from the program's install folder to the data's.
fs::path installedDataFolder(const fs::path& programFolder) {
    return (programFolder / ZB_INSTALLED_DATA).lexically_normal();
}

PlayerHome PlayerHome::fromEnvironment() {
    return {environment("HOME"), environment("XDG_DATA_HOME")};
}

GameFiles locateGameFiles(const fs::path& programFolder, const PlayerHome& home) {
    fs::path data = installedDataFolder(programFolder);
    if (isFolder(programFolder / "dat") || !isFolder(data / "dat")) return GameFiles(programFolder);

    fs::path homePath = homeFolder(home);
    // A relative $XDG_DATA_HOME is taken as unset: records must not land wherever the game was
    // started from.
    fs::path dataHome(home.xdgDataHome);
    if (!dataHome.is_absolute()) dataHome = homePath / ".local" / "share";
    fs::path records = dataHome / kRecordsFolderName;
    return GameFiles(data, records, shownAs(records, homePath));
}
