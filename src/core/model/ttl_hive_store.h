#pragma once

// Record stores of the content-service query cache over one cache box: the
// plain box-backed store, and TtlHiveStore, whose entries expire a fixed time
// after they were last written.

#include "model/cache_box.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace halvex::model {

using WallClock = std::function<std::chrono::system_clock::time_point()>;

// Normalised records under their data ids. Holds a reference to the box: the
// box must outlive the store.
class BoxStore {
public:
    explicit BoxStore(CacheBox& box)
        : box_(box) {}
    virtual ~BoxStore() = default;
    BoxStore(const BoxStore&) = delete;
    BoxStore& operator=(const BoxStore&) = delete;

    // The record under `dataId`: nothing when the entry is absent or not a JSON object.
    virtual std::optional<nlohmann::ordered_json> get(std::string_view dataId);
    // `record` must be a JSON object (std::invalid_argument otherwise).
    virtual void put(std::string_view dataId, nlohmann::ordered_json record);
    void remove(std::string_view dataId) { box_.remove(dataId); }

protected:
    CacheBox& box() { return box_; }

private:
    CacheBox& box_;
};

// Each entry is stored as {"value": record, "_cachedAt": ms since the Unix
// epoch}. An entry is still valid when its age equals the time to live exactly;
// older entries are deleted when read. An entry without "_cachedAt" (written by
// the plain store) never expires; one whose "_cachedAt" is present but not a
// 64-bit integer is deleted and reads as absent, so a damaged entry cannot make
// every read of its record fail.
class TtlHiveStore final : public BoxStore {
public:
    // `ttl` must not be negative; it counts in whole milliseconds.
    TtlHiveStore(CacheBox& box, std::chrono::milliseconds ttl,
                 WallClock now = std::chrono::system_clock::now);

    std::optional<nlohmann::ordered_json> get(std::string_view dataId) override;
    void put(std::string_view dataId, nlohmann::ordered_json record) override;

    std::chrono::milliseconds ttl() const { return ttl_; }

    static constexpr std::string_view kValueKey = "value";
    static constexpr std::string_view kCachedAtKey = "_cachedAt";

private:
    std::chrono::milliseconds ttl_;
    WallClock now_;
};

} // namespace halvex::model
