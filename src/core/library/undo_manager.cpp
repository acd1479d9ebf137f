/*
 * Keeps pending actions in a map by key, where an entry holds its timer and two callbacks. An
 * entry leaves the map before either callback runs, so commit and undo exclude each other.
 * Whatever is still pending when the manager is destroyed is dropped, so commitAll has to come
 * earlier if it should be written.
 */
#include "library/undo_manager.h"

#include <utility>
#include <vector>

namespace halvex::library {

UndoManager::UndoManager(StoreClock& clock, std::chrono::milliseconds window)
    : clock_(clock)
    , window_(window) {}

UndoManager::~UndoManager() {
    cancelAll();
}

void UndoManager::schedule(const std::string& key, Action commit, Action undo) {
    if (const auto found = pending_.find(key); found != pending_.end()) {
        // Stopped before the entry goes, so the old window cannot fire for the new action under
        // the same key.
        found->second.timer->stop();
        pending_.erase(found);
    }
    Pending entry{clock_.createTimer(), std::move(commit), std::move(undo)};
    entry.timer->start(window_, [this, key] { fire(key); });
    pending_.emplace(key, std::move(entry));
}

void UndoManager::fire(const std::string& firedKey) {
    const std::string key = firedKey;
    const auto found = pending_.find(key);
    if (found == pending_.end()) {
        return;
    }
    // Taken out first: an undo pressed while the commit runs finds nothing.
    Pending entry = std::move(found->second);
    pending_.erase(found);
    entry.commit();
}

bool UndoManager::undo(const std::string& key) {
    const auto found = pending_.find(key);
    if (found == pending_.end()) {
        return false;
    }
    Pending entry = std::move(found->second);
    pending_.erase(found);
    entry.timer->stop();
    entry.undo();
    return true;
}

void UndoManager::cancelAll() {
    for (auto& [key, entry] : pending_) {
        entry.timer->stop();
    }
    pending_.clear();
}

void UndoManager::commitAll() {
    // Moved to a local map, so a commit that schedules again does not alter the map being looped
    // over.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& [key, entry] : pending) {
        entry.timer->stop();
        entry.commit();
    }
}

} // namespace halvex::library
