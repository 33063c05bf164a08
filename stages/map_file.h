#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stages/stage_design.h"

// The map file's layout, one value a line: line codeLine(c, r) holds the code of cell [c][r] for
// the map's columns 0..10 and rows 0..99; the lines after them up to the title are never read;
// then the title and the author, in Shift-JIS. The game's loader and this library's reader and
// writer all count lines by it.
namespace map_layout {
constexpr int kColumns = StageDesign::kColumns;
constexpr int kRows = StageDesign::kRows;
constexpr int kCodeLines = kColumns * kRows;
constexpr int kTitleLine = 10000;
constexpr int kAuthorLine = 10001;
constexpr int kLines = kAuthorLine + 1;
// Column outer, row inner.
constexpr int codeLine(int column, int row) {
    return kRows * column + row;
}
}  // namespace map_layout

// The map file name of a stage: map<course>-<stage>.dat.
std::string mapFileName(int course, int stage);

// The course and stage a map file is named for (map-12-3.dat gives -12 and 3), or nothing when
// the name is not map<course>-<stage>.dat.
struct MapName {
    int course;
    int stage;
};
std::optional<MapName> mapNameOf(std::string_view fileName);

// The whole map file of a stage as bytes: 10 002 lines, each followed by CR LF. Lines 0..1099
// hold the block codes, 1100..9999 are "0", 10000 the title and 10001 the author in Shift-JIS.
// Throws GameError when the title or the author cannot stand on one Shift-JIS line.
std::string mapFileBytes(const StageDesign& stage);

// Reads a map file as the game reads one: CR, LF or CR LF line ends, codes in any decimal form
// the game takes ("07"), lines it never reads left alone, a title or author in Shift-JIS (or in
// UTF-8 that has a Shift-JIS form). A file written by mapFileBytes reads back to the same stage.
// Throws GameError naming the file (fileName) and the line (from 1) the game would stop at: too
// few lines, a code that is not a whole number, a title or author that does not decode. The
// codes themselves are left for the checks to judge.
StageDesign parseMapFile(std::string_view bytes, std::string_view fileName);

// What an editor can open of a map file with mistakes, losing nothing of it: the title, the
// author and every cell the game would read; a cell whose line is no whole number, or a code
// below zero, stands empty with its text kept (see StageDesign); the play cells a file cut short
// lacks stand empty too, marked without text; a title or author that does not decode is kept
// as far as it decodes. Each mistake is listed in `problems` with its file and line, as
// parseMapFile would throw it. The stage keeps the bytes it was read from, for mapFileText.
// Never throws.
StageDesign readMapWhatCanBeRead(std::string_view bytes, std::string_view fileName,
                                 std::vector<std::string>& problems);

// The map file an editor saves: the very bytes it was read from while the stage is as it was
// read; otherwise written as mapFileBytes writes it, except that each cell that could not be
// read keeps the text it was read with until the author draws over it. Throws GameError as
// mapFileBytes does.
std::string mapFileText(const StageDesign& stage);

// Whether the bytes are exactly what mapFileBytes writes for the stage they hold.
bool isWrittenMapFile(std::string_view bytes);
