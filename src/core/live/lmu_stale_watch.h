#pragma once

// When Le Mans Ultimate's shared memory goes stale (no packet, or the same
// update counters again), what the poll does about it: nothing while a
// recording runs or for the first 25 s; once the stale period has lasted 5 s,
// the maps are closed and opened again (at most every 12 s) while the
// producer still publishes them, or, once they are gone and auto-detection is
// on, the engine falls back to listening for every game on UDP (at most every
// 10 s, and never twice at once). With auto-detection off the poll simply
// goes on. A new packet ends the stale period at once.
//
// Plain rules: the poll passes the time and the facts in and carries out the
// answer. Main thread only.

#include "live/source_time.h"

#include <chrono>
#include <functional>
#include <optional>

namespace halvex::live {

class LmuStaleWatch {
public:
    static constexpr auto kGrace = std::chrono::seconds(25);
    static constexpr auto kSettle = std::chrono::seconds(5);
    static constexpr auto kReopenEvery = std::chrono::seconds(12);
    static constexpr auto kFallbackEvery = std::chrono::seconds(10);

    enum class Action { none, reopen, fallBack };

    struct Facts {
        SourceTime now{};
        SourceTime lastTelemetryAt{}; // the last accepted packet of any source
        bool recording = false;
        bool autoDetect = false;
        // Whether either map can be opened; asked only when needed.
        std::function<bool()> producerAvailable;
    };

    // One tick that found no new packet. On `reopen` the caller closes the
    // reader and forgets the counters; on `fallBack` it falls back and calls
    // fallbackEnded() when that is over, however it ended.
    Action onStaleTick(const Facts& facts);
    // A new packet arrived.
    void clear() { staleSince_.reset(); }
    void fallbackEnded() { fallbackInProgress_ = false; }

    std::optional<SourceTime> staleSince() const { return staleSince_; }
    std::optional<SourceTime> lastReopenAt() const { return lastReopenAt_; }
    std::optional<SourceTime> lastFallbackAt() const { return lastFallbackAt_; }
    bool fallbackInProgress() const { return fallbackInProgress_; }

private:
    std::optional<SourceTime> staleSince_;
    std::optional<SourceTime> lastReopenAt_;
    std::optional<SourceTime> lastFallbackAt_;
    bool fallbackInProgress_ = false;
};

// True when `lastAt` is not later than `now` and more than `grace` has passed since.
bool isStale(SourceTime now, SourceTime lastAt, SourceClock::duration grace);

} // namespace halvex::live
