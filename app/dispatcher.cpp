/*
 * Shows errors one at a time in order of arrival; a nested report only queues, and the outer loop
 * shows it.
 */
#include "app/dispatcher.h"

void Dispatcher::report(std::string message) {
    waiting_.push_back(std::move(message));
    if (showing_) return;
    showing_ = true;
    while (!waiting_.empty()) {
        // Taken off the queue before it is shown, since showing it may call report again.
        std::string next = std::move(waiting_.front());
        waiting_.pop_front();
        if (show_error_) show_error_(next);
    }
    showing_ = false;
}
