#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>

class QSocketNotifier;

// Wakes the window's thread at a moment given to the nanosecond. Qt's timers count whole
// milliseconds, which would put every game tick up to a millisecond behind its time; a Linux
// timer descriptor watched by the event loop rings on time.
class PreciseAlarm : public QObject {
  public:
    explicit PreciseAlarm(std::function<void()> ring);
    ~PreciseAlarm() override;
    PreciseAlarm(const PreciseAlarm&) = delete;
    PreciseAlarm& operator=(const PreciseAlarm&) = delete;

    // Rings once at `steady_ns` on now()'s clock, or at once when that has passed; replaces
    // any time set before.
    void at(std::int64_t steady_ns);
    void cancel();

    // The steady clock the alarm counts on, in nanoseconds.
    static std::int64_t now();

  private:
    void onReadable();

    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> ring_;
};
