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
            connect(&r.timer, &QTimer::timeout, this, [this, &r] { fire_(r.slot.handler); });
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
    if (r.slot.steady) {
        const std::int64_t now = PreciseAlarm::now();
        const std::int64_t period = TickSchedule::periodFor(r.slot.model->interval);
        r.schedule.start(now, period);
        // The alarm keeps ringing on the schedule's beat, also while an error box waits for the
        // player, so the tick keeps its rate; a tick run meanwhile counts as run here too.
        r.alarm->every(now + period, period);
    } else {
        r.timer.start(std::max(r.slot.model->interval, 1));
    }
}

void TimerDriver::stop(Running& r) {
    r.running = false;
    ++r.generation;
    if (r.alarm) {
        r.alarm->cancel();
    } else {
        r.timer.stop();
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
