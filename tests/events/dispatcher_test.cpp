#include "events/dispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/course_table.h"
#include "engine/stage_start.h"
#include "platform/error.h"
#include "tests/support/test_game.h"

namespace {

void outOfRange(Game&) {
    throw std::out_of_range("index 12 past the end");
}

constexpr ButtonRoute kButtons[] = {
    {&Form::start, startClick},
    {&Form::Button1, outOfRange},
};

// What happened, in order: handlers, screen updates and error boxes.
struct DispatchLog : testing::Test {
    TestGame t;
    std::vector<std::string> log;
    Dispatcher dispatcher{t.game, [this] { log.push_back("update"); },
                          [this](const std::string& m) { log.push_back("box: " + m); },
                          WindowRoutes{.buttons = kButtons}};
};

TEST_F(DispatchLog, AHandlerThatSucceedsIsFollowedByTheUpdateAndShowsNoBox) {
    dispatcher.dispatch(GameEvent::move(123));
    EXPECT_EQ(t.state().bar_x, 123);
    EXPECT_EQ(log, (std::vector<std::string>{"update"}));
}

// START without its map: the score it reset before the failure stays reset, the screen shows it,
// and then the box shows the message.
TEST_F(DispatchLog, AnErrorIsShownAfterTheHandlerStoppedAndTheScreenWasUpdated) {
    t.state().score = 500;
    dispatcher.dispatch(GameEvent::click(&Form::start));
    EXPECT_EQ(t.state().score, 0);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "update");
    EXPECT_NE(log[1].find("box: "), std::string::npos);
    EXPECT_NE(log[1].find("map0-0.dat"), std::string::npos) << log[1];
}

TEST_F(DispatchLog, AnyStandardErrorIsShownToo) {
    dispatcher.dispatch(GameEvent::click(&Form::Button1));
    EXPECT_EQ(log, (std::vector<std::string>{"update", "box: index 12 past the end"}));
}

// While a box waits for the player, timers go on; an error from one of them waits its turn
// rather than opening a box inside the box.
TEST(Dispatcher, AnErrorDuringAnOpenBoxWaitsForItToClose) {
    TestGame t;
    std::vector<std::string> log;
    Dispatcher* self = nullptr;
    Dispatcher dispatcher(
        t.game, [] {},
        [&](const std::string& m) {
            log.push_back("open " + m);
            if (log.size() == 1) self->dispatch(GameEvent::click(&Form::Button1));
            log.push_back("close " + m);
        },
        WindowRoutes{.buttons = kButtons});
    self = &dispatcher;
    dispatcher.dispatch(GameEvent::click(&Form::Button1));
    const std::string m = "index 12 past the end";
    EXPECT_EQ(log,
              (std::vector<std::string>{"open " + m, "close " + m, "open " + m, "close " + m}));
}

// The simulation shows an error by throwing it on: it leaves the dispatcher, and the next error
// is shown again.
TEST(Dispatcher, AnErrorShownByThrowingLeavesTheDispatcherEachTime) {
    TestGame t;
    Dispatcher dispatcher(
        t.game, [] {}, [](const std::string& m) { throw GameError(m); },
        WindowRoutes{.buttons = kButtons});
    for (int i = 0; i < 2; ++i) {
        EXPECT_THROW(dispatcher.dispatch(GameEvent::click(&Form::Button1)), GameError);
    }
}

// Each kind of event reaches its handler.
struct RouteCase {
    const char* what;
    GameEvent event;
    bool (*reached)(const Game&);
};

const RouteCase kRoutes[] = {
    {"a course button's click chooses its course", GameEvent::click(kCourses[2].button),
     [](const Game& g) { return g.state.corse_no == kCourses[2].number; }},
    {"the pointer over a course button describes it", GameEvent::hover(kCourses[0].button),
     [](const Game& g) { return g.form.lv_l.caption.starts_with("LEVEL >> "); }},
    {"the pointer over the panel's ground empties the description", GameEvent::hover(nullptr),
     [](const Game& g) { return g.form.c_l.caption.empty(); }},
    {"the one-second timer counts TIME down", GameEvent::fire(GameTimer::Timer3),
     [](const Game& g) { return g.state.time_left == 99; }},
    {"the level line's timer draws a pattern", GameEvent::fire(GameTimer::Timer4),
     [](const Game& g) { return g.form.lv_l.caption == "***---**-**---**-*-"; }},
    {"the right button at rest hides the banner", GameEvent::down(MouseButton::Right),
     [](const Game& g) { return g.state.hide_banner; }},
};

TEST(Dispatcher, EachEventReachesItsHandler) {
    for (const RouteCase& c : kRoutes) {
        SCOPED_TRACE(c.what);
        TestGame t;
        t.state().time_left = 100;
        t.form().c_l.caption = "something";
        t.form().start.enabled = t.form().next_b.enabled = false;  // the ball at rest
        t.script({1});
        Dispatcher dispatcher(t.game, {}, [](const std::string& m) { throw GameError(m); });
        dispatcher.dispatch(c.event);
        EXPECT_TRUE(c.reached(t.game));
    }
}

}  // namespace
