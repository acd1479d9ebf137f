#pragma once

// What the datagram loop and the game rules hand on, and to whom: the
// neighbours of the telemetry source, each behind a small interface so that
// the live core, the recorder, forwarding, auto-detection and the game
// adapters' extras plug in without touching the loop. Each neighbour that a
// later part of the engine brings has a null implementation that does
// nothing (and says "no" where asked), which the engine wires until the real
// one exists.

#include "live/datagram_sender.h"
#include "live/live_state.h"
#include "live/overlay_datagram.h"
#include "model/enums.h"
#include "model/lap_telemetry.h"
#include "telemetry/telemetry_adapter.h"
#include "telemetry/telemetry_frame.h"
#include "telemetry/telemetry_overlay_snapshot.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace halvex::live {

// The live core as the loop and the game rules reach it: the frame step with
// the settings and flags of the moment, and the changes other parts of the
// engine make to the live state.
class LiveCoreAccess {
public:
    virtual ~LiveCoreAccess() = default;
    virtual const LiveState& state() const = 0;
    // One frame through the per-frame core (LiveCore::processRealTimeTelemetryCore).
    virtual void processFrame(const telemetry::TelemetryFrame& frame, std::int64_t lapNumber,
                              double distanceKm) = 0;
    virtual void setLivePower(double power) = 0;
    // The live session moved to another game: forget the track and top speed.
    virtual void resetTrackForNewGame() = 0;
    // A new game session: first the lap series are emptied, then (after the
    // recorder's session reset) the sector, split and delta values are zeroed.
    virtual void clearLapSeriesForSessionReset() = 0;
    virtual void clearSectorsAndDeltaForSessionReset() = 0;
    virtual void setLapStarted(bool started) = 0;
    virtual void setSectorSplits(double sector1Split, double sector2Split) = 0;
    // The recorder's session reset: what the lap completion keeps (best and
    // last sectors, the held display and delta with their timers, the
    // lap-based figures, the tyre and fuel measurements, the race plan).
    virtual void resetLapCompletionState() = 0;
    // The values the overlay datagram carries or falls back to.
    virtual OverlayLiveValues overlayLiveValues() const = 0;

    // ---- The sector display and the lap start of the game handlers ----
    // (The defaults do nothing, for stand-ins that do not keep a display.)

    virtual void setLiveTrackOrdinal(std::int64_t ordinal) { (void)ordinal; }
    // The car waits behind the start line: the splits become the previous
    // lap's, the lap's series and sample markers start empty, and the live
    // delta returns to 0 unless it is held.
    virtual void startLapBehindLine() {}
    virtual void setCurrentSectorNumber(std::int64_t sector) { (void)sector; }
    virtual void showSectorTimes(const std::array<double, 3>& times) { (void)times; }
    // The lap's sectors as shown after the line, with their colours and, when
    // all three are known, as the last lap's sectors. Gives the generation of
    // this display, for its release.
    virtual std::uint64_t showCompletedSectors(const std::array<double, 3>& times,
                                               const std::array<SectorColor, 3>& colors,
                                               const std::optional<std::array<double, 3>>& lastLapSectors) {
        (void)times;
        (void)colors;
        (void)lastLapSectors;
        return 0;
    }
    // Ends the hold of the sector display and the delta, unless a newer
    // display or a reset came after `generation`: the shown sectors go to 0.
    virtual void releaseSectorHold(std::uint64_t generation) { (void)generation; }
    // The sectors just shown are held until the release, with the reference
    // and best sectors they were coloured against.
    virtual void holdShownSectors(const std::array<double, 3>& reference, const std::array<double, 3>& best) {
        (void)reference;
        (void)best;
    }
    // Best, last-lap, reference and colouring sectors all to 0.
    virtual void clearBestSectors() {}
    // The game moved on to `lapNumber` before the lap held any sample (a
    // session joined mid-race): the lap's series starts afresh under the new
    // number and no lap is completed.
    virtual void startLapWithoutCompleting(std::int64_t lapNumber) { (void)lapNumber; }

    // ---- Sectors a game reports itself (Le Mans Ultimate's scoring data) ----
    // `index` is 0..2 (another index changes nothing).
    virtual void setLiveSectorTime(std::size_t index, double seconds) = 0;
    virtual void setDisplayedSectorTime(std::size_t index, double seconds) = 0;
    virtual void setLastLapSectors(const std::array<double, 3>& sectors) = 0;
    // A lap was completed: the live and the displayed sector times start again at 0.
    virtual void clearLiveAndDisplayedSectors() = 0;

