/*
 * Turns two live maps of another process into one packet in a single pass. readPlayerPacket copies
 * the scoring map, picks a car in it, then copies the telemetry map and looks for the record with
 * the same slot id. The two selection structs carry the scalar values together with spans into the
 * copy buffers, and writeHxlmu1Packet lays both out behind one header. That order matters: the
 * slot id must be known before telemetry is searched, and the spans hold good only until their
 * buffer is filled again. Each failing step ends the read with no packet.
 */
#include "telemetry/lmu/rfactor2_shared_memory.h"

#include "telemetry/byte_reader.h"
#include "telemetry/lmu/hxlmu1_layout.h"
#include "telemetry/lmu/lmu_text.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstring>
#include <new>
#include <span>
#include <string>
#include <utility>

namespace halvex::telemetry {

namespace {

namespace maps = lmu::maps;
namespace info = lmu::info;
namespace veh = lmu::vehicleScoring;
namespace tel = lmu::vehicleTelemetry;
namespace wh = lmu::wheel;
namespace hx = lmu::hx;
namespace v3 = lmu::hx::v3;

// Used for both the allocation and AlignedFree. Memory from an aligned operator new has to go back
// through the aligned delete with the same alignment, so the two must not drift apart.
constexpr std::align_val_t kCopyAlignment{64};

// Room for `size` bytes, never read before they are written.
std::uint8_t* alignedBytes(std::size_t size) {
    // Throws std::bad_alloc when there is no room, so callers need no null check. The bytes start
    // out indeterminate.
    return static_cast<std::uint8_t*>(::operator new(size, kCopyAlignment));
}

// std::chrono::floor rounds towards the earlier millisecond even for times before the epoch, where
// duration_cast would round towards zero: -0.5 ms becomes -1, not 0.
std::int64_t systemWallClockMs() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::floor<std::chrono::milliseconds>(since).count();
}

// One of the producer's counters, read from the live view. The producer is
// another process writing while this one reads: the atomic load keeps the
// compiler from splitting or caching the read, and the acquire keeps the copy
// that follows from being read before it.
std::uint32_t loadCounter(const std::uint8_t* at) {
    std::uint32_t value = 0;
    // std::atomic_ref requires an address aligned for its type. A view that does not start on a
    // 4-byte boundary takes the memcpy path, where the fence after the read supplies the acquire
    // ordering.
    if (reinterpret_cast<std::uintptr_t>(at) % alignof(std::uint32_t) == 0) {
        // Only loaded, never stored: the view is mapped read-only.
        auto& word = *const_cast<std::uint32_t*>(reinterpret_cast<const std::uint32_t*>(at));
        value = std::atomic_ref<std::uint32_t>(word).load(std::memory_order_acquire);
    } else {
        std::memcpy(&value, at, sizeof value);
        std::atomic_thread_fence(std::memory_order_acquire);
    }
    // The counters are little-endian in the map, so a big-endian host has to swap the bytes: a raw
    // 0x01020304 becomes 0x04030201.
    if constexpr (std::endian::native == std::endian::big) {
        value = (value >> 24) | ((value >> 8) & 0xFF00u) | ((value << 8) & 0xFF0000u) | (value << 24);
    }
    return value;
}

// A count that could not be read is taken as 0, a negative one becomes 0 and one above `max`
// becomes `max`: -5 gives 0 and 200 gives 128 for the maps. Loops and copy lengths rely on this
// range.
std::int64_t clampedCount(std::optional<std::int32_t> count, std::size_t max = maps::maxVehicles) {
    return std::clamp<std::int64_t>(count.value_or(0), 0, static_cast<std::int64_t>(max));
}

double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0.0;
}

// A fraction as a percentage 0..100; 0 when not finite.
double percent(double fraction) {
    // The finite check comes after the multiplication, so a product that overflows also gives 0
    // rather than 100. 0.875 gives 87.5 and 1.2 gives 100.
    const double pct = fraction * 100.0;
    return std::isfinite(pct) ? std::clamp(pct, 0.0, 100.0) : 0.0;
}

