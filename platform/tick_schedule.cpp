/*
 * Counts ticks against deadlines computed from one start time, and turns a timer model's state
 * into start and stop changes. Holding makes takeDue refuse; release shifts the start time.
 */
#include "platform/tick_schedule.h"

#include <algorithm>

#include "platform/controls.h"

std::int64_t TickSchedule::periodFor(int interval_ms) {
    std::int64_t wanted = std::max<std::int64_t>(interval_ms, 1) * 1'000'000;
    // For 20 ms, 35,624,999 / 15,625,000 gives 2 units, so the period is 31,250,000 ns.
    std::int64_t units = (wanted + kFastestPeriodNs - 1) / kFastestPeriodNs;
    return units * kFastestPeriodNs;
}

void TickSchedule::start(std::int64_t now_ns, std::int64_t period_ns) {
    start_ = now_ns;
    period_ = period_ns;
    run_ = 0;
    if (held_since_ >= 0) held_since_ = now_ns;  // started while held: counts from the release
}

bool TickSchedule::takeDue(std::int64_t now_ns) {
    if (held_since_ >= 0) return false;
    if (now_ns < deadline(run_ + 1)) return false;
    std::int64_t due = (now_ns - start_) / period_;  // the latest tick whose time has come
    // With run_ at 10 and due at 15, run_ jumps to 14 and this call counts tick 15; 11 to 14 are
    // dropped.
    if (due - run_ > kMostTicksBehind) run_ = due - 1;
    ++run_;
    return true;
}

std::int64_t TickSchedule::untilNext(std::int64_t now_ns) const {
    return std::max<std::int64_t>(deadline(run_ + 1) - now_ns, 0);
}

void TickSchedule::hold(std::int64_t now_ns) {
    if (held_since_ < 0) held_since_ = now_ns;
}

void TickSchedule::release(std::int64_t now_ns) {
    if (held_since_ < 0) return;
    // Deadlines are computed from start_, so moving it delays all later ticks equally.
    start_ += std::max<std::int64_t>(now_ns - held_since_, 0);
    held_since_ = -1;
}

TimerWatch::TimerWatch(const Timer& model) : model_(&model), seen_starts_(model.starts) {}

TimerWatch::Change TimerWatch::look() {
    // The count of starts shows an off-and-on between two looks, when enabled reads true both
    // times.
    const bool restarted = model_->starts != seen_starts_;
    seen_starts_ = model_->starts;
    if (model_->enabled && (!running_ || restarted)) {
        running_ = true;
        return Change::Started;
    }
    if (!model_->enabled && running_) {
        running_ = false;
        return Change::Stopped;
    }
    return Change::None;
}