    // ---- F1 25's lap bookkeeping and flashbacks ----

    // A new F1 25 lap: the splits reached become the previous lap's, the live
    // delta returns to 0 and the display clears unless it is held.
    virtual void startF1Lap() {}
    // The session moved to another track: splits, live, final, session-best
    // and shown sectors to 0, and the completed laps forgotten.
    virtual void resetSectorsForTrackChange() {}
    // The game resumed from an earlier moment (a flashback): the lap's
    // markers and series are cut back to the frame, the sectors of the lap
    // start over and the live delta is 0.
    virtual void rewindAfterF1Flashback(const telemetry::TelemetryFrame& frame) { (void)frame; }
};

// The lap a recording's stop saves when the game ended or paused the session
// before the lap was closed (Project Motor Racing): the recorder keeps it with
// a copy of the lap's packets.
struct StopLapSnapshot {
    std::int64_t lapNumber = 0;
    double lapTime = 0.0; // s
    std::array<double, 3> sectors{0.0, 0.0, 0.0};
    double distanceKm = 0.0;
    model::LapTelemetry telemetry;
    // The lap being recorded takes lapNumber (the game's session end).
    bool renumberCurrentLap = false;
};

// A lap the game handler saw start, as the recorder opens it.
struct LapStart {
    model::GameId game = model::GameId::forzaMotorsport; // the frame's game
    std::int64_t lapNumber = 0;                          // the lap record's number
    std::int64_t trackOrdinal = -1;                      // the frame's track (-1 unknown)
    std::string trackName;                               // its name, as the handler found it
};

// What a lap start did to the recorder's session.
struct LapStartOutcome {
    // The session was on this other track: it was reset and moved to the
    // lap's track (F1 25 starts a new live session there).
    std::optional<std::int64_t> leftTrack{};

    bool operator==(const LapStartOutcome&) const = default;
};

// The recorder and the session that live values are attributed to.
class RecorderAccess {
public:
    virtual ~RecorderAccess() = default;
    virtual bool recordingActive() const = 0;
    virtual std::optional<model::GameId> recordingGameId() const = 0;
    // The datagram, or for Project Motor Racing the recording packet built
    // from the adapter's state, of running play while recording.
    virtual void processRecordingData(const telemetry::TelemetryFrame& frame, telemetry::Datagram packet) = 0;
    virtual void stopRecording() = 0;
    // The session reset of a new session or game.
    virtual void resetSessionIfNewLap(bool reset) = 0;
    virtual model::GameId currentSessionGame() const = 0;
    // Writes the game into the current session.
    virtual void updateCurrentSessionGame(model::GameId game) = 0;
    // A new unsaved practice session and lap become current (start-up).
    virtual void createPlaceholderSession() = 0;
    // The car is in the F1 25 pit lane, or a Project Motor Racing lap ended
    // with a stop: mark the lap being recorded as a pit stop. Does nothing
    // when no lap is recorded.
    virtual void markCurrentLapAsPitStop() = 0;

    // ---- What the game handlers ask of the recorder ----
    // (The defaults do nothing, for stand-ins that never record.)

    // Starts a recording whose first lap is `lapNumber` where the game gives
    // none; the start may be refused. Only this raises recordingActive.
    virtual void startRecording(std::int64_t lapNumber) { (void)lapNumber; }
    // Automatic starts are held off for a while after a stop or a refused start.
    virtual bool isAutoRecordSuppressed() { return false; }
    // The game shows a lap the recorder's lap record has not reached yet (for
    // Forza, the car waits behind the start line): the recorder checks for a
    // restarted session, binds its session to the lap's track and opens the
    // lap's record, each the way the game's recording rules say.
    virtual LapStartOutcome lapStarting(const LapStart& start) {
        (void)start;
        return {};
    }
    // The per-lap reset at a lap start, once the core has run on its frame.
    virtual void resetLapVariables() {}
    // The car has crossed the start line since the last session reset.
    virtual void markLapUnderway() {}

