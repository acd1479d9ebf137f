/*
 * Keeps JSON records in a cache box, either bare or wrapped with the time of writing. TtlHiveStore
 * reads through BoxStore::get, then unwraps the record and checks its age; its put builds the
 * wrapper and writes to the box directly. Expiry happens only on reading, so an entry nobody asks
 * for stays in the box. Both stores refuse to write anything but an object.
 */
#include "model/ttl_hive_store.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace halvex::model {

namespace {

std::optional<nlohmann::ordered_json> objectOrNothing(const nlohmann::ordered_json* value) {
    if (value == nullptr || !value->is_object()) {
        return std::nullopt;
    }
    return *value;
}

// The stamp as a signed 64-bit count, or nothing when the stored value is not one.
std::optional<std::int64_t> stampOf(const nlohmann::ordered_json& stamp) {
    // is_number_integer also holds for unsigned values, so those are kept out here and
    // range-checked below: 2^63 gives nothing instead of turning negative.
    if (stamp.is_number_integer() && !stamp.is_number_unsigned()) {
        return stamp.get<std::int64_t>();
    }
    if (stamp.is_number_unsigned() &&
        stamp.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return static_cast<std::int64_t>(stamp.get<std::uint64_t>());
    }
    return std::nullopt;
}

// now - stamp > ttl, worked out without overflowing for any stamp.
bool agedBeyond(std::int64_t now, std::int64_t stamp, std::int64_t ttl) {
    // The two early returns cover differences that do not fit 64 bits. Above the maximum, the age
    // exceeds any ttl; below the minimum, it is negative and cannot exceed a ttl of 0 or more. A
    // stamp in the future therefore counts as fresh. With ttl 1000 and stamp 5000, now 6000 is
    // still valid and 6001 is expired.
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    if (stamp < 0 && now > kMax + stamp) {
        return true;
    }
    if (stamp > 0 && now < kMin + stamp) {
        return false;
    }
    return now - stamp > ttl;
}

std::int64_t millisecondsSinceEpoch(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

} // namespace

std::optional<nlohmann::ordered_json> BoxStore::get(std::string_view dataId) {
    auto entry = box_.get(dataId);
    if (!entry || !entry->is_object()) {
        return std::nullopt;
    }
    return entry;
}

void BoxStore::put(std::string_view dataId, nlohmann::ordered_json record) {
    if (!record.is_object()) {
        throw std::invalid_argument("a cached record must be a JSON object: " + std::string(dataId));
    }
    box_.put(dataId, std::move(record));
}

TtlHiveStore::TtlHiveStore(CacheBox& box, std::chrono::milliseconds ttl, WallClock now)
    : BoxStore(box)
    , ttl_(ttl)
    , now_(std::move(now)) {
    // agedBeyond relies on a ttl of at least 0.
    if (ttl_.count() < 0) {
        throw std::invalid_argument("the time to live of a cache store must not be negative");
    }
}

std::optional<nlohmann::ordered_json> TtlHiveStore::get(std::string_view dataId) {
    const auto entry = BoxStore::get(dataId);
    if (!entry) {
        return std::nullopt;
    }
    const auto value = entry->find(kValueKey);
    // Points into entry, which must stay alive until objectOrNothing has copied the record.
    const auto* record = value == entry->end() ? nullptr : &*value;
    const auto stored = entry->find(kCachedAtKey);
    if (stored == entry->end()) {
        return objectOrNothing(record);
    }
    const auto stamp = stampOf(*stored);
    if (!stamp) {
        remove(dataId);
        return std::nullopt;
    }
    if (agedBeyond(millisecondsSinceEpoch(now_()), *stamp, ttl_.count())) {
        remove(dataId);
        return std::nullopt;
    }
    return objectOrNothing(record);
}

void TtlHiveStore::put(std::string_view dataId, nlohmann::ordered_json record) {
    // Checked before wrapping, since the wrapper is itself an object and would hide a bad record.
    if (!record.is_object()) {
        throw std::invalid_argument("a cached record must be a JSON object: " + std::string(dataId));
    }
    nlohmann::ordered_json entry = nlohmann::ordered_json::object();
    entry[kValueKey] = std::move(record);
    entry[kCachedAtKey] = millisecondsSinceEpoch(now_());
    box().put(dataId, std::move(entry));
}

} // namespace halvex::model
