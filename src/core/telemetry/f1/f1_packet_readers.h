#pragma once

// Readers of the player's values in one F1 25 packet, whichever form it has: a
// live game datagram, a stored raw packet, or a stored HXF1 recording packet.
// The analysis screens, the live engine and the recorder use them. They keep
// no state, never throw and never read outside the bytes: a packet of another
// id, too short for its reader, or whose player index is not 0..21 gives none.
//
// Per-wheel arrays keep the game's order: rear left, rear right, front left,
// front right.

#include "model/packet_list.h"
#include "telemetry/f1/f1_packet_header.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace halvex::telemetry {

using F1Packet = std::span<const std::uint8_t>;

// Index of each wheel in the game's per-wheel arrays.
namespace f1_wheel {
inline constexpr std::size_t rearLeft = 0;
inline constexpr std::size_t rearRight = 1;
inline constexpr std::size_t frontLeft = 2;
inline constexpr std::size_t frontRight = 3;
} // namespace f1_wheel

struct F1LapDataSample {
    double currentLapTime = 0.0; // s
    double lapDistance = 0.0;    // m along the lap
    std::int64_t carPosition = 0;
    std::int64_t pitStatus = 0; // 0 none, 1 pitting, 2 in the pit area
    // Not carried by HXF1 packets, which read 0.
    std::int64_t totalWarnings = 0;
    std::int64_t cornerCuttingWarnings = 0;

    bool operator==(const F1LapDataSample&) const = default;
};

struct F1CarTelemetrySample {
    double speed = 0.0;    // km/h
    double throttle = 0.0; // 0..1 as sent
    double steer = 0.0;    // -1..1 as sent
    double brake = 0.0;    // 0..1 as sent
    std::int64_t gear = 0; // -1 reverse, 0 neutral
    double engineRpm = 0.0;
    std::int64_t drs = 0;
    std::array<std::int64_t, 4> brakesTemperatureRlRrFlFr{};       // °C
    std::array<std::int64_t, 4> tyresSurfaceTemperatureRlRrFlFr{}; // °C
    std::array<std::int64_t, 4> tyresInnerTemperatureRlRrFlFr{};   // °C
    std::int64_t engineTemperature = 0;                            // °C
    std::array<double, 4> tyresPressureRlRrFlFr{};                 // psi

    bool operator==(const F1CarTelemetrySample&) const = default;
};

// Coordinates and g-forces; a value the game sent as NaN or infinite reads 0.
struct F1MotionSample {
    double worldPositionX = 0.0; // m
    double worldPositionY = 0.0;
    double worldPositionZ = 0.0;
    double gForceLateral = 0.0;
    double gForceLongitudinal = 0.0;
    double gForceVertical = 0.0;

    bool hasValidPosition() const;
    bool operator==(const F1MotionSample&) const = default;
};

// Floats the game sent as NaN or infinite read 0.
struct F1CarStatusSample {
    std::int64_t actualTyreCompound = 0;
    std::int64_t visualTyreCompound = 0;
    std::int64_t tyresAgeLaps = 0;
    double enginePowerIce = 0.0; // W
    double enginePowerMguk = 0.0;
    double ersStoreEnergy = 0.0; // J
    std::int64_t ersDeployMode = 0;
    double ersHarvestedThisLapMguk = 0.0; // J
    double ersHarvestedThisLapMguh = 0.0;
    double ersDeployedThisLap = 0.0;

    bool operator==(const F1CarStatusSample&) const = default;
};

struct F1CarDamageSample {
    std::array<double, 4> tyresWearRlRrFlFr{}; // %

    bool operator==(const F1CarDamageSample&) const = default;
};

struct F1FuelStatusSample {
    double fuelInTank = 0.0;   // kg, finite and not negative
    double fuelCapacity = 0.0; // kg, finite and positive

    bool operator==(const F1FuelStatusSample&) const = default;
};

// Time in the pit lane and standing in the pit box, s.
struct F1PitLaneTiming {
    double pitLaneTime = 0.0;
    double pitStopTime = 0.0;

