// ball-keeper: plays the game's field from outside, for the play benchmark.
//
//   ball-keeper start COMMAND [ARG...]
//       Runs COMMAND and waits until it maps a window of at least 200 x 200 pixels; prints
//       "pid=PID mapped_ms=MS", the time from the start to the window on screen.
//   ball-keeper keep SECONDS FIELD_X FIELD_Y
//       Keeps the ball in play for SECONDS: reads the field (at FIELD_X, FIELD_Y on the screen)
//       from the X server about 50 times a second, finds the white ball and moves the pointer
//       so that the bar is where the ball comes down. It clicks only when the ball has rested
//       on the bar for a while (a click in play would explode the ball): NEXT, then the field.
//       Prints "from_ns=.. to_ns=.. samples=.. seen=..% resting=..% clicks=.." at the end, the
//       times on the steady clock the game's frame log uses.
//   ball-keeper keep SECONDS FIELD_X FIELD_Y latency
//       The same, and pointer to pixels with the ball in play: after each move that takes the
//       bar 4 pixels or more, polls the bar's bottom edge (field row 372, which the ball in play
//       never reaches) every 0.2 ms until the bar's middle is under the pointer; prints
//       "latency n=.. ok=.. timeouts=.. p50=.. p90=.. p99=.. max=.. ms" at the end.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

// The field as the game draws it: 400 pixels square, the bar's row, the ball's size.
constexpr int kField = 400;
constexpr int kBandTop = 200;  // rows searched for the ball, where it comes down
constexpr int kBandBottom = 380;
constexpr int kMeetRow = 360;     // where the ball's centre meets the bar
constexpr int kPointerRow = 385;  // below the bar, on the field
constexpr int kBarHalf = 35;
constexpr int kBallRadius = 6;
constexpr int kWidestBallRun = 13;         // longer white runs are flashes, not the ball
constexpr int kNextX = 472, kNextY = 381;  // NEXT, in window pixels
constexpr int kSamplesPerSecond = 50;
constexpr double kRestSeconds = 0.3;
constexpr int kBarEdgeRow = 372;  // the bar's bottom edge, drawn in kBarEdgeColour
constexpr std::uint32_t kBarEdgeColour = 0x808080;
constexpr int kLeastTimedMove = 4;  // pixels; a smaller step is hard to tell from the last place
constexpr auto kPollPeriod = std::chrono::microseconds(200);
constexpr auto kLatencyBound = std::chrono::milliseconds(100);

int startAndWaitForMap(char** command) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "ball-keeper: no X display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(command[0], command);
        _exit(127);
    }
    const auto bound = start + std::chrono::seconds(60);
    while (Clock::now() < bound) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify) continue;
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(display, event.xmap.window, &attributes)) continue;
            if (attributes.width < 200 || attributes.height < 200) continue;
            const double ms =
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            std::printf("pid=%d mapped_ms=%.1f\n", static_cast<int>(pid), ms);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::printf("pid=%d mapped_ms=none\n", static_cast<int>(pid));
    return 1;
}

// Rows of the field read through shared memory, so that reading costs the X server little.
class ScreenBand {
  public:
    // The field's rows [top, top + height) of a field whose corner is at (x, y) on the screen.
    ScreenBand(Display* display, int x, int y, int top, int height)
        : display_(display), x_(x), y_(y + top) {
        const int screen = DefaultScreen(display);
        image_ =
            XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen),
                            ZPixmap, nullptr, &shm_, kField, height);
        shm_.shmid = shmget(IPC_PRIVATE, image_->bytes_per_line * height, IPC_CREAT | 0600);
        shm_.shmaddr = image_->data = static_cast<char*>(shmat(shm_.shmid, nullptr, 0));
        shm_.readOnly = False;
        XShmAttach(display, &shm_);
        XSync(display, False);
        shmctl(shm_.shmid, IPC_RMID, nullptr);
    }
    ~ScreenBand() {
        XShmDetach(display_, &shm_);
        XDestroyImage(image_);
        shmdt(shm_.shmaddr);
    }

    void read() { XShmGetImage(display_, DefaultRootWindow(display_), image_, x_, y_, AllPlanes); }
    int height() const { return image_->height; }
    // A row of the band as last read, kField pixels 0xXXRRGGBB.
    const std::uint32_t* row(int index) const {
        return reinterpret_cast<const std::uint32_t*>(image_->data +
                                                      index * image_->bytes_per_line);
    }

  private:
    Display* display_;
    int x_, y_;
    XImage* image_ = nullptr;
    XShmSegmentInfo shm_{};
};

// The ball's centre in field pixels, if it is in the band where it comes down.
bool findBall(ScreenBand& band, double& bx, double& by) {
    band.read();
    long sx = 0, sy = 0, n = 0;
    for (int row = 0; row < band.height(); ++row) {
        const std::uint32_t* line = band.row(row);
        for (int col = 0; col < kField;) {
            if ((line[col] & 0xFFFFFF) != 0xFFFFFF) {
                ++col;
                continue;
            }
            int end = col;
            while (end < kField && (line[end] & 0xFFFFFF) == 0xFFFFFF) ++end;
            if (end - col <= kWidestBallRun) {
                sx += (col + end - 1) * (end - col) / 2;
                sy += static_cast<long>(row) * (end - col);
                n += end - col;
            }
            col = end;
        }
    }
    if (n < 20) return false;  // a ball is about a hundred pixels
    bx = static_cast<double>(sx) / n;
    by = static_cast<double>(sy) / n + kBandTop;
    return true;
}

