#include "stages/map_file.h"

#include <vector>

#include "platform/error.h"
#include "platform/integer.h"
#include "platform/line_list.h"
#include "platform/text_codec.h"
#include "platform/translation.h"
#include "stages/stage_text.h"

namespace {

using map_layout::kAuthorLine;
using map_layout::kCodeLines;
using map_layout::kLines;
using map_layout::kTitleLine;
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
    const auto course = integerOf(middle.substr(0, dash));
    const auto stage = integerOf(middle.substr(dash + 1));
    if (!course || !stage || *stage < 0) return std::nullopt;
    return MapName{*course, *stage};
}

std::string mapFileBytes(const StageDesign& stage) {
    const std::string title = mapLineText(stage.title, "title");
    const std::string author = mapLineText(stage.author, "author");
    std::string bytes;
    bytes.reserve(2 * kTitleLine + 4 * kCodeLines + 200);
    for (int c = 0; c < map_layout::kColumns; ++c) {
        for (int r = 0; r < map_layout::kRows; ++r) {
            bytes += decimal(stage.block[c][r]);
            bytes += kLineEnd;
        }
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

namespace {

// Whether bytes are well-formed UTF-8.
bool isUtf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        if (length == 0 || i + length > bytes.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

StageDesign parseMapFile(std::string_view bytes, std::string_view fileName) {
    // The file name first, in every language; the line counted from 1 as an editor counts it.
    const auto fail = [&](int index, const std::string& what) {
        throw GameError(fillPlaces(translate("stage-readers", "%1 line %2: %3"),
                                   {fileName, std::to_string(index + 1), what}));
    };
    // Lines as the game splits them: CR, LF or CR LF end a line, a NUL ends the text.
    const LineList lines = LineList::fromBytes(bytes);
    if (lines.count() < kLines) {
        throw GameError(
            fillPlaces(translate("stage-readers", "%1: %2 lines; a map file has %3"),
                       {fileName, std::to_string(lines.count()), std::to_string(kLines)}));
    }

    StageDesign stage;
    if (const auto name = mapNameOf(fileName)) stage.number = name->stage;
    // Codes as the game reads them ("07" is 7); the lines after them up to the title are never
    // read, and neither is anything after the author.
    for (int c = 0; c < map_layout::kColumns; ++c) {
        for (int r = 0; r < map_layout::kRows; ++r) {
            const int index = map_layout::codeLine(c, r);
            const std::string& line = lines.line(index);
            try {
                stage.block[c][r] = parseInteger(line);
            } catch (const GameError&) {
                fail(index, fillPlaces(translate("stage-readers", "\"%1\" is not a whole number"),
                                       {line}));
            }
        }
    }
    for (const int index : {kTitleLine, kAuthorLine}) {
        const std::string& line = lines.line(index);
        std::string utf8;
        if (isUtf8(line) && sjisOf(line)) {
            // Saved by an editor that writes UTF-8 (plain ASCII reads the same either way).
            // Japanese in UTF-8 can happen to decode as Shift-JIS too, but never as what its
            // author meant.
            utf8 = line;
        } else {
            utf8 = sjisToUtf8(line);
            if (sjisOf(utf8) != std::optional<std::string>(line)) {
                fail(index,
                     translate("stage-readers", "bytes that are neither Shift-JIS nor UTF-8 text"));
            }
        }
        (index == kTitleLine ? stage.title : stage.author) = utf8;
    }
    return stage;
}

bool isWrittenMapFile(std::string_view bytes) {
    try {
        return mapFileBytes(parseMapFile(bytes, "")) == bytes;
    } catch (const GameError&) {
        return false;
    }
}
