#include "stages/map_file.h"

#include <vector>

#include "platform/error.h"
#include "platform/integer.h"
#include "platform/line_list.h"
#include "platform/text_codec.h"
#include "platform/translation.h"
#include "stages/play_field.h"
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

namespace {

// How a stage is written: checked, a title or author that cannot stand on its line throws, and
// unchecked they are written as they are, for comparing; with `keepUnread`, a cell that could
// not be read and was not drawn over is written with the text it was read with.
std::string writtenMap(const StageDesign& stage, bool checked, bool keepUnread) {
    const std::string title = checked ? mapLineText(stage.title, "title") : stage.title;
    const std::string author = checked ? mapLineText(stage.author, "author") : stage.author;
    std::vector<const std::string*> unread(map_layout::kCodeLines, nullptr);
    if (keepUnread) {
        for (const StageDesign::UnreadCell& cell : stage.unread_cells) {
            if (!cell.text.empty() && stage.block[cell.column][cell.row] == 0)
                unread[static_cast<size_t>(map_layout::codeLine(cell.column, cell.row))] =
                    &cell.text;
        }
    }
    std::string bytes;
    bytes.reserve(2 * kTitleLine + 4 * kCodeLines + 200);
    for (int c = 0; c < map_layout::kColumns; ++c) {
        for (int r = 0; r < map_layout::kRows; ++r) {
            const std::string* text = unread[static_cast<size_t>(map_layout::codeLine(c, r))];
            bytes += text ? *text : decimal(stage.block[c][r]);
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

}  // namespace

std::string mapFileBytes(const StageDesign& stage) {
    return writtenMap(stage, true, false);
}

std::string mapFileText(const StageDesign& stage) {
    if (!stage.text_as_read.empty() && writtenMap(stage, false, true) == stage.written_as_read)
        return stage.text_as_read;
    return writtenMap(stage, true, true);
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

// Reads a map file. Without `problems` the first mistake throws, where the game would stop;
// with it, every mistake is listed there and reading goes on, keeping what the stage could not
// take in (see readMapWhatCanBeRead).
StageDesign readMap(std::string_view bytes, std::string_view fileName,
                    std::vector<std::string>* problems) {
    // The file name first, in every language; the line counted from 1 as an editor counts it.
    const auto complain = [&](const std::string& message) {
        if (!problems) throw GameError(message);
        problems->push_back(message);
        return message;
    };
    const auto atLine = [&](int index, const std::string& what) {
        return complain(fillPlaces(translate("stage-readers", "%1 line %2: %3"),
                                   {fileName, std::to_string(index + 1), what}));
    };
    // Lines as the game splits them: CR, LF or CR LF end a line, a NUL ends the text.
    const LineList lines = LineList::fromBytes(bytes);
    StageDesign stage;
    std::string cutShort;
    if (lines.count() < kLines) {
        cutShort =
            complain(fillPlaces(translate("stage-readers", "%1: %2 lines; a map file has %3"),
                                {fileName, std::to_string(lines.count()), std::to_string(kLines)}));
        stage.mistakes.push_back(cutShort);
    }

    if (const auto name = mapNameOf(fileName)) stage.number = name->stage;
    // Codes as the game reads them ("07" is 7); the lines after them up to the title are never
    // read, and neither is anything after the author. The codes themselves are the checks' to
    // judge, but for those below zero, which no cell can hold.
    for (int c = 0; c < map_layout::kColumns; ++c) {
        for (int r = 0; r < map_layout::kRows; ++r) {
            const int index = map_layout::codeLine(c, r);
            if (index >= lines.count()) {
                if (isPlayCell(c, r)) stage.unread_cells.push_back({c, r, "", cutShort});
                continue;
            }
            const std::string& line = lines.line(index);
            const std::optional<int> code = integerOf(line);
            if (!code) {
                const std::string mistake = atLine(
                    index,
                    fillPlaces(translate("stage-readers", "\"%1\" is not a whole number"), {line}));
                stage.unread_cells.push_back({c, r, line, mistake});
            } else if (*code < 0 && problems) {
                const std::string mistake =
                    atLine(index, fillPlaces(translate("stage-readers",
                                                       "unknown block code %1 (codes are 1..32)"),
                                             {line}));
                stage.unread_cells.push_back({c, r, line, mistake});
            } else {
                stage.block[c][r] = *code;
            }
        }
    }
    for (const int index : {kTitleLine, kAuthorLine}) {
        if (index >= lines.count()) continue;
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
                stage.mistakes.push_back(atLine(
                    index,
                    translate("stage-readers", "bytes that are neither Shift-JIS nor UTF-8 text")));
            }
        }
        (index == kTitleLine ? stage.title : stage.author) = utf8;
    }
    return stage;
}

}  // namespace

StageDesign parseMapFile(std::string_view bytes, std::string_view fileName) {
    return readMap(bytes, fileName, nullptr);
}

StageDesign readMapWhatCanBeRead(std::string_view bytes, std::string_view fileName,
                                 std::vector<std::string>& problems) {
    StageDesign stage = readMap(bytes, fileName, &problems);
    stage.text_as_read = bytes;
    stage.written_as_read = writtenMap(stage, false, true);
    return stage;
}

bool isWrittenMapFile(std::string_view bytes) {
    try {
        return mapFileBytes(parseMapFile(bytes, "")) == bytes;
    } catch (const GameError&) {
        return false;
    }
}
