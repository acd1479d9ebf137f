#pragma once

// One F1 25 car setup: read from the player's 50-byte record of a car-setups
// packet (id 5), or built from values by the setup advice.
//
// Record (little-endian, no gaps): u8 front wing, rear wing, on-throttle and
// off-throttle differential at 0..3; f32 front and rear camber, front and
// rear toe at 4..19; u8 front and rear suspension, anti-roll bars, ride
// heights, brake pressure, brake bias, engine braking at 20..28; f32 tyre
// pressures rear left, rear right, front left, front right at 29..44 (the
// rears first); u8 ballast at 45; f32 fuel load at 46.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

namespace halvex::telemetry {

inline constexpr std::size_t kF1CarSetupRecordBytes = 50;

struct F1CarSetupSnapshot {
    std::int64_t frontWing = 0;
    std::int64_t rearWing = 0;
    std::int64_t onThrottle = 0;  // %
    std::int64_t offThrottle = 0; // %
    double frontCamber = 0.0;
    double rearCamber = 0.0;
    double frontToe = 0.0;
    double rearToe = 0.0;
    std::int64_t frontSuspension = 0;
    std::int64_t rearSuspension = 0;
    std::int64_t frontAntiRollBar = 0;
    std::int64_t rearAntiRollBar = 0;
    std::int64_t frontRideHeight = 0;
    std::int64_t rearRideHeight = 0;
    std::int64_t brakePressure = 0;    // %
    std::int64_t brakeBias = 0;        // %
    std::int64_t engineBraking = 0;    // %
    double rearLeftTyrePressure = 0.0; // psi
    double rearRightTyrePressure = 0.0;
    double frontLeftTyrePressure = 0.0;
    double frontRightTyrePressure = 0.0;
    std::int64_t ballast = 0;
    double fuelLoad = 0.0;

    // The record at `offset`; floats widened exactly. Throws std::out_of_range
    // when the bytes hold fewer than 50 from there.
    static F1CarSetupSnapshot fromByteData(std::span<const std::uint8_t> bytes, std::size_t offset);
    // The player's setup of a car-setups packet: in an HXF1 packet the record
    // right after its header, in a game packet the player's record (index
    // 0..21, stride 50); none for another packet or one too short.
    static std::optional<F1CarSetupSnapshot> fromPacket(std::span<const std::uint8_t> packet);

    // 21 entries, the front tyre pressures before the rear ones; no ballast
    // and no fuel load.
    nlohmann::ordered_json toNumericMap() const;
    std::string toString() const;

    bool operator==(const F1CarSetupSnapshot&) const = default;
};

// A double in its shortest form that reads back to the same value, a whole
// number keeping ".0" (23.0).
std::string formatShortestDouble(double value);

} // namespace halvex::telemetry
