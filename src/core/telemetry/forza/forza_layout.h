#pragma once

// Byte offsets of the Forza data-out datagram, little-endian throughout.
//
// Both games send the same 232-byte "sled" block first (bytes 0-231). After
// it they differ: Forza Horizon 5 (324 bytes) inserts 12 bytes at 232-243
// (car group u32 and two floats) before the "dash" block, so every dash field
// lies 12 bytes later than in Forza Motorsport (331 bytes), and it ends in one
// undocumented byte instead of Motorsport's tyre wear and track ordinal. A
// reader therefore picks the dash layout by the datagram's size; reading a
// Horizon datagram at Motorsport offsets gives wrong values everywhere.

#include <array>
#include <cstddef>
#include <limits>

namespace halvex::telemetry::forza {

inline constexpr std::size_t kMotorsportSize = 331;
inline constexpr std::size_t kHorizonSize = 324;

// An offset that no datagram holds: a read there fails the bounds check and
// gives the reader's default.
inline constexpr std::size_t kAbsent = std::numeric_limits<std::size_t>::max();

// Sled block, the same in both games. Wheel order front left, front right,
// rear left, rear right.
namespace sled {
inline constexpr std::size_t raceOn = 0;      // s32, 1 while racing
inline constexpr std::size_t timestampMs = 4; // s32
inline constexpr std::size_t engineMaxRpm = 8;
inline constexpr std::size_t currentEngineRpm = 16;
inline constexpr std::size_t accelerationX = 20; // m/s², then Y at 24, Z at 28
inline constexpr std::size_t accelerationY = 24;
inline constexpr std::size_t accelerationZ = 28;
inline constexpr std::size_t velocityX = 32; // m/s
inline constexpr std::size_t velocityZ = 40;
inline constexpr std::size_t angularVelocityY = 48; // rad/s
inline constexpr std::size_t angularVelocityZ = 52;
inline constexpr std::size_t yaw = 56; // rad, then pitch and roll
inline constexpr std::size_t pitch = 60;
inline constexpr std::size_t roll = 64;
inline constexpr std::array<std::size_t, 4> suspensionTravelNormalized{68, 72, 76, 80};
inline constexpr std::array<std::size_t, 4> tireSlipRatio{84, 88, 92, 96};
inline constexpr std::array<std::size_t, 4> wheelRotationSpeed{100, 104, 108, 112}; // rad/s
inline constexpr std::array<std::size_t, 4> tireCombinedSlip{180, 184, 188, 192};
inline constexpr std::array<std::size_t, 4> suspensionTravelMeters{196, 200, 204, 208}; // m
inline constexpr std::size_t carOrdinal = 212;                                          // s32
inline constexpr std::size_t carClass = 216;                                            // s32, 0 "E" .. 8 "X"
inline constexpr std::size_t carPerformanceIndex = 220;                                 // s32
inline constexpr std::size_t drivetrainType = 224; // s32, 0 FWD, 1 RWD, 2 AWD
inline constexpr std::size_t end = 232;
} // namespace sled

// Dash block. f32 unless said otherwise.
struct DashLayout {
    std::size_t positionX, positionY, positionZ;       // m
    std::size_t speed;                                 // m/s
    std::size_t power;                                 // W
    std::size_t torque;                                // N·m
    std::array<std::size_t, 4> tireTemp;               // °F
    std::size_t boost, fuel;                           // boost: psi (gauge)
    std::size_t distanceTraveled;                      // m
    std::size_t bestLap, lastLap, currentLap;          // s
    std::size_t currentRaceTime;                       // s
    std::size_t lapNumber;                             // u16
    std::size_t racePosition;                          // u8
    std::size_t accel, brake, clutch, handBrake;       // u8, 0..255
    std::size_t gear;                                  // u8, 0 reverse, 11 neutral
    std::size_t steer, drivingLine, aiBrakeDifference; // s8
    std::array<std::size_t, 4> tireWear;               // 0..1; Motorsport only
    std::size_t trackOrdinal;                          // s32; Motorsport only
};

inline constexpr DashLayout kMotorsportDash{
    232, 236, 240, 244, 248, 252, {256, 260, 264, 268}, 272, 276, 280, 284, 288, 292, 296, 300, 302, 303, 304,
    305, 306, 307, 308, 309, 310, {311, 315, 319, 323}, 327};

inline constexpr DashLayout kHorizonDash{244,
                                         248,
                                         252,
                                         256,
                                         260,
                                         264,
                                         {268, 272, 276, 280},
                                         284,
                                         288,
                                         292,
                                         296,
                                         300,
                                         304,
                                         308,
                                         312,
                                         314,
                                         315,
                                         316,
                                         317,
                                         318,
                                         319,
                                         320,
                                         321,
                                         322,
                                         {kAbsent, kAbsent, kAbsent, kAbsent},
                                         kAbsent};

static_assert(kHorizonDash.positionX == kMotorsportDash.positionX + 12 &&
              kHorizonDash.aiBrakeDifference == kMotorsportDash.aiBrakeDifference + 12);
static_assert(kMotorsportDash.trackOrdinal + 4 == kMotorsportSize);
static_assert(kHorizonDash.aiBrakeDifference + 2 == kHorizonSize);

// The dash layout of a datagram of this size: Horizon's for 324 bytes,
// Motorsport's for any other (a short or foreign packet then gives whatever
// the bounds check lets through, as for any reader).
constexpr const DashLayout& dashLayout(std::size_t size) {
    return size == kHorizonSize ? kHorizonDash : kMotorsportDash;
}

constexpr bool isForzaSize(std::size_t size) {
    return size == kMotorsportSize || size == kHorizonSize;
}

} // namespace halvex::telemetry::forza
