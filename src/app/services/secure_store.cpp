/*
 * Holds the entries in an ordered map and counts the changes made to it, so keys() answers in
 * sorted order.
 */
#include "app/services/secure_store.h"

namespace halvex::app {

std::optional<std::string> MemorySecureStore::read(std::string_view key) const {
    // The map's transparent comparison finds a string_view without building a string.
    const auto it = entries_.find(key);
    return it == entries_.end() ? std::nullopt : std::optional(it->second);
}

void MemorySecureStore::write(std::string_view key, std::string value) {
    entries_.insert_or_assign(std::string(key), std::move(value));
    // Counts even when the value stays the same, whereas remove() counts only a key that was
    // there.
    ++changes_;
}

void MemorySecureStore::remove(std::string_view key) {
    if (const auto it = entries_.find(key); it != entries_.end()) {
        entries_.erase(it);
        ++changes_;
    }
}

void MemorySecureStore::removeAll() {
    entries_.clear();
    ++changes_;
}

std::vector<std::string> MemorySecureStore::keys() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& [key, value] : entries_) {
        out.push_back(key);
    }
    return out;
}

} // namespace halvex::app
