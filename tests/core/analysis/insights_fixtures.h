#pragma once

// Small stored laps for the lap insights view: the packets of
// tests/core/series/lap_fixtures.h with the fields the view's cases turn on
// (times, pedals, steering, gears, positions, temperatures, distances) set.

#include "analysis/insights_series.h"
#include "core/series/lap_fixtures.h"
#include "series/stored_lap_decoder.h"
#include "telemetry/lmu/hxlmu1_layout.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace halvex::analysis::test {

using series::test::Bytes;

inline InsightsSeries insightsOf(const std::vector<Bytes>& packets,
                                 model::GameId game = model::GameId::forzaMotorsport,
                                 const InsightsOptions& options = {}) {
    return InsightsSeries(series::decodeStoredLap(game, series::test::lapOf(packets)), options);
}

// ---------------------------------------------------------------- Forza

inline Bytes forza(float currentLap, std::uint8_t gear = 4,
                   std::array<float, 2> positionXZ = {-1234.5f, 789.75f},
                   testing::ForzaFormat format = testing::ForzaFormat::motorsport) {
    testing::ForzaDatagram d;
    d.currentLap = currentLap;
    d.gear = gear;
    d.position[0] = positionXZ[0];
    d.position[2] = positionXZ[1];
    return d.encode(format);
}

// ---------------------------------------------------------------- F1

// The player's car-telemetry record: what the cases set.
struct F1Inputs {
    double sessionTime = 10.0;
    float throttle = 0.75f;
    float steer = 0.0f;
    float brake = 0.0f;
    std::int8_t gear = 4;
    std::uint16_t speedKmh = 216;
};

inline Bytes f1CarTelemetry(const F1Inputs& in) {
    auto bytes = series::test::f1CarTelemetry(in.sessionTime, in.speedKmh);
    const std::size_t o = telemetry::test::recordAt(telemetry::test::kTelemetryStride);
    testing::putLe<float>(bytes, o + 2, in.throttle);
    testing::putLe<float>(bytes, o + 6, in.steer);
    testing::putLe<float>(bytes, o + 10, in.brake);
    testing::putLe<std::int8_t>(bytes, o + 15, in.gear);
    return bytes;
}

// A motion packet at `sessionTime` with the player at (x, z) and lateral g.
inline Bytes f1Motion(double sessionTime, float x, float z, float lateralG = 1.5f) {
    auto bytes = series::test::f1Motion(sessionTime);
    const std::size_t o = telemetry::test::recordAt(telemetry::test::kMotionStride);
    testing::putLe<float>(bytes, o + 0, x);
    testing::putLe<float>(bytes, o + 8, z);
    testing::putLe<float>(bytes, o + 36, lateralG);
    return bytes;
}

// A car-status packet with the player's ICE and MGU-K power (W).
inline Bytes f1CarStatus(double sessionTime, float icePower, float mgukPower) {
    auto bytes = series::test::f1CarStatus(sessionTime);
    const std::size_t o = telemetry::test::recordAt(telemetry::test::kStatusStride);
    testing::putLe<float>(bytes, o + 29, icePower);
    testing::putLe<float>(bytes, o + 33, mgukPower);
    return bytes;
}

// ---------------------------------------------------------------- Le Mans Ultimate

// The extended version-3 packet with its lap time and header wheel
// temperatures (°C) set.
inline Bytes lmuLive(double currentLapTime, std::optional<std::array<double, 4>> wheelTempsC = std::nullopt) {
    namespace v3 = telemetry::lmu::hx::v3;
    auto packet = series::test::lmuLivePacket();
    testing::putLe<double>(packet, v3::currentLapTime, currentLapTime);
    if (wheelTempsC) {
        for (std::size_t w = 0; w < 4; ++w) {
            testing::putLe<double>(packet, v3::wheels + v3::wheelSize * w + v3::wheel::tempC,
                                   (*wheelTempsC)[w]);
        }
    }
    return packet;
}

// ---------------------------------------------------------------- Project Motor Racing

// Raw datagrams as the game sends them: the race and the player before the
// vehicle-telemetry datagrams, which alone give samples.
inline std::vector<Bytes> pmrDatagrams(const std::vector<testing::PmrVehicleFields>& vehicles = {{}}) {
    std::vector<Bytes> packets{testing::pmrRaceInfo(), testing::pmrParticipant()};
    for (const auto& vehicle : vehicles) {
        packets.push_back(testing::pmrVehicleTelemetry(vehicle));
    }
    return packets;
}

// A PMR1 record of version 6 at `distanceKm` into the lap.
inline Bytes pmr1At(float distanceKm, const testing::PmrVehicleFields& vehicle = {}) {
    auto record = series::test::pmr1Record(6, vehicle);
    testing::putLe<float>(record, telemetry::pmr1::distanceKm, distanceKm);
    return record;
}

} // namespace halvex::analysis::test
