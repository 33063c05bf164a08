#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <memory>

#include "app/precise_alarm.h"
#include "events/game_event.h"
#include "platform/controls.h"
#include "platform/tick_schedule.h"

// Runs the form's four timers, each on its own schedule, woken to the nanosecond. After every
// handler, sync() looks at each timer's model: switching one on (or off and on again) starts its
// count afresh, switching it off stops it. The game tick keeps a steady rate rounded to the
// desktop's 1/64 s; the others keep their intervals.
class TimerDriver : public QObject {
  public:
    using Fire = std::function<void(GameTimer)>;

    struct Slot {
        Timer* model;
        GameTimer timer;
        bool game_tick;        // rounded to 1/64 s, and afresh after a hold
        bool holds_for_error;  // stands still while an error box waits for the player
    };

    // `fire` hands the timer's fire to the dispatcher.
    TimerDriver(std::array<Slot, 4> timers, Fire fire);

    void sync();

    // While held, the timers that hold for an error stand still; on release the game tick
    // starts its schedule afresh and the others go on with the time they had left.
    void hold(bool held);

  private:
    struct Running {
        Slot slot;
        std::unique_ptr<TimerWatch> watch;
        std::unique_ptr<PreciseAlarm> alarm;
        TickSchedule schedule;
        int generation = 0;  // changes at every start, stop and hold
    };

    bool heldNow(const Running& r) const { return holds_ > 0 && r.slot.holds_for_error; }
    void start(Running& r);
    void ring(Running& r);
    void onAlarm(Running& r);

    std::array<Running, 4> timers_;
    Fire fire_;
    int holds_ = 0;
};
