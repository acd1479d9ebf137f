/*
 * Holds back repeats of an error by remembering when each key was last sent. The list keeps the
 * keys in order of sending and the map points into it; both change together under the mutex.
 */
#include "shell/crash_event_filter.h"

#include <iterator>
#include <utility>

namespace halvex::shell {

CrashEventDeduplicator::CrashEventDeduplicator(Clock now)
    : now_(now ? std::move(now) : Clock([] { return std::chrono::steady_clock::now(); })) {}

std::string CrashEventDeduplicator::keyOf(const std::optional<std::string>& userId,
                                          const CrashEventException& exception) {
    return userId.value_or("anon") + "|" + exception.type.value_or("unknown") + ":" +
           exception.value.value_or("");
}

bool CrashEventDeduplicator::shouldSend(const CrashEventSummary& event) {
    if (!event.firstException) {
        return true;
    }
    std::string key = keyOf(event.userId, *event.firstException);
    const auto now = now_();
    std::lock_guard lock(mutex_);
    if (const auto it = sent_.find(key); it != sent_.end()) {
        if (now - it->second.sentAt < kWindow) {
            return false;
        }
        it->second.sentAt = now;
        // Moves the key to the newest end without copying it, and the iterator kept in the entry
        // stays valid.
        order_.splice(order_.end(), order_, it->second.order);
        return true;
    }
    order_.push_back(key);
    sent_.emplace(std::move(key), Entry{now, std::prev(order_.end())});
    if (sent_.size() > kRememberedKeys) {
        // The map entry goes first, because the key to erase is read from the list's front.
        sent_.erase(order_.front());
        order_.pop_front();
    }
    return true;
}

} // namespace halvex::shell
