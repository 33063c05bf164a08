#pragma once

#include <string_view>

#include "platform/game_files.h"

// Writes a whole file so that no moment of the write can lose it:
// - the bytes go to "<file>.tmp<pid>" beside it, are synced, and the temporary file is renamed
//   over the old one; the folder is synced too, so the new name survives a power loss;
// - a link is followed: the file it names is replaced, the link stays;
// - a missing file is created, with its folders unless `folders` is Refuse;
// - the old file's permissions are kept, and a file without write permission is refused, not
//   replaced;
// - temporary files that saves of processes no longer running left beside the file are removed.
// Throws GameError naming the file; the file on disk is then as it was.
//
// The game makes the folders of its own records; a path an author typed is saved only where its
// folder already is, so that a slip in the path makes no folders nobody asked for.
enum class MissingFolders { Create, Refuse };
void saveFileSafely(const GameFile& file, std::string_view bytes,
                    MissingFolders folders = MissingFolders::Create);