// Saturates where a plain cast would wrap: 300 becomes 255, not 44, and -3 becomes 0.
std::uint8_t clampToByte(std::int64_t value) {
    return static_cast<std::uint8_t>(std::clamp<std::int64_t>(value, 0, 255));
}

// What the packet needs from the scoring map. A slotId of -1 means that no car was found, and both
// spans are then empty. Otherwise the spans point into the scoring copy and do not own their
// bytes, so the selection must be used up before the next snapshot into that buffer.
struct ScoringSelection {
    std::uint32_t versionBegin = 0;
    std::uint32_t versionEnd = 0;
    std::int32_t slotId = -1;
    std::int64_t place = 0;
    std::int64_t gamePhase = 0;
    bool inPits = false;
    double trackLapDistMeters = 0.0;
    double lapDistMeters = 0.0;
    double lastLapTime = 0.0;
    std::span<const std::uint8_t> scoringInfoBlock;
    std::span<const std::uint8_t> vehicleScoringBlock;
};

// One wheel's values as they go into the packet header. The doubles are finite by the time
// summariseWheel has filled them in, and the two integers come from single bytes of the map.
struct WheelSummary {
    double wearPct = 0.0;
    double tempC = 0.0;
    double pressureKpa = 0.0;
    double brakeTempC = 0.0;
    double gripPct = 0.0;
    std::int64_t surfaceType = 0;
    std::int64_t staticUndeflectedRadiusCm = 0;
};

// The counterpart of ScoringSelection for the telemetry map, with the same rule for its span: it
// points into the telemetry copy. Its slotId can differ from the scoring one when
// selectTelemetryVehicle had to fall back to another car.
struct TelemetrySelection {
    std::uint32_t versionBegin = 0;
    std::uint32_t versionEnd = 0;
    std::int64_t numVehicles = 0;
    std::int32_t slotId = -1;
    std::int32_t lapNumber = 0;
    double elapsedTime = 0.0;
    double lapStartEt = 0.0;
    double speedMph = 0.0;
    std::int32_t gear = 0;
    double engineRpm = 0.0;
    double engineMaxRpm = 0.0;
    double throttle = 0.0;
    double brake = 0.0;
    double steering = 0.0;
    double clutch = 0.0;
    double fuel = 0.0;
    double fuelCapacity = 0.0;
    double deltaBest = 0.0;
    double rearBrakeBias = 0.0;
    double turboBoostPressure = 0.0;
    double batteryChargeFraction = 0.0;
    double accelX = 0.0;
    double accelZ = 0.0;
    std::array<WheelSummary, 4> wheels{};
    std::span<const std::uint8_t> vehicleTelemetryBlock;

    bool hasVehicle() const { return slotId >= 0; }
};

// The length of the local velocity by ten Newton steps from x = s, as every
// version-3 packet's speed has been computed; 0 when s is not positive.
double vectorLength(double x, double y, double z) {
    // The negated comparison also catches a NaN sum, which `s <= 0.0` would let through into the
    // loop.
    const double s = x * x + y * y + z * z;
    if (!(s > 0.0)) {
        return 0.0;
    }
    // The step count is fixed and there is no convergence test, so changing the start or the
    // number of steps can change the last bits of the speed. For s = 25 the root runs 13, 7.46,
    // 5.41, 5.02 and then settles at 5.
    double root = s;
    for (int step = 0; step < 10; ++step) {
        root = (root + s / root) / 2.0;
    }
    return root;
}

