/*
 * Counts changes to the session lists and tells those who show them. Session changes wait on a
 * restartable timer, while deletion changes take effect at once; in both cases the caches are
 * emptied before the counter rises and anyone is told, so a re-query made in answer finds no old
 * cached figures.
 */
#include "library/store_revisions.h"

namespace halvex::library {

StoreRevisions::StoreRevisions(StoreClock& clock)
    : debounce_(clock.createTimer()) {}

StoreRevisions::~StoreRevisions() {
    debounce_->stop();
}

void StoreRevisions::notifySessionsChanged(std::chrono::milliseconds debounce) {
    // Edits at 0, 100 and 200 ms with a debounce of 300 ms give one rise, at 500 ms.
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
    // A watcher may start or end watches while it is told.
    const auto watches = deletionWatches_;
    for (const auto& watch : watches) {
        // Locked one at a time, so a watch released by an earlier watcher is skipped.
        if (const auto changed = watch.lock()) {
            (*changed)();
        }
    }
    // Expired watches are swept only here, after the telling.
    std::erase_if(deletionWatches_, [](const auto& watch) { return watch.expired(); });
}

StoreRevisions::Watch StoreRevisions::watchDeletions(std::function<void()> changed) {
    auto watch = std::make_shared<const std::function<void()>>(std::move(changed));
    deletionWatches_.push_back(watch);
    return watch;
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
