#pragma once

// The live rules of Project Motor Racing: every datagram goes through the
// handler (the game's own race-on flag decides running play, not the speed),
// a new game session clears the live state, the pit lane is tracked for the
// lap flags, the recorder stores the adapter's state packet instead of the
// datagram, and the live delta and best lap come from the completed laps.

#include "live/game_rules.h"
#include "live/source_ports.h"
#include "model/crash_reporter.h"
#include "telemetry/debug_log.h"

#include <memory>
#include <optional>

namespace halvex::live {

// Project Motor Racing's own live fields, kept and written by its rules.
struct PmrExtras {
    bool autoRecordArmed = false; // a new session may start a recording
    bool lapHadPitStop = false;
    bool nextLapOutLap = false;
    bool pitStopMarked = false; // the current stop has been counted
    bool wasInPits = false;     // the previous datagram's in-pits flag

    bool operator==(const PmrExtras&) const = default;
};

class PmrLiveRules final : public GameRules {
public:
    // `adapter` is the engine's Project Motor Racing adapter (NullPmrAdapterControl without one).
    PmrLiveRules(LiveCoreAccess& core, RecorderAccess& recorder, OverlaySink& overlay,
                 PmrAdapterControl& adapter, telemetry::DebugLog log,
                 std::shared_ptr<model::CrashReporter> reporter);

    PmrExtras& extras() { return extras_; }
    const PmrExtras& extras() const { return extras_; }

    bool raceOn(const telemetry::TelemetryOverlaySnapshot& snapshot,
                const telemetry::TelemetryFrame& frame) const override;
    bool handlesEveryDatagram() const override { return true; }
    bool forwardsInBursts() const override { return true; }
    // A session reset the adapter reports, then the pit-lane flags.
    void afterRaceOn(const telemetry::TelemetryFrame& frame) override;
    // The lap starts with running play; the core runs with the game's lap
    // number + 1 and its distance (0 when not a usable number).
    void processTelemetry(const telemetry::TelemetryFrame& frame, telemetry::Datagram datagram) override;
    // The adapter's state packet, unless the game is paused or the adapter has none.
    void record(RecorderAccess& recorder, const telemetry::TelemetryFrame& frame,
                telemetry::Datagram datagram) override;

    double bestLapTime(const LiveCore& core) const override;
    std::optional<double> liveDelta(const LiveCore& core, const telemetry::TelemetryFrame& frame,
                                    bool useLastLapReference, double lapDistanceKm, double lapTime) override;
    // The lap's sectors are the live ones (sector 3 from the lap time when
    // missing); a lap with a stop is marked a pit-stop lap, the lap after it
    // an out-lap, and the pit flags move on. The completion shows the sectors.
    GameLapCompletion completeLapForGame(LiveCore& core, const LapCompletionContext& lap) override;

private:
    void resetForNewSession();
    void trackPits(bool inPits);

    LiveCoreAccess& core_;
    RecorderAccess& recorder_;
    OverlaySink& overlay_;
    PmrAdapterControl& adapter_;
    telemetry::DebugLog log_;
    std::shared_ptr<model::CrashReporter> reporter_;
    PmrExtras extras_;
};

} // namespace halvex::live
