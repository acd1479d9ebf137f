#pragma once

// The live rules of F1 25: the handler of its frames (the per-frame core with
// the game's lap number and distance), the race facts the game reports, the
// pit-lane mark of the recorded lap, a recording that waits for its lap start,
// and the F1 session's reference laps for the best lap and the live delta.

#include "live/game_rules.h"
#include "live/source_ports.h"
#include "model/crash_reporter.h"
#include "telemetry/debug_log.h"
#include "telemetry/f1/f1_session.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace halvex::live {

// The race length after the F1 25 game reported `reported` laps: taken when it
// is 1 to 100 and longer than what is known (or nothing is known, 1 or less).
std::int64_t raceLengthAfterF1Report(std::int64_t known, std::int64_t reported);

// The starting compound of an F1 25 visual tyre compound: 16 Soft, 17 Medium,
// 18 Hard, and the wet-weather classic numbering 7 Medium, 8 Hard; none for
// any other number.
std::optional<model::TireType> startingTireFromF1Compound(std::int64_t visualTyreCompound);

// F1 25's own live fields, kept and written by its rules.
struct F1Extras {
    bool lapMarkedPit = false;   // the current lap has been marked "pitstop"
    bool recordingPrimed = true; // a recording has seen its lap start (the recorder sets it)

    bool operator==(const F1Extras&) const = default;
};

class F1LiveRules final : public GameRules {
public:
    // `facts` is the engine's F1 25 adapter (NullF1AdapterFacts without one).
    F1LiveRules(LiveCoreAccess& core, RecorderAccess& recorder, const F1AdapterFacts& facts,
                telemetry::F1Catalogue catalogue, telemetry::DebugLog log,
                std::shared_ptr<model::CrashReporter> reporter);

    telemetry::F1Session& session() { return session_; }
    const telemetry::F1Session& session() const { return session_; }
    F1Extras& extras() { return extras_; }
    const F1Extras& extras() const { return extras_; }

    bool forwardsInBursts() const override { return true; }
    void adoptRaceFacts(RaceFacts& facts) override;
    // The core with the game's lap number (at least 1) and its distance
    // (0 when not a usable number).
    void processTelemetry(const telemetry::TelemetryFrame& frame, telemetry::Datagram datagram) override;

    // A recording that has not seen its lap start yet moves only the inputs.
    bool onlyInputs(const LiveFrameContext& context) const override;
    // Pit status 1 (pitting) or 2 (in the pit area) marks the recorded lap
    // once per visit; 0 (on track) ends the visit.
    void afterPosition(const telemetry::TelemetryFrame& frame) override;
    double bestLapTime(const LiveCore& core) const override;
    std::optional<double> liveDelta(const LiveCore& core, const telemetry::TelemetryFrame& frame,
                                    bool useLastLapReference, double lapDistanceKm, double lapTime) override;
    // The session closes the lap from the game's sectors; sectors that do not
    // fit the lap time are derived from the lap's series at the game's sector
    // ends and lower the best sectors. The completion shows them.
    GameLapCompletion completeLapForGame(LiveCore& core, const LapCompletionContext& lap) override;

private:
    LiveCoreAccess& core_;
    RecorderAccess& recorder_;
    const F1AdapterFacts& facts_;
    telemetry::F1Session session_;
    std::shared_ptr<model::CrashReporter> reporter_;
    F1Extras extras_;
};

} // namespace halvex::live
