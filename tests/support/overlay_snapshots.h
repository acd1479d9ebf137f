#pragma once

// Overlay snapshots and live values whose every field holds a value no other
// field holds, in range and usable, so that no fallback of the datagram
// writer applies and a reader that mixes up two fields is caught.

#include "live/overlay_datagram.h"
#include "telemetry/telemetry_overlay_snapshot.h"

namespace halvex::test_support {

inline telemetry::TelemetryOverlaySnapshot distinctSnapshot() {
    telemetry::TelemetryOverlaySnapshot s;
    s.accelerationZ = 1.25;
    s.accelerationX = -2.5;
    s.rpm = 6123.75;
    s.accel = 78.5;
    s.brake = 12.25;
    s.speed = 142.125;
    s.gear = 4;
    s.clutch = 3.5;
    s.boost = 14.75;
    s.steering = -45.0;
    s.power = 301.5;
    s.maxRpm = 8500.5;
    s.trackOrdinal = 530;
    s.carOrdinal = 2352;
    s.distanceTraveled = 12.3455;
    s.lapNumber = 7;
    s.racePosition = 3;
    s.currentRaceTime = 512.875;
    s.fuel = 0.8125;
    s.lastLap = 93.375;
    s.tireWearFrontLeft = 11.5;
    s.tireWearFrontRight = 12.5;
    s.tireWearRearLeft = 13.5;
    s.tireWearRearRight = 14.5;
    s.tireTempFrontLeft = 181.5;
    s.tireTempFrontRight = 182.5;
    s.tireTempRearLeft = 183.5;
    s.tireTempRearRight = 184.5;
    s.isRaceOn = true;
    s.gameSectorTimes = {31.5, 32.5, 33.5};
    s.currentLap = 45.625;
    s.currentSector = 2;
    s.completedSectorTimes = {30.25, 29.75, 0.0};
    s.tireWearPerLap = 1.75;
    s.tireLifeLaps = 42;
    return s;
}

inline live::OverlayLiveValues distinctLive() {
    live::OverlayLiveValues live;
    live.liveLapTime = 44.0;
    live.liveDelta = -0.375;
    live.frozenDelta = 0.625;
    live.deltaFrozen = false;
    live.engineDamaged = true;
    live.tireWearPerLap = 2.25;
    live.tireLifeLaps = 17;
    live.liveSectorTimes = {21.5, 22.5, 23.5};
    live.displayedSectorTimes = {24.5, 25.5, 26.5};
    live.currentSectorNumber = 3;
    return live;
}

} // namespace halvex::test_support
