#pragma once

// What the per-frame core uses of its neighbours, each behind a small
// interface so that the owner (the data controller) wires the real objects
// and tests wire fakes: the game sessions' live delta and best lap, the
// engine-damage detector, and the steps that other parts of the live engine
// and the recorder own (lap completion, tyre-change detection, marking the
// recorded lap, the F1 25 frame filter).

#include "model/crash_reporter.h"
#include "model/enums.h"
#include "telemetry/debug_log.h"
#include "telemetry/f1/f1_session.h"
#include "telemetry/forza/forza_session.h"
#include "telemetry/telemetry_frame.h"
#include "telemetry/track_lookup.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace halvex::live {

class LiveCore;
struct LiveFrameContext;

// The live face of a game session that keeps its own reference laps (Forza
// Motorsport, F1 25).
class LiveGameSession {
public:
    virtual ~LiveGameSession() = default;
    // Current lap time minus the reference lap's time at `lapDistance` (km);
    // the last lap when `useLastLapReference`, else the best. None while the
    // reference is too short.
    virtual std::optional<double> calculateDelta(bool useLastLapReference, double lapDistance,
                                                 double currentLapTime) const = 0;
    // Lap time of the session's best-lap reference; 0 while there is none.
    virtual double bestLapTime() const = 0;
};

// Forza Motorsport's session also rebuilds its references when the game's
// distance or lap number goes backwards.
class ForzaLiveSession : public LiveGameSession {
public:
    virtual void handleDistanceWrap(double trackLength) = 0;
    virtual void handleLapNumberRewind(std::int64_t currentLapNumber, std::int64_t previousLapNumber) = 0;
};

// The real ForzaSession behind ForzaLiveSession; it does not own the session.
class ForzaSessionLink final : public ForzaLiveSession {
public:
    explicit ForzaSessionLink(telemetry::ForzaSession& session)
        : session_(session) {}

    std::optional<double> calculateDelta(bool useLastLapReference, double lapDistance,
                                         double currentLapTime) const override {
        return session_.calculateDelta(useLastLapReference, lapDistance, currentLapTime);
    }
    double bestLapTime() const override { return session_.bestLapReference().lapTime; }
    void handleDistanceWrap(double trackLength) override { session_.handleDistanceWrap(trackLength); }
    void handleLapNumberRewind(std::int64_t currentLapNumber, std::int64_t previousLapNumber) override {
        session_.handleLapNumberRewind(currentLapNumber, previousLapNumber);
    }

private:
    telemetry::ForzaSession& session_;
};

// The real F1Session behind LiveGameSession; it does not own the session.
class F1SessionLink final : public LiveGameSession {
public:
    explicit F1SessionLink(telemetry::F1Session& session)
        : session_(session) {}

    std::optional<double> calculateDelta(bool useLastLapReference, double lapDistance,
                                         double currentLapTime) const override {
        return session_.calculateDelta(useLastLapReference, lapDistance, currentLapTime);
    }
    double bestLapTime() const override { return session_.bestLapReference().lapTime; }

private:
    telemetry::F1Session& session_;
};

// The engine-health watcher fed with full-throttle samples.
class EngineDamageMonitor {
public:
    virtual ~EngineDamageMonitor() = default;
    virtual bool damaged() const = 0;
    // One engine sample; the monitor itself ignores samples it cannot use.
    virtual void analyzeDamage(double power, double torque, double rpm) = 0;
};

// Steps of the per-frame core that other parts of the live engine and the
// recorder own. Each is called on the main thread from inside the core's
// call; an exception ends that frame and is reported like any error of the
// core.
class LiveCoreHooks {
public:
    virtual ~LiveCoreHooks() = default;

    // The frame shows a lap number other than state().currentLapNumber: close
    // the lap that ended. Must leave a fresh lapTelemetry numbered
    // `newLapNumber`, currentLapNumber = `newLapNumber` and the sample markers
    // reset (core.resetLapTelemetrySamples()); when it throws before that, the
    // next frame of the same lap completes it again.
    virtual void completeLap(LiveCore& core, const telemetry::TelemetryFrame& frame,
                             std::int64_t newLapNumber, const LiveFrameContext& context) = 0;

    // Once per processed frame, after the lap's series took the frame: notice
    // a tyre change from the live tyre wear.
    virtual void detectTireChange(LiveCore& core) = 0;

    // The car is in the F1 25 pit lane: mark the lap being recorded as a pit
    // stop. Called once per pit visit; does nothing when no lap is recorded.
    virtual void markCurrentLapAsPitStop() = 0;

    // F1 25 frames only: true when the frame is to be dropped before it moves
    // the lap distance, the distance samples, the delta and the sectors.
    virtual bool shouldDiscardF1TelemetrySample(const telemetry::TelemetryFrame& frame, double lapDistanceKm,
                                                double distanceKm) = 0;
};

// A car's display name from its ordinal, the name the game sent (if any) and
// the game.
using CarNameLookup = std::function<std::string(std::int64_t carOrdinal,
                                                const std::optional<std::string>& carName, model::GameId)>;

// The catalogue's car names (catalog::getCarNameByGame).
std::string catalogueCarName(std::int64_t carOrdinal, const std::optional<std::string>& carName,
                             model::GameId game);

struct LiveCoreServices {
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    telemetry::TrackLookup tracks;
    CarNameLookup carName = catalogueCarName; // empty: "Unknown #<ordinal>"
    // Not owned; set by the owner once the sessions exist. A frame that needs
    // one that is still unset ends with a reported error.
    ForzaLiveSession* forzaSession = nullptr;
    LiveGameSession* f1Session = nullptr;
    EngineDamageMonitor* engineDamage = nullptr; // unset: no damage sampling
    LiveCoreHooks* hooks = nullptr;
    std::shared_ptr<model::CrashReporter> crashReporter = model::processCrashReporter();
    telemetry::DebugLog log = telemetry::standardErrorLog();
    Clock clock = std::chrono::steady_clock::now;
};

} // namespace halvex::live
