#pragma once

#include <string>
#include <string_view>

#include "platform/game_files.h"

// What the error messages call a file: "the music file is missing", "the picture is missing".
enum class FileKind { File, StageMap, Picture, Music };

// The whole file as bytes. Throws GameError in the player's words, naming the file by its game
// name: missing, a folder where the file should be, not allowed to be read, or unreadable.
std::string readFileBytes(const GameFile& file, FileKind kind = FileKind::File);

// Why a file cannot be read or written, in plain words, from the system's error number.
std::string fileProblem(int error_number, FileKind kind = FileKind::File);
