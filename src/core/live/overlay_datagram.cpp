/*
 * Packs a telemetry snapshot and the live state into a byte block with fixed offsets, whose length
 * depends on the game. build() first lays down zeros for the whole length, then the base block and
 * at most one game tail overwrite their fields, so a field left out reads as 0. Numbers pass
 * through small filters on the way, which keep NaN, infinities and oversized values out of the
 * floating-point fields. The count of reset datagrams carries over between calls and replaces the
 * distance with -1 while it lasts.
 */
#include "live/overlay_datagram.h"

#include "model/byte_reader.h"
#include "model/required.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <utility>

namespace halvex::live {

namespace {

// Offsets of the base block, read by the overlay process.
namespace at {
// Fields without a type note are 8-byte doubles. They are packed without padding: clutch at 52
// directly follows the 4-byte gear at 48. Changing one offset breaks the reader unless it changes
// too.
constexpr std::size_t accelerationZ = 0;
constexpr std::size_t accelerationX = 8;
constexpr std::size_t rpm = 16;
constexpr std::size_t accel = 24;
constexpr std::size_t brake = 32;
constexpr std::size_t speed = 40;
constexpr std::size_t gear = 48; // int32
constexpr std::size_t clutch = 52;
constexpr std::size_t boost = 60;
constexpr std::size_t steering = 68;
constexpr std::size_t power = 76;
constexpr std::size_t maxRpm = 84;
constexpr std::size_t trackOrdinal = 92; // int32
constexpr std::size_t carOrdinal = 96;   // int32
constexpr std::size_t gameIndex = 100;   // int32
constexpr std::size_t distanceTraveled = 104;
constexpr std::size_t lapNumber = 112;    // int32
constexpr std::size_t racePosition = 116; // int32
constexpr std::size_t currentRaceTime = 120;
constexpr std::size_t currentLap = 128;
constexpr std::size_t fuel = 136;
constexpr std::size_t lastLap = 144;
constexpr std::size_t delta = 152;
constexpr std::size_t engineDamaged = 160; // uint8
// Four doubles take 32 bytes, so wear ends at 193, where the temperatures begin, and those end at
// 225.
constexpr std::size_t tireWear = 161;      // four float64: FL, FR, RL, RR
constexpr std::size_t tireTemp = 193;      // four float64, same order
constexpr std::size_t tireWearPerLap = 225;
constexpr std::size_t tireLifeLaps = 233; // int32
constexpr std::size_t gameSectorTimes = 237;
constexpr std::size_t isRaceOn = 261;      // uint8
constexpr std::size_t currentSector = 262; // int32
// Three doubles from here end at 290, where both tails begin. The same bytes therefore mean
// different things for different games, and gameIndex tells which tail follows.
constexpr std::size_t completedSectorTimes = 266;
// F1 25 tail.
constexpr std::size_t f1TotalLaps = 290;          // int32
constexpr std::size_t f1SessionType = 294;        // int32
constexpr std::size_t f1VisualTyreCompound = 298; // int32
constexpr std::size_t f1TrackLengthMeters = 302;
constexpr std::size_t f1PitStatus = 310; // int32
// Project Motor Racing radar tail.
constexpr std::size_t radarCount = 290; // uint8
// Record i begins at 291 + 23 * i, so the second car's is at 314.
constexpr std::size_t radarRecords = 291;
} // namespace at

// Offsets inside one 23-byte radar record.
namespace radar_at {
constexpr std::size_t lateral = 0;         // float32
constexpr std::size_t longitudinal = 4;    // float32
constexpr std::size_t isPlayer = 8;        // uint8
constexpr std::size_t relativeHeading = 9; // float32
constexpr std::size_t participantId = 13;  // int16
constexpr std::size_t length = 15;         // float32
constexpr std::size_t width = 19;          // float32
} // namespace radar_at

constexpr double kRealLimit = 1'000'000.0;
constexpr double kDistanceLimitKm = 100'000.0;
constexpr double kF1SectorLimitS = 300.0;

// A value beyond the limit becomes 0 instead of the limit: 2,000,000 is sent as 0, while 1,000,000
// passes.
double real(double value) {
    return std::isfinite(value) && value <= kRealLimit && value >= -kRealLimit ? value : 0.0;
}

// The filter runs first, because clamping a NaN would leave it NaN. A bad value thus becomes 0 and
// then the nearest bound: a NaN with the range 2 to 10 gives 2.
double realClamped(double value, double low, double high) {
    return std::clamp(real(value), low, high);
}

// A number that does not fit becomes 0, unlike in low32, which keeps its low bits.
std::int32_t int32Checked(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
                   value <= std::numeric_limits<std::int32_t>::max()
               ? static_cast<std::int32_t>(value)
               : 0;
}

// Wraps instead of rejecting: 4294967297 becomes 1. The steps through unsigned types make the
// narrowing a plain cut to the low 32 bits.
std::int32_t low32(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

// The same cut to 16 bits: 65537 becomes 1 and 40000 becomes -25536.
std::int16_t low16(std::int64_t value) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint64_t>(value)));
}

