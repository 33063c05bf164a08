#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// Reads a whole file into memory. When that fails, throws GameError whose message is `failure`
// followed by why, in a player's words: "the file is missing", "it is a folder, not a file",
// "it may not be read", "it is larger than 16 MB". A folder, a device or a pipe in the file's
// place is refused before anything is read from it.
std::string readFileBytes(const std::filesystem::path& path, std::string_view failure,
                          std::size_t maxBytes);