    // ---- The last-saved-lap snapshot a stop saves from ----
    // Whether a lap of the running recording with this number was handed to lap saving.
    virtual bool lapRecorded(std::int64_t lapNumber) const {
        (void)lapNumber;
        return false;
    }
    // The number of the last lap handed to lap saving; 0 when none.
    virtual std::int64_t lastRecordedLapNumber() const { return 0; }
    // The stored packets of the lap being recorded.
    virtual std::size_t lapPacketCount() const { return 0; }
    virtual void keepLapForStop(const StopLapSnapshot& snapshot) { (void)snapshot; }

    // The sender whose datagrams the running recording takes; none while no
    // recording runs or before its first datagram.
    virtual std::optional<DatagramSender> lockedSender() const { return std::nullopt; }
    // The datagram being recorded came from `sender`: the first one of a
    // recording locks the recording to it.
    virtual void lockSender(const DatagramSender& sender) { (void)sender; }
    // The locked sender has gone quiet and the game sends from `sender` now
    // (a restarted game gets a new source port): the lock moves to it.
    virtual void followSender(const DatagramSender& sender) { (void)sender; }
    // A recording runs that has not met running play of its game yet (it
    // was started before the game sent, or in a menu): it takes its game,
    // first lap and session from the first packet of running play.
    virtual bool awaitingRunningPlay() const { return false; }

    // The session type of the current session, and a change of it.
    virtual std::optional<model::SessionType> currentSessionType() const = 0;
    virtual void updateCurrentSessionType(model::SessionType type) = 0;
    // The race time (s) at which the lap being driven began.
    virtual double lapCheckpoint() const = 0;
    // The sector times (s) of the lap just completed, which lap saving stores.
    virtual void setFinalLapSectors(const std::array<double, 3>& sectors) = 0;

    // ---- What the F1 25 handler asks of the recorder ----

    // The number of the lap record being driven; none while it belongs to no session.
    virtual std::optional<std::int64_t> currentLapRecordNumber() const { return std::nullopt; }
    // A flashback: the stored packets of the lap that came after the game's
    // race time `raceTime` (by more than 0.05 s) or lap time `lapTime` (by
    // more than 0.02 s) are cut, from the end; the lap's checkpoint becomes
    // `checkpoint`, and the lap being recorded is lap `lapNumber` (when above 0).
    virtual void rewindAfterF1Flashback(double raceTime, double lapTime, double checkpoint,
                                        std::int64_t lapNumber) {
        (void)raceTime;
        (void)lapTime;
        (void)checkpoint;
        (void)lapNumber;
    }
};

// The forwarding of raw datagrams to the user's UDP targets.
class ForwarderAccess {
public:
    virtual ~ForwarderAccess() = default;
    virtual bool hasTargets() const = 0;
    // Starts the worker if needed and gives it a copy of the datagram; sends
    // nothing while the worker is not ready. A target equal to `sender` (the
    // datagram's own sender) is skipped. May throw.
    virtual void forward(telemetry::Datagram datagram, bool bypassRateLimit,
                         const std::optional<DatagramSender>& sender) = 0;
    // Loads the stored targets and gives them to the worker (start-up).
    virtual void loadTargets() = 0;
    virtual void ensureForwarder() = 0;
};

// The game switch by datagram while a single game's socket listens.
class AutoDetectSwitch {
public:
    virtual ~AutoDetectSwitch() = default;
    virtual void handleAutoDetectGame(model::GameId game) = 0;
};

// Where every accepted datagram's snapshot goes.
class OverlaySink {
public:
    virtual ~OverlaySink() = default;
    virtual void sendOverlayInstant(const telemetry::TelemetryOverlaySnapshot& snapshot) = 0;
    // The next datagrams carry -1 as distance (a Project Motor Racing session reset).
    virtual void startDistanceResetCountdown() = 0;
};

