#pragma once

// The read-only, version-aware view through which every reader gets values out
// of an HXLMU1 packet (hxlmu1_layout.h): the live version-3 packet and the
// version-4 and version-5 records stored per lap. Readers never pick offsets
// themselves.
//
// The view borrows the bytes (the caller keeps them alive) and keeps nothing
// else: every accessor works out validity, version and extension again from
// the bytes, so one view per stored packet costs one small object.
//
// Packets come from the shared memory of another process, from any sender on
// the network (forwarded packets) and from the database. Every read checks its
// own end against the packet's length: a packet that is not valid, or a field
// that lies past the end of a packet that is (a version-3 packet between 510
// and 529 bytes holds no update counters), gives the accessor's default: 0,
// -1 where said, false, none or the empty text.
//
// Sources: the version-3 header; for an extended packet (a valid version-3
// packet of at least 3,550 bytes) the three raw records behind it; for
// versions 4 and 5 the compact record. Wheels are 0 front left, 1 front
// right, 2 rear left, 3 rear right; another wheel gives the default.
// Temperatures of the raw records and of the compact record stay in kelvin.

#include "telemetry/byte_reader.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace halvex::telemetry {

class Hxlmu1ExtendedView {
public:
    explicit Hxlmu1ExtendedView(std::span<const std::uint8_t> packet)
        : reader_(packet) {}

    std::span<const std::uint8_t> bytes() const { return reader_.bytes(); }

    // At least 10 bytes, the magic "HXLMU1", version 3, 4 or 5, a length field
    // equal to the packet's length, and the version's least length (510 bytes
    // for version 3, 744 for version 4, 748 for version 5).
    bool isValid() const;
    // Valid, version 3, and carrying the three raw records (3,550 bytes or more).
    bool hasExtended() const;
    // The version field, whatever the packet; 0 when it has fewer than 8 bytes.
    std::int64_t version() const;

    // Header values: the compact record of versions 4 and 5, the header of a
    // version-3 packet (extended or not).
    bool inPits() const;
    std::int64_t rawGear() const; // -1 reverse, 0 neutral
    double engineRpm() const;
    double engineMaxRpm() const;
    double throttle() const; // 0..1
    double brake() const;    // 0..1
    double steering() const; // -1..1
    double clutch() const;   // 0..1
    double fuel() const;     // l
    double fuelCapacity() const;
    double rearBrakeBias() const;
    double turboBoostPressure() const;
    double batteryChargeFraction() const;
    double accelX() const; // m/s², local
    double accelZ() const;
    double currentLapTime() const;     // s
    double lapDistMeters() const;      // m into the lap
    double trackLapDistMeters() const; // m, the track length
    // mph: the length of the local velocity × 2.2369362920544 (version 3: as
    // the live reader stored it, with the same factor), 0 when that is not
    // finite.
    double speedMph() const;
    double currentEt() const; // s of session; version 3 only

    // Header and compact-record facts of the lap.
    std::int64_t racePosition() const; // version 3 header byte 26, compact byte 22
    std::int64_t carOrdinal() const;   // compact records only; -1 otherwise
    std::int64_t trackOrdinal() const; // compact records only; -1 otherwise
    std::int64_t lapNumber0() const;   // compact records only, from 0; a negative one reads 0
    double lastLapTime() const;        // version 3 header only
    double deltaBest() const;          // version 3 header only
    std::string vehicleName() const;   // version 3 header only

    // Raw records of an extended packet, else the header value above.
    double telemEngineRPM() const;
    double telemEngineMaxRPM() const;
    double telemUnfilteredThrottle01() const;
    double telemUnfilteredBrake01() const;
    double telemUnfilteredSteering11() const;
    double telemUnfilteredClutch01() const;
    double telemFuelL() const;
    double telemFuelCapacityL() const;
    double telemRearBrakeBias01() const;
    double telemTurboBoostPressurePa() const;
    double telemBatteryChargeFraction01() const;
    double telemLocalAccelX() const;
    double telemLocalAccelZ() const;
    std::int64_t telemGear() const;
    double scoringVehLapDistMeters() const;
    double scoringInfoLapDistMeters() const;
    std::int64_t telemLapNumber() const;  // else lapNumber0
    std::int64_t scoringVehPlace() const; // else racePosition
    bool scoringVehInPits() const;        // else inPits

