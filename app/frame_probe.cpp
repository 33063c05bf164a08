/*
 * Collects timing records as text lines and appends them to the log file in batches. Each function
 * goes through one shared Log, made on first use, which reads the environment at that moment and
 * not again. With no file open, tick, paint and cues return before building their line.
 */
#include "app/frame_probe.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace frame_probe {
namespace {

constexpr std::int64_t kFlushEveryNs = 1'000'000'000;

// Only the window's thread records, so no lock is needed.
class Log {
  public:
    Log() {
        if (const char* path = std::getenv("ZELVON_FRAME_LOG"); path && *path) {
            // Opened for appending, so the records of earlier runs are kept.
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
        // No timer does this: a batch goes out only when a record arrives. After a flush at 5.0 s,
        // a record at 5.6 s waits, and one at 6.1 s sends both. What is left goes out in the
        // destructor.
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

}  // namespace

std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void tick(std::int64_t due_ns, std::int64_t ran_ns) {
    if (!log().on()) return;
    // The tick's own run time serves as the present, which saves another reading of the clock.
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

bool on() {
    return log().on();
}

// The check of on() is left to the caller, who can then skip building the line when the log is
// off.
void record(const std::string& line, std::int64_t now) {
    log().add(line, now);
}

}  // namespace frame_probe
