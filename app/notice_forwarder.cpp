/*
 * Each notice shares ownership of one mutex-guarded link with the forwarder, so a notice the
 * player still holds stays valid after the forwarder is gone.
 */
#include "app/notice_forwarder.h"

#include <QMetaObject>

NoticeForwarder::NoticeForwarder(Deliver deliver) : link_(std::make_shared<Link>()) {
    link_->target = &context_;
    link_->deliver = std::move(deliver);
}

// After this, notices are dropped; those already posted die with the context.
NoticeForwarder::~NoticeForwarder() {
    std::lock_guard lock(link_->mutex);
    link_->target = nullptr;
}

MediaPlayer::Notice NoticeForwarder::notice() const {
    std::shared_ptr<Link> link = link_;
    return [link](PlaybackResult result, MediaPlayer::PlayTag tag) {
        // Held through the posting, so the destructor cannot clear the target and let the context
        // die between the check and the call.
        std::lock_guard lock(link->mutex);
        if (link->target == nullptr) return;
        QMetaObject::invokeMethod(
            link->target, [link, result, tag] { link->deliver(result, tag); },
            Qt::QueuedConnection);
    };
}
