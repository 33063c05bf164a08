/*
 * Translates between events and their script words, in both directions. The name tables serve the
 * parser and the writer alike, so a button or key written by one is read back by the other.
 * Parsing goes by the number of words first, then by the verb. Words that form no event give an
 * empty result, while a known verb with a bad argument throws.
 */
#include "events/event_text.h"

#include <array>
#include <utility>

#include "platform/error.h"
#include "platform/integer.h"

namespace {

constexpr std::array<std::pair<MouseButton, const char*>, 3> kButtonNames{{
    {MouseButton::Left, "left"},
    {MouseButton::Right, "right"},
    {MouseButton::Middle, "middle"},
}};

constexpr std::array<std::pair<GameKey, const char*>, 5> kKeyNames{{
    {GameKey::Left, "left"},
    {GameKey::Right, "right"},
    {GameKey::Launch, "launch"},
    {GameKey::Explode, "explode"},
    {GameKey::Mirror, "mirror"},
}};

// Finds the value for a word by exact match. For "down top" the error reads: 'top' is not a mouse
// button; want left, right or middle, followed by the place in brackets.
template <class Value, std::size_t N>
Value named(const std::array<std::pair<Value, const char*>, N>& names, const std::string& name,
            const char* what, const char* choices, const std::string& where) {
    for (const auto& [value, word] : names) {
        if (name == word) return value;
    }
    throw GameError("'" + name + "' is not a " + what + "; want " + choices + " (" + where + ")");
}

// The reverse lookup; a value without a row gives an empty string instead of an error.
template <class Value, std::size_t N>
const char* nameOf(const std::array<std::pair<Value, const char*>, N>& names, Value value) {
    for (const auto& [v, word] : names) {
        if (v == value) return word;
    }
    return "";
}

}  // namespace

const char* const kEventForms =
    "'t move X', 't down BUTTON', 't up BUTTON', 't press KEY', 't release KEY', 't tilt T' or "
    "'t second'";

std::optional<GameEvent> parseEventWords(std::span<const std::string> w, const std::string& where) {
    if (w.empty()) return std::nullopt;
    const std::string& verb = w[0];
    if (w.size() == 1) {
        // Only the one-second timer can be written; the other timers have no word, here or in
        // eventText.
        if (verb == "second") return GameEvent::fire(GameTimer::Timer3);
        return std::nullopt;
    }
    if (w.size() != 2) return std::nullopt;
    if (verb == "move") return GameEvent::move(parseInteger(w[1], where));
    // The range is not checked here: 1500 is accepted as it stands and becomes 1000 when the
    // steering object clamps it.
    if (verb == "tilt") return GameEvent::tilt(parseInteger(w[1], where));
    if (verb == "down" || verb == "up") {
        const MouseButton b =
            named(kButtonNames, w[1], "mouse button", "left, right or middle", where);
        return verb == "down" ? GameEvent::down(b) : GameEvent::up(b);
    }
    if (verb == "press" || verb == "release") {
        const GameKey k =
            named(kKeyNames, w[1], "key", "left, right, launch, explode or mirror", where);
        return verb == "press" ? GameEvent::keyDown(k) : GameEvent::keyUp(k);
    }
    // An unknown verb is not an error at this level; the caller decides what the empty result
    // means.
    return std::nullopt;
}

std::string eventText(const GameEvent& e) {
    using Kind = GameEvent::Kind;
    switch (e.kind) {
        case Kind::Move:
            return "move " + std::to_string(e.x);
        case Kind::Down:
            return std::string("down ") + nameOf(kButtonNames, e.button);
        case Kind::Up:
            return std::string("up ") + nameOf(kButtonNames, e.button);
        case Kind::KeyDown:
            return std::string("press ") + nameOf(kKeyNames, e.key);
        case Kind::KeyUp:
            return std::string("release ") + nameOf(kKeyNames, e.key);
        case Kind::Tilt:
            return "tilt " + std::to_string(e.x);
        case Kind::Timer:
            return e.timer == GameTimer::Timer3 ? "second" : "";
        default:
            return "";
    }
}
