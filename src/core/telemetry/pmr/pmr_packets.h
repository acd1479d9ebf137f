#pragma once

// The records of Project Motor Racing's UDP telemetry and their decoders.
// Every datagram carries one record: byte 0 is the packet type, a u16 version
// follows at byte 1, then the fields back to back (pmr_packet_reader.h).
//
//   type 0  race info, version 1           (track, layout, length, state, label)
//   type 1  participant state, version 1   (one car: lap, progress, sectors)
//   type 2  vehicle telemetry, version 2   (one car: wheels, chassis, engine, inputs)
//   type 3  marker, any length             (the session ended; nothing is read)
//
// A record of another version is never decoded by guess: its decoder gives
// none. The decoders keep no state; bytes after the last field read are
// ignored. Field names are this program's own; widths and order are the
// wire's.

#include "telemetry/debug_log.h"
#include "telemetry/pmr/pmr_packet_reader.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace halvex::telemetry {

using PmrDatagram = std::span<const std::uint8_t>;

namespace pmr_packet {
inline constexpr std::uint8_t raceInfo = 0;
inline constexpr std::uint8_t participantState = 1;
inline constexpr std::uint8_t vehicleTelemetry = 2;
inline constexpr std::uint8_t marker = 3;

inline constexpr std::uint16_t raceInfoVersion = 1;
inline constexpr std::uint16_t participantStateVersion = 1;
inline constexpr std::uint16_t vehicleTelemetryVersion = 2;

// Fixed sizes of the vehicle-telemetry blocks; the drivetrain and suspension
// blocks have a counted tail.
inline constexpr std::size_t wheelBlock = 124;
inline constexpr std::size_t chassisBlock = 112;
inline constexpr std::size_t drivetrainFixed = 120; // then u8-counted 8-byte entries
inline constexpr std::size_t inputBlock = 24;
inline constexpr std::size_t setupBlock = 22;
inline constexpr std::size_t generalBlock = 45;
inline constexpr std::size_t constantsBlock = 76;
} // namespace pmr_packet

// The 32-bit text hash that keys a track and layout when the catalogue does
// not know them: 17, then hash × 31 + each UTF-16 code unit, kept to 31 bits.
// The same on every run and machine ("|" is 651, "abc" 602801).
std::int64_t pmrStableHash(std::string_view utf8);

// "R" below 0, "N" for 0, else the gear's number.
std::string pmrFormatGear(std::int64_t gear);

enum class PmrRaceSessionState { inactive, active, complete };

struct PmrRaceInfo {
    std::string trackName;
    std::string layoutName;
    double trackLength = 0.0; // m
    PmrRaceSessionState sessionState = PmrRaceSessionState::inactive;
    std::string sessionLabel; // the game's own words ("Race", "Qualifying", ...)

    // pmrStableHash of "<track>|<layout>".
    std::int64_t trackOrdinal() const;

    // None for another version; throws PmrDecodeError for a datagram that is
    // short or holds text that is not UTF-8.
    static std::optional<PmrRaceInfo> decode(PmrDatagram datagram);

    bool operator==(const PmrRaceInfo&) const = default;
};

struct PmrParticipantState {
    std::int32_t id = 0;
    bool isPlayer = false;
    std::string vehicleName; // the car's short name
    std::string vehicleClass;
    std::int32_t racePosition = 0;
    std::int32_t lapNumber = 0;             // the lap being driven, from 1; 0 before the first
    double currentLapTime = 0.0;            // s
    double timingValue2 = 0.0;              // decoded, not used
    double lapProgress = 0.0;               // fraction of the lap driven
    std::int32_t currentSector = 0;         // from 0
    std::vector<double> currentSectorTimes; // s, of the lap being driven
    std::vector<double> sectorTimes2;       // decoded, not used
    bool inPits = false;
    bool isFinished = false;

    // As PmrRaceInfo::decode.
    static std::optional<PmrParticipantState> decode(PmrDatagram datagram);

    bool operator==(const PmrParticipantState&) const = default;
};

