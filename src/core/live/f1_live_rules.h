#pragma once

// The live rules of F1 25: the handler of its frames and what the core does
// its own way for them.
//
// The handler, per frame and in this order: the game's sector splits and the
// live sector display (through the F1 session); garage idle frames end there;
// a result status of 3 or more (finished, retired, ...) ends a running
// recording; an automatic start from the driver and result states, or the
// fallback start of a car racing with the race-off flag; a flashback rewinds
// the lap; a new lap carries the splits over, binds the session to its track
// (a new track resets the live session) and opens the next lap record; then
// the per-frame core with the game's lap number and distance; finally the
// session type of a running recording follows the game's session code.
//
// For the core: the race facts the game reports, the pit-lane mark of the
// recorded lap, a recording that waits for its lap start, the F1 session's
// reference laps for the best lap and the live delta, and the frames the core
// drops (the garage, the lap timer's first moments off a flying lap, an
// out-lap crawl, no status and no progress).

#include "live/game_rules.h"
#include "live/source_ports.h"
#include "model/crash_reporter.h"
#include "model/enums.h"
#include "telemetry/debug_log.h"
#include "telemetry/f1/f1_session.h"
#include "telemetry/track_lookup.h"

#include <cstdint>
#include <functional>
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

// The session type of an F1 25 session code: 1-4 practice, 5-14 qualifying
// (sprint shoot-outs included), 15 race, 16-17 sprint, 18 time trial; none
// for 0 and any other code, and then nothing is written.
std::optional<model::SessionType> sessionTypeForF1Code(std::optional<std::int64_t> code);

// Whether the core drops an F1 25 frame before it moves the lap distance,
// the distance samples, the delta and the sectors (the frame's inputs and
// series values stay): always in the garage (driver status 0); in the lap
// timer's first 0.05 s unless on a flying lap; an out-lap at 5 mph or less;
// and a frame without a driver status that shows no progress (lap distance
// and distance at most 0.02 km) at 5 mph or less. Frames of other games: never.
enum class F1Discard : std::uint8_t { keep, garage, lapStart, outLapSlow, noStatusNoProgress };
F1Discard f1DiscardReason(const telemetry::TelemetryFrame& frame, double lapDistanceKm, double distanceKm);

// F1 25's own live fields, kept and written by its rules.
struct F1Extras {
    bool lapMarkedPit = false;   // the current lap has been marked "pitstop"
    bool recordingPrimed = true; // a recording has seen its lap start (the recorder sets it)

    bool operator==(const F1Extras&) const = default;
};

// What the F1 25 handler reaches. The pointers, the crash reporter and
// autoRecord are required; an empty debugLogging is off.
struct F1HandlerEnvironment {
    LiveCoreAccess* core = nullptr;
    RecorderAccess* recorder = nullptr;
    const F1AdapterFacts* facts = nullptr; // the engine's F1 25 adapter (NullF1AdapterFacts without one)
    telemetry::F1Catalogue catalogue{};    // the F1 session's team and track names
    telemetry::TrackLookup tracks{};       // the session's track name when the frame has none
    std::function<bool()> autoRecord{};
    // The `persistenceDebugLogging` setting: the discard lines are written only while it is on.
    std::function<bool()> debugLogging{};
    telemetry::DebugLog log{};
    std::shared_ptr<model::CrashReporter> reporter{};
};

class F1LiveRules final : public GameRules {
public:
    explicit F1LiveRules(F1HandlerEnvironment environment);

    telemetry::F1Session& session() { return session_; }
    const telemetry::F1Session& session() const { return session_; }
    F1Extras& extras() { return extras_; }
    const F1Extras& extras() const { return extras_; }

    bool forwardsInBursts() const override { return true; }
    void adoptRaceFacts(RaceFacts& facts) override;
    // Until the handler checks the datagram, the start waits for running play.
    void afterRaceOn(const telemetry::TelemetryFrame& frame) override;
    // The handler (see the top of this file). Never throws: an error ends the
    // frame and is reported.
    void processTelemetry(const telemetry::TelemetryFrame& frame, telemetry::Datagram datagram) override;
    // The rewind after a flashback: the recorded packets, the lap's markers
    // and series, its sectors and the F1 session's sector capture go back to
    // the frame's moment. An error is reported and ends only the rewind.
    void handleFlashback(const telemetry::TelemetryFrame& frame);
    // The automatic start's first condition that did not hold at the last
    // frame: spectating, the pit lane, a result already in, race-off, off
    // the track (the garage among it), not moving, the hold after a stop.
    AutoStartHold autoStartHold() const override { return hold_; }

    // A recording that has not seen its lap start yet moves only the inputs.
    bool onlyInputs(const LiveFrameContext& context) const override;
    // Pit status 1 (pitting) or 2 (in the pit area) marks the recorded lap
    // once per visit; 0 (on track) ends the visit.
    void afterPosition(const telemetry::TelemetryFrame& frame) override;
    double bestLapTime(const LiveCore& core) const override;
    bool discardFrame(const telemetry::TelemetryFrame& frame, double lapDistanceKm,
                      double distanceKm) override;
    std::optional<double> liveDelta(const LiveCore& core, const telemetry::TelemetryFrame& frame,
                                    bool useLastLapReference, double lapDistanceKm, double lapTime) override;
    // The session closes the lap from the game's sectors; sectors that do not
    // fit the lap time are derived from the lap's series at the game's sector
    // ends and lower the best sectors. The completion shows them.
    GameLapCompletion completeLapForGame(LiveCore& core, const LapCompletionContext& lap) override;

private:
    void trackGameSectors(const telemetry::TelemetryFrame& frame, telemetry::Datagram datagram);
    void startRecordingFor(const telemetry::TelemetryFrame& frame, std::int64_t lap);
    void startNewLap(const telemetry::TelemetryFrame& frame, std::int64_t lap);
    void followSessionType(const telemetry::TelemetryFrame& frame);

    LiveCoreAccess& core_;
    RecorderAccess& recorder_;
    const F1AdapterFacts& facts_;
    telemetry::F1Session session_;
    telemetry::TrackLookup tracks_;
    std::function<bool()> autoRecord_;
    std::function<bool()> debugLogging_;
    telemetry::DebugLog log_;
    std::shared_ptr<model::CrashReporter> reporter_;
    F1Extras extras_;
    AutoStartHold hold_ = AutoStartHold::none;
};

} // namespace halvex::live
