#include "app/dispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/error.h"
#include "tests/support/test_game.h"

namespace {

// What happened, in order: handlers, screen updates and error boxes.
struct DispatchLog : testing::Test {
    TestGame t;
    std::vector<std::string> log;
    Dispatcher dispatcher{t.game, [this] { log.push_back("mirror"); },
                          [this](const std::string& m) { log.push_back("box: " + m); }};
};

TEST_F(DispatchLog, AHandlerThatSucceedsIsMirroredAndShowsNoBox) {
    dispatcher.run([](Game& g) { g.state.score = 5; });
    EXPECT_EQ(t.state().score, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"mirror"}));
}

// The steps before the failure stay, the screen shows them, and then the box shows the message.
TEST_F(DispatchLog, AnErrorIsShownAfterTheHandlerStoppedAndTheScreenWasUpdated) {
    dispatcher.run([](Game& g) {
        g.form.score_l2.caption = "before";
        throw GameError("Cannot open \"dat/map1-0.dat\"");
        g.form.score_l2.caption = "after";  // never reached
    });
    EXPECT_EQ(t.form().score_l2.caption, "before");
    EXPECT_EQ(log, (std::vector<std::string>{"mirror", "box: Cannot open \"dat/map1-0.dat\""}));
}

TEST_F(DispatchLog, AnyStandardErrorIsShownToo) {
    dispatcher.run([](Game&) { throw std::out_of_range("index 12 past the end"); });
    EXPECT_EQ(log, (std::vector<std::string>{"mirror", "box: index 12 past the end"}));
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
            if (m == "first") self->run([](Game&) { throw GameError("second"); });
            log.push_back("close " + m);
        });
    self = &dispatcher;
    dispatcher.run([](Game&) { throw GameError("first"); });
    EXPECT_EQ(log, (std::vector<std::string>{"open first", "close first", "open second",
                                             "close second"}));
}

}  // namespace
