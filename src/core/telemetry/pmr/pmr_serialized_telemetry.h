#pragma once

// PMR1, the record a recorded Project Motor Racing lap stores per
// vehicle-telemetry datagram of the player (the game's datagrams only make
// sense together, so the lap keeps the adapter's decoded state instead).
// Little-endian, no padding. This program writes version 6, 259 bytes; the
// earlier versions are shorter prefixes of the same layout, and the reader
// takes a group of fields only when both the version and the length cover it.
//
// Wheels are front left, front right, rear left, rear right. Tyre wear at 224
// is stored and read in percent, one unit; the writer has no wear value from
// the game and writes 0 there.

#include "telemetry/pmr/pmr_packets.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace halvex::telemetry {

namespace pmr1 {
inline constexpr std::uint8_t kVersion = 6;
inline constexpr std::size_t kLength = 259;

// The writer's conversions from the game's SI values: speed in mph is m/s
// times this factor, the g-forces are m/s² divided by kGravity.
inline constexpr double kMphPerMetrePerSecond = 2.2369362920544;
inline constexpr double kGravity = 9.81;

// Field offsets.
inline constexpr std::size_t magic = 0; // "PMR1"
inline constexpr std::size_t version = 4;
inline constexpr std::size_t throttle = 5; // %
inline constexpr std::size_t brake = 9;    // %
inline constexpr std::size_t speedMph = 13;
inline constexpr std::size_t gear = 17; // int8
inline constexpr std::size_t engineRpm = 18;
inline constexpr std::size_t steering = 22;
inline constexpr std::size_t distanceKm = 26; // into the lap
inline constexpr std::size_t currentLapTime = 30;
inline constexpr std::size_t positionX = 34;
inline constexpr std::size_t positionY = 38;
inline constexpr std::size_t positionZ = 42;
inline constexpr std::size_t fuelPercent = 46;
inline constexpr std::size_t currentLap = 50;    // int16, from 1
inline constexpr std::size_t racePosition = 52;  // 8 bits
inline constexpr std::size_t currentSector = 53; // 8 bits, from 0
inline constexpr std::size_t tyreTemp = 54;      // 4 × float32, °C (version 2)
inline constexpr std::size_t gForceX = 70;       // g (version 3)
inline constexpr std::size_t gForceZ = 74;
inline constexpr std::size_t gForceY = 78;
inline constexpr std::size_t treadValue3 = 82; // 4 × float32 each (version 4)
inline constexpr std::size_t treadValue4 = 98;
inline constexpr std::size_t treadValue2 = 114;
inline constexpr std::size_t treadValue8 = 130;
inline constexpr std::size_t setupValue1 = 146;
inline constexpr std::size_t setupValue2 = 150;
inline constexpr std::size_t setupValue3 = 154;
inline constexpr std::size_t setupByte1 = 158;
inline constexpr std::size_t setupByte2 = 159;
inline constexpr std::size_t power = 160; // version 5
inline constexpr std::size_t torque = 164;
inline constexpr std::size_t treadValue9 = 168; // 4 × float32 (version 6)
inline constexpr std::size_t treadValue10 = 184;
inline constexpr std::size_t loads = 200; // 3 × float32
inline constexpr std::size_t suspensionExtra = 212;
inline constexpr std::size_t setupValue4 = 216;
inline constexpr std::size_t setupValue5 = 220;
inline constexpr std::size_t tyreWear = 224; // 4 × float32, %
inline constexpr std::size_t chassisExtra = 240;
inline constexpr std::size_t zeroTail = 244; // 15 bytes

// The shortest record the reader takes of each version (1 to 6): the end of
// the version's last field plus the 15 bytes every record ends with.
inline constexpr std::size_t minimumLength[7] = {0, 69, 85, 97, 175, 183, 259};
} // namespace pmr1

// What one record is written from: the decoded records of the adapter's state.
struct Pmr1Source {
    const PmrVehicleTelemetry* telemetry = nullptr; // required
    const PmrParticipantState* player = nullptr;    // none: its fields are 0
    const PmrRaceInfo* raceInfo = nullptr;          // none: the distance is 0
    double fuelCapacity = 0.0;                      // as the frame uses it
};

// The 259-byte version-6 record; none without telemetry. Doubles are narrowed
// to float32 (beyond its range to an infinity), integers cut to their width.
std::optional<std::vector<std::uint8_t>> writePmr1Record(const Pmr1Source& source);

// One stored record as the analysis reads it.
struct PmrSerializedTelemetry {
    std::uint8_t version = 0;
    double throttle = 0.0; // %
    double brake = 0.0;    // %
    double speedMph = 0.0;
    std::int64_t gear = 0; // -1 reverse, 0 neutral
    double engineRpm = 0.0;
    double steering = 0.0; // -1..1
    double distanceKm = 0.0;
    double currentLapTime = 0.0; // s
    double positionX = 0.0;
    double positionY = 0.0;
    double positionZ = 0.0;
    double fuelPercent = 0.0;
    std::int64_t currentLap = 0; // from 1
    std::int64_t racePosition = 0;
    std::int64_t currentSector = 0;                                       // from 0
    std::optional<double> tyreTempFL, tyreTempFR, tyreTempRL, tyreTempRR; // °C
    std::optional<double> gForceX, gForceZ, gForceY;
    std::optional<double> power, torque;
    std::optional<double> tyreWearFL, tyreWearFR, tyreWearRL, tyreWearRR; // %

    // None unless the bytes are a PMR1 record of version 1 to 6 at least as
    // long as version 1's. Never throws.
    static std::optional<PmrSerializedTelemetry> tryParse(std::span<const std::uint8_t> bytes);

    bool operator==(const PmrSerializedTelemetry&) const = default;
};

// At least 5 bytes starting with "PMR1", whatever the version.
bool isPmr1Record(std::span<const std::uint8_t> bytes);

} // namespace halvex::telemetry
