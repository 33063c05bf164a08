/*
 * Builds a stage's map file in memory, line by line. Line positions are fixed, so zero filler
 * follows the codes and keeps title and author in place.
 */
#include "tools/build-stages/map_file.h"

#include "platform/integer.h"
#include "platform/text_codec.h"

namespace {

constexpr int kCodeLines = 1100;
constexpr int kTitleLine = 10000;
constexpr const char* kLineEnd = "\r\n";

}  // namespace

std::string mapFileName(int course, int stage) {
    return "map" + decimal(course) + "-" + decimal(stage) + ".dat";
}

std::string mapFileBytes(const StageDesign& stage) {
    std::string bytes;
    bytes.reserve(2 * kTitleLine + 4 * kCodeLines + 200);
    // Line 100·c + r holds cell [c][r]: column outer, row inner.
    for (int line = 0; line < kCodeLines; ++line) {
        // The last code line, 1099, reads cell [10][99], so kCodeLines may not exceed kColumns
        // times kRows.
        bytes += decimal(stage.block[line / StageDesign::kRows][line % StageDesign::kRows]);
        bytes += kLineEnd;
    }
    for (int line = kCodeLines; line < kTitleLine; ++line) {
        bytes += "0";
        bytes += kLineEnd;
    }
    bytes += utf8ToSjis(stage.title);
    bytes += kLineEnd;
    bytes += utf8ToSjis(stage.author);
    bytes += kLineEnd;
    return bytes;
}
