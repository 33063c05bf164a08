#pragma once

#include <thread>

// Work that the window needs soon but need not wait for, started before Qt so that it runs
// while Qt connects to the display.
class EarlyLoading {
  public:
    EarlyLoading();
    ~EarlyLoading();  // waits for what is still loading
    EarlyLoading(const EarlyLoading&) = delete;
    EarlyLoading& operator=(const EarlyLoading&) = delete;

  private:
    std::thread fonts_;
};
