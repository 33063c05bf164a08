#include "app/precise_alarm.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/translation.h"

namespace {

constexpr std::int64_t kNsPerSecond = 1'000'000'000;

timespec toTimespec(std::int64_t ns) {
    return timespec{static_cast<time_t>(ns / kNsPerSecond), static_cast<long>(ns % kNsPerSecond)};
}

}  // namespace

PreciseAlarm::PreciseAlarm(std::function<void()> ring) : ring_(std::move(ring)) {
    fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ < 0) {
        throw std::runtime_error(
            fillPlaces(translate("messages", "cannot make a timer: %1"), {std::strerror(errno)}));
    }
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { onReadable(); });
}

PreciseAlarm::~PreciseAlarm() {
    notifier_.reset();
    ::close(fd_);
}

// std::chrono::steady_clock is CLOCK_MONOTONIC on Linux, the clock of the descriptor.
std::int64_t PreciseAlarm::now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void PreciseAlarm::every(std::int64_t first_ns, std::int64_t period_ns) {
    // Zero would disarm the descriptor: a time long past rings at the first nanosecond.
    itimerspec when{};
    when.it_value = toTimespec(std::max<std::int64_t>(first_ns, 1));
    when.it_interval = toTimespec(period_ns);
    timerfd_settime(fd_, TFD_TIMER_ABSTIME, &when, nullptr);
}

void PreciseAlarm::cancel() {
    itimerspec never{};
    timerfd_settime(fd_, 0, &never, nullptr);
}

void PreciseAlarm::onReadable() {
    std::uint64_t rings = 0;
    // Nothing to read means the beat was set anew after it rang: the new time is still ahead.
    if (::read(fd_, &rings, sizeof rings) != sizeof rings || rings == 0) return;
    if (ring_) ring_();
}