// Picks in one pass over the records in use: the car flagged as the player's, else the first one
// in place 1, else the first with a valid id. With ids 4, 7 and 9 in places 2, 1 and 3 and no
// player flag, car 7 is chosen.
ScoringSelection selectPlayerFromScoring(std::span<const std::uint8_t> copy) {
    const ByteReader map(copy);
    ScoringSelection selection;
    const auto count = clampedCount(map.i32(maps::scoringInfoOffset + info::numVehicles));
    std::optional<std::size_t> player;
    std::optional<std::size_t> leader;
    std::optional<std::size_t> first;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        const std::size_t block = maps::vehicleScoringOffset + maps::vehicleScoringSize * i;
        // A negative id marks a record to skip. The default of -1 makes a record that cannot be
        // read count as one too.
        if (map.readOr<std::int32_t>(block + veh::id, -1) < 0) {
            continue;
        }
        if (!first) {
            first = block;
        }
        if (!leader && map.readOr<std::uint8_t>(block + veh::place, 0) == 1) {
            leader = block;
        }
        if (map.readOr<std::uint8_t>(block + veh::isPlayer, 0) != 0) {
            player = block;
            // The player outranks both substitutes, so nothing further down the list could change
            // the choice.
            break;
        }
    }
    const auto chosen = player ? player : leader ? leader : first;
    if (!chosen) {
        return selection;
    }
    const std::size_t block = *chosen;
    const std::size_t infoBlock = maps::scoringInfoOffset;
    // Taken from the copy rather than from the live view, which may have moved on since. They
    // describe the update whose records go into the packet.
    selection.versionBegin = map.readOr<std::uint32_t>(maps::versionBegin, 0);
    selection.versionEnd = map.readOr<std::uint32_t>(maps::versionEnd, 0);
    selection.slotId = map.readOr<std::int32_t>(block + veh::id, -1);
    selection.place = map.readOr<std::uint8_t>(block + veh::place, 0);
    selection.gamePhase = map.readOr<std::uint8_t>(infoBlock + info::gamePhase, 0);
    selection.trackLapDistMeters = map.readOr<double>(infoBlock + info::lapDist, 0.0);
    selection.inPits = map.readOr<std::uint8_t>(block + veh::inPits, 0) != 0;
    selection.lapDistMeters = map.readOr<double>(block + veh::lapDist, 0.0);
    selection.lastLapTime = map.readOr<double>(block + veh::lastLapTime, 0.0);
    selection.scoringInfoBlock = copy.subspan(infoBlock, maps::scoringInfoSize);
    // The whole record lies within the copy: the index is below the clamped count, and the
    // snapshot covers the head and that many records.
    selection.vehicleScoringBlock = copy.subspan(block, maps::vehicleScoringSize);
    return selection;
}

// `wheelBlock` is counted from the start of the map, not from the vehicle record. The tread
// temperature is the mean of three doubles in kelvin lying 8 bytes apart: 360, 363 and 366 give
// 363, which is 89.85 °C. A NaN mean fails the comparison with zero and so reads 0 as well.
WheelSummary summariseWheel(const ByteReader& map, std::size_t wheelBlock) {
    const auto f64 = [&](std::size_t offset) { return map.readOr<double>(wheelBlock + offset, 0.0); };
    const double meanTread =
        (f64(wh::temperature) + f64(wh::temperature + 8) + f64(wh::temperature + 16)) / 3.0;
    return {.wearPct = percent(f64(wh::wear)),
            // No temperature (0 K) reads 0 °C, as the stored records read it.
            .tempC = meanTread > 0.0 ? finiteOrZero(meanTread - 273.15) : 0.0,
            .pressureKpa = finiteOrZero(f64(wh::pressure)),
            .brakeTempC = finiteOrZero(f64(wh::brakeTemp)),
            .gripPct = percent(f64(wh::gripFract)),
            .surfaceType = map.readOr<std::uint8_t>(wheelBlock + wh::surfaceType, 0),
            .staticUndeflectedRadiusCm =
                map.readOr<std::uint8_t>(wheelBlock + wh::staticUndeflectedRadius, 0)};
}

