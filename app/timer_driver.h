#pragma once

#include <QObject>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

#include "app/precise_alarm.h"
#include "platform/controls.h"
#include "platform/tick_schedule.h"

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
        bool steady;           // the game tick
        bool holds_for_error;  // stands still while an error box waits for the player
    };

    // `fire` runs a handler through the dispatcher.
    TimerDriver(std::array<Slot, 4> timers, Fire fire);

    void sync();

    // While held, the timers that hold for an error stand still; on release the game tick
    // starts its schedule afresh and the others go on with the time they had left.
    void hold(bool held);

  private:
    struct Running {
        Slot slot;
        QTimer timer;                         // the interval timers
        std::unique_ptr<PreciseAlarm> alarm;  // the game tick
        bool running = false;
        int seen_starts = 0;
        int generation = 0;  // changes at every start and stop
        TickSchedule schedule;
        int left_when_held = -1;   // ms to the next firing when the hold began
        bool catching_up = false;  // fired once after a hold, then back to its interval
    };

    bool heldNow(const Running& r) const { return holds_ > 0 && r.slot.holds_for_error; }
    void startSteady(Running& r);

    void start(Running& r);
    void stop(Running& r);
    void onSteadyTimeout(Running& r);

    std::array<Running, 4> timers_;
    Fire fire_;
    int holds_ = 0;
};