    // Raw records of an extended packet, else the compact record, else the default.
    double telemLocalVelX() const;
    double telemLocalVelY() const;
    double telemLocalVelZ() const;
    double telemLocalAccelY() const;
    double telemOriRowX(int row) const; // row 0..2
    double telemOriRowY(int row) const;
    double telemOriRowZ(int row) const;
    double telemLocalRotX() const;
    double telemLocalRotY() const;
    double telemLocalRotZ() const;
    double telemLocalRotAccelX() const;
    double telemLocalRotAccelY() const;
    double telemLocalRotAccelZ() const;
    double telemFilteredThrottle01() const;
    double telemFilteredBrake01() const;
    double telemFilteredSteering11() const;
    double telemFront3rdDeflectionM() const;
    double telemRear3rdDeflectionM() const;
    double telemFrontWingHeightM() const;
    double telemFrontRideHeightM() const;
    double telemRearRideHeightM() const;
    double telemDragN() const;
    double telemFrontDownforceN() const;
    double telemRearDownforceN() const;
    double telemSteeringShaftTorqueNm() const; // compact: version 5 only
    double telemPosX() const;
    double telemPosY() const;
    double telemPosZ() const;
    std::optional<double> posX() const; // none where telemPosX gives its default
    std::optional<double> posY() const;
    std::optional<double> posZ() const;
    std::int64_t telemFrontTireCompoundIndex() const;
    std::int64_t telemRearTireCompoundIndex() const;
    double scoringInfoDarkCloud01() const;
    double scoringInfoRaining01() const;
    double scoringInfoAmbientTempC() const;
    double scoringInfoTrackTempC() const;
    double scoringInfoWindX() const;
    double scoringInfoWindY() const;
    double scoringInfoWindZ() const;
    std::int64_t scoringInfoMaxLaps() const;
    double scoringVehPathLateral() const;
    double scoringVehTrackEdge() const;
    std::int64_t scoringVehTotalLaps() const;
    std::int64_t scoringVehNumPenalties() const;
    bool scoringVehIsPlayer() const; // compact: the lowest bit only

    // The compact record's own fields, for valid version 4 and 5 packets only.
    std::int64_t telemFrontTireCompoundIndexV4() const;
    std::int64_t telemRearTireCompoundIndexV4() const;
    std::int64_t scoringVehTotalLapsV4() const;
    std::int64_t scoringVehNumPenaltiesV4() const;
    bool scoringVehIsPlayerV4() const;

    // Raw records of an extended packet only.
    double telemEngineTorqueNm() const;
    double telemElapsedTime() const;
    double telemLapStartET() const;
    std::string telemVehicleName() const;
    std::string telemFrontTireCompoundName() const; // at most 18 characters
    std::string telemRearTireCompoundName() const;
    double scoringVehLastLapTime() const;
    double scoringVehLastSector1() const;
    double scoringVehLastSector2() const; // sector 1 included
    double scoringVehBestLapTime() const;
    double bestLapTime() const; // scoringVehBestLapTime
    double scoringVehCurSector1() const;
    double scoringVehCurSector2() const; // sector 1 included
    // The game's sector: 1 sector 1, 2 sector 2, 0 sector 3.
    std::int64_t scoringVehSectorRaw() const;
    bool scoringVehInGarageStall() const;
    std::string scoringVehVehicleName() const;
    std::string scoringVehVehicleClass() const;
    std::string scoringInfoTrackName() const;
    // The bytes the four texts above are read from, for a caller that keeps
    // what it made of them: equal bytes read as equal texts. Extended packets
    // only; empty otherwise.
    std::span<const std::uint8_t> telemVehicleNameBytes() const;
    std::span<const std::uint8_t> scoringVehVehicleNameBytes() const;
    std::span<const std::uint8_t> scoringVehVehicleClassBytes() const;
    std::span<const std::uint8_t> scoringInfoTrackNameBytes() const;
    std::int64_t scoringInfoSession() const;
    std::int64_t scoringInfoGamePhase() const;
    // The end-update counters the live reader stored in the header.
    std::int64_t scoringVersionEnd() const;
    std::int64_t telemetryVersionEnd() const;

