#pragma once

// The overlay process's own record of the car and the session, built only from
// the overlay datagrams it receives (overlay_tracker.h writes it, the panels
// read it). Times in seconds, wear in percent, fuel as a fraction of a tank.
// A sector list holds sectors 1, 2 and 3; 0 means no time.

#include "model/enums.h"
#include "model/strategy_tire.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace halvex::overlay {

using OverlayClock = std::chrono::steady_clock;
using OverlayTime = OverlayClock::time_point;
using SectorList = std::array<double, 3>;

// One completed lap as the overlay keeps it.
struct OverlayLapSummary {
    double lapTime = 0.0;
    int lapNumber = 0;
    bool isPitLap = false;

    bool operator==(const OverlayLapSummary&) const = default;
};

// A car near the player, metres and radians relative to the player's car.
struct RadarVehicle {
    double x = 0.0;
    double y = 0.0;
    bool isPlayer = false;
    double heading = 0.0;
    double length = 0.0;
    double width = 0.0;

    bool operator==(const RadarVehicle&) const = default;
};

// The smoothed position of another car, by its participant id.
struct RadarSmoothing {
    double x = 0.0;
    double yaw = 0.0;
    double z = 0.0;
};

// The lap in progress: what the lap completion needs of it.
struct OverlayCurrentLap {
    double lapTime = 0.0;
    double previousLapTime = 0.0;
    int lapNumber = 0;
    std::optional<model::TireType> compound;
    SectorList sectorTimes{};
    std::vector<double> fuelSamples;
    std::array<std::vector<double>, 4> wearSamples; // FL, FR, RL, RR
};

struct OverlayState {
    // Live values, replaced by every datagram that gets far enough.
    double accelerationZ = 0.0;
    double accelerationX = 0.0;
    double rpm = 0.0;
    double throttle = 0.0;
    double brake = 0.0;
    double speed = 0.0; // absolute
    std::string gear = "N";
    int gearNumber = 0;
    double clutch = 0.0;
    double boost = 0.0;
    double steering = 0.0;
    double power = 0.0;
    double maxRpm = 0.0;
    int trackOrdinal = -1;
    int carOrdinal = -1;
    model::GameId gameId = model::GameId::forzaMotorsport;
    int racePosition = 0;
    double currentLapTime = 0.0;
    double fuel = 0.0;
    double lastLapTime = 0.0;
    bool engineDamaged = false;
    std::array<double, 4> tireWear{}; // FL, FR, RL, RR
    std::array<double, 4> tireTemp{};
    double tireWearPerLap = 0.0;
    int tireLapsLeft = -1;
    std::vector<RadarVehicle> radarVehicles;
    std::map<std::uint16_t, RadarSmoothing> radarSmoothing;
    int pitStatus = 0;
    int previousPitStatus = 0;
    int totalLaps = 1;
    std::optional<model::TireType> startingTire;
    double trackLengthKm = 0.0;
    int trackLengthOrdinal = -1;
    std::optional<model::GameId> trackLengthGame;
    double peakPower = 0.0;
    double rpmAtPeakPower = 0.0;
    double distance = 0.0;
    int lapNumber = 1;
    int startPosition = 0;
    OverlayCurrentLap currentLapTelemetry;
    std::optional<OverlayTime> lastSampleAt;

    // Laps, sectors and the delta shown.
    std::vector<OverlayLapSummary> laps; // oldest first, at most kMaxLaps
    int completedLapCount = 0;
    int currentSector = 1;
    SectorList currentLapSectors{};
    SectorList reportedLastLapSectors{};
    SectorList completedLapSectors{};
    SectorList lastLapSectors{};
    SectorList sessionBestSectors{};
    SectorList bestSectors{};
    SectorList bestLapSectors{};
    SectorList completedLapReferenceSectors{};
    SectorList completedLapBestSectors{};
    bool showingCompletedLap = false;
    bool sectorJustFinished = false;
    double liveDelta = 0.0; // positive: slower
    double smoothedDelta = 0.0;
    bool deltaSnapPending = false;
    int deltaWarmupPackets = 0;
    bool lapDeltaHold = false;
    double lapCompletionDelta = 0.0;
    std::optional<OverlayTime> lapCompletedAt;
    bool completedLapWasBest = false;

    // Tyres, fuel and pit stops per lap.
    std::array<std::vector<double>, 4> lapEndWear; // FL, FR, RL, RR, this stint
    std::array<double, 4> avgWear{};
    double fuelPerLap = 0.0;
    int fuelLapsLeft = -1; // -1: unknown
    bool rivalsMode = false;
    bool pitStopDetected = false;
    bool pendingTireChange = false;
    int pendingTireChangeLap = 0;
    int pitStopTime = 0; // whole seconds
    double bestLapTime = 0.0;
    double bestStintLapTime = 0.0;
    double previousBestLapTime = 0.0;
    double averageLapTime = 0.0;
    double optimalLapTime = 0.0;
    int stintLapsLeft = -1;

    // The live plan and the stints driven.
    std::vector<model::StrategyTire> strategy;
    std::vector<model::StrategyTire> stints;
    int currentStint = 0;

    bool slowPanelsDirty = false;
    bool streamTimedOut = false;

    static constexpr std::size_t kMaxLaps = 500;
};

} // namespace halvex::overlay
