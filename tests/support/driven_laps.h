#pragma once

// Laps driven round a real track outline, for the analysis screens' tests,
// screenshots and benchmarks: a car follows the Circuit de Spa-Francorchamps
// (tests/fixtures/tracks/spa_francorchamps.json) with its speed set by the
// track's curvature (the corner speed from the grip, braking and
// acceleration limits between), throttle, brake, steering, gear and engine
// speed following the speed, the tyres warming up and wearing. Each lap is
// varied by its style: later braking, a slower exit, a lift, a seed for the
// small noise of a real driver.
//
// A lap is sampled at a game's rate and stored as that game's packets with
// tests/support's datagram builders.

#include "model/fm_lap.h"
#include "model/fm_session.h"
#include "series/track_geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace halvex::testing {

struct DrivenLapStyle {
    std::uint32_t seed = 1;
    // Braking points this much later (harder braking over a shorter zone;
    // 15 m is a braking zone of about 100 m 15 % shorter).
    double brakingLaterMetres = 0.0;
    // The share of the usual acceleration out of corners (below 1: a slower
    // exit).
    double exitFactor = 1.0;
    // A lift off the throttle: from this distance (m along the lap), over
    // `liftMetres`, the speed held at 90 % of what it would be.
    std::optional<double> liftAtMetres{};
    double liftMetres = 200.0;
    // The lap's start, metres along the outline from its first point (a lap
    // whose line starts elsewhere on the track).
    double startAtMetres = 0.0;
    // The game's distance at the lap's start, and a scale of the distances it
    // reports (a lap measured longer or shorter).
    double distanceOffset = 0.0;
    double distanceScale = 1.0;
    // Small noise on the pedals and the steering, from the seed.
    bool noise = true;
};

struct DrivenSample {
    double time = 0.0;     // s from the lap's start
    double distance = 0.0; // m, as the game reports it
    double x = 0.0;        // world east, m
    double y = 0.0;        // world north, m
    double speed = 0.0;    // m/s
    double throttle = 0.0; // 0..1
    double brake = 0.0;    // 0..1
    double steer = 0.0;    // -1..1, positive right
    int gear = 1;
    double rpm = 0.0;
    double drivingLine = 0.0; // the car's lateral place, -1..1
    std::array<double, 4> tyreTempF{};
    std::array<double, 4> tyreWear{}; // 0..1
};

struct DrivenLap {
    std::vector<DrivenSample> samples;
    double lapTime = 0.0; // s
    double length = 0.0;  // m driven
};

// The outline of Spa in metres east and north of its first point.
const std::vector<series::Offset>& spaOutline();

// One lap of Spa sampled at `rateHz` (Forza's 60, F1's 20).
DrivenLap driveSpaLap(const DrivenLapStyle& style = {}, double rateHz = 60.0);

// The lap as a stored Forza Motorsport lap (one 331-byte datagram a sample,
// lap number `lapNumber`, the lap time stored); `horizon` stores Forza
// Horizon 5's 324-byte datagrams instead.
model::FMLap forzaStoredLap(const DrivenLap& lap, std::int64_t lapNumber = 1, bool horizon = false);

// A Forza Motorsport race round Spa, as the recorder stores it: laps 1..n
// driven one after another (each its own style), the race time and the
// distance running on over the whole race, the fuel falling and the tyres
// wearing lap by lap, the race position of each lap in its datagrams. On the
// pit lap the car stands in the box near the lap's end: the race time jumps
// by the stop between two datagrams, and from then on the tyres are new and
// the tank full. Each lap carries the figures the recorder gives it (time,
// sectors, speeds in mph, throttle and brake shares, fuel used, distance in
// km, wear, position, rpm).
struct ForzaRaceSpec {
    int laps = 12;
    int pitLap = 6; // 0: no stop
    double stopSeconds = 23.4;
    std::int64_t startPosition = 6;
    // The position at each lap's end; shorter: the last one holds.
    std::vector<std::int64_t> positions{5, 5, 4, 4, 3, 7, 8, 6, 5, 4, 3, 2};
    // Datagrams a lap (the rate follows each lap's time); 0: 60 a second.
    std::size_t samplesPerLap = 0;
};

struct ForzaRace {
    model::FMSession session = model::FMSession::empty();
    std::vector<model::FMLap> laps; // with their packets, linked to the session
};

ForzaRace forzaRaceAtSpa(const ForzaRaceSpec& spec = {});

} // namespace halvex::testing
