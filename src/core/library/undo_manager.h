#pragma once

// Pending undoable actions, one per key: each commits when its window (6 s
// for the data controller's) passes unless it is undone first. A deletion is
// therefore only hidden while its window runs and the record stays stored
// until the commit; a crash inside the window loses the deletion, never the
// data. An orderly close commits what is pending (commitAll).

#include "library/store_clock.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace halvex::library {

class UndoManager {
public:
    static constexpr std::chrono::milliseconds kWindow{6000};

    using Action = std::function<void()>;

    explicit UndoManager(StoreClock& clock, std::chrono::milliseconds window = kWindow);
    ~UndoManager();
    UndoManager(const UndoManager&) = delete;
    UndoManager& operator=(const UndoManager&) = delete;

    std::chrono::milliseconds window() const { return window_; }

    // Arms the window for `key`. An action still pending under the key is
    // dropped: neither its commit nor its undo runs.
    void schedule(const std::string& key, Action commit, Action undo);

    // Runs the undo of the action pending under the key: true, or false when
    // none is pending (its window has passed, or it was never scheduled).
    bool undo(const std::string& key);

    bool isPending(const std::string& key) const { return pending_.contains(key); }
    std::size_t pendingCount() const { return pending_.size(); }

    // Drops every pending action; no commit and no undo runs.
    void cancelAll();
    // Commits every pending action now, in key order (an orderly close).
    void commitAll();

private:
    struct Pending {
        std::unique_ptr<StoreTimer> timer;
        Action commit;
        Action undo;
    };

    void fire(const std::string& key);

    StoreClock& clock_;
    std::chrono::milliseconds window_;
    std::map<std::string, Pending> pending_;
};

} // namespace halvex::library
