// While an error box waits for the player, the play stands still: the game tick and the TIME
// count hold, and go on when the box closes. Other timers (the status column) keep running.
#include <gtest/gtest.h>

#include <QTest>
#include <map>

#include "app/timer_driver.h"
#include "engine/form.h"
#include "tests/app/window_fixture.h"

namespace {

TEST(TimerHold, TheTickAndTheTimeCountStandStillWhileHeldAndGoOnAfter) {
    widgetApp();
    Form form;
    form.Timer1.interval = 3;
    form.Timer2.interval = 50;
    form.Timer3.interval = 100;  // the TIME count, shortened so the test stays short
    form.Timer4.interval = 50;
    std::map<GameTimer, int> fired;
    TimerDriver timers({{{&form.Timer1, GameTimer::Timer1, true, true},
                         {&form.Timer2, GameTimer::Timer2, false, false},
                         {&form.Timer3, GameTimer::Timer3, false, true},
                         {&form.Timer4, GameTimer::Timer4, false, false}}},
                       [&](GameTimer t) { ++fired[t]; });
    form.Timer1.setEnabled(true);
    form.Timer2.setEnabled(true);
    form.Timer3.setEnabled(true);
    timers.sync();

    timers.hold(true);
    fired.clear();
    QTest::qWait(400);
    EXPECT_EQ(fired[GameTimer::Timer1], 0) << "the game tick ran behind the error box";
    EXPECT_EQ(fired[GameTimer::Timer3], 0) << "TIME ran behind the error box";

    // Started anew while held (a handler enabled it): it too waits for the box.
    form.Timer3.setEnabled(false);
    timers.sync();
    form.Timer3.setEnabled(true);
    timers.sync();
    QTest::qWait(200);
    EXPECT_EQ(fired[GameTimer::Timer3], 0);

    timers.hold(false);
    QTRY_VERIFY_WITH_TIMEOUT(fired[GameTimer::Timer1] > 0 && fired[GameTimer::Timer3] > 1, 60000);
}

}  // namespace
