#include "sim/input_script.h"

#include <sstream>
#include <string>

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
    return first == std::string::npos || line[first] == '#';
}

MouseButton buttonNamed(const std::string& name, const std::string& where) {
    if (name == "left") return MouseButton::Left;
    if (name == "right") return MouseButton::Right;
    if (name == "middle") return MouseButton::Middle;
    throw GameError("'" + name + "' is not a mouse button; want left, right or middle (" + where +
                    ")");
}

InputEvent parseEvent(const std::string& line, const std::string& where) {
    const auto w = words(line);
    auto fail = [&]() -> InputEvent {
        throw GameError("'" + line +
                        "' is not an event; want 't move X', 't down BUTTON', 't up BUTTON' or "
                        "'t second' (" +
                        where + ")");
    };
    if (w.size() < 2) return fail();

    InputEvent event;
    event.tick = parseInteger(w[0], where);
    const std::string& verb = w[1];
    if (verb == "move" && w.size() == 3) {
        event.kind = InputEvent::Kind::Move;
        event.x = parseInteger(w[2], where);
    } else if ((verb == "down" || verb == "up") && w.size() == 3) {
        event.kind = verb == "down" ? InputEvent::Kind::Down : InputEvent::Kind::Up;
        event.button = buttonNamed(w[2], where);
    } else if (verb == "second" && w.size() == 2) {
        event.kind = InputEvent::Kind::Second;
    } else {
        return fail();
    }
    return event;
}

}  // namespace

std::vector<InputEvent> readInputScript(const std::filesystem::path& path) {
    LineList lines;
    lines.loadFromFile(path);
    std::vector<InputEvent> events;
    for (int i = 0; i < lines.count(); ++i) {
        const std::string& line = lines.line(i);
        if (isBlankOrComment(line)) continue;
        events.push_back(
            parseEvent(line, "line " + std::to_string(i + 1) + " of \"" + path.string() + "\""));
    }
    return events;
}