struct PmrWheelTread {
    double treadValue1 = 0.0;  // block offset 48
    double treadValue2 = 0.0;  // 52
    double treadValue3 = 0.0;  // 60
    double treadValue4 = 0.0;  // 64
    double treadTempA = 0.0;   // 68, °C
    double treadTempB = 0.0;   // 72
    double treadTempC = 0.0;   // 76
    double treadValue5 = 0.0;  // 80
    double treadValue6 = 0.0;  // 84
    double treadValue7 = 0.0;  // 92
    double treadValue8 = 0.0;  // 96
    double treadValue9 = 0.0;  // 100
    double treadValue10 = 0.0; // 104
    double avgTemp = 0.0;      // mean of the three tread temperatures

    static PmrWheelTread decode(PmrPacketReader& reader);

    bool operator==(const PmrWheelTread&) const = default;
};

struct PmrChassis {
    PmrVector3 position; // world, m; x and z span the ground plane
    PmrQuaternion orientation;
    PmrVector3 velocity;     // m/s
    PmrVector3 acceleration; // m/s²
    double speed = 0.0;      // m/s
    double chassisExtra = 0.0;

    // The heading: from the ground-plane velocity when the car moves faster
    // than 0.5 m/s, else from the orientation.
    double yawRadians() const;

    static PmrChassis decode(PmrPacketReader& reader);

    bool operator==(const PmrChassis&) const = default;
};

struct PmrDrivetrain {
    double rpm = 0.0;
    double torque = 0.0;
    double power = 0.0;
    double boost = 0.0;
    double fuel = 0.0; // the game's unit; a fraction once divided by the capacity

    static PmrDrivetrain decode(PmrPacketReader& reader);

    bool operator==(const PmrDrivetrain&) const = default;
};

struct PmrSuspension {
    std::vector<double> loads;
    double suspensionExtra = 0.0;

    // loads[0], or 0 when the game sent none.
    double avgLoadFront() const { return loads.empty() ? 0.0 : loads.front(); }

    static PmrSuspension decode(PmrPacketReader& reader);

    bool operator==(const PmrSuspension&) const = default;
};

struct PmrInput {
    double steering = 0.0; // -1..1
    double throttle = 0.0; // 0..1; above 1 taken as a percentage already
    double brake = 0.0;
    double clutch = 0.0;
    std::int32_t gear = 0; // negative reverse, 0 neutral

    static PmrInput decode(PmrPacketReader& reader);

    bool operator==(const PmrInput&) const = default;
};

// Carried into the recording packet only.
struct PmrSetup {
    double setupValue1 = 0.0;
    double setupValue2 = 0.0;
    double setupValue3 = 0.0;
    double setupValue4 = 0.0;
    double setupValue5 = 0.0;
    std::uint8_t setupByte1 = 0;
    std::uint8_t setupByte2 = 0;

    static PmrSetup decode(PmrPacketReader& reader);

    bool operator==(const PmrSetup&) const = default;
};

// Read past: nothing of it is used.
struct PmrGeneral {
    static void skip(PmrPacketReader& reader);
};

struct PmrConstants {
    double engineRpmA = 0.0;
    double engineRpmB = 0.0;
    double engineRpmC = 0.0;
    double fuelCapacity = 0.0;
    double carLength = 0.0; // m, from the z of the two corners
    double carWidth = 0.0;  // m, from their x

    static PmrConstants decode(PmrPacketReader& reader);

    bool operator==(const PmrConstants&) const = default;
};

struct PmrVehicleTelemetry {
    std::int32_t participantId = 0;
    PmrChassis chassis;
    PmrDrivetrain drivetrain;
    PmrSuspension suspension;
    PmrInput input;
    PmrSetup setup;
    PmrConstants constants;
    // In wire order; stored laps take 0..3 as front left, front right, rear
    // left, rear right.
    std::vector<PmrWheelTread> wheels;

    // None for another version. A datagram that fails to decode is not an
    // error to the caller: it writes "[PMR][DECODE] ERROR: <what>" and
    // "[PMR][DECODE] Stack: <the block being read>" to `log`, puts the
    // message in `failure` when given, and gives none.
    static std::optional<PmrVehicleTelemetry> decode(PmrDatagram datagram, const DebugLog& log,
                                                     std::string* failure = nullptr);

    bool operator==(const PmrVehicleTelemetry&) const = default;
};

} // namespace halvex::telemetry
