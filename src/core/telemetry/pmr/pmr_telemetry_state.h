#pragma once

// What the Project Motor Racing adapter remembers between datagrams. The game
// sends the race, every participant and every car's telemetry as separate
// datagrams (pmr_packets.h); the state joins them into one picture of the
// player's car, follows the player's laps (adding up lap times, keeping the
// sector times of the last completed lap), notices a restarted session and a
// paused game, and remembers where every car is for the radar.
//
// The engine ingests every datagram twice (snapshot, then frame), so the
// player-sample counters grow by two per participant datagram; the
// thresholds below are set for that.
//
// Datagrams come from anyone on the local network: a datagram that fails to
// decode changes nothing and is counted, never thrown to the caller, and the
// per-car tables are capped (kMaxTrackedCars), so a stream of new ids cannot
// grow memory. Main thread only.

#include "telemetry/debug_log.h"
#include "telemetry/pmr/pmr_packets.h"
#include "telemetry/telemetry_frame.h"
#include "telemetry/telemetry_overlay_snapshot.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvex::telemetry {

// One car on the radar, in metres relative to the player's car and its heading.
struct PmrRadarVehicle {
    double lateral = 0.0;      // m, positive to the player's left
    double longitudinal = 0.0; // m, positive ahead
    bool isPlayer = false;
    std::int64_t participantId = 0;
    double relativeHeading = 0.0; // rad
    double length = 4.5;          // m
    double width = 2.0;           // m

    bool operator==(const PmrRadarVehicle&) const = default;
};

// Datagrams the state did not take.
struct PmrDecodeCounts {
    std::uint64_t wrongVersion = 0; // a record of a version this program does not decode
    std::uint64_t malformed = 0;    // short, or text that is not UTF-8

    bool operator==(const PmrDecodeCounts&) const = default;
};

struct PmrStateHooks {
    DebugLog log = standardErrorLog();
    // Milliseconds on a clock that only moves forward; the radar compares
    // ages on it.
    std::function<std::int64_t()> nowMs{};
    // Told of a datagram that failed to decode, at most once a minute (the
    // message counts the failures in between).
    std::function<void(std::string_view message)> decodeFailed{};
};

// The tank size in litres: the reported capacity when above 0, else the
// capacity of the car's name, else of its class, else 100.
double pmrFuelCapacity(std::optional<std::string_view> vehicleName,
                       std::optional<std::string_view> vehicleClass, double reportedCapacity);

// The engine's highest rpm for the rev display: the largest of the car's
// constants and the current rpm, with margins, 8000 (or 1.25 × rpm) when
// that says nothing usable, kept to 2500..22000.
double pmrEngineMaxRpm(const PmrConstants* constants, double rpm);

class PmrTelemetryState {
public:
    // Cars and participants kept at once; the one seen longest ago makes room.
    static constexpr std::size_t kMaxTrackedCars = 128;
    static constexpr std::int64_t kRadarMaxAgeMs = 1500;
    static constexpr double kRadarRangeMetres = 30.0;

    explicit PmrTelemetryState(PmrStateHooks hooks);

    // Takes one datagram into the state; an empty one is ignored.
    void ingest(PmrDatagram datagram);

    // After ingest. The frame reads and clears the marker flag; a marker
    // ends the session, so the state is reset once the frame is built.
    TelemetryFrame buildFrame();
    TelemetryOverlaySnapshot buildOverlaySnapshot() const;
    std::vector<PmrRadarVehicle> radarVehicles() const;
    // The PMR1 record of the player's current telemetry (Pmr1 in
    // pmr_serialized_telemetry.h); none without player telemetry.
    std::optional<std::vector<std::uint8_t>> serializeState() const;

    // Everything the datagrams told, as when new; the session-reset flag
    // stays for the engine to take, the marker flag for the next frame.
    void reset();
    // A track change or a restarted session: lap tracking starts again and
    // the engine is told (consumeSessionReset).
    void resetForNewSession();

    const PmrParticipantState* player() const;
    // The player's latest vehicle telemetry; none before the player is known.
    const PmrVehicleTelemetry* playerTelemetry() const;
    const std::optional<PmrRaceInfo>& raceInfo() const { return raceInfo_; }
    std::optional<std::int64_t> playerId() const { return playerId_; }
    const std::vector<PmrParticipantState>& participants() const { return participants_; }
    std::size_t trackedCars() const { return cars_.size(); }

