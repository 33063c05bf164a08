#include "stages/map_file.h"

#include <vector>

#include "platform/error.h"
#include "platform/integer.h"
#include "platform/text_codec.h"
#include "stages/plain_number.h"
#include "stages/stage_text.h"

namespace {

constexpr int kCodeLines = StageDesign::kColumns * StageDesign::kRows;
constexpr int kTitleLine = 10000;
constexpr int kAuthorLine = 10001;
constexpr int kLines = 10002;
constexpr std::string_view kLineEnd = "\r\n";

// The Shift-JIS form of a decoded line, or nothing when it has none.
std::optional<std::string> sjisOf(const std::string& utf8) {
    try {
        return utf8ToSjis(utf8);
    } catch (const GameError&) {
        return std::nullopt;
    }
}

std::string mapLineText(const std::string& utf8, std::string_view label) {
    if (const auto problem = stageTextProblem(utf8, label)) throw GameError(*problem);
    return utf8ToSjis(utf8);
}

}  // namespace

std::string mapFileName(int course, int stage) {
    return "map" + decimal(course) + "-" + decimal(stage) + ".dat";
}

std::optional<MapName> mapNameOf(std::string_view fileName) {
    if (!fileName.starts_with("map") || !fileName.ends_with(".dat")) return std::nullopt;
    const std::string_view middle = fileName.substr(3, fileName.size() - 7);
    // The course may be negative, so the stage follows the last '-'.
    const size_t dash = middle.rfind('-');
    if (dash == std::string_view::npos || dash == 0) return std::nullopt;
    const auto course = plainNumber(middle.substr(0, dash));
    const auto stage = plainNumber(middle.substr(dash + 1));
    if (!course || !stage || *stage < 0) return std::nullopt;
    return MapName{*course, *stage};
}

std::string mapFileBytes(const StageDesign& stage) {
    const std::string title = mapLineText(stage.title, "title");
    const std::string author = mapLineText(stage.author, "author");
    std::string bytes;
    bytes.reserve(2 * kTitleLine + 4 * kCodeLines + 200);
    // Line 100·c + r holds cell [c][r]: column outer, row inner.
    for (int line = 0; line < kCodeLines; ++line) {
        bytes += decimal(stage.block[line / StageDesign::kRows][line % StageDesign::kRows]);
        bytes += kLineEnd;
    }
    for (int line = kCodeLines; line < kTitleLine; ++line) {
        bytes += "0";
        bytes += kLineEnd;
    }
    bytes += title;
    bytes += kLineEnd;
    bytes += author;
    bytes += kLineEnd;
    return bytes;
}

StageDesign parseMapFile(std::string_view bytes, std::string_view fileName) {
    const auto fail = [&](int line, const std::string& what) {
        throw GameError(std::string(fileName) + " line " + std::to_string(line) + ": " + what);
    };
    std::vector<std::string_view> lines;
    lines.reserve(kLines);
    while (!bytes.empty()) {
        const size_t end = bytes.find(kLineEnd);
        const std::string_view line = bytes.substr(0, end);
        if (line.find_first_of("\r\n") != std::string_view::npos) {
            fail(static_cast<int>(lines.size()), "a lone CR or LF inside the line");
        }
        if (end == std::string_view::npos) {
            fail(static_cast<int>(lines.size()), "the last line has no CR LF");
        }
        lines.push_back(line);
        bytes.remove_prefix(end + kLineEnd.size());
    }
    if (lines.size() != kLines) {
        throw GameError(std::string(fileName) + ": " + std::to_string(lines.size()) +
                        " lines; a map file has " + std::to_string(kLines));
    }

    StageDesign stage;
    if (const auto name = mapNameOf(fileName)) stage.number = name->stage;
    for (int line = 0; line < kCodeLines; ++line) {
        const auto code = plainNumber(lines[line]);
        if (!code || decimal(*code) != lines[line]) {
            fail(line, "\"" + std::string(lines[line]) + "\" is not a plain block code");
        }
        stage.block[line / StageDesign::kRows][line % StageDesign::kRows] = *code;
    }
    for (int line = kCodeLines; line < kTitleLine; ++line) {
        if (lines[line] != "0") fail(line, "the game never reads this line; it must be \"0\"");
    }
    for (const int line : {kTitleLine, kAuthorLine}) {
        const std::string utf8 = sjisToUtf8(lines[line]);
        if (sjisOf(utf8) != std::optional<std::string>(lines[line])) {
            fail(line, "bytes that are not Shift-JIS text");
        }
        (line == kTitleLine ? stage.title : stage.author) = utf8;
    }
    return stage;
}
