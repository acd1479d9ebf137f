/*
 * Decodes one overlay datagram into an OverlayDatagram by reading values at fixed byte offsets.
 * decodeOverlayDatagramInto does the work: it checks the length, reads the fields common to the
 * accepted lengths, then reads the tail that belongs to the decoded game. The game has to be known
 * before the tails, because the F1 and radar tails both start at byte 290 and nothing else tells
 * them apart. decodeOverlayDatagram wraps it with a fresh record. A caller may reuse one record,
 * so whatever belongs to a tail is reset for each accepted datagram.
 */
#include "overlay/overlay_datagram_reader.h"

#include "live/overlay_datagram.h"
#include "model/byte_reader.h"

#include <algorithm>
#include <cmath>

namespace halvex::overlay {

namespace {

using model::ByteReader;

// The writer's offsets (live/overlay_datagram.cpp); the wire format of the link.
namespace at {
constexpr std::size_t accelerationZ = 0;
constexpr std::size_t accelerationX = 8;
constexpr std::size_t rpm = 16;
constexpr std::size_t throttle = 24;
constexpr std::size_t brake = 32;
constexpr std::size_t speed = 40;
constexpr std::size_t gear = 48;
constexpr std::size_t clutch = 52;
constexpr std::size_t boost = 60;
constexpr std::size_t steering = 68;
constexpr std::size_t power = 76;
constexpr std::size_t maxRpm = 84;
constexpr std::size_t trackOrdinal = 92;
constexpr std::size_t carOrdinal = 96;
constexpr std::size_t gameIndex = 100;
constexpr std::size_t distance = 104;
constexpr std::size_t lapNumber = 112;
constexpr std::size_t racePosition = 116;
constexpr std::size_t raceTime = 120;
constexpr std::size_t currentLapTime = 128;
constexpr std::size_t fuel = 136;
constexpr std::size_t lastLapTime = 144;
constexpr std::size_t liveDelta = 152;
// Fields are packed without padding, so many doubles start at unaligned offsets: the one-byte flag
// at 160 puts the tyre wear at 161. Read them through ByteReader, and move the later offsets along
// when a field changes size.
constexpr std::size_t engineDamaged = 160;
constexpr std::size_t tireWear = 161;
constexpr std::size_t tireTemp = 193;
constexpr std::size_t tireWearPerLap = 225;
constexpr std::size_t tireLapsLeft = 233;
constexpr std::size_t lastLapSectors = 237;
constexpr std::size_t raceOn = 261;
constexpr std::size_t currentSector = 262;
constexpr std::size_t currentLapSectors = 266;
// The common part ends at 266 + 3 x 8 = 290. The F1 tail below and the radar tail after it share
// that start.
constexpr std::size_t f1TotalLaps = 290;
constexpr std::size_t f1SessionType = 294;
constexpr std::size_t f1VisualTyreCompound = 298;
constexpr std::size_t f1TrackLengthMeters = 302;
constexpr std::size_t f1PitStatus = 310;
constexpr std::size_t radarCount = 290;
constexpr std::size_t radarRecords = 291;
} // namespace at

namespace radar_at {
constexpr std::size_t x = 0;
constexpr std::size_t y = 4;
constexpr std::size_t flags = 8;
constexpr std::size_t heading = 9;
constexpr std::size_t id = 13;
constexpr std::size_t length = 15;
constexpr std::size_t width = 19;
} // namespace radar_at

// The last field starts at 19 and is a 4-byte float, so a record ends at 23. A new field in
// radar_at has to go together with the writer's record length.
static_assert(live::kOverlayRadarRecordLength == 23);
// readRadar checks the count against this capacity before filling the fixed array, so both sides
// must agree on it.
static_assert(live::kOverlayRadarMaxVehicles == kOverlayRadarCapacity);

// A value out of bounds and a non-finite one both come back as 0, so callers cannot tell either
// from a real 0.
double real(const ByteReader& r, std::size_t offset) {
    const double value = r.readOr<double>(offset, 0.0);
    return std::isfinite(value) ? value : 0.0;
}

std::int32_t int32(const ByteReader& r, std::size_t offset) {
    return r.readOr<std::int32_t>(offset, 0);
}

// Only the byte 1 is true.
bool flag(const ByteReader& r, std::size_t offset) {
    return r.readOr<std::uint8_t>(offset, 0) == 1;
}

// Fills the radar from the tail. The caller must pass more than 290 bytes, since the unsigned
// subtraction for the available bytes would wrap on a shorter buffer.
void readRadar(const ByteReader& r, OverlayDatagram& out) {
    out.radarCount = 0;
    const std::size_t count = r.readOr<std::uint8_t>(at::radarCount, 0);
    const std::size_t available = r.size() - at::radarCount;
    // The 1 is the count byte itself. With 521 bytes, 231 are available, exactly 10 x 23 + 1. With
    // 314 bytes, 24 are available, so a count of 1 fits and a count of 2, needing 47, is
    // malformed.
    if (count > kOverlayRadarCapacity || available < count * live::kOverlayRadarRecordLength + 1) {
        out.radarBlock = OverlayRadarBlock::malformed;
        return;
    }
    // Set before the records are looked at: a block whose cars are all skipped, or whose count is
    // 0, still counts as read, with an empty radar.
    out.radarBlock = OverlayRadarBlock::read;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t record = at::radarRecords + live::kOverlayRadarRecordLength * i;
        if (!r.has(record, live::kOverlayRadarRecordLength)) {
            break;
        }
        OverlayRadarRecord car;
        const float x = r.readOr<float>(record + radar_at::x, 0.0f);
        const float y = r.readOr<float>(record + radar_at::y, 0.0f);
        const float heading = r.readOr<float>(record + radar_at::heading, 0.0f);
        const float length = r.readOr<float>(record + radar_at::length, 0.0f);
        const float width = r.readOr<float>(record + radar_at::width, 0.0f);
        // One unusable number drops only this car; the rest of the block is still read.
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(heading) || !std::isfinite(length) ||
            !std::isfinite(width)) {
            continue;
        }
        car.x = x;
        car.y = y;
        car.heading = heading;
        car.length = length;
        car.width = width;
        // Only the lowest bit marks the player, so a flags byte of 3 does too, unlike flag(),
        // which accepts nothing but 1.
        car.isPlayer = (r.readOr<std::uint8_t>(record + radar_at::flags, 0) & 1u) != 0;
        car.id = r.readOr<std::uint16_t>(record + radar_at::id, 0);
        // Id 0 is accepted for the player's record alone.
        if (!car.isPlayer && car.id == 0) {
            continue;
        }
        // Taken anew for each car, because the span covers just the records accepted so far. The
        // first record with an id wins; a later one is dropped, also when the earlier one is the
        // player's.
        const auto taken = out.radarRecords();
        if (std::any_of(taken.begin(), taken.end(),
                        [&](const OverlayRadarRecord& t) { return t.id == car.id; })) {
            continue;
        }
        // Cannot overrun the array: at most one record is added per pass, and the count was
        // limited to the capacity above.
        out.radar[out.radarCount++] = car;
    }
}

} // namespace

