#pragma once

// The live rules of the two Forza games: the handler of their frames (session
// restarts, the lap start, the sector splits and display from the Forza
// session, the lap behind the start line and the automatic recording, then
// the per-frame core with the game's lap number and race distance) and what
// the core does its own way for them. Forza Motorsport counts its distance from the first
// crossing of the start line, so its lap distance is the race distance past
// the lap's start, and its session keeps the reference laps of the live
// delta. Forza Horizon 5 has no session, no delta and no distance samples.

#include "live/game_rules.h"
#include "live/live_timer.h"
#include "live/source_ports.h"
#include "live/source_time.h"
#include "model/crash_reporter.h"
#include "telemetry/debug_log.h"
#include "telemetry/forza/forza_session.h"
#include "telemetry/track_lookup.h"

#include <cstdint>
#include <functional>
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

// What both Forza games' handler reaches besides the live core and the
// recorder. Every member is required.
struct ForzaHandlerEnvironment {
    LiveCoreAccess* core = nullptr;
    RecorderAccess* recorder = nullptr;
    telemetry::TrackLookup tracks{}; // the session's track name when the game sends none
    std::function<bool()> autoRecord{};
    // The frame before the one being handled, or null.
    std::function<const telemetry::TelemetryFrame*()> previousFrame{};
    LiveTimerFactory makeTimer{};
    telemetry::DebugLog log{};
    std::shared_ptr<model::CrashReporter> reporter{};
};

// The handler of both Forza games, in this order: a restart of the session in
// the game (Forza Motorsport frames after a Forza Motorsport frame only)
// resets the live session; running play starts the lap; the session (when
// there is one and it takes the datagram, so never for Forza Horizon 5) gives
// the sector splits and the sector display, whose completed sectors are held
// for 5 s after the line; behind the start line (a negative race distance,
// -0 included) the lap is prepared afresh on every datagram and an automatic
// recording starts; then the core runs with the game's lap number + 1 and its
// race distance; behind the line the per-lap values are reset last.
class ForzaHandler {
public:
    ForzaHandler(ForzaHandlerEnvironment environment, telemetry::ForzaSession* session, const char* game);

    void handle(const telemetry::TelemetryFrame& frame, telemetry::Datagram datagram);
    // A datagram arrived; the start waits for running play unless the
    // handler gets to check it.
    void datagramArrived();
    AutoStartHold autoStartHold() const { return hold_; }

private:
    // The start rule: the setting, no recording, the car behind the line,
    // no hold after a stop.
    AutoStartHold startHold(bool behindLine);
    void detectSessionReset(const telemetry::TelemetryFrame& frame);
    void trackSectors(const telemetry::TelemetryFrame& frame, telemetry::Datagram datagram);
    void showCompletedLap(const telemetry::TelemetryFrame& frame, double sector1Time, double sector2Time);

    LiveCoreAccess& core_;
    RecorderAccess& recorder_;
    telemetry::ForzaSession* session_;
    telemetry::TrackLookup tracks_;
    std::function<bool()> autoRecord_;
    std::function<const telemetry::TelemetryFrame*()> previousFrame_;
    std::unique_ptr<LiveTimer> releaseTimer_;
    telemetry::DebugLog log_;
    std::shared_ptr<model::CrashReporter> reporter_;
    const char* game_;
    AutoStartHold hold_ = AutoStartHold::none;
};

class ForzaMotorsportLiveRules final : public GameRules {
public:
    ForzaMotorsportLiveRules(ForzaHandlerEnvironment environment, SourceNow now);

    telemetry::ForzaSession& session() { return session_; }
    const telemetry::ForzaSession& session() const { return session_; }
    ForzaExtras& extras() { return extras_; }
    const ForzaExtras& extras() const { return extras_; }

    void afterRaceOn(const telemetry::TelemetryFrame& frame) override;
    void processTelemetry(const telemetry::TelemetryFrame& frame, telemetry::Datagram datagram) override;
    AutoStartHold autoStartHold() const override { return handler_.autoStartHold(); }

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
    telemetry::ForzaSession session_;
    SourceNow now_;
    telemetry::DebugLog log_;
    ForzaExtras extras_;
    ForzaHandler handler_;
};

class ForzaHorizonLiveRules final : public GameRules {
public:
    explicit ForzaHorizonLiveRules(ForzaHandlerEnvironment environment);

    void afterRaceOn(const telemetry::TelemetryFrame& frame) override;
    void processTelemetry(const telemetry::TelemetryFrame& frame, telemetry::Datagram datagram) override;
    AutoStartHold autoStartHold() const override { return handler_.autoStartHold(); }
    // The delta needs a session's reference laps, which Horizon does not keep.
    bool keepsDistanceSamples() const override { return false; }

private:
    ForzaHandler handler_;
};

} // namespace halvex::live
