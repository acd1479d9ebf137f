#pragma once

// What the datagram loop and the game rules hand on, and to whom: the
// neighbours of the telemetry source, each behind a small interface so that
// the live core, the recorder, forwarding, auto-detection and the game
// adapters' extras plug in without touching the loop. Each neighbour that a
// later part of the engine brings has a null implementation that does
// nothing (and says "no" where asked), which the engine wires until the real
// one exists.

#include "live/live_state.h"
#include "live/overlay_datagram.h"
#include "model/enums.h"
#include "telemetry/telemetry_adapter.h"
#include "telemetry/telemetry_frame.h"
#include "telemetry/telemetry_overlay_snapshot.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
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
    // A Project Motor Racing lap after a stop ended: mark the lap being
    // recorded as an out-lap. Does nothing when no lap is recorded.
    virtual void markCurrentLapAsOutLap() = 0;
};

// The forwarding of raw datagrams to the user's UDP targets.
class ForwarderAccess {
public:
    virtual ~ForwarderAccess() = default;
    virtual bool hasTargets() const = 0;
    // Starts the worker if needed and gives it a copy of the datagram; sends
    // nothing while the worker is not ready. May throw.
    virtual void forward(telemetry::Datagram datagram, bool bypassRateLimit) = 0;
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
    void markCurrentLapAsOutLap() override {}

    model::GameId game = model::GameId::forzaMotorsport;
};

struct NullForwarder final : ForwarderAccess {
    bool hasTargets() const override { return false; }
    void forward(telemetry::Datagram, bool) override {}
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
