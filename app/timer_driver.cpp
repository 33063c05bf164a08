#include "app/timer_driver.h"

#include "app/frame_probe.h"

TimerDriver::TimerDriver(std::array<Slot, 4> timers, Fire fire) : fire_(std::move(fire)) {
    for (std::size_t i = 0; i < timers.size(); ++i) {
        Running& r = timers_[i];
        r.slot = timers[i];
        r.seen_starts = r.slot.model->starts;
        if (r.slot.steady) {
            r.alarm = std::make_unique<PreciseAlarm>([this, &r] { onSteadyTimeout(r); });
        } else {
            r.timer.setTimerType(Qt::PreciseTimer);
            connect(&r.timer, &QTimer::timeout, this, [this, &r] {
                if (r.catching_up) {
                    r.catching_up = false;
                    r.timer.setInterval(std::max(r.slot.model->interval, 1));
                }
                fire_(r.slot.handler);
            });
        }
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
        if (r.alarm) r.alarm->cancel();
        r.timer.stop();
        r.left_when_held = std::max(r.slot.model->interval, 1);
        return;
    }
    if (r.slot.steady) {
        startSteady(r);
    } else {
        r.timer.start(std::max(r.slot.model->interval, 1));
    }
}

void TimerDriver::startSteady(Running& r) {
    const std::int64_t now = PreciseAlarm::now();
    const std::int64_t period = TickSchedule::periodFor(r.slot.model->interval);
    r.schedule.start(now, period);
    r.alarm->every(now + period, period);
}

void TimerDriver::stop(Running& r) {
    r.running = false;
    ++r.generation;
    r.catching_up = false;
    if (r.alarm) {
        r.alarm->cancel();
    } else {
        r.timer.stop();
    }
}

void TimerDriver::hold(bool held) {
    const bool was_held = holds_ > 0;
    holds_ = std::max(0, holds_ + (held ? 1 : -1));
    if (was_held == (holds_ > 0)) return;
    for (Running& r : timers_) {
        if (!r.slot.holds_for_error || !r.running) continue;
        ++r.generation;  // a tick loop under way stops here
        if (holds_ > 0) {
            if (r.alarm) {
                r.alarm->cancel();
            } else {
                r.left_when_held = std::max(r.timer.remainingTime(), 0);
                r.timer.stop();
            }
        } else if (r.slot.steady) {
            startSteady(r);
        } else {
            r.catching_up = true;
            r.timer.start(std::max(r.left_when_held, 0));
        }
    }
}

// Runs every tick whose time has come.
void TimerDriver::onSteadyTimeout(Running& r) {
    const int generation = r.generation;
    std::int64_t now = PreciseAlarm::now();
    while (r.running && r.generation == generation && r.schedule.takeDue(now)) {
        frame_probe::tick(r.schedule.lastDue(), now);
        fire_(r.slot.handler);
        now = PreciseAlarm::now();
    }
}