// Matches by slot id and not by index, since a car need not hold the same position in both maps.
// The two copies are also taken one after the other, so a car found in scoring may be absent here.
TelemetrySelection selectTelemetryVehicle(std::span<const std::uint8_t> copy, std::int32_t scoringSlotId) {
    const ByteReader map(copy);
    TelemetrySelection selection;
    const auto count = clampedCount(map.i32(maps::telemetryVehicleCount));
    std::optional<std::size_t> match;
    std::optional<std::size_t> fallback;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        const std::size_t block = maps::vehicleTelemetryOffset + maps::vehicleTelemetrySize * i;
        const auto id = map.readOr<std::int32_t>(block + tel::id, -1);
        if (id < 0) {
            continue;
        }
        // Remembered on the way, so that a missing match needs no second pass.
        if (!fallback) {
            fallback = block;
        }
        if (id == scoringSlotId) {
            match = block;
            break;
        }
    }
    // Without the player's slot the first car stands in: the packet then pairs
    // the player's scoring with that car's telemetry.
    const auto chosen = match ? match : fallback;
    if (!chosen) {
        return selection;
    }
    const std::size_t block = *chosen;
    // Offsets are relative to the chosen record, and a double outside the copy reads as 0.
    const auto f64 = [&](std::size_t offset) { return map.readOr<double>(block + offset, 0.0); };
    selection.versionBegin = map.readOr<std::uint32_t>(maps::versionBegin, 0);
    selection.versionEnd = map.readOr<std::uint32_t>(maps::versionEnd, 0);
    // The count after clamping, so at most 128, whatever the map itself says.
    selection.numVehicles = count;
    selection.slotId = map.readOr<std::int32_t>(block + tel::id, -1);
    selection.lapNumber = map.readOr<std::int32_t>(block + tel::lapNumber, 0);
    selection.elapsedTime = f64(tel::elapsedTime);
    selection.lapStartEt = f64(tel::lapStartEt);
    // The velocity is three doubles, 8 bytes apart. The length is in metres per second and is
    // converted here, once, because the packet field holds miles per hour.
    selection.speedMph = lmu::kMphPerMetrePerSecond *
                         vectorLength(f64(tel::localVel), f64(tel::localVel + 8), f64(tel::localVel + 16));
    selection.gear = map.readOr<std::int32_t>(block + tel::gear, 0);
    selection.engineRpm = f64(tel::engineRpm);
    selection.engineMaxRpm = f64(tel::engineMaxRpm);
    selection.throttle = f64(tel::unfilteredThrottle);
    selection.brake = f64(tel::unfilteredBrake);
    selection.steering = f64(tel::unfilteredSteering);
    selection.clutch = f64(tel::unfilteredClutch);
    selection.fuel = f64(tel::fuel);
    selection.fuelCapacity = f64(tel::fuelCapacity);
    selection.deltaBest = f64(tel::deltaBest);
    selection.rearBrakeBias = f64(tel::rearBrakeBias);
    selection.turboBoostPressure = f64(tel::turboBoostPressure);
    selection.batteryChargeFraction = f64(tel::batteryChargeFraction);
    // The first and third of the three acceleration components. The middle one, at +8, has no
    // field of its own in the header, though it still travels in the raw record.
    selection.accelX = f64(tel::localAccel);
    selection.accelZ = f64(tel::localAccel + 16);
    for (std::size_t wheel = 0; wheel < 4; ++wheel) {
        selection.wheels[wheel] = summariseWheel(map, block + tel::wheels + tel::wheelSize * wheel);
    }
    selection.vehicleTelemetryBlock = copy.subspan(block, maps::vehicleTelemetrySize);
    return selection;
}

// A name field of a record: its kFixedTextSize bytes.
std::span<const std::uint8_t> textField(std::span<const std::uint8_t> block, std::size_t offset) {
    return block.subspan(offset, lmu::kFixedTextSize);
}

// Little-endian `value` at `offset` of the packet, whose header is laid out
// so that every field fits.
template <typename T>
void putAt(std::span<std::uint8_t> packet, std::size_t offset, T value) {
    // Goes through a byte array because a field's offset need not be aligned for T. Storing
    // through a cast pointer would then be undefined behaviour.
    std::array<std::uint8_t, sizeof(T)> raw{};
    std::memcpy(raw.data(), &value, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) {
        std::reverse(raw.begin(), raw.end());
    }
    std::memcpy(packet.subspan(offset, sizeof(T)).data(), raw.data(), sizeof(T));
}

