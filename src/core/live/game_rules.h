#pragma once

// One game's live rules: everything the datagram loop and the per-frame core
// do differently for a game, behind one interface, so that each game's rules
// and its live handler live in one file: forza_live_rules, f1_live_rules,
// pmr_live_rules, lmu_live_rules. The defaults are the common behaviour; a
// game overrides what it does its own way.
//
// The loop asks the rules of the game whose adapter accepted the datagram;
// the core asks the rules of the frame's game. Main thread only.

#include "live/live_state.h"
#include "model/crash_reporter.h"
#include "model/enums.h"
#include "model/value_types.h"
#include "telemetry/telemetry_adapter.h"
#include "telemetry/telemetry_frame.h"
#include "telemetry/telemetry_overlay_snapshot.h"

#include <cstdint>
#include <optional>

namespace halvex::live {

class LiveCore;
class RecorderAccess;

// What the race's length and first tyre are known as; the overlay's strategy
// reads them, and the overlay process may set them.
struct RaceFacts {
    std::int64_t totalLaps = 1;
    std::optional<model::TireType> startingTire;

    bool operator==(const RaceFacts&) const = default;
};

// A lap distance that jumped back by more than half a lap (or 50 m).
struct LapDistanceJump {
    double dropKm = 0.0;        // how far it fell
    double trackLengthKm = 0.0; // the length the jump was measured against
    // The jump happened inside the lap; on the frame that changes the lap it
    // is the new lap's start.
    bool withinLap = false;
    std::int64_t lapNumber = 0; // the core's current lap
};

// What the lap completion tells a game's rules about the lap that ended.
struct LapCompletionContext {
    const telemetry::TelemetryFrame& frame; // the frame that shows the new lap
    std::int64_t completedLapNumber = 0;
    std::int64_t newLapNumber = 0;
    double lapTime = 0.0; // s; 0 when unknown
    bool useLastLapReference = false;
};

// What held back the game's last automatic-start check: the first condition
// of the game's own start rule that did not hold. A check that started a
// recording, or found one running, holds nothing back.
enum class AutoStartHold : std::uint8_t {
    none,
    autoRecordOff,   // the autoRecord setting is off
    heldAfterStop,   // automatic starts wait a few seconds after a stop or a refused start
    raceNotOn,       // the game shows no running play (a menu, a pause, a replay)
    waitingOnGrid,   // Forza: the car is not on the grid behind the start line
    notOnTrack,      // in the garage, or not on track yet
    inPitLane,       // in the pit lane or in the pits
    spectating,      // F1 25: the player watches another car
    notMoving,       // too slow, or not moving for long enough yet
    warmingUp,       // Project Motor Racing: too few of the player's datagrams since the reset
    paused,          // the game is paused, or (Le Mans Ultimate) its data stands still
    sessionFinished, // the session is over; the next one starts afresh
    waitingForLap,   // Le Mans Ultimate: the start waits for a lap start, the countdown or the garage exit
};

// The game's verdict on a completed lap (its final and best sectors, out-lap,
// time difference to the reference), and how the completion shows it.
struct GameLapCompletion {
    model::LapCompletionResult result;
    // The completion puts the lap's sectors, coloured, on the live display;
    // otherwise the game's own handler shows them.
    bool showsSectors = false;
    // The lap's sectors become the best lap's only when all three are known.
    bool bestLapNeedsEverySector = true;
    // The live sector times stay for the game's own handler to clear.
    bool keepsLiveSectors = false;
};

class GameRules {
public:
    virtual ~GameRules() = default;

    // ---- The datagram loop ----

