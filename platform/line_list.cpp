/*
 * Splits raw text into lines, hands them out by index and joins them with CR LF for saving. Both
 * loads end up in fromBytes, which holds the splitting rules. Methods that alter the lines finish
 * with changed(), so a view comparing revisions sees the difference. integerAt looks for missing,
 * damaged and blank lines before it calls parseInteger, so each gets its own message.
 */
#include "platform/line_list.h"

#include <atomic>

#include "platform/error.h"
#include "platform/file_reading.h"
#include "platform/integer.h"
#include "platform/safe_save.h"
#include "platform/translation.h"

LineList LineList::fromBytes(std::string_view bytes) {
    LineList list;
    if (auto nul = bytes.find('\0'); nul != std::string_view::npos) {
        bytes = bytes.substr(0, nul);
        list.cut_at_nul_ = true;
    }
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        char ch = bytes[i];
        if (ch == '\r' || ch == '\n') {
            // With "a\r\n\nb" the CR at 1 stores "a" and skips its LF, then the LF at 3 stores an
            // empty line and leaves start at 4, on the "b".
            list.lines_.emplace_back(bytes.substr(start, i - start));
            if (ch == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    // start equals the size when the text ended in a terminator or was empty, so neither adds a
    // line here.
    if (start < bytes.size()) list.lines_.emplace_back(bytes.substr(start));
    list.changed();
    return list;
}

void LineList::loadFromFile(const GameFile& file) {
    loadFromBytes(readFileBytes(file), file.name);
}

void LineList::loadFromBytes(std::string_view bytes, std::string name) {
    LineList loaded = fromBytes(bytes);
    lines_ = std::move(loaded.lines_);
    cut_at_nul_ = loaded.cut_at_nul_;
    name_ = std::move(name);
    changed();
}

void LineList::saveToFile(const GameFile& file) const {
    std::string bytes;
    for (const auto& line : lines_) {
        bytes += line;
        bytes += "\r\n";
    }
    saveFileSafely(file, bytes);
}

namespace {

std::string fileEndsEarly(const std::string& name, int count, int needed) {
    std::string where = name.empty() ? translate("messages", "the list") : name;
    std::string message = count == 0
                              ? fillPlaces(translate("messages", "%1: the file is empty"), {where})
                              : fillPlaces(translate("messages", "%1: the file ends after line %2"),
                                           {where, std::to_string(count)});
    return message +
           fillPlaces(translate("messages", "; %1 lines are needed"), {std::to_string(needed)});
}

}  // namespace

// Counted across all lists, so that a list assigned from another never takes a number its view
// has already seen for other lines.
void LineList::changed() {
    // The first number given out is 1, so 0 stays the mark of a list never changed; the atomic
    // keeps numbers unique across threads.
    static std::atomic<std::uint64_t> last{0};
    revision_ = ++last;
}

const std::string& LineList::line(int i) const {
    if (i < 0)
        throw GameError(fillPlaces(translate("messages", "%1: there is no line %2"),
                                   {name_, std::to_string(i + 1)}));
    if (i >= count()) throw GameError(fileEndsEarly(name_, count(), i + 1));
    return lines_[static_cast<std::size_t>(i)];
}

void LineList::replace(int i, std::string text) {
    // Tested before the range check because the count itself is a legal index here: 0 on an empty
    // list appends its first line.
    if (i == count()) {
        lines_.push_back(std::move(text));
        changed();
        return;
    }
    if (i < 0 || i > count()) {
        throw GameError(
            fillPlaces(translate("messages", "cannot write line %1 of a list of %2 lines"),
                       {std::to_string(i + 1), std::to_string(count())}));
    }
    lines_[static_cast<std::size_t>(i)] = std::move(text);
    changed();
}

std::int32_t LineList::integerAt(int i, int linesNeeded) const {
    // With 3 lines, i = 3 and linesNeeded = 10 the message asks for 10 lines; with linesNeeded
    // left at 0 it asks for 4. A negative i passes here and is refused by line().
    if (i >= count()) throw GameError(fileEndsEarly(name_, count(), std::max(linesNeeded, i + 1)));
    const std::string& text = line(i);
    const std::string where = (name_.empty() ? std::string() : name_ + ": ") +
                              fillPlaces(translate("messages", "line %1"), {std::to_string(i + 1)});
    if (holdsDamagedBytes(text))
        throw GameError(fillPlaces(
            translate("messages", "%1 holds damaged bytes, not a whole number"), {where}));
    if (isBlankLine(text)) {
        throw GameError(
            fillPlaces(translate("messages", "%1 is blank; a whole number is needed"), {where}));
    }
    return parseInteger(text, where);
}

bool holdsDamagedBytes(std::string_view line) {
    // Unsigned, because Shift-JIS bytes from 0x80 up would be negative in a signed char and pass
    // for control bytes below 0x20.
    for (unsigned char ch : line) {
        if ((ch < 0x20 && ch != '\t') || ch == 0x7F) return true;
    }
    return false;
}

bool isBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}