// The three records must end exactly where the packet does. writeHxlmu1Packet depends on this when
// it appends them without checking the room left.
static_assert(hx::v3HeaderSize + maps::scoringInfoSize + maps::vehicleScoringSize +
                  maps::vehicleTelemetrySize ==
              hx::v3ExtendedSize);

// Writes the whole packet (v3ExtendedSize bytes): the header, which starts
// from zeros, and the three records behind it. The name fields come ready
// made.
void writeHxlmu1Packet(std::span<std::uint8_t> packet, const ScoringSelection& s, const TelemetrySelection& t,
                       std::int64_t timestampMs,
                       std::span<const std::uint8_t, lmu::kFixedTextSize> vehicleName,
                       std::span<const std::uint8_t, lmu::kFixedTextSize> trackName) {
    // The packet buffer is reused, so without this any header byte that no field covers would keep
    // old content. The records behind the header need no clearing, as they are overwritten in
    // full.
    std::fill_n(packet.begin(), hx::v3HeaderSize, std::uint8_t{0});
    std::memcpy(packet.data(), hx::magic.data(), hx::magic.size());
    // The type of the argument decides how many bytes are written. A value of the wrong width
    // would spill into the next field or leave part of its own unset, hence the explicit casts
    // below.
    const auto put = [packet](std::size_t offset, auto value) { putAt(packet, offset, value); };
    put(hx::version, hx::liveVersion);
    put(hx::length, static_cast<std::uint16_t>(packet.size()));
    put(v3::timestampMs, timestampMs);
    put(v3::slotId, s.slotId);
    put(v3::lapNumber, t.lapNumber);
    put(v3::racePosition, clampToByte(s.place));
    put(v3::gamePhase, clampToByte(s.gamePhase));
    put(v3::inPits, static_cast<std::uint8_t>(s.inPits ? 1 : 0));
    put(v3::currentEt, t.elapsedTime);
    put(v3::lapStartEt, t.lapStartEt);
    // The subtraction can give NaN or infinity when the map holds such values, and std::clamp
    // would pass a NaN on, so finiteness is tested first. Times of 125.5 and 100.0 give 25.5, and
    // a lap start later than the current time gives 0.
    const double lapTime = t.elapsedTime - t.lapStartEt;
    put(v3::currentLapTime, std::isfinite(lapTime) ? std::clamp(lapTime, 0.0, 1e9) : 0.0);
    put(v3::lastLapTime, s.lastLapTime);
    put(v3::lapDistMeters, s.lapDistMeters);
    put(v3::trackLapDistMeters, s.trackLapDistMeters);
    put(v3::speedMph, t.speedMph);
    put(v3::rawGear, t.gear);
    put(v3::engineRpm, t.engineRpm);
    put(v3::engineMaxRpm, t.engineMaxRpm);
    put(v3::throttle, t.throttle);
    put(v3::brake, t.brake);
    put(v3::steering, t.steering);
    put(v3::clutch, t.clutch);
    put(v3::fuel, t.fuel);
    put(v3::fuelCapacity, t.fuelCapacity);
    put(v3::deltaBest, t.deltaBest);
    put(v3::rearBrakeBias, t.rearBrakeBias);
    put(v3::turboBoostPressure, t.turboBoostPressure);
    put(v3::batteryChargeFraction, t.batteryChargeFraction);
    put(v3::accelX, t.accelX);
    put(v3::accelZ, t.accelZ);
    std::copy(vehicleName.begin(), vehicleName.end(), packet.begin() + v3::vehicleName);
    std::copy(trackName.begin(), trackName.end(), packet.begin() + v3::trackName);
    for (std::size_t wheel = 0; wheel < t.wheels.size(); ++wheel) {
        const auto& summary = t.wheels[wheel];
        const std::size_t at = v3::wheels + v3::wheelSize * wheel;
        put(at + v3::wheel::wearPct, summary.wearPct);
        put(at + v3::wheel::tempC, summary.tempC);
        put(at + v3::wheel::pressureKpa, summary.pressureKpa);
        put(at + v3::wheel::brakeTempC, summary.brakeTempC);
        put(at + v3::wheel::gripPct, summary.gripPct);
        put(at + v3::wheel::surfaceType, clampToByte(summary.surfaceType));
        put(at + v3::wheel::staticUndeflectedRadiusCm, clampToByte(summary.staticUndeflectedRadiusCm));
    }
    put(v3::telemetryVersionBegin, t.versionBegin);
    put(v3::telemetryVersionEnd, t.versionEnd);
    put(v3::telemetryNumVehicles, static_cast<std::int32_t>(t.numVehicles));
    put(v3::scoringVersionBegin, s.versionBegin);
    put(v3::scoringVersionEnd, s.versionEnd);

    std::size_t at = hx::v3HeaderSize;
    // This order is part of the packet's layout. All three spans must be filled, so the caller has
    // to turn away selections without a car first: with empty spans the old records would stay in
    // the reused buffer.
    for (const auto block : {s.scoringInfoBlock, s.vehicleScoringBlock, t.vehicleTelemetryBlock}) {
        std::memcpy(packet.data() + at, block.data(), block.size());
        at += block.size();
    }
}

} // namespace

