#include "app/timer_driver.h"

TimerDriver::TimerDriver(std::array<Slot, 4> timers, Fire fire) : fire_(std::move(fire)) {
    clock_.start();
    for (std::size_t i = 0; i < timers.size(); ++i) {
        Running& r = timers_[i];
        r.slot = timers[i];
        r.seen_starts = r.slot.model->starts;
        r.timer.setTimerType(Qt::PreciseTimer);
        r.timer.setSingleShot(r.slot.steady);
        connect(&r.timer, &QTimer::timeout, this, [this, &r] {
            if (r.slot.steady) {
                onSteadyTimeout(r);
            } else {
                fire_(r.slot.handler);
            }
        });
    }
}

void TimerDriver::sync() {
    for (Running& r : timers_) {
        const Timer& model = *r.slot.model;
        bool restarted = model.starts != r.seen_starts;
        r.seen_starts = model.starts;
        if (model.enabled && (!r.running || restarted)) {
            start(r);
        } else if (!model.enabled && r.running) {
            stop(r);
        }
    }
}

void TimerDriver::start(Running& r) {
    r.running = true;
    ++r.generation;
    if (r.slot.steady) {
        r.schedule.start(clock_.nsecsElapsed(), TickSchedule::periodFor(r.slot.model->interval));
        armSteady(r);
    } else {
        r.timer.start(std::max(r.slot.model->interval, 1));
    }
}

void TimerDriver::stop(Running& r) {
    r.running = false;
    ++r.generation;
    r.timer.stop();
}

void TimerDriver::armSteady(Running& r) {
    std::int64_t wait_ns = r.schedule.untilNext(clock_.nsecsElapsed());
    r.timer.start(static_cast<int>((wait_ns + 999'999) / 1'000'000));
}

// Runs every tick whose time has come. The timer is armed before the handler runs, so that the
// tick keeps its rate while an error box waits for the player; a tick run meanwhile counts as
// run here too.
void TimerDriver::onSteadyTimeout(Running& r) {
    int generation = r.generation;
    armSteady(r);
    while (r.running && r.generation == generation && r.schedule.takeDue(clock_.nsecsElapsed())) {
        fire_(r.slot.handler);
    }
    if (r.running && r.generation == generation) armSteady(r);
}