// Entry i of a list when it has one, else 0.
template <typename List>
double entryOr0(const List& list, std::size_t i) {
    return i < list.size() ? list[i] : 0.0;
}

// NaN fails the comparison, so a triple of zeros, negatives or NaN counts as having nothing yet.
bool anyAbove0(const std::array<double, 3>& times) {
    return std::any_of(times.begin(), times.end(), [](double t) { return t > 0.0; });
}

// Writes the three sector times, each through the real rule, and for F1 25
// clamped to 0..300 s: the game sends garbage there between sessions.
template <typename List>
void putSectorTimes(model::ByteWriter& w, std::size_t offset, const List& times, model::GameId game) {
    for (std::size_t i = 0; i < 3; ++i) {
        // A short list is filled up with 0 and entries past the third are ignored. For F1 25, 400
        // s is sent as 300, but 2,000,000 as 0, since the real rule comes before the clamp.
        double value = real(entryOr0(times, i));
        if (game == model::GameId::f125) {
            value = std::clamp(value, 0.0, kF1SectorLimitS);
        }
        w.putAt(offset + 8 * i, value);
    }
}

// The completed sector triple: the snapshot's, except that the live display
// is sent for F1 25 while it is held after a lap, and for the games other than
// Forza Motorsport (whose adapter always knows its thirds) while the
// snapshot's triple has nothing yet.
const std::array<double, 3>& completedSectors(const telemetry::TelemetryOverlaySnapshot& snapshot,
                                              const OverlayDatagramContext& context) {
    // The result refers into the snapshot or the context, so it must not outlive them. The switch
    // has no default, which lets a compiler warn about an enumerator it does not handle.
    const auto& live = context.live;
    switch (context.game) {
    case model::GameId::f125:
        return live.sectorFreezeActive ? live.displayedSectorTimes : snapshot.completedSectorTimes;
    case model::GameId::forzaMotorsport:
        return snapshot.completedSectorTimes;
    case model::GameId::forzaHorizon5:
    case model::GameId::projectMotorRacing:
    case model::GameId::lmu:
        break;
    }
    return anyAbove0(snapshot.completedSectorTimes) ? snapshot.completedSectorTimes
                                                    : live.displayedSectorTimes;
}