std::optional<std::span<const std::uint8_t>> lmu::readStableSnapshot(const std::uint8_t* view,
                                                                     const MapShape& shape,
                                                                     std::span<std::uint8_t> buffer,
                                                                     int attempts) {
    const std::size_t head = shape.recordsOffset;
    // Checked before the view is touched. The buffer must have room for the largest possible copy,
    // because the count, and with it the real length, is not known until later.
    if (view == nullptr || buffer.size() < shape.size() || head < maps::versionEnd + sizeof(std::uint32_t) ||
        head < shape.countOffset + sizeof(std::int32_t)) {
        return std::nullopt;
    }
    // Reading the clock only while an update is in progress keeps the usual
    // copy, which finds none, free of it.
    std::optional<std::chrono::steady_clock::time_point> waitEnds;
    // Each try is one full cycle of counters, copy and counters. With begin and end both at 7
    // before and after, the copy is returned; if begin reads 8 afterwards, an update started
    // meanwhile and the next try starts over.
    for (int attempt = 0; attempt < attempts; ++attempt) {
        auto beginBefore = loadCounter(view + maps::versionBegin);
        auto endBefore = loadCounter(view + maps::versionEnd);
        while (beginBefore != endBefore) {
            const auto now = std::chrono::steady_clock::now();
            if (!waitEnds) {
                // Set once and shared by all the tries, so the waiting does not add up: once it
                // has run out, a later try that finds an update in progress looks at the clock
                // once and moves on.
                waitEnds = now + kUpdateWait;
            }
            if (now >= *waitEnds) {
                // Leaves with the counters still unequal, so the copy that follows in this try is
                // bound to be rejected below.
                break;
            }
            beginBefore = loadCounter(view + maps::versionBegin);
            endBefore = loadCounter(view + maps::versionEnd);
        }
        // The count, read between the counters like the rest, says how much to
        // copy; when the copy counts, the copy holds the same count.
        const auto count = clampedCount(ByteReader(view, head).i32(shape.countOffset), shape.maxRecords);
        const std::size_t length = head + shape.recordSize * static_cast<std::size_t>(count);
        std::memcpy(buffer.data(), view, length);
        // Keeps the two loads below from being carried out before the plain reads of the copy.
        // Without it they could miss an update that began while the bytes were being copied.
        std::atomic_thread_fence(std::memory_order_acquire);
        const auto beginAfter = loadCounter(view + maps::versionBegin);
        const auto endAfter = loadCounter(view + maps::versionEnd);
        if (beginBefore != 0 && beginBefore == endBefore && beginAfter == beginBefore &&
            endAfter == beginBefore) {
            return buffer.first(length);
        }
    }
    return std::nullopt;
}

