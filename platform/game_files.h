#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// One file of the game: where it is on disk, and the name a player is told in messages
// ("dat/my.dat", "mid/proje3.mid"), which is the name they find it by.
struct GameFile {
    std::filesystem::path path;
    std::string name;

    // A file known only by its path (the tools' command lines): named by that path.
    static GameFile atPath(const std::filesystem::path& path) { return {path, path.string()}; }
};

// Where the game's files live. Handlers ask for a file by its game name; the shipped content
// (stage maps, pictures, music) and the player's records (dat/my.dat, 成績.txt) may sit in
// different folders once the game is installed.
class GameFiles {
  public:
    // Content and records side by side in one game folder, named relative to it.
    explicit GameFiles(std::filesystem::path gameFolder);
    // Records kept apart from the content. Messages name a record by `recordsShown` (how the
    // player would write that folder, "~/.local/share/zelvon-block") joined with its game name.
    GameFiles(std::filesystem::path contentFolder, std::filesystem::path recordsFolder,
              std::string recordsShown);

    GameFile content(std::string_view name) const;
    GameFile record(std::string_view name) const;

    const std::filesystem::path& contentFolder() const { return content_; }
    const std::filesystem::path& recordsFolder() const { return records_; }

  private:
    std::filesystem::path content_;
    std::filesystem::path records_;
    std::string records_shown_;  // empty when the records sit in the game folder
};
