/*
 * Measures how long the event loop's work takes and logs the input it receives, all only while on_
 * is set. A stretch awake opens in notify(), at the first event after the dispatcher last blocked,
 * and closes in asleep(), which the dispatcher's aboutToBlock signal calls. Both ends share
 * awake_ns_, where 0 means that no stretch is open. Single deliveries are timed separately, around
 * Qt's own notify().
 */
#include "app/watched_application.h"

#include <time.h>

#include <QAbstractEventDispatcher>
#include <QInputEvent>
#include <string>
#include <typeinfo>
#include <utility>

#include "app/frame_probe.h"

namespace frame_probe {
namespace {

std::int64_t threadCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // The seconds are widened to 64 bits before the multiplication: 3 s and 5 ns give 3000000005,
    // beyond 32 bits.
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

const char* inputKind(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseMove:
            return "move";
        case QEvent::KeyPress:
            return "press";
        case QEvent::KeyRelease:
            return "release";
        default:
            return nullptr;
    }
}

}  // namespace

WatchedApplication::WatchedApplication(int& argc, char** argv)
    : QApplication(argc, argv), on_(on()) {
    if (!on_) return;
    // Not every event loop says when it wakes: the first event it delivers after it last
    // blocked says so.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { asleep(); });
}

void WatchedApplication::awake(std::int64_t now) {
    awake_ns_ = now;
    // CPU time beside wall time tells work from waiting: 50 ms awake with 5 ms of CPU was mostly
    // spent off the processor.
    awake_cpu_ns_ = threadCpuNs();
}

void WatchedApplication::asleep() {
    // The loop can block again with no event delivered in between; there is then no stretch to
    // close.
    if (awake_ns_ == 0) return;
    const std::int64_t now = nowNs();
    // The exchange closes the stretch before its length is tested, so a short one also leaves 0
    // and the next event opens a new one.
    const std::int64_t wall = now - std::exchange(awake_ns_, 0);
    if (wall < kLongAwakeNs) return;
    record("awake " + std::to_string(now - wall) + " " + std::to_string(wall) + " " +
               std::to_string(threadCpuNs() - awake_cpu_ns_),
           now);
}

bool WatchedApplication::notify(QObject* receiver, QEvent* event) {
    if (!on_) return QApplication::notify(receiver, event);
    const QEvent::Type type = event->type();
    const std::int64_t start = nowNs();
    if (awake_ns_ == 0) awake(start);
    // The first delivery of an input event only: Qt hands it on to the parents it passes.
    if (const char* kind = inputKind(type); kind && depth_ == 0) {
        const auto* input = static_cast<const QInputEvent*>(event);
        record("input " + std::to_string(start) + " " + kind + " " +
                   std::to_string(input->timestamp()),
               start);
    }
    // A handler may send events that come back through here; depth_ is above 0 for those, which
    // keeps them out of the input log.
    ++depth_;
    const bool taken = QApplication::notify(receiver, event);
    --depth_;
    const std::int64_t wall = nowNs() - start;
    // Nested deliveries are timed too, so a slow inner event is logged before the outer one, whose
    // time includes it.
    if (wall >= kLongEventNs) {
        record("event " + std::to_string(start) + " " + std::to_string(wall) + " " +
                   std::to_string(static_cast<int>(type)) + " " + typeid(*receiver).name(),
               start + wall);
    }
    return taken;
}

}  // namespace frame_probe