const std::array<std::uint8_t, lmu::kFixedTextSize>&
Rfactor2SharedMemoryReader::NameField::textOf(std::span<const std::uint8_t> first,
                                              std::span<const std::uint8_t> second) {
    // sourceSize starts at 0, so the first call with a real field always converts. The returned
    // reference is to this object's own `text`, which the next call with other bytes overwrites.
    const std::size_t size = first.size() + second.size();
    const auto kept = std::span(source).first(sourceSize);
    // The size test has to come first: it guarantees that `kept` is long enough for both
    // comparisons and for the iterator offset in the second.
    if (size == sourceSize && std::equal(first.begin(), first.end(), kept.begin()) &&
        std::equal(second.begin(), second.end(), kept.begin() + static_cast<std::ptrdiff_t>(first.size()))) {
        return text;
    }
    std::copy(second.begin(), second.end(), std::copy(first.begin(), first.end(), source.begin()));
    sourceSize = size;
    // The bytes go to UTF-8 and back to one byte per character, which trims white space and drops
    // whatever follows the first zero: 0xE3 becomes \"ã\" and returns to 0xE3. When both names are
    // empty the field ends up all zeros.
    std::string name = lmu::readFixedText(ByteReader(first), 0, lmu::kFixedTextSize);
    if (name.empty()) {
        name = lmu::readFixedText(ByteReader(second), 0, lmu::kFixedTextSize);
    }
    lmu::writeFixedText(text, name);
    return text;
}

// An empty `wallClockMs` selects the system clock; a caller can pass its own function to control
// the time stamps. Both copy buffers get the full map size here, so a growing vehicle count never
// leads to an allocation during a read.
Rfactor2SharedMemoryReader::Rfactor2SharedMemoryReader(SharedMapSource& maps, DebugLog log,
                                                       WallClockMs wallClockMs)
    : maps_(maps)
    , log_(std::move(log))
    , wallClockMs_(wallClockMs ? std::move(wallClockMs) : WallClockMs(systemWallClockMs))
    , scoringCopy_(alignedBytes(lmu::kScoringShape.size()))
    , telemetryCopy_(alignedBytes(lmu::kTelemetryShape.size()))
    , packet_(hx::v3ExtendedSize) {}

// Called by the unique_ptr members. The default deleter for an array would use a delete that does
// not match the aligned allocation.
void Rfactor2SharedMemoryReader::AlignedFree::operator()(std::uint8_t* bytes) const {
    ::operator delete(bytes, kCopyAlignment);
}

Rfactor2SharedMemoryReader::~Rfactor2SharedMemoryReader() {
    close();
}

// Looks at the views alone, because ensureOpen stores them together with their handles and close
// clears both.
bool Rfactor2SharedMemoryReader::isAvailable() const {
    return scoringView_ != nullptr && telemetryView_ != nullptr;
}

// Views are unmapped before the handles behind them are closed. Each member is reset right after
// its release, which is what makes a second call do nothing. Spans returned by readPlayerPacket
// survive this, as they point to the packet and not to a view.
void Rfactor2SharedMemoryReader::close() {
    if (scoringView_ != nullptr) {
        maps_.unmapView(scoringView_, maps::scoringMapSize);
        scoringView_ = nullptr;
    }
    if (telemetryView_ != nullptr) {
        maps_.unmapView(telemetryView_, maps::telemetryMapSize);
        telemetryView_ = nullptr;
    }
    if (scoringHandle_ != SharedMapSource::kNoMapping) {
        maps_.closeMapping(scoringHandle_);
        scoringHandle_ = SharedMapSource::kNoMapping;
    }
    if (telemetryHandle_ != SharedMapSource::kNoMapping) {
        maps_.closeMapping(telemetryHandle_);
        telemetryHandle_ = SharedMapSource::kNoMapping;
    }
}

