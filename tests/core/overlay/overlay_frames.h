#pragma once

// Overlay datagrams for the overlay's tests, built by the main process's own
// writer from a few values a test names, so that the reader is always tested
// against what really goes over the wire.

#include "live/overlay_datagram.h"
#include "model/crash_reporter.h"
#include "telemetry/telemetry_overlay_snapshot.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace halvex::overlay::testing {

struct Frame {
    model::GameId game = model::GameId::forzaMotorsport;
    bool raceOn = true;
    int lap = 1;
    double distance = 1.0; // km
    double currentLap = 10.0;
    double lastLap = 0.0;
    double fuel = 0.5;
    std::array<double, 4> wear{};
    double wearPerLap = 0.0;
    double delta = 0.0;
    int sector = 1;
    std::array<double, 3> sectors{};     // the lap's completed sectors
    std::array<double, 3> lastSectors{}; // the game's last-lap sectors
    int track = 530;
    int car = 100;
    int position = 3;
    double rpm = 5000.0;
    double power = 100.0;
    int gear = 3;
    double speed = 100.0;
    std::optional<live::OverlayF1Values> f1{};
    std::vector<live::OverlayRadarVehicle> radar{};
};

inline std::vector<std::uint8_t> datagram(const Frame& f) {
    telemetry::TelemetryOverlaySnapshot s;
    s.isRaceOn = f.raceOn;
    s.lapNumber = f.lap;
    s.distanceTraveled = f.distance;
    s.currentLap = f.currentLap;
    s.lastLap = f.lastLap;
    s.fuel = f.fuel;
    s.tireWearFrontLeft = f.wear[0];
    s.tireWearFrontRight = f.wear[1];
    s.tireWearRearLeft = f.wear[2];
    s.tireWearRearRight = f.wear[3];
    s.tireWearPerLap = f.wearPerLap;
    s.tireLifeLaps = -1;
    s.currentSector = f.sector;
    s.completedSectorTimes = f.sectors;
    s.gameSectorTimes = {f.lastSectors[0], f.lastSectors[1], f.lastSectors[2]};
    s.trackOrdinal = f.track;
    s.carOrdinal = f.car;
    s.racePosition = f.position;
    s.rpm = f.rpm;
    s.power = f.power;
    s.gear = f.gear;
    s.speed = f.speed;
    live::OverlayDatagramContext context;
    context.game = f.game;
    context.live.liveDelta = f.delta;
    context.live.tireLifeLaps = -1;
    context.f1 = f.f1;
    if (!f.radar.empty()) {
        context.radar = [cars = f.radar] { return cars; };
    }
    live::OverlayDatagramBuilder builder([](std::string_view) {},
                                         std::make_shared<model::NullCrashReporter>());
    return builder.build(s, context);
}

} // namespace halvex::overlay::testing
