#pragma once

// The values the overlay datagram carries, built by an adapter per datagram
// for the overlay only. Units are those of the Forza adapter; each adapter
// documents where its values differ.
//
// The overlay writer replaces a value that is not usable with the engine's own
// live value: an empty gameSectorTimes, a currentSector below 1, a
// tireWearPerLap not above 0, a tireLifeLaps below 0 and a currentLap not
// above 0.

#include <array>
#include <cstdint>
#include <vector>

namespace halvex::telemetry {

struct TelemetryOverlaySnapshot {
    double accelerationZ = 0.0; // longitudinal
    double accelerationX = 0.0; // lateral
    double rpm = 0.0;
    double accel = 0.0;    // 0..100
    double brake = 0.0;    // 0..100
    double speed = 0.0;    // mph
    std::int64_t gear = 0; // 0 reverse, 11 neutral
    double clutch = 0.0;   // 0..100
    double boost = 0.0;
    double steering = 0.0; // -127..127
    double power = 0.0;
    double maxRpm = 0.0;
    std::int64_t trackOrdinal = -1;
    std::int64_t carOrdinal = 0;
    double distanceTraveled = 0.0; // km; -1 where the adapter marks it unavailable
    std::int64_t lapNumber = 0;
    std::int64_t racePosition = 0;
    double currentRaceTime = 0.0; // s
    double fuel = 0.0;
    double lastLap = 0.0;           // s
    double tireWearFrontLeft = 0.0; // %
    double tireWearFrontRight = 0.0;
    double tireWearRearLeft = 0.0;
    double tireWearRearRight = 0.0;
    double tireTempFrontLeft = 0.0;
    double tireTempFrontRight = 0.0;
    double tireTempRearLeft = 0.0;
    double tireTempRearRight = 0.0;
    bool isRaceOn = false;
    std::int64_t gameSectorIndex = 0;      // the game's own sector index; 0 when it has none
    std::vector<double> gameSectorTimes{}; // s, as the game reports them; empty when none
    double currentLap = 0.0;               // s
    std::int64_t currentSector = 0;        // 1..3; below 1 when unknown
    std::array<double, 3> completedSectorTimes{0.0, 0.0, 0.0}; // s; 0 for a sector not yet done
    double lapDistance = 0.0;       // km used for sector progress (Forza: the distance driven)
    double tireWearPerLap = 0.0;    // % per lap; 0 when not known
    std::int64_t tireLifeLaps = -1; // -1 when not known

    bool operator==(const TelemetryOverlaySnapshot&) const = default;
};

} // namespace halvex::telemetry
