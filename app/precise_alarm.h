#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>

class QSocketNotifier;

// Wakes the window's thread at moments given to the nanosecond. Qt's timers count whole
// milliseconds, which would put every game tick up to a millisecond behind its time; a Linux
// timer descriptor watched by the event loop rings on time. Set once, it rings every period
// by itself: the kernel keeps the beat, and ringing costs no call to set it again.
class PreciseAlarm : public QObject {
  public:
    explicit PreciseAlarm(std::function<void()> ring);
    ~PreciseAlarm() override;
    PreciseAlarm(const PreciseAlarm&) = delete;
    PreciseAlarm& operator=(const PreciseAlarm&) = delete;

    // Rings at `first_ns` on now()'s clock (at once when that has passed) and every
    // `period_ns` after it; replaces any beat set before. Rings missed while the thread was
    // busy come as one.
    void every(std::int64_t first_ns, std::int64_t period_ns);
    void cancel();

    // The steady clock the alarm counts on, in nanoseconds.
    static std::int64_t now();

  private:
    void onReadable();

    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> ring_;
};