    // Whether the datagram shows running play, which the handler, the core
    // and the recorder need: the snapshot's race-on flag, or a speed above
    // 1 mph (Forza reports race-off in some replays and menus while the car
    // drives).
    virtual bool raceOn(const telemetry::TelemetryOverlaySnapshot& snapshot,
                        const telemetry::TelemetryFrame& frame) const;
    // The game's datagrams go through the handler even without running play.
    virtual bool handlesEveryDatagram() const { return false; }
    // The game sends bursts of packet kinds, which the forwarder passes on
    // without its rate limit.
    virtual bool forwardsInBursts() const { return false; }
    // Before raceOn is set: the race facts the game's adapter reports.
    virtual void adoptRaceFacts(RaceFacts& facts) { (void)facts; }
    // After raceOn is set, before the handler: the game's own bookkeeping of
    // the datagram (session resets, pit lane).
    virtual void afterRaceOn(const telemetry::TelemetryFrame& frame) { (void)frame; }
    // The game's live handler: the game's own work on the frame, then the
    // per-frame core. Called for datagrams of running play, or for all of the
    // game's datagrams with handlesEveryDatagram.
    virtual void processTelemetry(const telemetry::TelemetryFrame& frame, telemetry::Datagram datagram) = 0;
    // After the handler, with the datagram's snapshot.
    virtual void afterProcessing(const telemetry::TelemetryOverlaySnapshot& snapshot) { (void)snapshot; }
    // While recording: hands the recorder what it stores of this datagram
    // (the datagram itself, unless the game records something else).
    virtual void record(RecorderAccess& recorder, const telemetry::TelemetryFrame& frame,
                        telemetry::Datagram datagram);
    // What held back the last automatic-start check of the game's datagrams;
    // a game without an automatic start holds nothing back.
    virtual AutoStartHold autoStartHold() const { return AutoStartHold::none; }

    // ---- The per-frame core ----

    // First thing of every frame with a finite distance.
    virtual void beforeFrame(const telemetry::TelemetryFrame& frame, double distanceKm) {
        (void)frame;
        (void)distanceKm;
    }
    // True when the frame may move only the live inputs: no lap change,
    // distance, delta or sectors.
    virtual bool onlyInputs(const LiveFrameContext& context) const {
        (void)context;
        return false;
    }
    // After the race position is taken.
    virtual void afterPosition(const telemetry::TelemetryFrame& frame) { (void)frame; }
    // The best lap time shown live; 0 while there is none.
    virtual double bestLapTime(const LiveCore& core) const;
    // The distance into the lap; by default LiveCore::resolveLapDistance.
    virtual double lapDistance(LiveCore& core, const telemetry::TelemetryFrame& frame,
                               const LiveFrameContext& context);
    // True when the frame is dropped before it moves the lap distance, the
    // distance samples, the delta and the sectors.
    virtual bool discardFrame(const telemetry::TelemetryFrame& frame, double lapDistanceKm,
                              double distanceKm) {
        (void)frame;
        (void)lapDistanceKm;
        (void)distanceKm;
        return false;
    }
    // The lap series takes a distance sample every 5 m.
    virtual bool keepsDistanceSamples() const { return true; }
    // The live delta at this lap distance and lap time; none leaves the live
    // delta as it is.
    virtual std::optional<double> liveDelta(const LiveCore& core, const telemetry::TelemetryFrame& frame,
                                            bool useLastLapReference, double lapDistanceKm, double lapTime) {
        (void)core;
        (void)frame;
        (void)useLastLapReference;
        (void)lapDistanceKm;
        (void)lapTime;
        return std::nullopt;
    }
    // A lap of this game was completed: the first step of the completion.
    virtual void lapCompleted() {}
    // The game's part of the completion, once the lap has joined the
    // completed laps and draftTelemetry holds it. By default (Le Mans Ultimate,
    // Forza Horizon 5) no final sectors, the session's best sectors as they
    // are, no out-lap and no time difference.
    virtual GameLapCompletion completeLapForGame(LiveCore& core, const LapCompletionContext& lap);
    // For the game of the current session: the lap distance jumped back.
    // True when the lap restarts where the car is (the lap start moves to the
    // car); false moves the lap start back by whole laps.
    virtual bool restartsLapOnJump(const LapDistanceJump& jump) {
        (void)jump;
        return false;
    }

protected:
    GameRules() = default;
    GameRules(const GameRules&) = default;
    GameRules& operator=(const GameRules&) = default;
};

// Reports the error being handled as one of the game's handler (`handler`
// names it): a handler's error ends that frame and nothing else.
void reportHandlerError(model::CrashReporter& reporter, const char* handler);

// The rules of a game without a live handler: the common behaviour, and a
// handler that does nothing.
class CommonGameRules final : public GameRules {
public:
    void processTelemetry(const telemetry::TelemetryFrame&, telemetry::Datagram) override {}
};

} // namespace halvex::live