    bool operator==(const F1PitLaneTiming&) const = default;
};

// The weather and temperatures of a session packet (id 1), read as the
// packet carries them after its header of h bytes: the weather code at h and
// the track temperature at h + 1 when the packet holds h + 2 bytes, the air
// temperature at h + 2 when it holds h + 3. An HXF1 packet stores no air
// temperature (its slot reads 0), so there a 0 gives none.
struct F1SessionConditions {
    std::int64_t weather = 0;                     // the game's code: 0 clear .. 5 storm
    std::int64_t trackTemperature = 0;            // °C
    std::optional<std::int64_t> airTemperature{}; // °C

    bool operator==(const F1SessionConditions&) const = default;
};

std::optional<F1LapDataSample> parseF1LapDataPacket(F1Packet packet);
std::optional<F1CarTelemetrySample> parseF1CarTelemetryPacket(F1Packet packet);
std::optional<F1MotionSample> parseF1MotionPacket(F1Packet packet);
std::optional<F1CarStatusSample> parseF1CarStatusPacket(F1Packet packet);
std::optional<F1CarDamageSample> parseF1CarDamagePacket(F1Packet packet);
// From a car-status packet; none when the tank reads negative or not finite,
// or the capacity not positive.
std::optional<F1FuelStatusSample> parseF1FuelStatusPacket(F1Packet packet);
// From a lap-data packet.
std::optional<F1PitLaneTiming> parseF1PitLaneTiming(F1Packet packet);
std::optional<F1SessionConditions> parseF1SessionConditions(F1Packet packet);

// The readers above for a caller that has already parsed the packet's header
// (F1PacketHeader::tryParse of these very bytes) to tell what the packet is:
// the header is not read again. A header of other bytes gives what those
// bytes' header says, still never a read outside `packet`.
std::optional<F1LapDataSample> readF1LapData(F1Packet packet, const F1PacketHeader& header);
std::optional<F1CarTelemetrySample> readF1CarTelemetry(F1Packet packet, const F1PacketHeader& header);
std::optional<F1MotionSample> readF1Motion(F1Packet packet, const F1PacketHeader& header);
std::optional<F1CarStatusSample> readF1CarStatus(F1Packet packet, const F1PacketHeader& header);
std::optional<F1CarDamageSample> readF1CarDamage(F1Packet packet, const F1PacketHeader& header);
std::optional<F1FuelStatusSample> readF1FuelStatus(F1Packet packet, const F1PacketHeader& header);
std::optional<F1PitLaneTiming> readF1PitLaneTiming(F1Packet packet, const F1PacketHeader& header);
std::optional<F1SessionConditions> readF1SessionConditions(F1Packet packet, const F1PacketHeader& header);

// The race time of an F1 packet for the packet-field reader of the current
// race time: the header's session time when above 1 µs, else the lap-data
// packet's current lap time; none when the bytes are no F1 packet or neither
// gives a time.
std::optional<double> f1CurrentRaceTime(F1Packet packet);

// Fuel figures of a lap's stored packets, in arrival order.
// The capacity of the last car-status packet that gives a fuel sample, kg.
std::optional<double> inferF1FuelCapacityKgFromLapPackets(const model::PacketList& packets);
// First minus last fuel in tank, kg; 0 when the tank rose or only one packet
// gives a sample; none when none does.
std::optional<double> computeF1FuelConsumedKgFromLapPackets(const model::PacketList& packets);
// The one rule of the fuel a stored F1 lap used, from the fuel in tank of its
// first and last fuel samples (kg): first minus last, 0 when the tank rose,
// none when the difference is not finite.
std::optional<double> f1FuelUsedKg(double firstInTank, double lastInTank);

// A lap or sector time in milliseconds as seconds; the game's 0 and all-bits
// "no time" values read 0.
double f1MillisecondsToSeconds(std::uint32_t milliseconds);

} // namespace halvex::telemetry
