#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/media_player.h"

// Carries the media player's end-of-play notices from the player's own thread to the window's
// thread, where `deliver` runs them. Once the forwarder is gone, a late notice goes nowhere.
class NoticeForwarder {
  public:
    using Deliver = std::function<void(PlaybackResult, MediaPlayer::PlayTag)>;

    explicit NoticeForwarder(Deliver deliver);
    ~NoticeForwarder();
    NoticeForwarder(const NoticeForwarder&) = delete;
    NoticeForwarder& operator=(const NoticeForwarder&) = delete;

    // The notice to hand to the player; safe to call from any thread.
    MediaPlayer::Notice notice() const;

  private:
    struct Link {
        std::mutex mutex;
        QObject* target = nullptr;  // lives on the window's thread
        Deliver deliver;
    };

    QObject context_;
    std::shared_ptr<Link> link_;
};
