#pragma once

#include <QObject>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

#include "app/precise_alarm.h"
#include "app/tick_schedule.h"
#include "platform/controls.h"

struct Game;

// Runs the form's four timers. After every handler, sync() looks at each timer's model:
// switching one on (or off and on again) starts its count afresh, switching it off stops it.
// The game tick keeps a steady rate from its own schedule, woken to the nanosecond; the others
// use their intervals.
class TimerDriver : public QObject {
  public:
    using Handler = void (*)(Game&);
    using Fire = std::function<void(Handler)>;

    struct Slot {
        Timer* model;
        Handler handler;
        bool steady;  // the game tick
    };

    // `fire` runs a handler through the dispatcher.
    TimerDriver(std::array<Slot, 4> timers, Fire fire);

    void sync();

  private:
    struct Running {
        Slot slot;
        QTimer timer;                         // the interval timers
        std::unique_ptr<PreciseAlarm> alarm;  // the game tick
        bool running = false;
        int seen_starts = 0;
        int generation = 0;  // changes at every start and stop
        TickSchedule schedule;
    };

    void start(Running& r);
    void stop(Running& r);
    void onSteadyTimeout(Running& r);

    std::array<Running, 4> timers_;
    Fire fire_;
};
