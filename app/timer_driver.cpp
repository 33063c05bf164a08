#include "app/timer_driver.h"

#include "app/frame_probe.h"

TimerDriver::TimerDriver(std::array<Slot, 4> timers, Fire fire) : fire_(std::move(fire)) {
    for (std::size_t i = 0; i < timers.size(); ++i) {
        Running& r = timers_[i];
        r.slot = timers[i];
        r.watch = std::make_unique<TimerWatch>(*r.slot.model);
        r.alarm = std::make_unique<PreciseAlarm>([this, &r] { onAlarm(r); });
    }
}

void TimerDriver::sync() {
    for (Running& r : timers_) {
        switch (r.watch->look()) {
            case TimerWatch::Change::Started:
                start(r);
                break;
            case TimerWatch::Change::Stopped:
                ++r.generation;
                r.alarm->cancel();
                break;
            case TimerWatch::Change::None:
                break;
        }
    }
}

void TimerDriver::start(Running& r) {
    ++r.generation;
    const std::int64_t now = PreciseAlarm::now();
    const int interval = r.slot.model->interval;
    r.schedule.start(now, r.slot.game_tick ? TickSchedule::periodFor(interval)
                                           : std::int64_t{std::max(interval, 1)} * 1'000'000);
    // Started while an error box waits: it runs from the moment the box closes.
    if (heldNow(r)) {
        r.schedule.hold(now);
        r.alarm->cancel();
        return;
    }
    r.schedule.release(now);  // a hold that began while it was stopped is over
    ring(r);
}

// The alarm keeps the schedule's beat.
void TimerDriver::ring(Running& r) {
    r.alarm->every(r.schedule.nextDue(), r.schedule.period());
}

void TimerDriver::hold(bool held) {
    const bool was_held = holds_ > 0;
    holds_ = std::max(0, holds_ + (held ? 1 : -1));
    if (was_held == (holds_ > 0)) return;
    const std::int64_t now = PreciseAlarm::now();
    for (Running& r : timers_) {
        if (!r.slot.holds_for_error || !r.watch->running()) continue;
        ++r.generation;  // a catch-up under way stops here
        if (holds_ > 0) {
            r.schedule.hold(now);
            r.alarm->cancel();
            continue;
        }
        r.schedule.release(now);
        if (r.slot.game_tick) r.schedule.start(now, r.schedule.period());
        ring(r);
    }
}

// Runs every game tick whose time has come, so a tick late by a few periods catches up; the
// other timers' missed firings come as one, as a desktop timer's do.
void TimerDriver::onAlarm(Running& r) {
    const int generation = r.generation;
    std::int64_t now = PreciseAlarm::now();
    if (!r.slot.game_tick) {
        bool due = false;
        while (r.schedule.takeDue(now)) due = true;
        if (due && r.watch->running()) fire_(r.slot.timer);
        return;
    }
    while (r.watch->running() && r.generation == generation && r.schedule.takeDue(now)) {
        if (r.slot.game_tick) frame_probe::tick(r.schedule.lastDue(), now);
        fire_(r.slot.timer);
        now = PreciseAlarm::now();
    }
}
