#pragma once

#include <filesystem>

// The folder that holds the running executable; every file of the game is found from here.
std::filesystem::path programFolder();
