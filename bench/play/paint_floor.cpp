// paint-floor: the least any Qt Widgets program does for a field like ours, for the play
// benchmark. A 400 x 400 widget whose picture changes by a ball-sized square 64 times a second,
// each change painted at once and only where it changed, sent over the X connection as the game
// sends its field. What it costs is what the toolkit, the event loop and the X server take
// before the game does anything at all.
//
//   paint-floor        the ball-sized square, 64 times a second
//   paint-floor bar    no timer: every pointer move over the widget draws a bar in the bar's band
//                      at the pointer and paints the band's changed part at once, as the game
//                      shows its bar
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdint>

namespace {

constexpr std::int64_t kPeriodNs = 1'000'000'000 / 64;
constexpr int kBall = 12;

constexpr int kBandTop = 360;
constexpr int kBandBottom = 373;
constexpr int kBarHalf = 35;

class Floor : public QWidget {
  public:
    explicit Floor(bool bar) : picture_(400, 400, QImage::Format_RGB32) {
        picture_.fill(Qt::black);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(400, 400);
        if (bar) {
            setMouseTracking(true);
            return;
        }
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] { step(); });
        clock_.start();
        schedule();
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        for (const QRect& r : event->region()) painter.drawImage(r.topLeft(), picture_, r);
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        const int x = static_cast<int>(event->position().x());
        const QRect old(bar_x_ - kBarHalf, kBandTop + 4, 2 * kBarHalf, kBandBottom - kBandTop - 4);
        bar_x_ = x;
        const QRect now(bar_x_ - kBarHalf, kBandTop + 4, 2 * kBarHalf, kBandBottom - kBandTop - 4);
        QPainter painter(&picture_);
        painter.fillRect(old, Qt::black);
        painter.fillRect(now, Qt::gray);
        painter.end();
        repaint(QRegion(old) + now);
    }

  private:
    // The next step at its place on the 1/64 s grid, as near as whole milliseconds allow.
    void schedule() {
        ++steps_;
        const std::int64_t due = steps_ * kPeriodNs;
        timer_.start(
            static_cast<int>(std::max<std::int64_t>(0, due - clock_.nsecsElapsed()) / 1'000'000));
    }

    void step() {
        const QRect old(x_, 200, kBall, kBall);
        x_ = (x_ + 3) % (400 - kBall);
        const QRect now(x_, 200, kBall, kBall);
        QPainter painter(&picture_);
        painter.fillRect(old, Qt::black);
        painter.fillRect(now, Qt::white);
        painter.end();
        repaint(QRegion(old) + now);
        schedule();
    }

    QImage picture_;
    QTimer timer_;
    QElapsedTimer clock_;
    std::int64_t steps_ = 0;
    int x_ = 0;
    int bar_x_ = 200;
};

}  // namespace

int main(int argc, char* argv[]) {
    // As the game does: pictures over the connection, not through shared memory.
    qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    Floor floor(argc > 1 && QByteArrayView(argv[1]) == "bar");
    floor.setWindowTitle(QStringLiteral("paint-floor"));
    floor.show();
    return QApplication::exec();
}