// The engine's Project Motor Racing adapter, beyond the adapter contract.
class PmrAdapterControl {
public:
    virtual ~PmrAdapterControl() = default;
    // True once after the game started a new session.
    virtual bool consumeSessionReset() = 0;
    virtual bool isPaused() const = 0;
    // The recording packet of the adapter's current state; none when it has
    // nothing to record.
    virtual std::optional<std::vector<std::uint8_t>> serializeCurrentState() = 0;
    // Forgets the decoding state (the game socket closed).
    virtual void reset() = 0;
    virtual std::vector<OverlayRadarVehicle> radarVehicles() const = 0;
    // The sectors (s) of the lap the game reported completed last, once; empty
    // when there are none.
    virtual std::vector<double> consumeCompletedLapSectors() { return {}; }
    // The same sectors, left in place.
    virtual std::vector<double> pendingCompletedLapSectors() const { return {}; }
    // Enough of the player's datagrams since the last reset to trust the state.
    virtual bool isWarmedUp() const { return false; }
    // The game's time (s) and number of the lap it completed last; 0 when none.
    virtual double lastCompletedLapTime() const { return 0.0; }
    virtual std::int64_t lastCompletedLapNumber() const { return 0; }
    virtual void setLastCompletedLapNumber(std::int64_t lap) { (void)lap; }
};

// The engine's F1 25 adapter, beyond the adapter contract: the values of the
// player's car that the race length, the starting tyre and the overlay's F1
// tail come from.
class F1AdapterFacts {
public:
    virtual ~F1AdapterFacts() = default;
    virtual OverlayF1Values f1Values() const = 0;
    // The game's sector times of the lap it completed last, s; 0 where unknown.
    virtual std::array<double, 3> lastCompletedSectors() const = 0;
    // The game's sector 1 and sector 2 times of the lap being driven, s; 0
    // while not known.
    virtual std::array<double, 2> currentSectorTimes() const { return {0.0, 0.0}; }
};

// The one-shot timer that stops a recording when play has stopped.
class AutoStopTimer {
public:
    virtual ~AutoStopTimer() = default;
    virtual bool isArmed() const = 0;
    // When it ends the owner calls DatagramLoop::autoStopFired.
    virtual void arm(std::chrono::seconds delay) = 0;
    virtual void cancel() = 0;
};

// Never records. The current session stays on Forza Motorsport until the
// loop moves it.
struct NullRecorder final : RecorderAccess {
    bool recordingActive() const override { return false; }
    std::optional<model::GameId> recordingGameId() const override { return std::nullopt; }
    void processRecordingData(const telemetry::TelemetryFrame&, telemetry::Datagram) override {}
    void stopRecording() override {}
    void resetSessionIfNewLap(bool) override {}
    model::GameId currentSessionGame() const override { return game; }
    void updateCurrentSessionGame(model::GameId g) override { game = g; }
    void createPlaceholderSession() override { game = model::GameId::forzaMotorsport; }
    void markCurrentLapAsPitStop() override {}
    void startRecording(std::int64_t) override {}
    bool isAutoRecordSuppressed() override { return false; }
    std::optional<model::SessionType> currentSessionType() const override { return std::nullopt; }
    void updateCurrentSessionType(model::SessionType) override {}
    double lapCheckpoint() const override { return 0.0; }
    void setFinalLapSectors(const std::array<double, 3>&) override {}

    model::GameId game = model::GameId::forzaMotorsport;
};

struct NullForwarder final : ForwarderAccess {
    bool hasTargets() const override { return false; }
    void forward(telemetry::Datagram, bool, const std::optional<DatagramSender>&) override {}
    void loadTargets() override {}
    void ensureForwarder() override {}
};

struct NullAutoDetectSwitch final : AutoDetectSwitch {
    void handleAutoDetectGame(model::GameId) override {}
};

struct NullOverlaySink final : OverlaySink {
    void sendOverlayInstant(const telemetry::TelemetryOverlaySnapshot&) override {}
    void startDistanceResetCountdown() override {}
};

// No Project Motor Racing adapter: no resets, nothing to record, no radar.
struct NullPmrAdapterControl final : PmrAdapterControl {
    bool consumeSessionReset() override { return false; }
    bool isPaused() const override { return false; }
    std::optional<std::vector<std::uint8_t>> serializeCurrentState() override { return std::nullopt; }
    void reset() override {}
    std::vector<OverlayRadarVehicle> radarVehicles() const override { return {}; }
};

// No F1 25 adapter: every race fact unknown (the F1 tail goes out zeroed).
struct NullF1AdapterFacts final : F1AdapterFacts {
    OverlayF1Values f1Values() const override { return {}; }
    std::array<double, 3> lastCompletedSectors() const override { return {0.0, 0.0, 0.0}; }
};

struct NullAutoStopTimer final : AutoStopTimer {
    bool isArmed() const override { return false; }
    void arm(std::chrono::seconds) override {}
    void cancel() override {}
};

} // namespace halvex::live
