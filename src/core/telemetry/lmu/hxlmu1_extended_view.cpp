/*
 * Answers queries about one telemetry packet, read in place through reader_, whichever of two
 * layouts it has. The live layout has a header, mostly of doubles, that raw telemetry and scoring
 * records may follow; the compact layout keeps most values as floats. isValid tests the prefix,
 * the length and the size for the version; isLive, isCompact and hasExtended build on it, and the
 * public value getters rely on these tests. Raw records win where the packet has them, then the
 * header or compact field serves, and a value found in neither comes back as 0, -1, an empty text
 * or nullopt.
 */
#include "telemetry/lmu/hxlmu1_extended_view.h"

#include "telemetry/lmu/hxlmu1_layout.h"
#include "telemetry/lmu/lmu_text.h"

#include <algorithm>
#include <cmath>

namespace halvex::telemetry {

namespace {

namespace hx = lmu::hx;
namespace v3 = lmu::hx::v3;
namespace compact = lmu::hx::compact;
namespace info = lmu::info;
namespace veh = lmu::vehicleScoring;
namespace tel = lmu::vehicleTelemetry;
namespace wh = lmu::wheel;

constexpr double kKelvinOffset = 273.15;
using lmu::kMphPerMetrePerSecond;

// Guards the offset arithmetic of the wheel getters: wheel 4 would read past the last wheel record
// into whatever follows it.
bool isWheel(int wheel) {
    return wheel >= 0 && wheel < 4;
}

// Bounds both the rows of the orientation matrix and the temperature points of a tyre, which come
// in threes.
bool isIndex(int index) {
    return index >= 0 && index < 3;
}

// Call after isWheel: a negative wheel would turn into a huge unsigned index.
std::size_t wheelIndex(int wheel) {
    return static_cast<std::size_t>(wheel);
}

} // namespace

// Validity and version.

std::int64_t Hxlmu1ExtendedView::version() const {
    // Read without any check of the packet, so the number means something only together with
    // isValid or a test built on it.
    return reader_.readOr<std::uint16_t>(hx::version, 0);
}

bool Hxlmu1ExtendedView::isValid() const {
    const auto size = reader_.size();
    // The size test comes first, so that the magic, version and length fields are known to lie
    // inside the packet before they are compared.
    if (size < hx::prefixSize || !reader_.matches(0, hx::magic)) {
        return false;
    }
    // The length field must equal the packet size exactly, so a datagram cut short or carrying
    // extra bytes is refused.
    if (reader_.readOr<std::uint16_t>(hx::length, 0) != size) {
        return false;
    }
    // The size is a minimum for the version, so a longer packet passes as long as its length field
    // agrees. A field beyond that minimum needs a size test of its own, as hasExtended does for
    // the raw records.
    switch (version()) {
    case hx::liveVersion:
        return size >= hx::v3MinimumSize;
    case hx::compactVersionWithoutTorque:
        return size >= hx::v4Size;
    case hx::compactVersion:
        return size >= hx::v5Size;
    default:
        return false;
    }
}

bool Hxlmu1ExtendedView::hasExtended() const {
    // A live packet can be valid and still end before the raw records; the getters then fall back
    // to the header. A compact packet fails here whatever its size.
    return isLive() && reader_.size() >= hx::v3ExtendedSize;
}

bool Hxlmu1ExtendedView::isLive() const {
    return isValid() && version() == hx::liveVersion;
}

bool Hxlmu1ExtendedView::isCompact() const {
    const auto v = version();
    // Covers both compact versions. The three version constants are distinct, so a packet cannot
    // be live and compact at once, and the getters may test the two in either order.
    return (v == hx::compactVersionWithoutTorque || v == hx::compactVersion) && isValid();
}

double Hxlmu1ExtendedView::headerF64(std::size_t offset) const {
    // The offset counts from the start of the packet. Compact and invalid packets give 0, which
    // lets callers skip their own test for a live packet.
    return isLive() ? reader_.readOr<double>(offset, 0.0) : 0.0;
}

double Hxlmu1ExtendedView::compactF32(std::size_t offset) const {
    // Widening keeps the float's rounding: a stored 0.1 comes out as about 0.1000000015, so do not
    // compare results with double literals for equality.
    return isCompact() ? static_cast<double>(reader_.readOr<float>(offset, 0.0f)) : 0.0;
}

double Hxlmu1ExtendedView::compactF64(std::size_t offset) const {
    // For the compact fields stored in full precision: the lap time, the two lap distances and the
    // position.
    return isCompact() ? reader_.readOr<double>(offset, 0.0) : 0.0;
}

double Hxlmu1ExtendedView::telemOr(std::size_t telemetryOffset, double otherwise) const {
    // The choice depends on whether the raw records are present, not on their value: a raw 0 is
    // returned as 0. The argument `otherwise` is worked out by the caller in both cases, which
    // costs a header read but changes nothing.
    return hasExtended() ? telemF64(telemetryOffset) : otherwise;
}

double Hxlmu1ExtendedView::telemOrCompact(std::size_t telemetryOffset, std::size_t compactOffset) const {
    // A live packet without raw records ends up in compactF32 too and gets 0 there, since its
    // header is not consulted on this path.
    if (hasExtended()) {
        return telemF64(telemetryOffset);
    }
    return compactF32(compactOffset);
}

double Hxlmu1ExtendedView::wheelValue(int wheel, std::size_t rawOffset, std::size_t compactOffset) const {
    // Both offsets count from the start of one wheel's record, and the record size differs between
    // the layouts. Wheel 2 therefore starts two records after the first wheel, with the step taken
    // from the layout in use. A wheel outside 0 to 3 gives 0, which cannot be told from a real
    // reading of 0.
    if (!isWheel(wheel)) {
        return 0.0;
    }
    if (hasExtended()) {
        return telemWheelF64(wheel, rawOffset);
    }
    return compactF32(compact::wheels + compact::wheelSize * wheelIndex(wheel) + compactOffset);
}

std::string Hxlmu1ExtendedView::text(std::size_t offset, std::size_t maxLength) const {
    // The offset counts from the packet start, and no test for the layout happens here; the
    // callers make it first.
    return lmu::readFixedText(reader_, offset, maxLength);
}

// What `text` reads at most: the field, clipped to the packet.
std::span<const std::uint8_t> Hxlmu1ExtendedView::textBytes(std::size_t offset, std::size_t maxLength) const {
    const auto bytes = reader_.bytes();
    // Must come before the subtraction below, which is unsigned and would wrap for an offset past
    // the end, asking subspan for bytes that do not exist.
    if (offset >= bytes.size()) {
        return {};
    }
    // In a packet of 100 bytes, offset 90 with a maximum of 32 gives 10 bytes. The span points
    // into the packet, so it must not outlive the packet's buffer.
    return bytes.subspan(offset, std::min(maxLength, bytes.size() - offset));
}

// Raw readers.

double Hxlmu1ExtendedView::telemF64(std::size_t offset) const {
    // The offset is relative to the telemetry block. There is no test for the raw records here, so
    // callers ask hasExtended first: in a compact packet the same position belongs to other data
    // or lies past the end.
    return reader_.readOr<double>(hx::vehicleTelemetryBlock + offset, 0.0);
}
std::int64_t Hxlmu1ExtendedView::telemI32(std::size_t offset) const {
    // Widened to 64 bits with its sign, like the other integer readers, so the public getters can
    // share one return type.
    return reader_.readOr<std::int32_t>(hx::vehicleTelemetryBlock + offset, 0);
}
std::int64_t Hxlmu1ExtendedView::telemU8(std::size_t offset) const {
    return reader_.readOr<std::uint8_t>(hx::vehicleTelemetryBlock + offset, 0);
}
double Hxlmu1ExtendedView::telemWheelF64(int wheel, std::size_t offset) const {
    // Repeated here although wheelValue tests the wheel as well, because this reader can also be
    // called directly.
    if (!isWheel(wheel)) {
        return 0.0;
    }
    return telemF64(tel::wheels + tel::wheelSize * wheelIndex(wheel) + offset);
}
std::int64_t Hxlmu1ExtendedView::telemWheelU8(int wheel, std::size_t offset) const {
    if (!isWheel(wheel)) {
        return 0;
    }
    // The sum stays relative to the telemetry block, because telemU8 adds the start of that block
    // itself.
    return telemU8(tel::wheels + tel::wheelSize * wheelIndex(wheel) + offset);
}
double Hxlmu1ExtendedView::scoringVehF64(std::size_t offset) const {
    // The telemetry, vehicle scoring and scoring info readers each add their own block start.
    // Offsets are plain integers, so passing one from another block's table compiles and quietly
    // reads a different field.
    return reader_.readOr<double>(hx::vehicleScoringBlock + offset, 0.0);
}
std::int64_t Hxlmu1ExtendedView::scoringVehI16(std::size_t offset) const {
    return reader_.readOr<std::int16_t>(hx::vehicleScoringBlock + offset, 0);
}
std::int64_t Hxlmu1ExtendedView::scoringVehU8(std::size_t offset) const {
    return reader_.readOr<std::uint8_t>(hx::vehicleScoringBlock + offset, 0);
}
double Hxlmu1ExtendedView::scoringInfoF64(std::size_t offset) const {
    return reader_.readOr<double>(hx::scoringInfoBlock + offset, 0.0);
}
std::int64_t Hxlmu1ExtendedView::scoringInfoI32(std::size_t offset) const {
    return reader_.readOr<std::int32_t>(hx::scoringInfoBlock + offset, 0);
}
std::int64_t Hxlmu1ExtendedView::scoringInfoU8(std::size_t offset) const {
    return reader_.readOr<std::uint8_t>(hx::scoringInfoBlock + offset, 0);
}

// Header values.

bool Hxlmu1ExtendedView::inPits() const {
    // Any non-zero byte counts as in the pits, in both layouts. A packet that fails validation
    // reports false.
    if (isCompact()) {
        return reader_.readOr<std::uint8_t>(compact::inPits, 0) != 0;
    }
    return isLive() && reader_.readOr<std::uint8_t>(v3::inPits, 0) != 0;
}

std::int64_t Hxlmu1ExtendedView::rawGear() const {
    // An invalid packet also gives 0, so a caller that must tell that from a stored 0 has to check
    // isValid itself.
    if (isCompact()) {
        return reader_.readOr<std::int32_t>(compact::gear, 0);
    }
    return isLive() ? reader_.readOr<std::int32_t>(v3::rawGear, 0) : 0;
}

double Hxlmu1ExtendedView::engineRpm() const {
    // The pattern for the header getters below: the compact field when the packet is compact, else
    // headerF64, which makes its own test for a live packet. An invalid packet passes through both
    // and gives 0.
    return isCompact() ? compactF32(compact::engineRpm) : headerF64(v3::engineRpm);
}
double Hxlmu1ExtendedView::engineMaxRpm() const {
    return isCompact() ? compactF32(compact::engineMaxRpm) : headerF64(v3::engineMaxRpm);
}
double Hxlmu1ExtendedView::throttle() const {
    return isCompact() ? compactF32(compact::throttle) : headerF64(v3::throttle);
}
double Hxlmu1ExtendedView::brake() const {
    return isCompact() ? compactF32(compact::brake) : headerF64(v3::brake);
}
double Hxlmu1ExtendedView::steering() const {
    return isCompact() ? compactF32(compact::steering) : headerF64(v3::steering);
}
double Hxlmu1ExtendedView::clutch() const {
    return isCompact() ? compactF32(compact::clutch) : headerF64(v3::clutch);
}
double Hxlmu1ExtendedView::fuel() const {
    return isCompact() ? compactF32(compact::fuel) : headerF64(v3::fuel);
}
double Hxlmu1ExtendedView::fuelCapacity() const {
    return isCompact() ? compactF32(compact::fuelCapacity) : headerF64(v3::fuelCapacity);
}
double Hxlmu1ExtendedView::rearBrakeBias() const {
    return isCompact() ? compactF32(compact::rearBrakeBias) : headerF64(v3::rearBrakeBias);
}
double Hxlmu1ExtendedView::turboBoostPressure() const {
    return isCompact() ? compactF32(compact::turboBoostPressure) : headerF64(v3::turboBoostPressure);
}
double Hxlmu1ExtendedView::batteryChargeFraction() const {
    return isCompact() ? compactF32(compact::batteryChargeFraction) : headerF64(v3::batteryChargeFraction);
}
double Hxlmu1ExtendedView::accelX() const {
    return isCompact() ? compactF32(compact::localAccel) : headerF64(v3::accelX);
}
double Hxlmu1ExtendedView::accelZ() const {
    // The compact record packs the vector as three floats, so Z lies 8 bytes in, while the live
    // header has a separate field for it. The Y part at 4 bytes is read by telemLocalAccelY.
    return isCompact() ? compactF32(compact::localAccel + 8) : headerF64(v3::accelZ);
}
double Hxlmu1ExtendedView::currentLapTime() const {
    // This field and the two distances below are doubles in the compact record as well; reading
    // them with compactF32 would interpret half of the bytes as a float.
    return isCompact() ? compactF64(compact::currentLapTime) : headerF64(v3::currentLapTime);
}
double Hxlmu1ExtendedView::lapDistMeters() const {
    return isCompact() ? compactF64(compact::lapDistMeters) : headerF64(v3::lapDistMeters);
}
double Hxlmu1ExtendedView::trackLapDistMeters() const {
    return isCompact() ? compactF64(compact::trackLapDistMeters) : headerF64(v3::trackLapDistMeters);
}

double Hxlmu1ExtendedView::speedMph() const {
    // A live header carries the speed ready made. The compact record does not supply it here, so
    // it is the length of the velocity vector: 3, 0 and 4 m/s give 5 m/s, about 11.2 mph.
    if (!isCompact()) {
        return headerF64(v3::speedMph);
    }
    const double x = compactF32(compact::localVel);
    const double y = compactF32(compact::localVel + 4);
    const double z = compactF32(compact::localVel + 8);
    const double mph = std::sqrt(x * x + y * y + z * z) * kMphPerMetrePerSecond;
    // A NaN or infinite velocity component would spread into the result, so it is reported as
    // standing still. The live value above is passed on without this test.
    return std::isfinite(mph) ? mph : 0.0;
}

double Hxlmu1ExtendedView::currentEt() const {
    // Live header only: a compact packet gives 0, as it does for lastLapTime and deltaBest below.
    return headerF64(v3::currentEt);
}

std::int64_t Hxlmu1ExtendedView::racePosition() const {
    if (isCompact()) {
        return reader_.readOr<std::uint8_t>(compact::racePosition, 0);
    }
    return isLive() ? reader_.readOr<std::uint8_t>(v3::racePosition, 0) : 0;
}

std::int64_t Hxlmu1ExtendedView::carOrdinal() const {
    // Missing is -1 here, not the usual 0, so that a stored ordinal of 0 stays distinguishable.
    // Live packets give -1 too.
    return isCompact() ? reader_.readOr<std::int32_t>(compact::carOrdinal, -1) : -1;
}

std::int64_t Hxlmu1ExtendedView::trackOrdinal() const {
    return isCompact() ? reader_.readOr<std::int32_t>(compact::trackOrdinal, -1) : -1;
}

std::int64_t Hxlmu1ExtendedView::lapNumber0() const {
    if (!isCompact()) {
        return 0;
    }
    // A negative lap number is raised to 0. The explicit template type is needed because the
    // reader returns 32 bits and the result has 64.
    return std::max<std::int64_t>(reader_.readOr<std::int32_t>(compact::lapNumber, 0), 0);
}

double Hxlmu1ExtendedView::lastLapTime() const {
    return headerF64(v3::lastLapTime);
}
double Hxlmu1ExtendedView::deltaBest() const {
    return headerF64(v3::deltaBest);
}
std::string Hxlmu1ExtendedView::vehicleName() const {
    return isLive() ? text(v3::vehicleName, lmu::kFixedTextSize) : std::string();
}

// Raw records with a header fallback.

double Hxlmu1ExtendedView::telemEngineRPM() const {
    // In this group the header getter is the fallback, so these values also work for compact
    // packets and for live packets without raw records.
    return telemOr(tel::engineRpm, engineRpm());
}
double Hxlmu1ExtendedView::telemEngineMaxRPM() const {
    return telemOr(tel::engineMaxRpm, engineMaxRpm());
}
double Hxlmu1ExtendedView::telemUnfilteredThrottle01() const {
    // The header's throttle, brake, steering and clutch stand in for the unfiltered inputs; the
    // filtered getters further down do not use them.
    return telemOr(tel::unfilteredThrottle, throttle());
}
double Hxlmu1ExtendedView::telemUnfilteredBrake01() const {
    return telemOr(tel::unfilteredBrake, brake());
}
double Hxlmu1ExtendedView::telemUnfilteredSteering11() const {
    return telemOr(tel::unfilteredSteering, steering());
}
double Hxlmu1ExtendedView::telemUnfilteredClutch01() const {
    return telemOr(tel::unfilteredClutch, clutch());
}
double Hxlmu1ExtendedView::telemFuelL() const {
    return telemOr(tel::fuel, fuel());
}
double Hxlmu1ExtendedView::telemFuelCapacityL() const {
    return telemOr(tel::fuelCapacity, fuelCapacity());
}
double Hxlmu1ExtendedView::telemRearBrakeBias01() const {
    return telemOr(tel::rearBrakeBias, rearBrakeBias());
}
double Hxlmu1ExtendedView::telemTurboBoostPressurePa() const {
    return telemOr(tel::turboBoostPressure, turboBoostPressure());
}
double Hxlmu1ExtendedView::telemBatteryChargeFraction01() const {
    return telemOr(tel::batteryChargeFraction, batteryChargeFraction());
}
double Hxlmu1ExtendedView::telemLocalAccelX() const {
    return telemOr(tel::localAccel, accelX());
}
double Hxlmu1ExtendedView::telemLocalAccelZ() const {
    // Raw vectors hold doubles, so Y is 8 and Z is 16 bytes in, against 4 and 8 in the compact
    // record.
    return telemOr(tel::localAccel + 16, accelZ());
}
std::int64_t Hxlmu1ExtendedView::telemGear() const {
    return hasExtended() ? telemI32(tel::gear) : rawGear();
}
double Hxlmu1ExtendedView::scoringVehLapDistMeters() const {
    // Two blocks have a field named lapDist and they are not interchangeable: this one pairs with
    // lapDistMeters, the one in the info block with trackLapDistMeters.
    return hasExtended() ? scoringVehF64(veh::lapDist) : lapDistMeters();
}
double Hxlmu1ExtendedView::scoringInfoLapDistMeters() const {
    return hasExtended() ? scoringInfoF64(info::lapDist) : trackLapDistMeters();
}
std::int64_t Hxlmu1ExtendedView::telemLapNumber() const {
    // The raw number is passed on as it is, even when negative, while the fallback never goes
    // below 0. A live packet without raw records gives 0, since lapNumber0 reads the compact
    // record alone.
    return hasExtended() ? telemI32(tel::lapNumber) : lapNumber0();
}
std::int64_t Hxlmu1ExtendedView::scoringVehPlace() const {
    return hasExtended() ? scoringVehU8(veh::place) : racePosition();
}
bool Hxlmu1ExtendedView::scoringVehInPits() const {
    return hasExtended() ? scoringVehU8(veh::inPits) != 0 : inPits();
}

// Raw records with a compact-record fallback.

double Hxlmu1ExtendedView::telemLocalVelX() const {
    // A live packet without raw records gives 0 for all three components even while speedMph still
    // reports the header's speed, so do not derive standstill from them.
    return telemOrCompact(tel::localVel, compact::localVel);
}
double Hxlmu1ExtendedView::telemLocalVelY() const {
    return telemOrCompact(tel::localVel + 8, compact::localVel + 4);
}
double Hxlmu1ExtendedView::telemLocalVelZ() const {
    return telemOrCompact(tel::localVel + 16, compact::localVel + 8);
}
double Hxlmu1ExtendedView::telemLocalAccelY() const {
    return telemOrCompact(tel::localAccel + 8, compact::localAccel + 4);
}

double Hxlmu1ExtendedView::telemOriRowX(int row) const {
    // The row must be checked before the cast, which would turn -1 into a huge offset.
    if (!isIndex(row)) {
        return 0.0;
    }
    const auto r = static_cast<std::size_t>(row);
    // A row is three doubles, 24 bytes, in the raw record and three floats, 12 bytes, in the
    // compact one. Row 2 therefore starts 48 or 24 bytes into the matrix.
    return telemOrCompact(tel::ori + 24 * r, compact::ori + 12 * r);
}
double Hxlmu1ExtendedView::telemOriRowY(int row) const {
    if (!isIndex(row)) {
        return 0.0;
    }
    const auto r = static_cast<std::size_t>(row);
    return telemOrCompact(tel::ori + 8 + 24 * r, compact::ori + 4 + 12 * r);
}
double Hxlmu1ExtendedView::telemOriRowZ(int row) const {
    if (!isIndex(row)) {
        return 0.0;
    }
    const auto r = static_cast<std::size_t>(row);
    // The column adds 16 or 8 bytes to the row start: row 1 is read at 40 in the raw matrix and at
    // 20 in the compact one.
    return telemOrCompact(tel::ori + 16 + 24 * r, compact::ori + 8 + 12 * r);
}

double Hxlmu1ExtendedView::telemLocalRotX() const {
    return telemOrCompact(tel::localRot, compact::localRot);
}
double Hxlmu1ExtendedView::telemLocalRotY() const {
    return telemOrCompact(tel::localRot + 8, compact::localRot + 4);
}
double Hxlmu1ExtendedView::telemLocalRotZ() const {
    return telemOrCompact(tel::localRot + 16, compact::localRot + 8);
}
double Hxlmu1ExtendedView::telemLocalRotAccelX() const {
    return telemOrCompact(tel::localRotAccel, compact::localRotAccel);
}
double Hxlmu1ExtendedView::telemLocalRotAccelY() const {
    return telemOrCompact(tel::localRotAccel + 8, compact::localRotAccel + 4);
}
double Hxlmu1ExtendedView::telemLocalRotAccelZ() const {
    return telemOrCompact(tel::localRotAccel + 16, compact::localRotAccel + 8);
}
double Hxlmu1ExtendedView::telemFilteredThrottle01() const {
    // No header fallback: for a live packet without raw records this is 0 while
    // telemUnfilteredThrottle01 still returns the header's throttle. The filtered brake and
    // steering behave the same.
    return telemOrCompact(tel::filteredThrottle, compact::filteredThrottle);
}
double Hxlmu1ExtendedView::telemFilteredBrake01() const {
    return telemOrCompact(tel::filteredBrake, compact::filteredBrake);
}
double Hxlmu1ExtendedView::telemFilteredSteering11() const {
    return telemOrCompact(tel::filteredSteering, compact::filteredSteering);
}
double Hxlmu1ExtendedView::telemFront3rdDeflectionM() const {
    return telemOrCompact(tel::front3rdDeflection, compact::front3rdDeflection);
}
double Hxlmu1ExtendedView::telemRear3rdDeflectionM() const {
    return telemOrCompact(tel::rear3rdDeflection, compact::rear3rdDeflection);
}
double Hxlmu1ExtendedView::telemFrontWingHeightM() const {
    return telemOrCompact(tel::frontWingHeight, compact::frontWingHeight);
}
double Hxlmu1ExtendedView::telemFrontRideHeightM() const {
    return telemOrCompact(tel::frontRideHeight, compact::frontRideHeight);
}
double Hxlmu1ExtendedView::telemRearRideHeightM() const {
    return telemOrCompact(tel::rearRideHeight, compact::rearRideHeight);
}
double Hxlmu1ExtendedView::telemDragN() const {
    return telemOrCompact(tel::drag, compact::drag);
}
double Hxlmu1ExtendedView::telemFrontDownforceN() const {
    return telemOrCompact(tel::frontDownforce, compact::frontDownforce);
}
double Hxlmu1ExtendedView::telemRearDownforceN() const {
    return telemOrCompact(tel::rearDownforce, compact::rearDownforce);
}

double Hxlmu1ExtendedView::telemSteeringShaftTorqueNm() const {
    if (hasExtended()) {
        return telemF64(tel::steeringShaftTorque);
    }
    // The other compact version lacks this field, so it must be turned away here rather than read.
    // Comparing the bare version is enough, because compactF32 repeats the full validity test.
    return version() == hx::compactVersion ? compactF32(compact::steeringShaftTorque) : 0.0;
}

double Hxlmu1ExtendedView::telemPosX() const {
    // Flattens a missing position to 0, which is also a valid coordinate; use posX, posY and posZ
    // where the difference matters.
    return posX().value_or(0.0);
}
double Hxlmu1ExtendedView::telemPosY() const {
    return posY().value_or(0.0);
}
double Hxlmu1ExtendedView::telemPosZ() const {
    return posZ().value_or(0.0);
}

std::optional<double> Hxlmu1ExtendedView::posX() const {
    if (hasExtended()) {
        return telemF64(tel::pos);
    }
    // Empty for live packets without raw records and for invalid ones. The explicit std::optional
    // is needed because a double and std::nullopt have no common type in a conditional expression.
    return isCompact() ? std::optional(compactF64(compact::pos)) : std::nullopt;
}
std::optional<double> Hxlmu1ExtendedView::posY() const {
    if (hasExtended()) {
        return telemF64(tel::pos + 8);
    }
    return isCompact() ? std::optional(compactF64(compact::pos + 8)) : std::nullopt;
}
std::optional<double> Hxlmu1ExtendedView::posZ() const {
    if (hasExtended()) {
        return telemF64(tel::pos + 16);
    }
    return isCompact() ? std::optional(compactF64(compact::pos + 16)) : std::nullopt;
}

std::int64_t Hxlmu1ExtendedView::telemFrontTireCompoundIndex() const {
    // An index of 0 may be a stored value or a missing one; hasExtended or isCompact tells which.
    return hasExtended() ? telemU8(tel::frontTireCompoundIndex) : telemFrontTireCompoundIndexV4();
}
std::int64_t Hxlmu1ExtendedView::telemRearTireCompoundIndex() const {
    return hasExtended() ? telemU8(tel::rearTireCompoundIndex) : telemRearTireCompoundIndexV4();
}
std::int64_t Hxlmu1ExtendedView::telemFrontTireCompoundIndexV4() const {
    // Despite the suffix, both compact versions are accepted. Live packets give 0 even when their
    // raw records hold an index, so the getter above is the one that handles both layouts.
    return isCompact() ? reader_.readOr<std::uint8_t>(compact::frontTireCompoundIndex, 0) : 0;
}
std::int64_t Hxlmu1ExtendedView::telemRearTireCompoundIndexV4() const {
    return isCompact() ? reader_.readOr<std::uint8_t>(compact::rearTireCompoundIndex, 0) : 0;
}

double Hxlmu1ExtendedView::scoringInfoDarkCloud01() const {
    return hasExtended() ? scoringInfoF64(info::darkCloud) : compactF32(compact::darkCloud);
}
double Hxlmu1ExtendedView::scoringInfoRaining01() const {
    return hasExtended() ? scoringInfoF64(info::raining) : compactF32(compact::raining);
}
double Hxlmu1ExtendedView::scoringInfoAmbientTempC() const {
    // With neither source this is 0, which reads like a real temperature of 0 degrees, as does the
    // track temperature below.
    return hasExtended() ? scoringInfoF64(info::ambientTemp) : compactF32(compact::ambientTemp);
}
double Hxlmu1ExtendedView::scoringInfoTrackTempC() const {
    return hasExtended() ? scoringInfoF64(info::trackTemp) : compactF32(compact::trackTemp);
}
double Hxlmu1ExtendedView::scoringInfoWindX() const {
    return hasExtended() ? scoringInfoF64(info::wind) : compactF32(compact::wind);
}
double Hxlmu1ExtendedView::scoringInfoWindY() const {
    return hasExtended() ? scoringInfoF64(info::wind + 8) : compactF32(compact::wind + 4);
}
double Hxlmu1ExtendedView::scoringInfoWindZ() const {
    return hasExtended() ? scoringInfoF64(info::wind + 16) : compactF32(compact::wind + 8);
}
std::int64_t Hxlmu1ExtendedView::scoringInfoMaxLaps() const {
    if (hasExtended()) {
        return scoringInfoI32(info::maxLaps);
    }
    // Read directly rather than through compactF32, since the field is an integer; the isCompact
    // test must therefore be made here.
    return isCompact() ? reader_.readOr<std::int32_t>(compact::maxLaps, 0) : 0;
}
double Hxlmu1ExtendedView::scoringVehPathLateral() const {
    return hasExtended() ? scoringVehF64(veh::pathLateral) : compactF32(compact::pathLateral);
}
double Hxlmu1ExtendedView::scoringVehTrackEdge() const {
    return hasExtended() ? scoringVehF64(veh::trackEdge) : compactF32(compact::trackEdge);
}

std::int64_t Hxlmu1ExtendedView::scoringVehTotalLaps() const {
    return hasExtended() ? scoringVehI16(veh::totalLaps) : scoringVehTotalLapsV4();
}
std::int64_t Hxlmu1ExtendedView::scoringVehNumPenalties() const {
    return hasExtended() ? scoringVehI16(veh::numPenalties) : scoringVehNumPenaltiesV4();
}
bool Hxlmu1ExtendedView::scoringVehIsPlayer() const {
    // The raw record counts any non-zero byte as the player, the compact one tests its lowest bit
    // alone: a byte of 2 means true there and false here in scoringVehIsPlayerV4.
    return hasExtended() ? scoringVehU8(veh::isPlayer) != 0 : scoringVehIsPlayerV4();
}
std::int64_t Hxlmu1ExtendedView::scoringVehTotalLapsV4() const {
    return isCompact() ? reader_.readOr<std::int16_t>(compact::totalLaps, 0) : 0;
}
std::int64_t Hxlmu1ExtendedView::scoringVehNumPenaltiesV4() const {
    return isCompact() ? reader_.readOr<std::int16_t>(compact::numPenalties, 0) : 0;
}
bool Hxlmu1ExtendedView::scoringVehIsPlayerV4() const {
    return isCompact() && (reader_.readOr<std::uint8_t>(compact::isPlayer, 0) & 1) != 0;
}

// Raw records only.

double Hxlmu1ExtendedView::telemEngineTorqueNm() const {
    // The fallback of a constant 0 means neither the header nor the compact record supplies this
    // value. The same holds for the elapsed time and the lap start.
    return telemOr(tel::engineTorque, 0.0);
}
double Hxlmu1ExtendedView::telemElapsedTime() const {
    return telemOr(tel::elapsedTime, 0.0);
}
double Hxlmu1ExtendedView::telemLapStartET() const {
    return telemOr(tel::lapStartEt, 0.0);
}
std::string Hxlmu1ExtendedView::telemVehicleName() const {
    return hasExtended() ? text(hx::vehicleTelemetryBlock + tel::vehicleName, lmu::kFixedTextSize)
                         : std::string();
}
std::string Hxlmu1ExtendedView::telemFrontTireCompoundName() const {
    // The compound name fields are read up to 18 bytes, not kFixedTextSize; a longer limit would
    // run into the bytes that follow.
    return hasExtended() ? text(hx::vehicleTelemetryBlock + tel::frontTireCompoundName, 18) : std::string();
}
std::string Hxlmu1ExtendedView::telemRearTireCompoundName() const {
    return hasExtended() ? text(hx::vehicleTelemetryBlock + tel::rearTireCompoundName, 18) : std::string();
}
double Hxlmu1ExtendedView::scoringVehLastLapTime() const {
    // Differs from lastLapTime, which reads the live header and so still answers when the raw
    // records are absent.
    return hasExtended() ? scoringVehF64(veh::lastLapTime) : 0.0;
}
double Hxlmu1ExtendedView::scoringVehLastSector1() const {
    return hasExtended() ? scoringVehF64(veh::lastSector1) : 0.0;
}
double Hxlmu1ExtendedView::scoringVehLastSector2() const {
    return hasExtended() ? scoringVehF64(veh::lastSector2) : 0.0;
}
double Hxlmu1ExtendedView::scoringVehBestLapTime() const {
    return hasExtended() ? scoringVehF64(veh::bestLapTime) : 0.0;
}
double Hxlmu1ExtendedView::bestLapTime() const {
    // Unlike lastLapTime, this has no header source, so it is 0 unless the packet has raw records.
    // Treat 0 as no best lap.
    return scoringVehBestLapTime();
}
double Hxlmu1ExtendedView::scoringVehCurSector1() const {
    return hasExtended() ? scoringVehF64(veh::curSector1) : 0.0;
}
double Hxlmu1ExtendedView::scoringVehCurSector2() const {
    return hasExtended() ? scoringVehF64(veh::curSector2) : 0.0;
}
std::int64_t Hxlmu1ExtendedView::scoringVehSectorRaw() const {
    // Read as a signed byte: 0xFF gives -1, where scoringVehU8 would give 255. That is why the
    // shared reader is not used.
    return hasExtended() ? reader_.readOr<std::int8_t>(hx::vehicleScoringBlock + veh::sector, 0) : 0;
}
bool Hxlmu1ExtendedView::scoringVehInGarageStall() const {
    return hasExtended() && scoringVehU8(veh::inGarageStall) != 0;
}
std::string Hxlmu1ExtendedView::scoringVehVehicleName() const {
    return hasExtended() ? text(hx::vehicleScoringBlock + veh::vehicleName, lmu::kFixedTextSize)
                         : std::string();
}
std::string Hxlmu1ExtendedView::scoringVehVehicleClass() const {
    return hasExtended() ? text(hx::vehicleScoringBlock + veh::vehicleClass, 32) : std::string();
}
std::string Hxlmu1ExtendedView::scoringInfoTrackName() const {
    return hasExtended() ? text(hx::scoringInfoBlock + info::trackName, lmu::kFixedTextSize) : std::string();
}
std::span<const std::uint8_t> Hxlmu1ExtendedView::telemVehicleNameBytes() const {
    // The undecoded form of telemVehicleName: the span covers the field up to its limit, including
    // any terminator and what follows it, and points into the packet.
    return hasExtended() ? textBytes(hx::vehicleTelemetryBlock + tel::vehicleName, lmu::kFixedTextSize)
                         : std::span<const std::uint8_t>();
}
std::span<const std::uint8_t> Hxlmu1ExtendedView::scoringVehVehicleNameBytes() const {
    return hasExtended() ? textBytes(hx::vehicleScoringBlock + veh::vehicleName, lmu::kFixedTextSize)
                         : std::span<const std::uint8_t>();
}
std::span<const std::uint8_t> Hxlmu1ExtendedView::scoringVehVehicleClassBytes() const {
    return hasExtended() ? textBytes(hx::vehicleScoringBlock + veh::vehicleClass, 32)
                         : std::span<const std::uint8_t>();
}
std::span<const std::uint8_t> Hxlmu1ExtendedView::scoringInfoTrackNameBytes() const {
    return hasExtended() ? textBytes(hx::scoringInfoBlock + info::trackName, lmu::kFixedTextSize)
                         : std::span<const std::uint8_t>();
}
std::int64_t Hxlmu1ExtendedView::scoringInfoSession() const {
    return hasExtended() ? scoringInfoI32(info::session) : 0;
}
std::int64_t Hxlmu1ExtendedView::scoringInfoGamePhase() const {
    return hasExtended() ? scoringInfoU8(info::gamePhase) : 0;
}
std::int64_t Hxlmu1ExtendedView::scoringVersionEnd() const {
    // The offset counts from the packet start, not from a block. The 32 unsigned bits fit in the
    // 64-bit result, so 0xFFFFFFFF comes out as 4294967295 and not as -1.
    return hasExtended() ? reader_.readOr<std::uint32_t>(v3::scoringVersionEnd, 0) : 0;
}
std::int64_t Hxlmu1ExtendedView::telemetryVersionEnd() const {
    return hasExtended() ? reader_.readOr<std::uint32_t>(v3::telemetryVersionEnd, 0) : 0;
}

// Wheels.

double Hxlmu1ExtendedView::wheelSuspensionDeflectionM(int wheel) const {
    // Each wheel getter passes the raw and the compact offset of the same field. Both are plain
    // integers, so a mismatched pair would compile and give different quantities for the two
    // layouts.
    return wheelValue(wheel, wh::suspensionDeflection, compact::wheel::suspensionDeflection);
}
double Hxlmu1ExtendedView::wheelRideHeightM(int wheel) const {
    return wheelValue(wheel, wh::rideHeight, compact::wheel::rideHeight);
}
double Hxlmu1ExtendedView::wheelSuspForceN(int wheel) const {
    return wheelValue(wheel, wh::suspForce, compact::wheel::suspForce);
}
double Hxlmu1ExtendedView::wheelBrakeTempC(int wheel) const {
    return wheelValue(wheel, wh::brakeTemp, compact::wheel::brakeTemp);
}
double Hxlmu1ExtendedView::wheelBrakePressure01(int wheel) const {
    return wheelValue(wheel, wh::brakePressure, compact::wheel::brakePressure);
}
double Hxlmu1ExtendedView::wheelRotationRadPerSec(int wheel) const {
    return wheelValue(wheel, wh::rotation, compact::wheel::rotation);
}
double Hxlmu1ExtendedView::wheelLateralPatchVel(int wheel) const {
    return wheelValue(wheel, wh::lateralPatchVel, compact::wheel::lateralPatchVel);
}
double Hxlmu1ExtendedView::wheelLongitudinalPatchVel(int wheel) const {
    return wheelValue(wheel, wh::longitudinalPatchVel, compact::wheel::longitudinalPatchVel);
}
double Hxlmu1ExtendedView::wheelLateralGroundVel(int wheel) const {
    return wheelValue(wheel, wh::lateralGroundVel, compact::wheel::lateralGroundVel);
}
double Hxlmu1ExtendedView::wheelLongitudinalGroundVel(int wheel) const {
    return wheelValue(wheel, wh::longitudinalGroundVel, compact::wheel::longitudinalGroundVel);
}
double Hxlmu1ExtendedView::wheelCamberRad(int wheel) const {
    return wheelValue(wheel, wh::camber, compact::wheel::camber);
}
double Hxlmu1ExtendedView::wheelLateralForceN(int wheel) const {
    return wheelValue(wheel, wh::lateralForce, compact::wheel::lateralForce);
}
double Hxlmu1ExtendedView::wheelLongitudinalForceN(int wheel) const {
    return wheelValue(wheel, wh::longitudinalForce, compact::wheel::longitudinalForce);
}
double Hxlmu1ExtendedView::wheelTireLoadN(int wheel) const {
    return wheelValue(wheel, wh::tireLoad, compact::wheel::tireLoad);
}

double Hxlmu1ExtendedView::wheelGripFraction(int wheel) const {
    const double grip = wheelValue(wheel, wh::gripFract, compact::wheel::gripFraction);
    // A usable reported grip is returned unclamped. Zero, tiny, negative and NaN values go on to
    // the estimate below.
    if (std::isfinite(grip) && grip > 1e-6) {
        return grip;
    }
    // A producer that leaves the grip at 0: the share of the tyre's load that
    // its contact forces use instead.
    const double load = wheelTireLoadN(wheel);
    // The threshold keeps a nearly unloaded tyre from producing a huge ratio through division by a
    // small number.
    if (std::isfinite(load) && load > 50.0) {
        const double lateral = wheelLateralForceN(wheel);
        const double longitudinal = wheelLongitudinalForceN(wheel);
        if (std::isfinite(lateral) && std::isfinite(longitudinal)) {
            // Forces of 2400 and 1800 N combine to 3000 N, which on a load of 4000 N gives 0.75.
            const double ratio = std::sqrt(longitudinal * longitudinal + lateral * lateral) / load;
            if (std::isfinite(ratio)) {
                return std::clamp(ratio, 0.0, 2.0);
            }
        }
    }
    // Reached when load or forces give no estimate: the reported value stands, even if negative,
    // and NaN or infinity becomes 0.
    return std::isfinite(grip) ? grip : 0.0;
}

double Hxlmu1ExtendedView::wheelPressureKpa(int wheel) const {
    return wheelValue(wheel, wh::pressure, compact::wheel::pressure);
}
double Hxlmu1ExtendedView::wheelTempK(int wheel, int index) const {
    if (!isIndex(index)) {
        return 0.0;
    }
    const auto i = static_cast<std::size_t>(index);
    // The points are 8 bytes apart in the raw record and 4 in the compact one. Values stay in
    // kelvin; wheelValue checks the wheel.
    return wheelValue(wheel, wh::temperature + 8 * i, compact::wheel::temperature + 4 * i);
}
double Hxlmu1ExtendedView::wheelWear01(int wheel) const {
    return wheelValue(wheel, wh::wear, compact::wheel::wear);
}
std::int64_t Hxlmu1ExtendedView::wheelStaticUndeflectedRadiusCm(int wheel) const {
    if (!isWheel(wheel)) {
        return 0;
    }
    // One byte in both layouts, so wheelValue, which reads doubles and floats, cannot serve it and
    // its choice of source is repeated here.
    if (hasExtended()) {
        return telemWheelU8(wheel, wh::staticUndeflectedRadius);
    }
    if (!isCompact()) {
        return 0;
    }
    return reader_.readOr<std::uint8_t>(compact::wheels + compact::wheelSize * wheelIndex(wheel) +
                                            compact::wheel::staticUndeflectedRadius,
                                        0);
}
double Hxlmu1ExtendedView::wheelVerticalTireDeflectionM(int wheel) const {
    return wheelValue(wheel, wh::verticalTireDeflection, compact::wheel::verticalTireDeflection);
}
double Hxlmu1ExtendedView::wheelYLocationM(int wheel) const {
    return wheelValue(wheel, wh::wheelYLocation, compact::wheel::wheelYLocation);
}
double Hxlmu1ExtendedView::wheelToeRad(int wheel) const {
    return wheelValue(wheel, wh::toe, compact::wheel::toe);
}
double Hxlmu1ExtendedView::wheelTireCarcassTempK(int wheel) const {
    return wheelValue(wheel, wh::tireCarcassTemperature, compact::wheel::tireCarcassTemperature);
}
double Hxlmu1ExtendedView::wheelTireInnerLayerTempK(int wheel, int index) const {
    if (!isIndex(index)) {
        return 0.0;
    }
    const auto i = static_cast<std::size_t>(index);
    // The same stepping as in wheelTempK: index 2 adds 16 raw bytes or 8 compact ones.
    return wheelValue(wheel, wh::tireInnerLayerTemperature + 8 * i,
                      compact::wheel::tireInnerLayerTemperature + 4 * i);
}

double Hxlmu1ExtendedView::wheelWearPct(int wheel) const {
    // Needed for the live path, where headerF64 does not know about wheels; wheelWear01 checks
    // again for the compact one.
    if (!isWheel(wheel)) {
        return 0.0;
    }
    if (isCompact()) {
        // Scales the compact fraction, so 0.85 gives 85. A live packet's percentage comes from the
        // header's own wheel block even when raw records are present.
        const double pct = wheelWear01(wheel) * 100.0;
        return std::isfinite(pct) ? pct : 0.0;
    }
    return headerF64(v3::wheels + v3::wheelSize * wheelIndex(wheel) + v3::wheel::wearPct);
}

double Hxlmu1ExtendedView::wheelTempC(int wheel) const {
    if (!isWheel(wheel)) {
        return 0.0;
    }
    if (isCompact()) {
        // The mean of the three treads, as the live packet gives it.
        const double kelvin = (wheelTempK(wheel, 0) + wheelTempK(wheel, 1) + wheelTempK(wheel, 2)) / 3.0;
        // Treads at 360, 363.15 and 366.3 K average 363.15 K and give 90 degrees. Without the test
        // for a positive mean, three readings of 0 would be reported as -273.15.
        return std::isfinite(kelvin) && kelvin > 0.0 ? kelvin - kKelvinOffset : 0.0;
    }
    // Already in Celsius in the live header, so no offset is subtracted.
    return headerF64(v3::wheels + v3::wheelSize * wheelIndex(wheel) + v3::wheel::tempC);
}

} // namespace halvex::telemetry