// Lengths must match exactly; 300 bytes, for example, are refused although the common part would
// fit. Whether the length suits the game is not checked here.
bool isOverlayDatagramLength(std::size_t length) {
    return length == live::kOverlayDatagramBaseLength || length == live::kOverlayDatagramF1Length ||
           length == live::kOverlayDatagramPmrLength;
}

// The index is a position in the order of model::enumValues, so reordering that enumeration
// changes what a sent index means. Negative values are caught before the cast to unsigned.
model::GameId overlayGameFromIndex(std::int32_t index) {
    const auto games = model::enumValues<model::GameId>();
    return index >= 0 && static_cast<std::size_t>(index) < games.size()
               ? games[static_cast<std::size_t>(index)]
               : model::GameId::forzaMotorsport;
}

bool decodeOverlayDatagramInto(std::span<const std::uint8_t> bytes, OverlayDatagram& out) {
    // Checked before anything is written to the record or read from the bytes.
    if (!isOverlayDatagramLength(bytes.size())) {
        return false;
    }
    const ByteReader r(bytes.data(), bytes.size());
    out.length = bytes.size();
    out.accelerationZ = real(r, at::accelerationZ);
    out.accelerationX = real(r, at::accelerationX);
    out.rpm = real(r, at::rpm);
    out.throttle = real(r, at::throttle);
    out.brake = real(r, at::brake);
    out.speed = real(r, at::speed);
    out.gear = int32(r, at::gear);
    out.clutch = real(r, at::clutch);
    out.boost = real(r, at::boost);
    out.steering = real(r, at::steering);
    out.power = real(r, at::power);
    out.maxRpm = real(r, at::maxRpm);
    out.trackOrdinal = int32(r, at::trackOrdinal);
    out.carOrdinal = int32(r, at::carOrdinal);
    out.gameIndex = int32(r, at::gameIndex);
    out.game = overlayGameFromIndex(out.gameIndex);
    out.distance = real(r, at::distance);
    out.lapNumber = int32(r, at::lapNumber);
    out.racePosition = int32(r, at::racePosition);
    out.raceTime = real(r, at::raceTime);
    out.currentLapTime = real(r, at::currentLapTime);
    out.fuel = real(r, at::fuel);
    out.lastLapTime = real(r, at::lastLapTime);
    out.liveDelta = real(r, at::liveDelta);
    out.engineDamaged = flag(r, at::engineDamaged);
    // Each tyre array holds four doubles 8 bytes apart, so the wear of tyre 2 is at 161 + 16 =
    // 177.
    for (std::size_t i = 0; i < 4; ++i) {
        out.tireWear[i] = real(r, at::tireWear + 8 * i);
        out.tireTemp[i] = real(r, at::tireTemp + 8 * i);
    }
    out.tireWearPerLap = real(r, at::tireWearPerLap);
    out.tireLapsLeft = int32(r, at::tireLapsLeft);
    for (std::size_t i = 0; i < 3; ++i) {
        out.lastLapSectors[i] = real(r, at::lastLapSectors + 8 * i);
        out.currentLapSectors[i] = real(r, at::currentLapSectors + 8 * i);
    }
    out.raceOn = flag(r, at::raceOn);
    out.currentSector = int32(r, at::currentSector);

    // Without the reset, a reused record would keep the F1 tail of an earlier datagram after the
    // game changes.
    out.f1.reset();
    if (out.game == model::GameId::f125 &&
        r.has(at::f1TotalLaps, live::kOverlayDatagramF1Length - at::f1TotalLaps)) {
        out.f1 = OverlayF1Tail{.totalLaps = int32(r, at::f1TotalLaps),
                               .sessionType = int32(r, at::f1SessionType),
                               .visualTyreCompound = int32(r, at::f1VisualTyreCompound),
                               .trackLengthMeters = real(r, at::f1TrackLengthMeters),
                               .pitStatus = int32(r, at::f1PitStatus)};
    }
    // Emptying the radar means setting its count to 0; old entries stay in the array, so read them
    // through radarRecords().
    out.radarBlock = OverlayRadarBlock::absent;
    out.radarCount = 0;
    if (out.game == model::GameId::projectMotorRacing && bytes.size() > live::kOverlayDatagramBaseLength) {
        readRadar(r, out);
    }
    return true;
}

std::optional<OverlayDatagram> decodeOverlayDatagram(std::span<const std::uint8_t> bytes) {
    OverlayDatagram out;
    if (!decodeOverlayDatagramInto(bytes, out)) {
        return std::nullopt;
    }
    return out;
}

} // namespace halvex::overlay
