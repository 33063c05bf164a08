#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "events/game_event.h"
#include "platform/tick_schedule.h"

struct Timer;

// The form's four timers on the page, run from the browser's clock: the page calls frame() at
// every animation frame with the time it was given, and whatever fell due since the last frame
// runs then, in order. After every handler, sync() looks at each timer's model as the desktop's
// timer driver does: switching one on (or off and on again) starts its count afresh, switching it
// off stops it. The game tick keeps its steady rate, rounded to 1/64 s, whatever the rate of the
// frames: a late frame runs the ticks it missed, up to a few, and a frame that comes longer after
// drops the oldest rather than running a burst. The other timers' missed firings come as one.
class PageClocks {
  public:
    using Fire = std::function<void(GameTimer)>;

    struct Slot {
        Timer* model;
        GameTimer timer;
        bool game_tick;        // rounded to 1/64 s, and afresh after a hold
        bool holds_for_error;  // stands still while the play waits (an error, a question, a pause)
    };

    // `fire` hands the timer's fire to the dispatcher, which calls sync() after the handler.
    PageClocks(std::array<Slot, 4> timers, Fire fire);

    // Times are the browser's, in nanoseconds.
    void sync(std::int64_t now_ns);
    // Runs every firing due by `now`; returns how many handlers ran.
    int frame(std::int64_t now_ns);

    // While held, the timers that hold stand still; on release the game tick starts its
    // schedule afresh and the others go on with the time they had left. Holds nest.
    void hold(bool held, std::int64_t now_ns);

    // Whether any timer runs: while none does, the page needs no frames.
    bool running() const;

  private:
    struct Running {
        Slot slot;
        TimerWatch watch;
        TickSchedule schedule{};
        int generation = 0;  // changes at every start, stop and hold
    };

    bool heldNow(const Running& r) const { return holds_ > 0 && r.slot.holds_for_error; }
    void start(Running& r, std::int64_t now_ns);

    std::vector<Running> timers_;
    Fire fire_;
    int holds_ = 0;
    std::int64_t now_ = 0;  // the time of the frame or event being run
};