// The distance comes in as an argument because build() may have replaced the snapshot's with the
// reset marker.
void writeBaseBlock(model::ByteWriter& w, const telemetry::TelemetryOverlaySnapshot& s,
                    const OverlayDatagramContext& context, double distance) {
    const auto& live = context.live;
    w.putAt(at::accelerationZ, real(s.accelerationZ));
    w.putAt(at::accelerationX, real(s.accelerationX));
    w.putAt(at::rpm, real(s.rpm));
    w.putAt(at::accel, real(s.accel));
    w.putAt(at::brake, real(s.brake));
    w.putAt(at::speed, real(s.speed));
    w.putAt(at::gear, int32Checked(s.gear));
    w.putAt(at::clutch, real(s.clutch));
    w.putAt(at::boost, real(s.boost));
    w.putAt(at::steering, real(s.steering));
    w.putAt(at::power, real(s.power));
    w.putAt(at::maxRpm, real(s.maxRpm));
    w.putAt(at::trackOrdinal, int32Checked(s.trackOrdinal));
    w.putAt(at::carOrdinal, int32Checked(s.carOrdinal));
    w.putAt(at::gameIndex, static_cast<std::int32_t>(model::enumIndex(context.game)));
    w.putAt(at::distanceTraveled, distance);
    w.putAt(at::lapNumber, int32Checked(s.lapNumber));
    w.putAt(at::racePosition, int32Checked(s.racePosition));
    w.putAt(at::currentRaceTime, real(s.currentRaceTime));
    // A lap time of 0, below 0 or NaN gives way to the live one.
    w.putAt(at::currentLap, real(s.currentLap > 0.0 ? s.currentLap : live.liveLapTime));
    w.putAt(at::fuel, real(s.fuel));
    w.putAt(at::lastLap, real(s.lastLap));
    w.putAt(at::delta, real(live.deltaFrozen ? live.frozenDelta : live.liveDelta));
    w.putAt(at::engineDamaged, static_cast<std::uint8_t>(live.engineDamaged ? 1 : 0));
    // The array order has to match the wheel order of the offsets: entry 2, rear left, lands at
    // 161 + 16 = 177 for wear and 209 for temperature.
    const std::array wear{s.tireWearFrontLeft, s.tireWearFrontRight, s.tireWearRearLeft, s.tireWearRearRight};
    const std::array temp{s.tireTempFrontLeft, s.tireTempFrontRight, s.tireTempRearLeft, s.tireTempRearRight};
    for (std::size_t i = 0; i < 4; ++i) {
        w.putAt(at::tireWear + 8 * i, real(wear[i]));
        w.putAt(at::tireTemp + 8 * i, real(temp[i]));
    }
    w.putAt(at::tireWearPerLap, real(s.tireWearPerLap > 0.0 ? s.tireWearPerLap : live.tireWearPerLap));
    // Here 0 is a valid answer, no laps left, so only a negative value falls back to the live
    // figure. The wear above falls back at 0 too.
    w.putAt(at::tireLifeLaps, int32Checked(s.tireLifeLaps >= 0 ? s.tireLifeLaps : live.tireLifeLaps));
    // The choice is for the whole list: one with a single entry sends 0 for the other two sectors
    // and takes nothing from the live times.
    if (s.gameSectorTimes.empty()) {
        putSectorTimes(w, at::gameSectorTimes, live.liveSectorTimes, context.game);
    } else {
        putSectorTimes(w, at::gameSectorTimes, s.gameSectorTimes, context.game);
    }
    w.putAt(at::isRaceOn, static_cast<std::uint8_t>(s.isRaceOn ? 1 : 0));
    w.putAt(at::currentSector,
            int32Checked(s.currentSector >= 1 ? s.currentSector : live.currentSectorNumber));
    putSectorTimes(w, at::completedSectorTimes, completedSectors(s, context), context.game);
}

// The integers wrap through low32 instead of turning to 0 when too large. A missing session type
// or track length is sent as 0.
void writeF1Tail(model::ByteWriter& w, const OverlayF1Values& f1) {
    w.putAt(at::f1TotalLaps, low32(f1.totalLaps));
    w.putAt(at::f1SessionType, low32(f1.sessionType.value_or(0)));
    w.putAt(at::f1VisualTyreCompound, low32(f1.visualTyreCompound));
    w.putAt(at::f1TrackLengthMeters, real(f1.trackLengthMeters.value_or(0.0)));
    w.putAt(at::f1PitStatus, low32(f1.pitStatus));
}

} // namespace

