#include "app/frame_probe.h"

#include <time.h>

#include <QAbstractEventDispatcher>
#include <QInputEvent>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <typeinfo>
#include <utility>

namespace frame_probe {
namespace {

constexpr std::int64_t kFlushEveryNs = 1'000'000'000;

// Only the window's thread records, so no lock is needed.
class Log {
  public:
    Log() {
        if (const char* path = std::getenv("ZELVON_FRAME_LOG"); path && *path) {
            file_ = std::fopen(path, "a");
        }
        if (file_) pending_.reserve(64 * 1024);
    }
    ~Log() {
        flush();
        if (file_) std::fclose(file_);
    }
    bool on() const { return file_ != nullptr; }

    void add(const std::string& line, std::int64_t now) {
        pending_ += line;
        pending_ += '\n';
        if (now - flushed_ >= kFlushEveryNs) {
            flush();
            flushed_ = now;
        }
    }

  private:
    // The game may be ended by a signal, so the records go out as they come rather than at exit.
    void flush() {
        if (!file_ || pending_.empty()) return;
        std::fwrite(pending_.data(), 1, pending_.size(), file_);
        std::fflush(file_);
        pending_.clear();
    }

    std::FILE* file_ = nullptr;
    std::string pending_;
    std::int64_t flushed_ = 0;
};

Log& log() {
    static Log log;
    return log;
}

std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t threadCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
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

void tick(std::int64_t due_ns, std::int64_t ran_ns) {
    if (!log().on()) return;
    log().add("tick " + std::to_string(due_ns) + " " + std::to_string(ran_ns), ran_ns);
}

void paint() {
    if (!log().on()) return;
    const std::int64_t now = nowNs();
    log().add("paint " + std::to_string(now), now);
}

void cues(int count) {
    if (!log().on()) return;
    const std::int64_t now = nowNs();
    log().add("cues " + std::to_string(now) + " " + std::to_string(count), now);
}

WatchedApplication::WatchedApplication(int& argc, char** argv)
    : QApplication(argc, argv), on_(log().on()) {
    if (!on_) return;
    // Not every event loop says when it wakes: the first event it delivers after it last
    // blocked says so.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { asleep(); });
}

void WatchedApplication::awake(std::int64_t now) {
    awake_ns_ = now;
    awake_cpu_ns_ = threadCpuNs();
}

void WatchedApplication::asleep() {
    if (awake_ns_ == 0) return;
    const std::int64_t now = nowNs();
    const std::int64_t wall = now - std::exchange(awake_ns_, 0);
    if (wall < kLongAwakeNs) return;
    log().add("awake " + std::to_string(now - wall) + " " + std::to_string(wall) + " " +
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
        log().add("input " + std::to_string(start) + " " + kind + " " +
                      std::to_string(input->timestamp()),
                  start);
    }
    ++depth_;
    const bool taken = QApplication::notify(receiver, event);
    --depth_;
    const std::int64_t wall = nowNs() - start;
    if (wall >= kLongEventNs) {
        log().add("event " + std::to_string(start) + " " + std::to_string(wall) + " " +
                      std::to_string(static_cast<int>(type)) + " " + typeid(*receiver).name(),
                  start + wall);
    }
    return taken;
}

}  // namespace frame_probe