bool Rfactor2SharedMemoryReader::ensureOpen() {
    if ((scoringView_ != nullptr) != (telemetryView_ != nullptr)) {
        close();
    }
    if (isAvailable()) {
        return true;
    }
    // Handles and views stay in local variables until all four exist, so every early return has to
    // release by hand what was opened before it, and the members never see a partial result.
    const auto scoring = maps_.openMapping(maps::scoringName);
    if (scoring == SharedMapSource::kNoMapping) {
        return false;
    }
    const auto telemetry = maps_.openMapping(maps::telemetryName);
    if (telemetry == SharedMapSource::kNoMapping) {
        maps_.closeMapping(scoring);
        return false;
    }
    if (const auto* scoringView = maps_.mapView(scoring, maps::scoringMapSize)) {
        if (const auto* telemetryView = maps_.mapView(telemetry, maps::telemetryMapSize)) {
            scoringHandle_ = scoring;
            telemetryHandle_ = telemetry;
            scoringView_ = scoringView;
            telemetryView_ = telemetryView;
            writeLine(log_, "[LMU] Shared memory mappings opened");
            return true;
        }
        // Reached when the telemetry view could not be mapped. Both handles are then closed below,
        // on the same path as when the scoring view failed.
        maps_.unmapView(scoringView, maps::scoringMapSize);
    }
    maps_.closeMapping(scoring);
    maps_.closeMapping(telemetry);
    return false;
}

// The scoring and telemetry copies are each consistent in themselves but are taken at slightly
// different moments. A failure after opening leaves the maps open, so the next call tries again
// without opening them anew.
std::optional<std::span<const std::uint8_t>> Rfactor2SharedMemoryReader::readPlayerPacket() {
    if (!ensureOpen()) {
        return std::nullopt;
    }
    const auto scoringCopy =
        lmu::readStableSnapshot(scoringView_, lmu::kScoringShape,
                                std::span(scoringCopy_.get(), lmu::kScoringShape.size()), maxReadAttempts);
    if (!scoringCopy) {
        return std::nullopt;
    }
    const auto scoring = selectPlayerFromScoring(*scoringCopy);
    // Besides reporting that there is no car, this keeps the empty spans of such a selection from
    // reaching textField and the packet writer.
    if (scoring.slotId < 0) {
        return std::nullopt;
    }
    const auto telemetryCopy = lmu::readStableSnapshot(
        telemetryView_, lmu::kTelemetryShape, std::span(telemetryCopy_.get(), lmu::kTelemetryShape.size()),
        maxReadAttempts);
    if (!telemetryCopy) {
        return std::nullopt;
    }
    const auto telemetry = selectTelemetryVehicle(*telemetryCopy, scoring.slotId);
    if (!telemetry.hasVehicle()) {
        return std::nullopt;
    }
    // The second source is empty because the car's name has no substitute: an empty name gives a
    // field of zeros.
    const auto& vehicleName =
        vehicleName_.textOf(textField(telemetry.vehicleTelemetryBlock, tel::vehicleName), {});
    // The scoring map's track name, else the car's.
    const auto& trackName = trackName_.textOf(textField(scoring.scoringInfoBlock, info::trackName),
                                              textField(telemetry.vehicleTelemetryBlock, tel::trackName));
    // The clock is read after both copies are done, so the stamp is the moment of packing and not
    // a time taken from the game.
    writeHxlmu1Packet(packet_, scoring, telemetry, wallClockMs_(), vehicleName, trackName);
    return std::span<const std::uint8_t>(packet_);
}

std::optional<std::vector<std::uint8_t>> Rfactor2SharedMemoryReader::tryReadPlayerPacket() {
    const auto packet = readPlayerPacket();
    if (!packet) {
        return std::nullopt;
    }
    // For callers that keep a packet beyond the next read, at the price of one allocation per
    // call.
    return std::vector<std::uint8_t>(packet->begin(), packet->end());
}

// One map is enough for true, while ensureOpen needs both and must also be able to map them. A
// true here therefore does not promise that a reader can open.
bool Rfactor2SharedMemoryReader::isProducerAvailable(SharedMapSource& maps) {
    for (const auto name : {maps::telemetryName, maps::scoringName}) {
        const auto handle = maps.openMapping(name);
        if (handle != SharedMapSource::kNoMapping) {
            maps.closeMapping(handle);
            return true;
        }
    }
    return false;
}

} // namespace halvex::telemetry
