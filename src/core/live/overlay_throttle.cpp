/*
 * Sorts offered snapshots into those sent at once and those held for a timer. offer and timerFired
 * share the last send time and the held snapshot, so both kinds of send start a new period.
 */
#include "live/overlay_throttle.h"

#include <algorithm>
#include <utility>

namespace halvex::live {

std::chrono::milliseconds OverlayThrottle::periodFor(model::HXRefreshRate rate) {
    return std::max(model::refreshPeriod(rate), kShortestPeriod);
}

OverlayThrottle::Offer OverlayThrottle::offer(const telemetry::TelemetryOverlaySnapshot& snapshot,
                                              SourceTime now, std::chrono::milliseconds period,
                                              bool timerActive) {
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    // Truncated to whole milliseconds: 15.9 ms after a send counts as 15 and still waits in a 16
    // ms period.
    const auto elapsed = lastSentAt_ ? duration_cast<milliseconds>(now - *lastSentAt_) : milliseconds(0);
    if (!lastSentAt_ || elapsed >= period) {
        lastSentAt_ = now;
        // A snapshot still held is older than this one: sending it when its
        // timer ends would put old values on the overlay after new ones.
        pending_.reset();
        return {.sendNow = true};
    }
    pending_ = snapshot;
    if (timerActive) {
        return {};
    }
    // With a 33 ms period and 10 ms elapsed, the timer gets 23 ms.
    return {.startTimer = std::clamp(period - elapsed, milliseconds(0), period)};
}

std::optional<telemetry::TelemetryOverlaySnapshot> OverlayThrottle::timerFired(SourceTime now,
                                                                               bool overlayProcessRunning) {
    // Emptied before the checks, so a snapshot refused here cannot go out later.
    auto pending = std::exchange(pending_, std::nullopt);
    if (!overlayProcessRunning || !pending) {
        return std::nullopt;
    }
    lastSentAt_ = now;
    return pending;
}

} // namespace halvex::live
