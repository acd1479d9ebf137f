#pragma once

// Reading the overlay datagram the main process sends (live/overlay_datagram.h
// writes it). The datagram comes over a socket any local process can reach,
// so nothing in it is trusted: the length must be one the writer produces,
// every read is bounds-checked, a real that is NaN or infinite reads as 0
// (absent), and a radar block that does not fit is refused as a whole.

#include "model/enums.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace halvex::overlay {

// What the F1 25 tail carries, as the game numbers it.
struct OverlayF1Tail {
    std::int32_t totalLaps = 0;
    std::int32_t sessionType = 0;
    std::int32_t visualTyreCompound = 0;
    double trackLengthMeters = 0.0;
    std::int32_t pitStatus = 0;

    bool operator==(const OverlayF1Tail&) const = default;
};

// One car of the radar, metres and radians relative to the player's car.
struct OverlayRadarRecord {
    double x = 0.0;
    double y = 0.0;
    bool isPlayer = false;
    double heading = 0.0;
    std::uint16_t id = 0;
    double length = 0.0;
    double width = 0.0;

    bool operator==(const OverlayRadarRecord&) const = default;
};

inline constexpr std::size_t kOverlayRadarCapacity = 10;

enum class OverlayRadarBlock {
    absent,    // not a Project Motor Racing datagram with a tail
    malformed, // a count above 10 or records that do not fit: the radar empties
    read,      // `radar` holds the usable records, in datagram order
};

struct OverlayDatagram {
    std::size_t length = 0;
    double accelerationZ = 0.0;
    double accelerationX = 0.0;
    double rpm = 0.0;
    double throttle = 0.0;
    double brake = 0.0;
    double speed = 0.0; // as sent; the state keeps its absolute value
    std::int32_t gear = 0;
    double clutch = 0.0;
    double boost = 0.0;
    double steering = 0.0;
    double power = 0.0;
    double maxRpm = 0.0;
    std::int32_t trackOrdinal = 0;
    std::int32_t carOrdinal = 0;
    std::int32_t gameIndex = 0;
    // The game of `gameIndex`; an index outside the games is Forza Motorsport.
    model::GameId game = model::GameId::forzaMotorsport;
    double distance = 0.0; // km; negative before the start line
    std::int32_t lapNumber = 0;
    std::int32_t racePosition = 0;
    double raceTime = 0.0;
    double currentLapTime = 0.0;
    double fuel = 0.0;
    double lastLapTime = 0.0;
    double liveDelta = 0.0;
    bool engineDamaged = false;
    std::array<double, 4> tireWear{}; // FL, FR, RL, RR
    std::array<double, 4> tireTemp{};
    double tireWearPerLap = 0.0;
    std::int32_t tireLapsLeft = 0;
    std::array<double, 3> lastLapSectors{};
    bool raceOn = false;
    std::int32_t currentSector = 0;
    std::array<double, 3> currentLapSectors{};
    std::optional<OverlayF1Tail> f1;
    OverlayRadarBlock radarBlock = OverlayRadarBlock::absent;
    std::array<OverlayRadarRecord, kOverlayRadarCapacity> radar{};
    std::size_t radarCount = 0;

    std::span<const OverlayRadarRecord> radarRecords() const { return {radar.data(), radarCount}; }
};

// True for the lengths the writer produces: 290, 314 and 521 bytes.
bool isOverlayDatagramLength(std::size_t length);

// The game of a datagram's game index.
model::GameId overlayGameFromIndex(std::int32_t index);

// The datagram's values; nullopt when its length is not one the writer
// produces. Never throws, never reads outside `bytes`.
std::optional<OverlayDatagram> decodeOverlayDatagram(std::span<const std::uint8_t> bytes);

// The same into `out`, for callers that keep one record (no copy); false, with
// `out` unspecified, when the length is refused.
bool decodeOverlayDatagramInto(std::span<const std::uint8_t> bytes, OverlayDatagram& out);

} // namespace halvex::overlay
