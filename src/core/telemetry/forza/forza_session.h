#pragma once

// The Forza Motorsport session: decodes datagrams into ForzaSessionData,
// captures the lap time at the sector boundaries (thirds of the track), and
// closes laps for the live engine and the recorder: final and best sectors,
// the out-lap test, the live delta against a reference lap, and the lap time
// and sectors stored when a recording stops.
//
// Times are in seconds, distances in km (the unit of the lap series and of
// the track length the caller passes). A sector time of 0 means unknown; a
// "positive" number is one above 0 and not NaN.
//
// Only the 331-byte Motorsport datagram is valid here: Forza Horizon 5 laps
// get no sector splits from this session.

#include "model/lap_telemetry.h"
#include "model/value_types.h"
#include "telemetry/debug_log.h"
#include "telemetry/forza/forza_session_data.h"
#include "telemetry/game_session.h"
#include "telemetry/lap_reference_session.h"
#include "telemetry/track_lookup.h"

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace halvex::telemetry {

class ForzaSession final : public LapReferenceSession {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    explicit ForzaSession(TrackLookup tracks, DebugLog log = standardErrorLog(),
                          Clock clock = std::chrono::system_clock::now);

    // Exactly 331 bytes.
    bool isValidPacket(std::span<const std::uint8_t> datagram) const override;
    // Decodes the datagram; gives the session its id on the first call.
    ForzaSessionData parsePacket(std::span<const std::uint8_t> datagram);
    // Tracks the sector and the splits from one decoded datagram and gives
    // [sector 1 time, sector 2 time, 0]; the third sector comes from the lap
    // time when the lap ends.
    std::array<double, 3> processSectorDetection(const ForzaSessionData& data);
    // The same straight from a datagram that isValidPacket accepted, reading
    // only the three fields it needs; the live engine calls it per datagram.
    std::array<double, 3> processSectorDetection(std::span<const std::uint8_t> datagram);

    // Splits, sector, best sectors and reference laps back to their start
    // values; the session id, the saved splits and the rebuild bookkeeping stay.
    void resetSession() override;
    // Both splits 0 and the sector 1.
    void resetSectorSplits() override;

    // Closes the lap that just ended. `lapNumber` is the number of the lap that
    // begins; `controllerBestSectors` the engine's session best sectors.
    model::LapCompletionResult onLapComplete(const model::LapTelemetry& lapTelemetry,
                                             const std::array<double, 3>& controllerBestSectors,
                                             std::int64_t lapNumber, bool useLastLapReference,
                                             double bestLapTime, double lastLapTime, double lapTime,
                                             double trackLength);
    // The lap's sectors from the live splits (the saved ones when the live
    // ones were cleared); lowers the session's best sectors.
    std::array<double, 3> calculateFinalSectors(double lapTime);
    void updateReferenceLaps(const model::LapTelemetry& lapTelemetry, bool isBetterThanBest);

    // The lap distance jumped back within a lap.
    void handleDistanceWrap(double trackLength);
    // The game's lap number went backwards.
    void handleLapNumberRewind(std::int64_t currentLapNumber, std::int64_t previousLapNumber);

    // The lap time and sectors to store for the lap in progress when a
    // recording stops. `trackLength` is 0 or less when unknown.
    StopRecordingResult onStopRecording(std::span<const double> currentSectors,
                                        const model::LapTelemetry& lapTelemetry, double trackLength) const;

    const std::optional<std::string>& sessionId() const { return sessionId_; }
    int currentSector() const { return currentSector_; }
    double savedSector1SplitTime() const { return savedSector1SplitTime_; }
    double savedSector2SplitTime() const { return savedSector2SplitTime_; }
    bool referenceRebuildPending() const { return referenceRebuildPending_; }
    int referenceLapsToCapture() const { return referenceLapsToCapture_; }
    bool replaceBestOnNextLap() const { return replaceBestOnNextLap_; }

private:
    bool isLapTelemetryUsable(const model::LapTelemetry& lap) const;
    void notifyReferenceLapCaptured();
    void scheduleReferenceRebuild();
    void resetReferenceSamples();

    TrackLookup tracks_;
    DebugLog log_;
    Clock clock_;

    std::optional<std::string> sessionId_;
    bool referenceRebuildPending_ = false;
    int referenceLapsToCapture_ = 0;
    bool replaceBestOnNextLap_ = false;
    // The last positive splits, kept while the distance is negative (behind
    // the line), for a lap whose live splits were cleared.
    double savedSector1SplitTime_ = 0.0;
    double savedSector2SplitTime_ = 0.0;
    int currentSector_ = 1;
};

} // namespace halvex::telemetry
