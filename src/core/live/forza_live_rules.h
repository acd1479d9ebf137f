#pragma once

// The live rules of the two Forza games: the handler of their frames (the
// lap start, the sector splits from the Forza session, then the per-frame
// core with the game's lap number and race distance) and what the core does
// its own way for them. Forza Motorsport counts its distance from the first
// crossing of the start line, so its lap distance is the race distance past
// the lap's start, and its session keeps the reference laps of the live
// delta. Forza Horizon 5 has no session, no delta and no distance samples.

#include "live/game_rules.h"
#include "live/source_ports.h"
#include "live/source_time.h"
#include "model/crash_reporter.h"
#include "telemetry/debug_log.h"
#include "telemetry/forza/forza_session.h"
#include "telemetry/track_lookup.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace halvex::live {

// Forza Motorsport's own live fields, kept and written by its rules.
struct ForzaExtras {
    // Laps completed since the game's distance last turned negative (the
    // game counts its distance from the first start-line crossing).
    std::int64_t distanceResetLaps = 0;
    std::optional<std::int64_t> lastLapNumber; // the game's lapNumber of the previous frame
    std::optional<SourceTime> lastLapRewindAt;

    bool operator==(const ForzaExtras&) const = default;
};

// Both Forza games' handler steps: the lap starts with running play; the
// session (when there is one and it takes the datagram) gives the sector
// splits; then the core runs with the game's lap number + 1 and its distance,
// negative before the car first crosses the line.
void processForzaTelemetry(LiveCoreAccess& core, telemetry::ForzaSession* session,
                           const telemetry::TelemetryFrame& frame, telemetry::Datagram datagram);

class ForzaMotorsportLiveRules final : public GameRules {
public:
    ForzaMotorsportLiveRules(LiveCoreAccess& core, telemetry::TrackLookup tracks, SourceNow now,
                             telemetry::DebugLog log, std::shared_ptr<model::CrashReporter> reporter);

    telemetry::ForzaSession& session() { return session_; }
    const telemetry::ForzaSession& session() const { return session_; }
    ForzaExtras& extras() { return extras_; }
    const ForzaExtras& extras() const { return extras_; }

    void processTelemetry(const telemetry::TelemetryFrame& frame, telemetry::Datagram datagram) override;

    // A lap number that goes backwards makes the session rebuild its
    // references, at most once per 2 s; a negative distance restarts the lap count.
    void beforeFrame(const telemetry::TelemetryFrame& frame, double distanceKm) override;
    double bestLapTime(const LiveCore& core) const override;
    double lapDistance(LiveCore& core, const telemetry::TelemetryFrame& frame,
                       const LiveFrameContext& context) override;
    std::optional<double> liveDelta(const LiveCore& core, const telemetry::TelemetryFrame& frame,
                                    bool useLastLapReference, double lapDistanceKm, double lapTime) override;
    void lapCompleted() override { ++extras_.distanceResetLaps; }
    // The session closes the lap: final and best sectors, out-lap, the time
    // difference to its reference; the completion shows the sectors.
    GameLapCompletion completeLapForGame(LiveCore& core, const LapCompletionContext& lap) override;
    // The lap restarts where the car is; a jump inside the lap (a rewind, a
    // restart on the same lap number) leaves the session's references at the
    // wrong distances, so they are rebuilt.
    bool restartsLapOnJump(const LapDistanceJump& jump) override;

private:
    LiveCoreAccess& core_;
    telemetry::ForzaSession session_;
    SourceNow now_;
    telemetry::DebugLog log_;
    std::shared_ptr<model::CrashReporter> reporter_;
    ForzaExtras extras_;
};

class ForzaHorizonLiveRules final : public GameRules {
public:
    ForzaHorizonLiveRules(LiveCoreAccess& core, std::shared_ptr<model::CrashReporter> reporter);

    void processTelemetry(const telemetry::TelemetryFrame& frame, telemetry::Datagram datagram) override;
    // The delta needs a session's reference laps, which Horizon does not keep.
    bool keepsDistanceSamples() const override { return false; }

private:
    LiveCoreAccess& core_;
    std::shared_ptr<model::CrashReporter> reporter_;
};

} // namespace halvex::live
