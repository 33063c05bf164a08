/*
 * Turns a text script into events in file order, without sorting by tick. Each line kept is split
 * into words: the first becomes the tick, the rest go to parseEventWords, so "5 move 120" gives
 * tick 5 and the words "move 120".
 */
#include "sim/input_script.h"

#include <sstream>
#include <string>

#include "events/event_text.h"
#include "platform/error.h"
#include "platform/integer.h"
#include "platform/line_list.h"

namespace {

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> result;
    for (std::string word; in >> word;) result.push_back(word);
    return result;
}

bool isBlankOrComment(const std::string& line) {
    auto first = line.find_first_not_of(" \t");
    // An indented '#' counts too. The npos test must come first, as it is no valid index.
    return first == std::string::npos || line[first] == '#';
}

ScriptedEvent parseLine(const std::string& line, const std::string& where) {
    const auto w = words(line);
    // Declared to return an event, though it always throws, so that callers can write return
    // fail().
    auto fail = [&]() -> ScriptedEvent {
        throw GameError("'" + line + "' is not an event; want " + kEventForms + " (" + where + ")");
    };
    // Guards w[0] and leaves at least one word for the event.
    if (w.size() < 2) return fail();
    const int tick = parseInteger(w[0], where);
    const auto event = parseEventWords(std::span(w).subspan(1), where);
    if (!event) return fail();
    return {tick, *event};
}

}  // namespace

std::vector<ScriptedEvent> readInputScript(const std::filesystem::path& path) {
    LineList lines;
    lines.loadFromFile(path);
    std::vector<ScriptedEvent> events;
    for (int i = 0; i < lines.count(); ++i) {
        const std::string& line = lines.line(i);
        if (isBlankOrComment(line)) continue;
        events.push_back(
            parseLine(line, "line " + std::to_string(i + 1) + " of \"" + path.string() + "\""));
    }
    return events;
}
