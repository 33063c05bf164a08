#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/game_files.h"

// What the error messages call a file: "the music file is missing", "the picture is missing".
enum class FileKind { File, StageMap, Picture, Music };

// No file of the game comes near this; a larger one is not one of ours.
constexpr std::size_t kMaxGameFileBytes = 16 * 1024 * 1024;

// The whole file as bytes. Throws GameError in the player's words, naming the file by its game
// name: missing, a folder (or a pipe, a device) where the file should be, larger than
// `maxBytes`, not allowed to be read, or unreadable. Nothing is read from what is no plain file.
std::string readFileBytes(const GameFile& file, FileKind kind = FileKind::File,
                          std::size_t maxBytes = kMaxGameFileBytes);

// Why a file cannot be read or written, in plain words, from the system's error number.
std::string fileProblem(int error_number, FileKind kind = FileKind::File);
