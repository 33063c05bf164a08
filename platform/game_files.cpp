/*
 * Joins game names to the content or records folder and pairs each path with the name shown to
 * players.
 */
#include "platform/game_files.h"

// The copy must precede the move; content_ is declared before records_, so it is initialised
// first.
GameFiles::GameFiles(std::filesystem::path gameFolder)
    : content_(gameFolder), records_(std::move(gameFolder)) {}

GameFiles::GameFiles(std::filesystem::path contentFolder, std::filesystem::path recordsFolder,
                     std::string recordsShown)
    : content_(std::move(contentFolder)),
      records_(std::move(recordsFolder)),
      records_shown_(std::move(recordsShown)) {}

GameFile GameFiles::content(std::string_view name) const {
    return {content_ / name, std::string(name)};
}

GameFile GameFiles::record(std::string_view name) const {
    std::string shown =
        records_shown_.empty() ? std::string(name) : records_shown_ + "/" + std::string(name);
    return {records_ / name, std::move(shown)};
}
