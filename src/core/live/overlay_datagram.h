#pragma once

// The overlay datagram: the live values the overlay process draws, sent by the
// main process as one UDP message to the loopback address. Fixed layout,
// little-endian, zero-filled where no rule writes:
//
//   bytes 0..289    base block, every game
//   bytes 290..313  F1 25 tail (314 bytes in all)
//   bytes 290..520  Project Motor Racing radar tail (521 bytes in all)
//
// The overlay reads each field at its offset, so the offsets in the .cpp are
// a wire format shared with the overlay process and never move.
//
// Value rules for every field: a real that is NaN, infinite or beyond
// ±1,000,000 is sent as 0 (before any clamp of its own); an int32 of the base
// block outside the signed 32-bit range is sent as 0; the F1 tail's integers
// are sent as their low 32 bits.

#include "model/byte_reader.h"
#include "model/crash_reporter.h"
#include "model/enums.h"
#include "telemetry/debug_log.h"
#include "telemetry/telemetry_overlay_snapshot.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace halvex::live {

inline constexpr std::size_t kOverlayDatagramBaseLength = 290;
inline constexpr std::size_t kOverlayDatagramF1Length = 314;
inline constexpr std::size_t kOverlayDatagramPmrLength = 521;
inline constexpr std::size_t kOverlayRadarMaxVehicles = 10;
inline constexpr std::size_t kOverlayRadarRecordLength = 23;
// Datagrams that carry -1 as distance after a Project Motor Racing session
// reset, so that the overlay drops its track trace.
inline constexpr int kOverlayDistanceResetDatagrams = 30;

// 521 for Project Motor Racing, 314 for F1 25, 290 for the other games.
std::size_t overlayDatagramLength(model::GameId game);

// The live-state values the datagram carries or falls back to; kept by the
// live core.
struct OverlayLiveValues {
    double liveLapTime = 0.0; // s; sent when the snapshot's currentLap is not above 0
    double liveDelta = 0.0;   // s
    double frozenDelta = 0.0; // s; sent instead of liveDelta while deltaFrozen
    bool deltaFrozen = false;
    bool engineDamaged = false;
    double tireWearPerLap = 0.0;    // % per lap; sent when the snapshot has none above 0
    std::int64_t tireLifeLaps = -1; // sent when the snapshot's is below 0
    std::array<double, 3> liveSectorTimes{0.0, 0.0, 0.0};      // sent when gameSectorTimes is empty
    std::array<double, 3> displayedSectorTimes{0.0, 0.0, 0.0}; // see completedSectorTimes in the .cpp
    bool sectorFreezeActive = false;
    std::int64_t currentSectorNumber = 1; // sent when the snapshot's currentSector is below 1

    bool operator==(const OverlayLiveValues&) const = default;
};

// What the F1 25 tail carries, as the F1 25 adapter reports it.
struct OverlayF1Values {
    std::int64_t totalLaps = 0;
    std::optional<std::int64_t> sessionType{}; // the game's session type number
    std::int64_t visualTyreCompound = 0;       // as the game numbers it
    std::optional<double> trackLengthMeters{};
    std::int64_t pitStatus = 0; // as the game numbers it

    bool operator==(const OverlayF1Values&) const = default;
};

// One car of the Project Motor Racing radar, relative to the player's car.
struct OverlayRadarVehicle {
    double lateral = 0.0;         // m, sent clamped to -100..100
    double longitudinal = 0.0;    // m, sent clamped to -100..100
    bool isPlayer = false;        // the player's own car
    double relativeHeading = 0.0; // rad, sent clamped to -6.28..6.28
    std::int64_t participantId = 0;
    double length = 0.0; // m, sent clamped to 2..10
    double width = 0.0;  // m, sent clamped to 1..3
};

// The radar list of the Project Motor Racing adapter; may throw.
using OverlayRadarSource = std::function<std::vector<OverlayRadarVehicle>()>;

// Everything one datagram is built from besides the snapshot.
struct OverlayDatagramContext {
    model::GameId game = model::GameId::forzaMotorsport; // of the adapter that accepted the last datagram
    OverlayLiveValues live{};
    // The F1 25 tail's values; a 314-byte datagram without them carries a zero tail.
    std::optional<OverlayF1Values> f1{};
    // The radar of a 521-byte datagram; without it the radar count is 0.
    OverlayRadarSource radar{};
};

// Builds datagrams and keeps the distance-reset countdown, which runs down by
// one per datagram built.
class OverlayDatagramBuilder {
public:
    // Building failures go to `reporter` (required).
    OverlayDatagramBuilder(telemetry::DebugLog log, std::shared_ptr<model::CrashReporter> reporter);

    // The datagram for the snapshot; empty when building failed (reported).
    std::vector<std::uint8_t> build(const telemetry::TelemetryOverlaySnapshot& snapshot,
                                    const OverlayDatagramContext& context);

    // The next kOverlayDistanceResetDatagrams datagrams built send -1 as distance.
    void startDistanceResetCountdown() { resetDatagramsLeft_ = kOverlayDistanceResetDatagrams; }
    int resetDatagramsLeft() const { return resetDatagramsLeft_; }

private:
    void writeRadarTail(model::ByteWriter& w, const OverlayRadarSource& radar) const;

    telemetry::DebugLog log_;
    std::shared_ptr<model::CrashReporter> reporter_;
    int resetDatagramsLeft_ = 0;
};

} // namespace halvex::live
