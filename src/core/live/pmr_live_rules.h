#pragma once

// The live rules of Project Motor Racing: every datagram goes through the
// handler (the game's own race-on flag decides running play, not the speed),
// a new game session clears the live state, the pit lane is tracked for the
// lap flags, the recorder stores the adapter's state packet instead of the
// datagram, and the live delta and best lap come from the completed laps.
//
// The game sends no lap-complete signal of its own. The handler, per frame:
// the session object's data (session type); an automatic start once the car
// really drives (the adapter warmed up, race on, above 3 mph, a distance into
// the lap, not paused; disarmed by a finished session, held 10 s after a stop
// made here); a lap the game completed just before it paused becomes the
// stop's snapshot; a new lap opens the next lap record and binds the track;
// the per-frame core (which closes the lap); a finished session stops the
// recording, with the last lap snapshotted first when the core had none to close.
//
// The sectors (after the handler, with the snapshot): the sector being
// driven from the game's index, its times and the distance; completed
// sectors shown as the game reports them (late ones filled in); at the line
// the coloured lap held for 5 s unless the lap completion held it first.
// The recorder owns a lap's pit-stop and out-lap marks (at its roll-over);
// these rules only raise the pit flags and read them.

#include "live/game_rules.h"
#include "live/live_timer.h"
#include "live/source_ports.h"
#include "live/source_time.h"
#include "model/crash_reporter.h"
#include "model/enums.h"
#include "telemetry/debug_log.h"
#include "telemetry/game_session.h"
#include "telemetry/pmr/pmr_session.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace halvex::live {

// Project Motor Racing's own live fields, kept and written by its rules.
struct PmrExtras {
    bool autoRecordArmed = true; // a recording may start automatically (until the session finishes)
    bool lapHadPitStop = false;
    bool nextLapOutLap = false;
    bool pitStopMarked = false;       // the current stop has been counted
    bool wasInPits = false;           // the previous datagram's in-pits flag
    double sector3Candidate = 0.0;    // s: sector 3 of the lap being finished, when known
    std::int64_t lastSectorIndex = 0; // the game's sector index of the previous datagram

    bool operator==(const PmrExtras&) const = default;
};

// The user-facing session type of the game's session type; none for unknown.
std::optional<model::SessionType> sessionTypeForPmr(telemetry::SessionType type);

// The distances (km) at which sectors 1, 2 and 3 end: the game's sector ends
// where it gives them, else thirds of the track length (or of the sector 3
// end, or of the longest lap distance reached); [0, 0, 0] with no length.
std::array<double, 3> pmrSectorBoundariesKm(const LapProgress& lap);

// What the Project Motor Racing rules reach. The pointers, now, the timers,
// the crash reporter and autoRecord are required; an empty referenceLap reads bestLap.
struct PmrHandlerEnvironment {
    LiveCoreAccess* core = nullptr;
    RecorderAccess* recorder = nullptr;
    OverlaySink* overlay = nullptr;
    PmrAdapterControl* adapter = nullptr; // the engine's adapter (NullPmrAdapterControl without one)
    SourceNow now{};
    LiveTimerFactory makeTimer{};
    std::function<bool()> autoRecord{};
    std::function<model::ReferenceLapType()> referenceLap{};
    telemetry::DebugLog log{};
    std::shared_ptr<model::CrashReporter> reporter{};
};

class PmrLiveRules final : public GameRules {
public:
    // Automatic starts wait this long after a stop made here.
    static constexpr auto kHoldAfterStop = std::chrono::seconds(10);
    static constexpr auto kSectorHold = std::chrono::seconds(5);

    explicit PmrLiveRules(PmrHandlerEnvironment environment);

    PmrExtras& extras() { return extras_; }
    const PmrExtras& extras() const { return extras_; }

    bool raceOn(const telemetry::TelemetryOverlaySnapshot& snapshot,
                const telemetry::TelemetryFrame& frame) const override;
    bool handlesEveryDatagram() const override { return true; }
    bool forwardsInBursts() const override { return true; }
    // A session reset the adapter reports, then the pit-lane flags.
    void afterRaceOn(const telemetry::TelemetryFrame& frame) override;
    // The handler (see the top of this file). Never throws: an error ends the
    // frame and is reported.
    void processTelemetry(const telemetry::TelemetryFrame& frame, telemetry::Datagram datagram) override;
    // The sectors from the game's index and times. Never throws.
    void afterProcessing(const telemetry::TelemetryOverlaySnapshot& snapshot) override;
    // The adapter's state packet, unless the game is paused or the adapter has none.
    void record(RecorderAccess& recorder, const telemetry::TelemetryFrame& frame,
                telemetry::Datagram datagram) override;
    // The automatic start's first condition that did not hold at the last
    // datagram: a finished session, a pause, the warm-up, race-off, a car
    // not yet driving into the lap, the hold after a stop.
    AutoStartHold autoStartHold() const override { return hold_; }

    double bestLapTime(const LiveCore& core) const override;
    std::optional<double> liveDelta(const LiveCore& core, const telemetry::TelemetryFrame& frame,
                                    bool useLastLapReference, double lapDistanceKm, double lapTime) override;
    // The lap's sectors are the game's for the completed lap, else the live
    // ones (sector 3 from the lap time when missing); the time difference is
    // to the reference lap (the best, or the last, of the laps before; the lap
    // itself for the first one). The completion shows the sectors.
    GameLapCompletion completeLapForGame(LiveCore& core, const LapCompletionContext& lap) override;

private:
    void resetForNewSession();
    void trackPits(bool inPits);
    // The start rule: the setting, no recording, armed, not paused, warmed
    // up, race on, driving into the lap, no hold after a stop.
    AutoStartHold startHold(const telemetry::TelemetryFrame& frame, double distance, bool paused);
    void autoStart(const telemetry::TelemetryFrame& frame,
                   const std::optional<telemetry::PmrSessionData>& data, double distance, bool paused,
                   std::int64_t lap);
    void followSessionType(const std::optional<telemetry::PmrSessionData>& data);
    void snapshotPausedLap(const telemetry::TelemetryFrame& frame);
    void startNewLap(const telemetry::TelemetryFrame& frame, std::int64_t lap);
    void endSession(const telemetry::TelemetryFrame& frame);
    void snapshotClosedLap(const telemetry::TelemetryFrame& frame, std::int64_t lap);
    void stopHere();
    void updateSectors(const telemetry::TelemetryOverlaySnapshot& snapshot);
    void showCompletedLap();
    void resetLiveSectors();
    std::array<double, 3> referenceSectors() const;

    LiveCoreAccess& core_;
    RecorderAccess& recorder_;
    OverlaySink& overlay_;
    PmrAdapterControl& adapter_;
    SourceNow now_;
    std::function<bool()> autoRecord_;
    std::function<model::ReferenceLapType()> referenceLap_;
    telemetry::DebugLog log_;
    std::shared_ptr<model::CrashReporter> reporter_;
    std::unique_ptr<LiveTimer> releaseTimer_;
    telemetry::ProjectMotorRacingSession session_;
    std::optional<SourceTime> heldUntil_;
    PmrExtras extras_;
    AutoStartHold hold_ = AutoStartHold::none;
};

} // namespace halvex::live