// The middle of the longest run of the bar's edge colour in the band's one row, or -1.
double barMiddle(ScreenBand& edge) {
    edge.read();
    const std::uint32_t* line = edge.row(0);
    int bestStart = -1, bestLength = 0;
    for (int col = 0; col < kField;) {
        if ((line[col] & 0xFFFFFF) != kBarEdgeColour) {
            ++col;
            continue;
        }
        int end = col;
        while (end < kField && (line[end] & 0xFFFFFF) == kBarEdgeColour) ++end;
        if (end - col > bestLength) bestStart = col, bestLength = end - col;
        col = end;
    }
    return bestStart < 0 ? -1 : bestStart + (bestLength - 1) / 2.0;
}

// Pointer to pixels of the moves timed so far, in ms.
struct LatencyLog {
    std::vector<double> ms;
    int timeouts = 0;

    void print() {
        std::sort(ms.begin(), ms.end());
        auto at = [&](double q) {
            if (ms.empty()) return 0.0;
            const auto rank = static_cast<std::size_t>(std::ceil(q * ms.size()));
            return ms[std::clamp<std::size_t>(rank, 1, ms.size()) - 1];
        };
        std::printf("latency n=%zu ok=%zu timeouts=%d p50=%.2f p90=%.2f p99=%.2f max=%.2f ms\n",
                    ms.size() + timeouts, ms.size(), timeouts, at(0.5), at(0.9), at(0.99),
                    ms.empty() ? 0.0 : ms.back());
    }
};

// Where a ball at (x, y) moving (vx, vy) a sample meets the bar's row, off the side walls.
double landing(double x, double y, double vx, double vy) {
    double at = x + vx * (kMeetRow - y) / vy;
    const double left = kBallRadius, right = kField - kBallRadius, span = right - left;
    double folded = std::fmod(at - left, 2 * span);
    if (folded < 0) folded += 2 * span;
    return left + (folded <= span ? folded : 2 * span - folded);
}

void keepInPlay(Display* display, double seconds, int fx, int fy, bool timeMoves) {
    ScreenBand field(display, fx, fy, kBandTop, kBandBottom - kBandTop);
    ScreenBand barEdge(display, fx, fy, kBarEdgeRow, 1);
    LatencyLog latency;
    int pointerX = -1;  // the pointer's last place on the field, -1 after a click
    // Polls the bar's edge until its middle is under the pointer's x (field pixels).
    auto timeMove = [&](int x) {
        const auto movedAt = Clock::now();
        while (Clock::now() - movedAt < kLatencyBound) {
            if (std::abs(barMiddle(barEdge) - x) <= 1) {
                latency.ms.push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - movedAt).count());
                return;
            }
            std::this_thread::sleep_for(kPollPeriod);
        }
        ++latency.timeouts;
    };
    auto pointTo = [&](int x, int y) {
        XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
        XFlush(display);
    };
    auto click = [&](int x, int y) {
        pointTo(x, y);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XFlush(display);
    };

    const std::int64_t from = nowNs();
    const auto period = std::chrono::microseconds(1'000'000 / kSamplesPerSecond);
    auto next = Clock::now();
    const auto end =
        next + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    double lastX = -1, lastY = -1;
    int samples = 0, seen = 0, resting = 0, clicks = 0, stillSamples = 0;
    double target = kField / 2.0;
    while (Clock::now() < end) {
        ++samples;
        double x, y;
        if (findBall(field, x, y)) {
            ++seen;
            const bool still = lastY >= 0 && std::abs(y - lastY) < 1 && std::abs(x - lastX) < 1;
            stillSamples = still ? stillSamples + 1 : 0;
            if (still && std::abs(y - kMeetRow) < 12) ++resting;
            if (lastY >= 0 && y > lastY + 0.5) {
                target = landing(x, y, x - lastX, y - lastY);
            } else if (!still) {
                target = x;
            }
            lastX = x;
            lastY = y;
        } else {
            stillSamples = 0;
            lastX = lastY = -1;
        }
        if (stillSamples >= kRestSeconds * kSamplesPerSecond) {
            // At rest: after a clear NEXT starts the next stage; the field launches the ball.
            click(fx + kNextX, fy + kNextY);
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            click(fx + kField / 2, fy + kPointerRow);
            ++clicks;
            pointerX = -1;
            stillSamples = 0;
            lastX = lastY = -1;
        } else {
            const int x =
                static_cast<int>(std::clamp(target, double(kBarHalf), double(kField - kBarHalf)));
            pointTo(fx + x, fy + kPointerRow);
            if (timeMoves && pointerX >= 0 && std::abs(x - pointerX) >= kLeastTimedMove) {
                timeMove(x);
            }
            pointerX = x;
        }
        next += period;
        std::this_thread::sleep_until(next);
    }
    const std::int64_t to = nowNs();
    std::printf("from_ns=%lld to_ns=%lld samples=%d seen=%.0f%% resting=%.0f%% clicks=%d\n",
                static_cast<long long>(from), static_cast<long long>(to), samples,
                samples ? 100.0 * seen / samples : 0.0, samples ? 100.0 * resting / samples : 0.0,
                clicks);
    if (timeMoves) latency.print();
}

int keep(double seconds, int fx, int fy, bool timeMoves) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "ball-keeper: no X display\n");
        return 1;
    }
    keepInPlay(display, seconds, fx, fy, timeMoves);
    XCloseDisplay(display);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "start" && argc > 2) return startAndWaitForMap(argv + 2);
    const bool timeMoves = argc == 6 && std::string(argv[5]) == "latency";
    if (mode == "keep" && (argc == 5 || timeMoves)) {
        return keep(std::atof(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), timeMoves);
    }
    std::fprintf(stderr,
                 "usage: ball-keeper start COMMAND [ARG...]\n"
                 "       ball-keeper keep SECONDS FIELD_X FIELD_Y [latency]\n");
    return 2;
}
