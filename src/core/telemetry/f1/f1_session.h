#pragma once

// The F1 25 game session: decodes datagrams into session data through an
// adapter of its own, captures the lap time at the game's sector changes,
// closes laps (final sectors, best sectors, reference laps, delta) and gives
// the live delta against a reference lap.
//
// Times are in seconds; distances in the unit of the lap series and the track
// length the caller passes (km in the live engine). A sector time of 0 is not
// known.

#include "model/lap_telemetry.h"
#include "model/value_types.h"
#include "telemetry/debug_log.h"
#include "telemetry/f1/f1_telemetry_adapter.h"
#include "telemetry/game_session.h"
#include "telemetry/lap_reference_session.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace halvex::telemetry {

// The session kind of the game's session code (formats 2024 and 2025):
// 1-4 practice, 5-9 qualifying and 10-14 sprint shoot-out (qualifying),
// 15-17 race, 18 time trial; anything else unknown.
SessionType f1SessionKind(std::optional<std::int64_t> sessionCode);

// One decoded moment as the F1 session sees it.
class F1SessionData final : public SessionData {
public:
    std::string sessionId;                            // a new version-4 UUID per record
    std::chrono::system_clock::time_point lastUpdate; // written as local ISO-8601 time
    bool isActive = false;
    double sessionTime = 0.0;
    SessionType sessionType = SessionType::unknown;
    std::optional<std::string> trackName;
    std::int64_t trackId = -1;
    std::int64_t totalLaps = 0;
    double sessionTimeRemaining = 0.0;
    double speed = 0.0; // mph
    double currentRpm = 0.0;
    std::string gear;
    double throttle = 0.0; // 0..100
    double brake = 0.0;
    std::int64_t ersStoreEnergy = 0;
    std::int64_t ersDeployMode = 0;
    std::int64_t drsStatus = 0;
    std::int64_t fuelMix = 0;
    std::string tireCompound = "Unknown";
    std::int64_t tireAge = 0;
    double tireWearFrontLeft = 0.0; // %
    double tireWearFrontRight = 0.0;
    double tireWearRearLeft = 0.0;
    double tireWearRearRight = 0.0;
    // The frame's fuel, which the F1 adapter gives as the tank's fraction.
    double fuelInTank = 0.0;
    std::int64_t currentLapNum = 0;
    double currentLapTime = 0.0;
    double lastLapTime = 0.0;
    double bestLapTime = 0.0;
    std::int64_t racePosition = 0;
    std::int64_t penalties = 0;
    std::int64_t warnings = 0;
    std::int64_t currentSector = 0; // from 0; not written to JSON

    nlohmann::ordered_json toJson() const override;
};

// What the live engine hands over when a lap ends.
struct F1LapCompletion {
    // The adapter's sectors of the lap the game completed.
    std::span<const double> adapterSectors{};
    std::array<double, 3> controllerBestSectors{0.0, 0.0, 0.0};
    std::int64_t lapNumber = 0; // the number of the lap that begins
    std::optional<double> sector2StartDistance{};
    std::optional<double> sector3StartDistance{};
    double bestLapTime = 0.0;
    double lastLapTime = 0.0;
    double lapTime = 0.0; // of the lap that ended
    double trackLength = 0.0;
    bool useLastLapReference = false;
};

// What the recorder hands over when a recording stops.
struct F1StopRecording {
    std::span<const double> adapterSectors{};
    std::span<const double> currentSectors{}; // the controller's sectors of the lap stored
    bool hasGameLastLapTime = false;
    std::optional<double> snapshotLapTime{};
    double gameLastLapTime = 0.0;
    bool useSnapshot = false;
};

class F1Session final : public LapReferenceSession {
public:
    explicit F1Session(F1Catalogue catalogue = {}, DebugLog debugLog = standardErrorLog());

    bool isValidPacket(std::span<const std::uint8_t> datagram) const override;
    // Throws std::invalid_argument("Invalid F1 packet") for a datagram that
    // isValidPacket rejects.
    F1SessionData parsePacket(std::span<const std::uint8_t> datagram);

    // The game's sector changes give the lap time of the last frame still in
    // the old sector; only the first change of each lap counts until
    // resetSectorSplits. Returns [sector 1, sector 2 (0 until both splits are
    // known), 0].
    std::array<double, 3> processSectorDetection(const F1SessionData& data, double currentLapTime);
    // Keeps the last 100 samples above 40.
    void addTemperatureSample(double value);
    void clearTemperatureSamples() { temperatureSamples_.clear(); }

    void resetSession() override;
    void resetSectorSplits() override;
    // `lapTelemetry` is the series of the lap that ended. An out-lap leaves
    // the session's best sectors as they were.
    model::LapCompletionResult onLapComplete(const model::LapTelemetry& lapTelemetry,
                                             const F1LapCompletion& lap);
    void updateReferenceLaps(const model::LapTelemetry& lapTelemetry, bool replaceBest, double lapTime);
    // Also lowers the session's best sectors.
    std::array<double, 3> calculateFinalSectors(std::span<const double> adapterSectors,
                                                std::optional<double> sector2StartDistance,
                                                std::optional<double> sector3StartDistance,
                                                const model::LapTelemetry& lapTelemetry, double lapTime,
                                                double trackLength);
    // `lapTelemetry` is the series of the lap being stored.
    StopRecordingResult onStopRecording(const model::LapTelemetry& lapTelemetry,
                                        const F1StopRecording& stop) const;

    const F1TelemetryAdapter& adapter() const { return adapter_; }
    const std::vector<double>& temperatureSamples() const { return temperatureSamples_; }

private:
    F1SessionData convertFrameToSessionData(const TelemetryFrame& frame) const;
    // The final sectors; the session's best sectors take them only with
    // `lowerBestSectors`.
    std::array<double, 3> finalSectorsOf(std::span<const double> adapterSectors,
                                         std::optional<double> sector2StartDistance,
                                         std::optional<double> sector3StartDistance,
                                         const model::LapTelemetry& lapTelemetry, double lapTime,
                                         double trackLength, bool lowerBestSectors);
    static bool areSectorsValid(const std::array<double, 3>& sectors, double lapTime);
    std::array<double, 3> reconstructSectorsFromTelemetry(std::optional<double> sector2StartDistance,
                                                          std::optional<double> sector3StartDistance,
                                                          const model::LapTelemetry& lapTelemetry,
                                                          double lapTime, double trackLength) const;
    static double interpolateTimeAtDistance(const std::vector<double>& distances,
                                            const std::vector<double>& times, double distance);
    void log(const std::string& line) const { writeLine(debugLog_, line); }

    F1TelemetryAdapter adapter_;
    DebugLog debugLog_;
    std::int64_t lastSectorIndex_ = 0; // the game's sector (from 0) at the previous frame
    double previousLapTime_ = 0.0;     // lap time of the previous frame
    std::vector<double> temperatureSamples_;
};

} // namespace halvex::telemetry
