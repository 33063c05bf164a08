/*
 * Checks the written form of game events in both directions: eventText turns an event into words,
 * and parseEventWords turns the split words back into an equal event, gives nullopt or throws.
 */
#include "events/event_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/error.h"

namespace {

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> result;
    for (std::string w; in >> w;) result.push_back(w);
    return result;
}

// Every event a run without a window receives is written down and read back as it was.
TEST(EventText, EveryWrittenFormReadsBackAsTheSameEvent) {
    const GameEvent events[] = {
        GameEvent::move(-7),
        GameEvent::down(MouseButton::Right),
        GameEvent::up(MouseButton::Middle),
        GameEvent::keyDown(GameKey::Launch),
        GameEvent::keyUp(GameKey::Left),
        GameEvent::keyDown(GameKey::Explode),
        GameEvent::keyDown(GameKey::Mirror),
        GameEvent::tilt(-1000),
        GameEvent::fire(GameTimer::Timer3),
    };
    for (const GameEvent& event : events) {
        const std::string text = eventText(event);
        SCOPED_TRACE(text);
        // An empty text means the event has no written form, so it must not go on to the parser.
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(parseEventWords(words(text), "here"), event);
    }
}

TEST(EventText, TheWindowsOwnEventsHaveNoWrittenForm) {
    for (const GameEvent& event : {GameEvent::click(&Form::start), GameEvent::create(),
                                   GameEvent::fire(GameTimer::Timer1)}) {
        EXPECT_EQ(eventText(event), "");
    }
}

// The two failures are kept apart. An unknown first word or a wrong number of words, as in a bare
// move or second 2, gives nullopt; a known form whose key or number cannot be read throws
// GameError.
TEST(EventText, WordsThatWriteNoEventOrNameNothing) {
    for (const char* text : {"jump", "move", "second 2", "press", "tilt 1 2"}) {
        EXPECT_EQ(parseEventWords(words(text), "here"), std::nullopt) << text;
    }
    EXPECT_THROW(parseEventWords(words("press space"), "here"), GameError);
    EXPECT_THROW(parseEventWords(words("tilt far"), "here"), GameError);
}

}  // namespace