    // Per wheel: the raw wheel record of an extended packet, else the compact
    // wheel, else 0.
    double wheelSuspensionDeflectionM(int wheel) const;
    double wheelRideHeightM(int wheel) const;
    double wheelSuspForceN(int wheel) const;
    double wheelBrakeTempC(int wheel) const;
    double wheelBrakePressure01(int wheel) const;
    double wheelRotationRadPerSec(int wheel) const;
    double wheelLateralPatchVel(int wheel) const;
    double wheelLongitudinalPatchVel(int wheel) const;
    double wheelLateralGroundVel(int wheel) const;
    double wheelLongitudinalGroundVel(int wheel) const;
    double wheelCamberRad(int wheel) const;
    double wheelLateralForceN(int wheel) const;
    double wheelLongitudinalForceN(int wheel) const;
    double wheelTireLoadN(int wheel) const;
    // The stored grip fraction; when it is not above 1e-6 and the tyre carries
    // more than 50 N, |(Fx, Fy)| ÷ load clamped to 0..2 instead. The compact
    // record stores the value after this fallback.
    double wheelGripFraction(int wheel) const;
    double wheelPressureKpa(int wheel) const;
    double wheelTempK(int wheel, int index) const; // tread left, centre, right: index 0..2
    double wheelWear01(int wheel) const;
    std::int64_t wheelStaticUndeflectedRadiusCm(int wheel) const;
    double wheelVerticalTireDeflectionM(int wheel) const;
    double wheelYLocationM(int wheel) const;
    double wheelToeRad(int wheel) const;
    double wheelTireCarcassTempK(int wheel) const;
    double wheelTireInnerLayerTempK(int wheel, int index) const; // index 0..2

    // Per wheel from the version-3 wheel summary (extended or not), else the
    // compact wheel.
    double wheelWearPct(int wheel) const; // %; compact: wear × 100, 0 when not finite
    double wheelTempC(int wheel) const;   // °C, the mean of the three treads; compact: 0 unless above 0 K

    // Reads of the raw records at an offset within the record, for callers
    // that have found the packet extended; they check only the packet's end.
    double telemF64(std::size_t offset) const;
    std::int64_t telemI32(std::size_t offset) const;
    std::int64_t telemU8(std::size_t offset) const;
    double telemWheelF64(int wheel, std::size_t offset) const;
    std::int64_t telemWheelU8(int wheel, std::size_t offset) const;
    double scoringVehF64(std::size_t offset) const;
    std::int64_t scoringVehI16(std::size_t offset) const;
    std::int64_t scoringVehU8(std::size_t offset) const;
    double scoringInfoF64(std::size_t offset) const;
    std::int64_t scoringInfoI32(std::size_t offset) const;
    std::int64_t scoringInfoU8(std::size_t offset) const;

private:
    bool isLive() const;    // valid version 3
    bool isCompact() const; // valid version 4 or 5
    double headerF64(std::size_t offset) const;
    double compactF32(std::size_t offset) const;
    double compactF64(std::size_t offset) const;
    double telemOr(std::size_t telemetryOffset, double otherwise) const;
    double telemOrCompact(std::size_t telemetryOffset, std::size_t compactOffset) const;
    double wheelValue(int wheel, std::size_t rawOffset, std::size_t compactOffset) const;
    std::string text(std::size_t offset, std::size_t maxLength) const;
    std::span<const std::uint8_t> textBytes(std::size_t offset, std::size_t maxLength) const;

    ByteReader reader_;
};

} // namespace halvex::telemetry
