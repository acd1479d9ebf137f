#pragma once

// The observers of one database file within this process. Every connection
// opened on the same file shares one hub, so a write committed by the lap
// writer's connection reaches observers registered through the UI's.
//
// Observers run on the thread that committed the write, after the commit;
// whoever needs the change on another thread posts it there. An observer must
// not throw: an exception is caught and dropped so that it neither stops the
// other observers nor makes a committed write look failed.

#include "store/change_set.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace halvex::store {

class ChangeHub;

// Keeps an observer registered while it lives. Once reset() or the destructor
// returns, the observer is not running and is never called again.
class Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

    void reset();
    bool active() const { return !hub_.expired(); }

private:
    friend class ChangeHub;
    Subscription(std::weak_ptr<ChangeHub> hub, std::uint64_t id)
        : hub_(std::move(hub))
        , id_(id) {}

    std::weak_ptr<ChangeHub> hub_;
    std::uint64_t id_ = 0;
};

class ChangeHub : public std::enable_shared_from_this<ChangeHub> {
public:
    using Observer = std::function<void(const ChangeSet&)>;

    // The hub of the file at `key` (its canonical path), shared by every
    // connection of this process that is open on it.
    static std::shared_ptr<ChangeHub> forFile(const std::string& key);

    Subscription subscribe(Observer observer);
    void publish(const ChangeSet& changes);

private:
    friend class Subscription;

    struct Entry {
        Observer observer;
        // Held while the observer runs; recursive so an observer may drop its
        // own subscription.
        std::recursive_mutex running;
        bool active = true;
    };

    void unsubscribe(std::uint64_t id);

    std::mutex mutex_;
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, std::shared_ptr<Entry>> entries_;
};

} // namespace halvex::store
