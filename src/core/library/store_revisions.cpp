#include "library/store_revisions.h"

namespace halvex::library {

StoreRevisions::StoreRevisions(StoreClock& clock)
    : debounce_(clock.createTimer()) {}

StoreRevisions::~StoreRevisions() {
    debounce_->stop();
}

void StoreRevisions::notifySessionsChanged(std::chrono::milliseconds debounce) {
    debounce_->stop();
    debounce_->start(debounce, [this] {
        clearCaches();
        ++sessionsRevision_;
        if (sessionsChanged_) {
            sessionsChanged_();
        }
    });
}

void StoreRevisions::notifyDeletionsChanged() {
    clearCaches();
    ++deletionsRevision_;
    if (deletionsChanged_) {
        deletionsChanged_();
    }
}

void StoreRevisions::setObservers(std::function<void()> sessionsChanged,
                                  std::function<void()> deletionsChanged) {
    sessionsChanged_ = std::move(sessionsChanged);
    deletionsChanged_ = std::move(deletionsChanged);
}

void StoreRevisions::stop() {
    debounce_->stop();
}

void StoreRevisions::clearCaches() {
    for (const auto& clear : caches_) {
        clear();
    }
}

} // namespace halvex::library
