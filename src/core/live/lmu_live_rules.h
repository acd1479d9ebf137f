#pragma once

// The live rules of Le Mans Ultimate: the handler of its frames (the
// per-frame core with the game's lap number and lap distance), the best lap
// from the completed laps, and the live delta from the game's own delta to
// its best lap, or from the completed laps where the game gives none.

#include "live/game_rules.h"
#include "live/source_ports.h"
#include "model/crash_reporter.h"

#include <memory>
#include <optional>

namespace halvex::live {

class LmuLiveRules final : public GameRules {
public:
    LmuLiveRules(LiveCoreAccess& core, std::shared_ptr<model::CrashReporter> reporter);

    // The core with the game's lap number + 1 and its lap distance when it
    // sends one, else its distance travelled; negative as 0.
    void processTelemetry(const telemetry::TelemetryFrame& frame, telemetry::Datagram datagram) override;

    double bestLapTime(const LiveCore& core) const override;
    // The game's delta is against its best lap; values of ±600 s and beyond
    // are its "no delta" markers.
    std::optional<double> liveDelta(const LiveCore& core, const telemetry::TelemetryFrame& frame,
                                    bool useLastLapReference, double lapDistanceKm, double lapTime) override;

private:
    LiveCoreAccess& core_;
    std::shared_ptr<model::CrashReporter> reporter_;
};

} // namespace halvex::live