std::size_t overlayDatagramLength(model::GameId game) {
    switch (game) {
    case model::GameId::projectMotorRacing:
        return kOverlayDatagramPmrLength;
    case model::GameId::f125:
        return kOverlayDatagramF1Length;
    case model::GameId::forzaMotorsport:
    case model::GameId::forzaHorizon5:
    case model::GameId::lmu:
        break;
    }
    return kOverlayDatagramBaseLength;
}

OverlayDatagramBuilder::OverlayDatagramBuilder(telemetry::DebugLog log,
                                               std::shared_ptr<model::CrashReporter> reporter)
    : log_(std::move(log))
    , reporter_(model::required(std::move(reporter), "OverlayDatagramBuilder", "a crash reporter")) {}

std::vector<std::uint8_t> OverlayDatagramBuilder::build(const telemetry::TelemetryOverlaySnapshot& snapshot,
                                                        const OverlayDatagramContext& context) {
    try {
        model::ByteWriter w(kOverlayDatagramPmrLength);
        // putAt needs the bytes to be there already, so the full length is laid down before any
        // field is written.
        w.zeros(overlayDatagramLength(context.game));

        // Clamped after the real rule: 250,000 km is sent as 100,000, but 2,000,000 as 0.
        double distance = std::clamp(real(snapshot.distanceTraveled), -kDistanceLimitKm, kDistanceLimitKm);
        if (resetDatagramsLeft_ > 0) {
            // Each call uses up one reset, even if a later step throws and no datagram comes out.
            --resetDatagramsLeft_;
            distance = -1.0;
        }
        writeBaseBlock(w, snapshot, context, distance);

        // F1 25 without its values keeps the full length, with the tail left at zero.
        if (context.game == model::GameId::projectMotorRacing) {
            writeRadarTail(w, context.radar);
        } else if (context.game == model::GameId::f125 && context.f1) {
            writeF1Tail(w, *context.f1);
        }
        return std::move(w).take();
    } catch (...) {
        reporter_->captureException(std::current_exception());
        // An empty vector means failure; a built datagram has at least the base length.
        return {};
    }
}

void OverlayDatagramBuilder::writeRadarTail(model::ByteWriter& w, const OverlayRadarSource& radar) const {
    std::vector<OverlayRadarVehicle> vehicles;
    // The try covers just the call to the source. An exception while the records are written goes
    // on to build(), which then returns nothing.
    try {
        if (radar) {
            vehicles = radar();
        }
    } catch (...) {
        // The datagram still goes out, with no cars on the radar.
        telemetry::writeLine(log_, "Radar error: " + model::describeError(std::current_exception()));
        w.putAt(at::radarCount, std::uint8_t{0});
        return;
    }
    // Cars past the maximum are dropped in the order the source gave them, which keeps the records
    // inside the datagram's fixed length.
    const std::size_t count = std::min(vehicles.size(), kOverlayRadarMaxVehicles);
    w.putAt(at::radarCount, static_cast<std::uint8_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const auto& v = vehicles[i];
        const std::size_t record = at::radarRecords + kOverlayRadarRecordLength * i;
        w.putAt(record + radar_at::lateral, static_cast<float>(realClamped(v.lateral, -100.0, 100.0)));
        w.putAt(record + radar_at::longitudinal,
                static_cast<float>(realClamped(v.longitudinal, -100.0, 100.0)));
        w.putAt(record + radar_at::isPlayer, static_cast<std::uint8_t>(v.isPlayer ? 1 : 0));
        w.putAt(record + radar_at::relativeHeading,
                static_cast<float>(realClamped(v.relativeHeading, -6.28, 6.28)));
        w.putAt(record + radar_at::participantId, low16(v.participantId));
        // Size limits have a lower bound above 0, so a car with a missing or NaN size is sent as 2
        // long and 1 wide instead of vanishing.
        w.putAt(record + radar_at::length, static_cast<float>(realClamped(v.length, 2.0, 10.0)));
        w.putAt(record + radar_at::width, static_cast<float>(realClamped(v.width, 1.0, 3.0)));
    }
}

} // namespace halvex::live
