#pragma once

// Stored packets for the comparison view's tests: the packets of
// tests/core/series/lap_fixtures.h with the fields the view reads set, and
// the stored lap the view falls back on.

#include "core/series/lap_fixtures.h"
#include "model/fm_lap.h"
#include "support/f1_datagram.h"
#include "support/forza_datagram.h"
#include "support/lmu_maps.h"
#include "telemetry/pmr/pmr_serialized_telemetry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace halvex::analysis::test {

using series::test::Bytes;

// F1: a car-telemetry packet of the player with its inputs (the game's
// 0..1 pedals and -1..1 steering) and, when given, its inner tyre
// temperatures in the game's wheel order (RL, RR, FL, FR).
struct F1Inputs {
    float throttle = 1.0f;
    float steer = 0.0f;
    float brake = 0.0f;
    std::uint16_t speedKmh = 216;
    std::optional<std::array<std::uint8_t, 4>> innerTemps{};
    std::optional<std::array<std::uint8_t, 4>> surfaceTemps{};
};

inline Bytes f1CarTelemetry(double sessionTime, const F1Inputs& in = {}) {
    auto bytes = series::test::f1CarTelemetry(sessionTime, in.speedKmh);
    const std::size_t record = telemetry::test::recordAt(telemetry::test::kTelemetryStride);
    testing::putLe<float>(bytes, record + 2, in.throttle);
    testing::putLe<float>(bytes, record + 6, in.steer);
    testing::putLe<float>(bytes, record + 10, in.brake);
    for (std::size_t i = 0; i < 4; ++i) {
        if (in.surfaceTemps) {
            bytes[record + 30 + i] = (*in.surfaceTemps)[i];
        }
        if (in.innerTemps) {
            bytes[record + 34 + i] = (*in.innerTemps)[i];
        }
    }
    return bytes;
}

// Le Mans Ultimate: the shared-memory reader's extended version-3 packet of
// the racing player at a lap time (s) and lap distance (m), or the
// version-5 record the recorder stores of it.
struct LmuMoment {
    double lapTime = 34.25;
    double lapDistanceM = testing::RacingPlayer::kLapDist;
    double steering = testing::RacingPlayer::kSteering;
    std::optional<double> treadKelvin{}; // every tread of every wheel
    bool stored = false;                 // the version-5 record
};

inline Bytes lmuPacket(const LmuMoment& m = {}) {
    using testing::RacingPlayer;
    using testing::Rf2Maps;
    auto maps = testing::racingMaps();
    const auto t = Rf2Maps::telemetryVehicle(RacingPlayer::kTelemetrySlot);
    testing::putLe<double>(maps.telemetry, t + 24, RacingPlayer::kElapsed - m.lapTime); // the lap's start
    testing::putLe<double>(maps.telemetry, t + 404, m.steering);
    testing::putLe<double>(maps.scoring, Rf2Maps::scoringVehicle(RacingPlayer::kScoringSlot) + 104,
                           m.lapDistanceM);
    if (m.treadKelvin) {
        for (std::size_t w = 0; w < 4; ++w) {
            for (const std::size_t tread : {128u, 136u, 144u}) {
                testing::putLe<double>(
                    maps.telemetry, Rf2Maps::wheel(RacingPlayer::kTelemetrySlot, w) + tread, *m.treadKelvin);
            }
        }
    }
    auto live = series::test::lmuLivePacket(maps);
    return m.stored ? series::test::lmuRecordV5(live) : live;
}

// Project Motor Racing: a version-6 PMR1 record with the fields the view
// reads.
struct Pmr1Moment {
    float lapTime = 41.5f;                      // s
    float distanceM = 1500.0f;                  // into the lap
    float throttle = 37.0f;                     // %
    float steering = -0.25f;                    // -1..1
    std::optional<std::array<float, 4>> wear{}; // %, FL, FR, RL, RR
};

inline Bytes pmr1Record(const Pmr1Moment& m = {}, std::uint8_t version = 6) {
    namespace pmr1 = telemetry::pmr1;
    auto record = series::test::pmr1Record(version);
    testing::putLe<float>(record, pmr1::currentLapTime, m.lapTime);
    testing::putLe<float>(record, pmr1::distanceKm, m.distanceM / 1000.0f);
    testing::putLe<float>(record, pmr1::throttle, m.throttle);
    testing::putLe<float>(record, pmr1::steering, m.steering);
    if (m.wear) {
        for (std::size_t w = 0; w < 4; ++w) {
            testing::putLe<float>(record, pmr1::tyreWear + 4 * w, (*m.wear)[w]);
        }
    }
    return record;
}

// The stored lap's figures a lap without samples shows.
inline model::FMLap storedLap() {
    auto lap = model::FMLap::empty();
    lap.fullThrottle = 61.5;
    lap.fullBrake = 12.25;
    lap.averageGrip = 0.42;
    lap.averageSpeed = 100.0; // mph
    lap.maxSpeed = 150.0;
    return lap;
}

} // namespace halvex::analysis::test
