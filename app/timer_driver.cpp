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
                return;
            }
            if (r.catching_up) {
                r.catching_up = false;
                r.timer.setInterval(std::max(r.slot.model->interval, 1));
            }
            fire_(r.slot.handler);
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
    r.catching_up = false;
    if (heldNow(r)) {
        // Started while an error box waits: it runs from the moment the box closes.
        r.timer.stop();
        r.left_when_held = std::max(r.slot.model->interval, 1);
        return;
    }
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
    r.catching_up = false;
    r.timer.stop();
}

void TimerDriver::hold(bool held) {
    const bool was_held = holds_ > 0;
    holds_ = std::max(0, holds_ + (held ? 1 : -1));
    if (was_held == (holds_ > 0)) return;
    for (Running& r : timers_) {
        if (!r.slot.holds_for_error || !r.running) continue;
        ++r.generation;  // a tick loop under way stops here
        if (holds_ > 0) {
            r.left_when_held = std::max(r.timer.remainingTime(), 0);
            r.timer.stop();
        } else if (r.slot.steady) {
            r.schedule.start(clock_.nsecsElapsed(),
                             TickSchedule::periodFor(r.slot.model->interval));
            armSteady(r);
        } else {
            r.catching_up = true;
            r.timer.start(std::max(r.left_when_held, 0));
        }
    }
}

void TimerDriver::armSteady(Running& r) {
    std::int64_t wait_ns = r.schedule.untilNext(clock_.nsecsElapsed());
    r.timer.start(static_cast<int>((wait_ns + 999'999) / 1'000'000));
}

// Runs every tick whose time has come. The timer is armed before the handler runs, so that the
// tick keeps its rate while an error box waits for the player; a tick run meanwhile counts as
// run here too.
void TimerDriver::onSteadyTimeout(Running& r) {
    if (heldNow(r)) return;
    int generation = r.generation;
    armSteady(r);
    while (r.running && r.generation == generation && r.schedule.takeDue(clock_.nsecsElapsed())) {
        fire_(r.slot.handler);
    }
    if (r.running && r.generation == generation) armSteady(r);
}
