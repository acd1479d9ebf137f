#pragma once

// At most one overlay datagram per period (16, 33 or 100 ms by the refresh
// rate). A snapshot offered after a quiet period goes out at once; one offered
// sooner is held, replacing any held before it, and goes out when the period
// ends, so a burst gives one datagram at its end with the newest values. The
// held snapshot goes out only while an overlay process runs to read it.
//
// Only the decisions live here; the caller owns the timer and the socket.

#include "live/source_time.h"
#include "model/enums.h"
#include "telemetry/telemetry_overlay_snapshot.h"

#include <chrono>
#include <optional>

namespace halvex::live {

class OverlayThrottle {
public:
    static constexpr auto kShortestPeriod = std::chrono::milliseconds(16);

    // 1000 ms divided by the rate, truncated, and never below 16 ms.
    static std::chrono::milliseconds periodFor(model::HXRefreshRate rate);

    struct Offer {
        bool sendNow = false; // build and send the offered snapshot now
        // Start the one-shot timer with this delay and call timerFired when it
        // ends; none when the snapshot goes out now or a timer already runs.
        std::optional<std::chrono::milliseconds> startTimer{};

        bool operator==(const Offer&) const = default;
    };

    // `timerActive`: the timer of an earlier offer still runs.
    Offer offer(const telemetry::TelemetryOverlaySnapshot& snapshot, SourceTime now,
                std::chrono::milliseconds period, bool timerActive);

    // The timer ended at `now`: the held snapshot to build and send, when there
    // is one and the overlay process runs. Nothing is held afterwards.
    std::optional<telemetry::TelemetryOverlaySnapshot> timerFired(SourceTime now, bool overlayProcessRunning);

    bool holdsSnapshot() const { return pending_.has_value(); }
    std::optional<SourceTime> lastSentAt() const { return lastSentAt_; }

private:
    std::optional<SourceTime> lastSentAt_;
    std::optional<telemetry::TelemetryOverlaySnapshot> pending_;
};

} // namespace halvex::live
