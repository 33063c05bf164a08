#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// The numbers of a random file: non-negative decimal integers separated by any white space,
// handed to the engine's draws in order. Throws GameError naming the file and the word that is
// not such a number, or the file when it cannot be read.
std::vector<std::int32_t> readRandomFile(const std::filesystem::path& path);