    std::int64_t lapNumber() const { return lapNumber_; }
    double lastCompletedLapTime() const { return lastCompletedLapTime_; }
    std::int64_t lastCompletedLapNumber() const { return lastCompletedLapNumber_; }
    void setLastCompletedLapNumber(std::int64_t lap) { lastCompletedLapNumber_ = lap; }
    double completedLapsTotalTime() const { return completedLapsTotalTime_; }
    double currentLapMaxTime() const { return currentLapMaxTime_; }
    std::int64_t sampleCount() const { return sampleCount_; }
    std::int64_t trackOrdinal() const { return trackOrdinal_; }
    bool isPaused() const { return isPaused_; }
    bool hasNewVehicleTelemetry() const { return hasNewVehicleTelemetry_; }
    void clearNewVehicleTelemetry() { hasNewVehicleTelemetry_ = false; }
    bool markerSeen() const { return markerSeen_; }
    bool consumeSessionReset();
    const std::vector<double>& pendingCompletedLapSectors() const { return pendingCompletedLapSectors_; }
    std::vector<double> consumeCompletedLapSectors();
    const PmrDecodeCounts& decodeCounts() const { return counts_; }

private:
    struct Car {
        std::int64_t id = 0;
        PmrVector3 position;
        double yaw = 0.0;
        double length = 0.0;
        double width = 0.0;
        std::optional<std::int64_t> lastSeenMs; // ids above 0 only
    };
    struct TrackMeta {
        std::int64_t ordinal = 0;
        std::string name;
    };
    struct CarMeta {
        std::int64_t ordinal = 0;
        std::string name;
        std::optional<std::string> carClass;
    };

    void ingestRaceInfo(PmrDatagram datagram);
    void ingestParticipant(PmrDatagram datagram);
    void ingestVehicleTelemetry(PmrDatagram datagram);
    void storeParticipant(const PmrParticipantState& participant);
    void storeCar(const PmrVehicleTelemetry& telemetry);
    // True when it reset the session.
    bool detectRestart(const PmrParticipantState& player);
    void detectPause(const PmrParticipantState& player);
    void trackLap(const PmrParticipantState& player);
    void logStateNowAndThen(const PmrParticipantState& player);
    void rejected(std::string_view what);

    TrackMeta resolveTrackMeta() const;
    CarMeta resolveCarMeta(const PmrParticipantState* player, const PmrVehicleTelemetry* telemetry) const;
    double fuelCapacity(const PmrParticipantState* player, const PmrVehicleTelemetry* telemetry) const;
    double distanceIntoLapKm(const PmrParticipantState* player) const;
    bool raceActive(const PmrParticipantState* player) const;
    std::int64_t nowMs() const;

    PmrStateHooks hooks_;

    std::optional<PmrRaceInfo> raceInfo_;
    std::vector<PmrParticipantState> participants_; // in order of first sighting
    std::vector<std::uint64_t> participantUpdates_; // beside participants_: when each last came
    std::uint64_t participantUpdateCounter_ = 0;
    std::optional<PmrVehicleTelemetry> vehicleTelemetry_;
    std::optional<std::int64_t> playerId_;
    std::vector<Car> cars_; // in order of first sighting

    std::int64_t lapNumber_ = 0;
    double lastCompletedLapTime_ = 0.0;
    std::int64_t lastCompletedLapNumber_ = 0;
    double currentLapMaxTime_ = 0.0;
    std::vector<double> currentLapSectorTimes_;
    double completedLapsTotalTime_ = 0.0;
    bool hasNewVehicleTelemetry_ = false;
    double previousProgress_ = -1.0;
    double previousLapTime_ = -1.0;
    std::int64_t unchangedCount_ = 0;
    bool isPaused_ = false;
    std::int64_t sampleCount_ = 0;
    std::int64_t trackOrdinal_ = -1;
    bool sessionResetPending_ = false;
    bool markerSeen_ = false;
    std::vector<double> pendingCompletedLapSectors_;

    std::optional<std::int64_t> lastDebugLogMs_; // of the last "[PMR] State" line
    PmrDecodeCounts counts_;
    std::optional<std::int64_t> lastFailureReportMs_;
    std::uint64_t failuresSinceReport_ = 0;
};

} // namespace halvex::telemetry
