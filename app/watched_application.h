#pragma once

#include <QApplication>
#include <cstdint>

namespace frame_probe {

// The application of the game's window: delivers every event as Qt's does, and with the frame
// log on, writes down the input it takes and what keeps its thread long.
class WatchedApplication : public QApplication {
  public:
    WatchedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

  private:
    void awake(std::int64_t now);
    void asleep();

    bool on_;
    int depth_ = 0;
    std::int64_t awake_ns_ = 0;
    std::int64_t awake_cpu_ns_ = 0;
};

}  // namespace frame_probe
