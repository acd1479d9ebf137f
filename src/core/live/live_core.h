#pragma once

// The per-frame live core: the one step of the live engine that every game
// shares. Each game's handler does its own work on a frame and then calls
// processRealTimeTelemetryCore once for it; the core keeps the live state
// (live_state.h): inputs and peaks, tyres and fuel, the lap distance, the lap
// series with a distance sample every 5 m, the live delta and the live sector
// times. A frame with another lap number first completes the lap through the
// hooks (live_services.h).
//
// Also here: the lap-distance routines (how each game's distance becomes the
// distance into the lap), the live delta against the stored laps for games
// whose sessions keep no references, and the per-frame sample markers and
// out-lap test.
//
// Main thread only; nothing is locked. Distances km, times s.

#include "live/live_services.h"
#include "live/live_state.h"
#include "model/lap_telemetry.h"
#include "telemetry/telemetry_frame.h"

#include <cstdint>
#include <optional>

namespace halvex::live {

class LiveCore {
public:
    explicit LiveCore(LiveCoreServices services);

    LiveState& state() { return state_; }
    const LiveState& state() const { return state_; }
    LiveCoreServices& services() { return services_; }

    // One frame. `lapNumber` and `distanceKm` are the handler's (the game's
    // lap number made to count from 1, and its distance value). A non-finite
    // distance ignores the frame as a whole. Never throws: an error ends the
    // frame, is reported, and the fields already written keep their values.
    void processRealTimeTelemetryCore(const telemetry::TelemetryFrame& frame, std::int64_t lapNumber,
                                      double distanceKm, const LiveFrameContext& context);

    // A position of at least 1 becomes lastRacePosition, and startRacePosition
    // while that is unset.
    void captureRacePosition(std::int64_t position);

    // The engine sample that the last frame took for the damage monitor runs
    // after that frame: the owner calls this once the frame is done, and the
    // next frame runs it first if the owner has not.
    bool hasPendingEngineDamageSample() const { return pendingEngineSample_.has_value(); }
    void runPendingEngineDamageSample();

    // Lap distance of every game but Forza Motorsport. `lapDistanceKm` is the
    // game's own lap distance when it sends one. Without it the distance is
    // taken from the lap start and wrapped into the track length; a backward
    // jump of more than half a lap moves the lap start (for a Forza Motorsport
    // session it restarts the lap and may rebuild the session's references).
    double resolveLapDistance(double rawDistanceKm, double trackLengthKm, std::optional<double> lapDistanceKm,
                              model::GameId sessionGame);
    // Forza Motorsport's race distance into the lap; negative before the car
    // first crosses the line. Changes nothing.
    double resolveForzaLapDistance(double rawDistanceKm, double trackLengthKm) const;
    // The track length for repairing F1 25 sectors: the first positive of the
    // frame's, the live one, the sector 3 end, the longest lap distance; else
    // the series' last distance sample; else 0.
    double resolveTrackDistanceForSectors(const telemetry::TelemetryFrame& frame,
                                          const model::LapTelemetry& lapTelemetry) const;
    // A Forza Motorsport lap number that goes backwards makes the session
    // rebuild its references, at most once per 2 s.
    void detectForzaLapRegression(const telemetry::TelemetryFrame& frame);
    // The live delta against the completed laps (Project Motor Racing, and Le
    // Mans Ultimate without the game's own delta): the last lap, or the
    // fastest. None without a usable reference; never throws.
    std::optional<double> calculatePmrDelta(bool useLastLapReference, double lapDistanceKm, double lapTime);

    void recordLapTelemetrySample(const telemetry::TelemetryFrame& frame);
    void resetLapTelemetrySamples() { state_.lapTelemetrySamples.clear(); }

    // Whether the latest frame belongs to an out-lap: fuel added, fresher
    // tyres, or a lap series that began beyond the line. False without a frame.
    bool isOutLap(const std::optional<telemetry::TelemetryFrame>& currentFrame) const;
    bool isOutLapForFrame(const telemetry::TelemetryFrame& frame) const;

private:
    struct EngineSample {
        double power = 0.0;
        double torque = 0.0;
        double rpm = 0.0;
    };

    void processFrame(const telemetry::TelemetryFrame& frame, std::int64_t lapNumber, double distanceKm,
                      const LiveFrameContext& context);
    void keepInputsOnly(const telemetry::TelemetryFrame& frame, double distanceKm);
    void takeInputs(const telemetry::TelemetryFrame& frame);
    void takeGear(const std::string& gear);
    void takeCarName(const telemetry::TelemetryFrame& frame);
    void appendFrameToSeries(const telemetry::TelemetryFrame& frame, std::int64_t lapNumber,
                             double distanceKm);
    void appendDistanceSample(double lapDistance, model::GameId game);
    void updateLiveDelta(const telemetry::TelemetryFrame& frame, double lapDistance,
                         const LiveFrameContext& context);
    void updateLiveSectors(double lapDistance);
    void sampleEngineDamage(const telemetry::TelemetryFrame& frame);
    double bestLapTimeFor(model::GameId game) const;
    ForzaLiveSession& forzaSession() const;
    LiveGameSession& f1Session() const;
    LiveCoreHooks& hooks() const;
    void report(std::exception_ptr error, const char* operation) const;

    LiveCoreServices services_;
    LiveState state_;
    std::optional<EngineSample> pendingEngineSample_;
};

} // namespace halvex::live
