/*
 * Hands committed changes to the observers of a file and lets a Subscription end its registration.
 * mutex_ guards the map of entries, while each entry's own lock is held during its observer's
 * call. Neither publish nor unsubscribe waits for an entry while holding mutex_, so an observer
 * may subscribe or unsubscribe from within its call.
 */
#include "store/change_hub.h"

#include <vector>

namespace halvex::store {

Subscription::Subscription(Subscription&& other) noexcept
    : hub_(std::move(other.hub_))
    , id_(other.id_) {
    other.hub_.reset();
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Ends the registration held so far, which would otherwise stay in its hub with nothing
        // left to remove it.
        reset();
        hub_ = std::move(other.hub_);
        id_ = other.id_;
        other.hub_.reset();
    }
    return *this;
}

Subscription::~Subscription() {
    reset();
}

void Subscription::reset() {
    // Fails when the hub is already gone, and its entries with it.
    if (auto hub = hub_.lock()) {
        hub->unsubscribe(id_);
    }
    hub_.reset();
}

std::shared_ptr<ChangeHub> ChangeHub::forFile(const std::string& key) {
    static std::mutex registryMutex;
    static std::map<std::string, std::weak_ptr<ChangeHub>> registry;

    const std::lock_guard lock(registryMutex);
    // Drops the keys of closed files; the registry holds weak pointers and keeps no hub alive.
    for (auto it = registry.begin(); it != registry.end();) {
        it = it->second.expired() ? registry.erase(it) : std::next(it);
    }
    auto& slot = registry[key];
    auto hub = slot.lock();
    if (!hub) {
        hub = std::make_shared<ChangeHub>();
        slot = hub;
    }
    return hub;
}

Subscription ChangeHub::subscribe(Observer observer) {
    auto entry = std::make_shared<Entry>();
    entry->observer = std::move(observer);
    const std::lock_guard lock(mutex_);
    const std::uint64_t id = nextId_++;
    entries_.emplace(id, std::move(entry));
    return Subscription(weak_from_this(), id);
}

void ChangeHub::unsubscribe(std::uint64_t id) {
    std::shared_ptr<Entry> entry;
    {
        const std::lock_guard lock(mutex_);
        const auto found = entries_.find(id);
        if (found == entries_.end()) {
            return;
        }
        // Keeps the entry, and the lock taken below, alive after it leaves the map.
        entry = std::move(found->second);
        entries_.erase(found);
    }
    // Waits for a call in progress on another thread.
    const std::lock_guard running(entry->running);
    entry->active = false;
}

void ChangeHub::publish(const ChangeSet& changes) {
    if (changes.empty()) {
        return;
    }
    // A copy, so observers added during the calls first hear of the next change.
    std::vector<std::shared_ptr<Entry>> entries;
    {
        const std::lock_guard lock(mutex_);
        entries.reserve(entries_.size());
        for (const auto& [id, entry] : entries_) {
            entries.push_back(entry);
        }
    }
    for (const auto& entry : entries) {
        const std::lock_guard running(entry->running);
        // Unsubscribed since the copy was made.
        if (!entry->active) {
            continue;
        }
        try {
            entry->observer(changes);
        } catch (...) {
            // See the header: a committed write stays a success.
        }
    }
}

} // namespace halvex::store
