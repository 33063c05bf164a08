/*
 * Runs the timers from times handed in by the page. sync() compares each timer's model with what
 * its watch last saw and starts or retires its count, frame() fires what is due, and hold()
 * freezes the timers that wait. They share one clock, now_, which never goes back, and a
 * generation number that tells a frame under way that its timer changed.
 */
#include "web/page_clocks.h"

#include <algorithm>

#include "platform/controls.h"

PageClocks::PageClocks(std::array<Slot, 4> timers, Fire fire) : fire_(std::move(fire)) {
    timers_.reserve(timers.size());
    for (const Slot& slot : timers) timers_.push_back({slot, TimerWatch(*slot.model)});
}

void PageClocks::sync(std::int64_t now_ns) {
    now_ = std::max(now_, now_ns);
    for (Running& r : timers_) {
        switch (r.watch.look()) {
            case TimerWatch::Change::Started:
                start(r, now_);
                break;
            case TimerWatch::Change::Stopped:
                // The schedule can stay as it is: frame() asks the watch first, and the next start
                // sets it anew.
                ++r.generation;
                break;
            case TimerWatch::Change::None:
                break;
        }
    }
}

void PageClocks::start(Running& r, std::int64_t now_ns) {
    ++r.generation;
    const int interval = r.slot.model->interval;
    // An interval of 0 counts as 1 ms here. The product is 64-bit because 3000 ms is already
    // 3,000,000,000 ns, too much for a 32-bit int.
    r.schedule.start(now_ns, r.slot.game_tick ? TickSchedule::periodFor(interval)
                                              : std::int64_t{std::max(interval, 1)} * 1'000'000);
    // Started while the play waits: it runs from the moment the wait ends.
    if (heldNow(r)) {
        r.schedule.hold(now_ns);
    } else {
        r.schedule.release(now_ns);  // a hold that began while it was stopped is over
    }
}

int PageClocks::frame(std::int64_t now_ns) {
    now_ = std::max(now_, now_ns);
    int ran = 0;
    for (Running& r : timers_) {
        const int generation = r.generation;
        if (!r.slot.game_tick) {
            // The schedule is emptied before the handler runs, so three missed periods still make
            // one call.
            bool due = false;
            while (r.watch.running() && r.schedule.takeDue(now_)) due = true;
            if (due) {
                fire_(r.slot.timer);
                ++ran;
            }
            continue;
        }
        // A handler that stops or restarts the tick ends the catch-up: its new count starts now.
        while (r.watch.running() && r.generation == generation && r.schedule.takeDue(now_)) {
            fire_(r.slot.timer);
            ++ran;
        }
    }
    return ran;
}

void PageClocks::hold(bool held, std::int64_t now_ns) {
    now_ = std::max(now_, now_ns);
    const bool was_held = holds_ > 0;
    // Two holds and one release leave 1, still held; a release too many stays at 0.
    holds_ = std::max(0, holds_ + (held ? 1 : -1));
    if (was_held == (holds_ > 0)) return;
    for (Running& r : timers_) {
        if (!r.slot.holds_for_error || !r.watch.running()) continue;
        ++r.generation;  // a catch-up under way stops here
        if (holds_ > 0) {
            r.schedule.hold(now_);
            continue;
        }
        r.schedule.release(now_);
        if (r.slot.game_tick) r.schedule.start(now_, r.schedule.period());
    }
}

bool PageClocks::running() const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [this](const Running& r) { return r.watch.running() && !heldNow(r); });
}
