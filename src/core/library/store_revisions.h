#pragma once

// The two counters every session list watches: the sessions revision, raised
// by notifySessionsChanged after a debounce (300 ms for edits, so a burst of
// edits gives one re-query; 0 ms for filter changes), and the deletions
// revision, raised at once whenever an undoable deletion hides or shows a
// record. Both also empty the caches that hang on the lists (the recorded
// bytes per session).

#include "library/store_clock.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace halvex::library {

class StoreRevisions {
public:
    static constexpr std::chrono::milliseconds kEditDebounce{300};

    explicit StoreRevisions(StoreClock& clock);
    ~StoreRevisions();
    StoreRevisions(const StoreRevisions&) = delete;
    StoreRevisions& operator=(const StoreRevisions&) = delete;

    std::int64_t sessionsRevision() const { return sessionsRevision_; }
    std::int64_t deletionsRevision() const { return deletionsRevision_; }

    // Restarts the debounce; when it fires the caches are emptied and the
    // sessions revision rises by one.
    void notifySessionsChanged(std::chrono::milliseconds debounce = kEditDebounce);
    // Empties the caches and raises the deletions revision, at once.
    void notifyDeletionsChanged();

    // A cache to empty on either signal.
    void addCache(std::function<void()> clear) { caches_.push_back(std::move(clear)); }
    // Told after each rise, for the screens.
    void setObservers(std::function<void()> sessionsChanged, std::function<void()> deletionsChanged);
    // Told after each rise of the deletions revision for as long as the
    // returned watch is kept; any number of screens may watch at once.
    using Watch = std::shared_ptr<const std::function<void()>>;
    [[nodiscard]] Watch watchDeletions(std::function<void()> changed);

    // The services close: a pending debounce is dropped.
    void stop();

private:
    void clearCaches();

    std::unique_ptr<StoreTimer> debounce_;
    std::int64_t sessionsRevision_ = 0;
    std::int64_t deletionsRevision_ = 0;
    std::vector<std::function<void()>> caches_;
    std::function<void()> sessionsChanged_;
    std::function<void()> deletionsChanged_;
    std::vector<std::weak_ptr<const std::function<void()>>> deletionWatches_;
};

} // namespace halvex::library
