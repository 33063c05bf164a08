#pragma once

#include <cstdint>

struct Timer;

// When a timer that keeps a beat is due: the game tick, and the one-second TIME count, on the
// window's clock and on the simulation's count of ticks alike. The game tick is due Tick k falls at
// start + k periods, counted from the moment the timer was switched on, so late ticks never push
// the later ones back: the rate holds without drift. A tick that is more than a few periods late is
// dropped rather than run in a burst.
class TickSchedule {
  public:
    static constexpr std::int64_t kNsPerSecond = 1'000'000'000;
    static constexpr std::int64_t kFastestPeriodNs = kNsPerSecond / 64;  // the desktop's finest
    static constexpr int kMostTicksBehind = 4;

    // An interval in milliseconds rounded up to whole 1/64 s.
    static std::int64_t periodFor(int interval_ms);

    void start(std::int64_t now_ns, std::int64_t period_ns);

    // Whether a tick is due at `now`; if so it counts as run.
    bool takeDue(std::int64_t now_ns);

    // Nanoseconds from `now` until the next tick is due; 0 when one is due already.
    std::int64_t untilNext(std::int64_t now_ns) const;

    // When the tick counted last was due, and when the next one is.
    std::int64_t lastDue() const { return deadline(run_); }
    std::int64_t nextDue() const { return deadline(run_ + 1); }
    std::int64_t period() const { return period_; }

    // While held nothing falls due; on release every later tick moves on by the time held, so
    // the next one comes after the time it had left when the hold began.
    void hold(std::int64_t now_ns);
    void release(std::int64_t now_ns);

  private:
    std::int64_t deadline(std::int64_t k) const { return start_ + k * period_; }

    std::int64_t start_ = 0;
    std::int64_t period_ = kFastestPeriodNs;
    std::int64_t run_ = 0;  // ticks counted as run since the start
    std::int64_t held_since_ = -1;
};

// A timer's model looked at after every handler, the way the window's timers follow it:
// switching it on (or off and on again between two looks) starts its count afresh, switching it
// off stops it.
class TimerWatch {
  public:
    enum class Change { None, Started, Stopped };

    explicit TimerWatch(const Timer& model);
    Change look();
    bool running() const { return running_; }
    const Timer& model() const { return *model_; }

  private:
    const Timer* model_;
    int seen_starts_;
    bool running_ = false;
};
