/*
 * Checks the view that reads named fields out of a packet's bytes, choosing offsets by the
 * packet's version and length. Version 3 has a header of 510 bytes or more and, from 3,550 bytes
 * on, raw scoring and telemetry records; versions 4 and 5 are compact records of floats. Two
 * builders write known values at fixed offsets, and the tests compare the accessors with those
 * values or with the same bytes read back by getLe. Other tests alter a few bytes and then build a
 * view on the result. The last two run the accessors over truncated and random packets.
 */
#include "support/hxlmu1_accessors.h"
#include "support/lmu_maps.h"
#include "telemetry/lmu/hxlmu1_extended_view.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::telemetry {
namespace {

using testing::Bytes;
using testing::getLe;
using testing::hxlmu1;
using testing::putLe;
using testing::putText;
using testing::Rf2Maps;

// The three records follow one another without a gap up to the end of the packet: 530 + 548 =
// 1078, 1078 + 584 = 1662 and 1662 + 1888 = 3550. A change to one size moves the blocks after it.
constexpr std::size_t kInfoBlock = 530;
constexpr std::size_t kVehicleBlock = 1078;
constexpr std::size_t kTelemetryBlock = 1662;

// A 3,550-byte version-3 packet: a few header fields, then the player's three
// records of the racing maps copied behind the header.
Bytes extendedPacket(const Rf2Maps& m = testing::racingMaps()) {
    auto p = hxlmu1(3, 3550);
    putLe<std::int32_t>(p, 22, 0x0101); // lap number, whose low byte must not read as the place
    // Place, pit flag and gear differ from those in the raw records (7 against 2, set against
    // clear, 4 against 5), so a test can tell which of the two sources an accessor has read.
    putLe<std::uint8_t>(p, 26, 7);
    putLe<std::uint8_t>(p, 28, 1);
    putLe<double>(p, 30, 1234.5);
    putLe<double>(p, 46, 34.25);
    putLe<double>(p, 54, 211.875);
    putLe<double>(p, 78, 111.85);
    putLe<std::int32_t>(p, 86, 4);
    putLe<double>(p, 94, 6500.0);
    putLe<double>(p, 158, -0.375);
    putText(p, 206, 64, "Header Car");
    putLe<std::uint32_t>(p, 514, 90210);
    putLe<std::uint32_t>(p, 526, 4711);
    std::memcpy(p.data() + kInfoBlock, m.scoring.data() + Rf2Maps::kInfo, 548);
    // The player is vehicle 1 in the scoring map but vehicle 2 in the telemetry map, so an index
    // found in one map does not hold for the other.
    std::memcpy(p.data() + kVehicleBlock, m.scoring.data() + Rf2Maps::scoringVehicle(1), 584);
    std::memcpy(p.data() + kTelemetryBlock, m.telemetry.data() + Rf2Maps::telemetryVehicle(2), 1888);
    return p;
}

// A compact record of `version` with a float at every 4-byte step from 80
// (base + k, so each field is distinct) and its named integer fields.
Bytes compactRecord(std::uint16_t version) {
    auto p = hxlmu1(version, version == 4 ? 744 : 748);
    // Offset 80 gets 500, offset 168 gets 522 and offset 744, present only in version 5, gets 666.
    // A read that is one float off therefore returns a different number.
    for (std::size_t at = 80; at + 4 <= p.size(); at += 4) {
        putLe<float>(p, at, 500.0f + static_cast<float>((at - 80) / 4));
    }
    putLe<std::int32_t>(p, 10, 6);
    putLe<std::int32_t>(p, 14, 12);
    putLe<std::int32_t>(p, 18, 20);
    putLe<std::uint8_t>(p, 22, 3);
    putLe<std::uint8_t>(p, 23, 1);
    putLe<std::int16_t>(p, 24, 17);
    putLe<std::int16_t>(p, 26, 2);
    putLe<std::uint8_t>(p, 28, 1);
    putLe<std::uint8_t>(p, 29, 4);
    putLe<std::uint8_t>(p, 30, 5);
    putLe<double>(p, 32, 83.5);
    putLe<double>(p, 40, 2500.25);
    putLe<double>(p, 48, 4909.0);
    putLe<double>(p, 56, -120.5);
    putLe<double>(p, 64, 3.25);
    putLe<double>(p, 72, 884.0);
    // Gear, maximum laps and the wheel radii are integers inside the range filled above. They have
    // to be written after the loop, or its floats would overwrite them.
    putLe<std::int32_t>(p, 164, -1);
    putLe<std::int32_t>(p, 256, 30);
    // The four wheel blocks are 112 bytes each and start at 296, so they end at 296 + 448 = 744,
    // the whole length of a version-4 record.
    for (std::size_t w = 0; w < 4; ++w) {
        putLe<std::uint32_t>(p, 296 + 112 * w + 80, 0x20 + static_cast<std::uint32_t>(w));
    }
    return p;
}

TEST(Hxlmu1View, ValidityByVersionLengthAndLengthField) {
    struct Case {
        const char* name;
        Bytes packet;
        bool valid;
        bool extended;
    };
    auto lengthMismatch = extendedPacket();
    // The field claims one byte less than the packet has. Nothing else is changed, so the mismatch
    // alone must make it invalid.
    putLe<std::uint16_t>(lengthMismatch, 8, 3549);
    auto wrongMagic = extendedPacket();
    wrongMagic[5] = '2';
    // The lengths stand on both sides of each limit. A version-3 packet of 3,549 bytes stays valid
    // and only loses the raw records. Nine bytes end inside the length field, which takes up bytes
    // 8 and 9.
    const Case cases[] = {
        {"v3 509", hxlmu1(3, 509), false, false},       {"v3 510", hxlmu1(3, 510), true, false},
        {"v3 3549", hxlmu1(3, 3549), true, false},      {"v3 3550", extendedPacket(), true, true},
        {"v4 743", hxlmu1(4, 743), false, false},       {"v4 744", hxlmu1(4, 744), true, false},
        {"v5 747", hxlmu1(5, 747), false, false},       {"v5 748", hxlmu1(5, 748), true, false},
        {"v2", hxlmu1(2, 3550), false, false},          {"v6", hxlmu1(6, 3550), false, false},
        {"length field", lengthMismatch, false, false}, {"magic", wrongMagic, false, false},
        {"9 bytes", Bytes(9, 'H'), false, false},       {"empty", Bytes(), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Hxlmu1ExtendedView view(c.packet);
        EXPECT_EQ(view.isValid(), c.valid);
        EXPECT_EQ(view.hasExtended(), c.extended);
    }
}

TEST(Hxlmu1View, InvalidPacketGivesEveryDefault) {
    auto packet = extendedPacket();
    // The fields still hold their values, so a default below can only come from the failed check.
    // Ordinals default to -1, positions to no value, texts to empty, and numbers and flags to zero
    // and false.
    putLe<std::uint16_t>(packet, 8, 3000); // the length field no longer matches
    const Hxlmu1ExtendedView view(packet);
    EXPECT_EQ(view.racePosition(), 0);
    EXPECT_EQ(view.carOrdinal(), -1);
    EXPECT_EQ(view.trackOrdinal(), -1);
    EXPECT_EQ(view.telemEngineRPM(), 0.0);
    EXPECT_EQ(view.currentEt(), 0.0);
    EXPECT_FALSE(view.inPits());
    EXPECT_FALSE(view.scoringVehInPits());
    EXPECT_EQ(view.posX(), std::nullopt);
    EXPECT_EQ(view.telemVehicleName(), "");
    EXPECT_EQ(view.vehicleName(), "");
    EXPECT_EQ(view.wheelTempC(0), 0.0);
    EXPECT_EQ(view.wheelGripFraction(0), 0.0);
}

TEST(Hxlmu1View, VersionThreeHeaderFields) {
    const auto packet = extendedPacket();
    const Hxlmu1ExtendedView view(packet);
    EXPECT_EQ(view.racePosition(), 7); // byte 26, not the low byte of the lap number at 22
    // Version 3 gives no ordinals and no zero-based lap number: lapNumber0() is 0 even though the
    // bytes at 22 hold 257.
    EXPECT_EQ(view.carOrdinal(), -1);
    EXPECT_EQ(view.trackOrdinal(), -1);
    EXPECT_EQ(view.lapNumber0(), 0);
    // inPits() reads the header's flag even when raw records are present, while scoringVehInPits()
    // prefers the raw record.
    EXPECT_TRUE(view.inPits());
    EXPECT_EQ(view.currentEt(), 1234.5);
    EXPECT_EQ(view.currentLapTime(), 34.25);
    EXPECT_EQ(view.lastLapTime(), 211.875);
    EXPECT_EQ(view.speedMph(), 111.85);
    EXPECT_EQ(view.rawGear(), 4);
    EXPECT_EQ(view.deltaBest(), -0.375);
    EXPECT_EQ(view.vehicleName(), "Header Car");
    // The two counters lie in the opposite order to these lines: scoring at 526, telemetry at 514.
    EXPECT_EQ(view.scoringVersionEnd(), 4711);
    EXPECT_EQ(view.telemetryVersionEnd(), 90210);
}

// The raw records of an extended packet, at the published offsets.
TEST(Hxlmu1View, ExtendedPacketReadsTheRawRecords) {
    const auto m = testing::racingMaps();
    const auto packet = extendedPacket(m);
    const Hxlmu1ExtendedView v(packet);
    // These lambdas read the source maps, not the packet, at offsets counted from the start of a
    // record. A match therefore proves both where the block lies in the packet and where the field
    // lies in the block.
    const auto info = [&](std::size_t o) { return getLe<double>(m.scoring, Rf2Maps::kInfo + o); };
    const auto veh = [&](std::size_t o) { return getLe<double>(m.scoring, Rf2Maps::scoringVehicle(1) + o); };
    const auto tel = [&](std::size_t o) {
        return getLe<double>(m.telemetry, Rf2Maps::telemetryVehicle(2) + o);
    };
    // The first argument of wheel() picks the wheel block and the second the field within it; the
    // 2 is the player's place in the telemetry map.
    const auto wheel = [&](std::size_t w, std::size_t o) {
        return getLe<double>(m.telemetry, Rf2Maps::wheel(2, w) + o);
    };

    // Indexed accessors step by eight bytes per double: wheelTempK(1, 2) is at 128 + 2 * 8 = 144
    // of its wheel. The orientation rows are three doubles each, so telemOriRowY(1) is at 232 + 24
    // + 8 = 264.
    const std::pair<double, double> reads[] = {
        {v.telemEngineRPM(), tel(356)},
        {v.telemEngineMaxRPM(), tel(532)},
        {v.telemUnfilteredThrottle01(), tel(388)},
        {v.telemUnfilteredBrake01(), tel(396)},
        {v.telemUnfilteredSteering11(), tel(404)},
        {v.telemUnfilteredClutch01(), tel(412)},
        {v.telemFuelL(), tel(524)},
        {v.telemFuelCapacityL(), tel(608)},
        {v.telemRearBrakeBias01(), tel(664)},
        {v.telemTurboBoostPressurePa(), tel(672)},
        {v.telemBatteryChargeFraction01(), tel(704)},
        {v.telemLocalAccelX(), tel(208)},
        {v.telemLocalAccelY(), tel(216)},
        {v.telemLocalAccelZ(), tel(224)},
        {v.telemLocalVelX(), tel(184)},
        {v.telemLocalVelY(), tel(192)},
        {v.telemLocalVelZ(), tel(200)},
        {v.telemOriRowX(0), tel(232)},
        {v.telemOriRowY(1), tel(264)},
        {v.telemOriRowZ(2), tel(296)},
        {v.telemLocalRotX(), tel(304)},
        {v.telemLocalRotZ(), tel(320)},
        {v.telemLocalRotAccelY(), tel(336)},
        {v.telemFilteredThrottle01(), tel(420)},
        {v.telemFilteredSteering11(), tel(436)},
        {v.telemSteeringShaftTorqueNm(), tel(452)},
        {v.telemFront3rdDeflectionM(), tel(460)},
        {v.telemRear3rdDeflectionM(), tel(468)},
        {v.telemFrontWingHeightM(), tel(476)},
        {v.telemRearRideHeightM(), tel(492)},
        {v.telemDragN(), tel(500)},
        {v.telemRearDownforceN(), tel(516)},
        {v.telemPosX(), tel(160)},
        {v.telemPosZ(), tel(176)},
        {v.telemEngineTorqueNm(), tel(592)},
        {v.telemElapsedTime(), tel(12)},
        {v.telemLapStartET(), tel(24)},
        {v.scoringVehLapDistMeters(), veh(104)},
        {v.scoringVehPathLateral(), veh(112)},
        {v.scoringVehTrackEdge(), veh(120)},
        {v.scoringVehBestLapTime(), veh(144)},
        {v.bestLapTime(), veh(144)},
        {v.scoringVehLastSector1(), veh(152)},
        {v.scoringVehLastSector2(), veh(160)},
        {v.scoringVehLastLapTime(), veh(168)},
        {v.scoringVehCurSector1(), veh(176)},
        {v.scoringVehCurSector2(), veh(184)},
        {v.scoringInfoLapDistMeters(), info(88)},
        {v.scoringInfoDarkCloud01(), info(212)},
        {v.scoringInfoRaining01(), info(220)},
        {v.scoringInfoAmbientTempC(), info(228)},
        {v.scoringInfoTrackTempC(), info(236)},
        {v.scoringInfoWindX(), info(244)},
        {v.scoringInfoWindZ(), info(260)},
        {v.wheelSuspensionDeflectionM(3), wheel(3, 0)},
        {v.wheelRideHeightM(0), wheel(0, 8)},
        {v.wheelSuspForceN(1), wheel(1, 16)},
        {v.wheelBrakeTempC(2), wheel(2, 24)},
        {v.wheelBrakePressure01(3), wheel(3, 32)},
        {v.wheelRotationRadPerSec(0), wheel(0, 40)},
        {v.wheelLateralPatchVel(1), wheel(1, 48)},
        {v.wheelLongitudinalGroundVel(2), wheel(2, 72)},
        {v.wheelCamberRad(3), wheel(3, 80)},
        {v.wheelLateralForceN(0), wheel(0, 88)},
        {v.wheelLongitudinalForceN(1), wheel(1, 96)},
        {v.wheelTireLoadN(2), wheel(2, 104)},
        {v.wheelGripFraction(3), wheel(3, 112)},
        {v.wheelPressureKpa(0), wheel(0, 120)},
        {v.wheelTempK(1, 0), wheel(1, 128)},
        {v.wheelTempK(1, 2), wheel(1, 144)},
        {v.wheelWear01(2), wheel(2, 152)},
        {v.wheelVerticalTireDeflectionM(3), wheel(3, 180)},
        {v.wheelYLocationM(0), wheel(0, 188)},
        {v.wheelToeRad(1), wheel(1, 196)},
        {v.wheelTireCarcassTempK(2), wheel(2, 204)},
        {v.wheelTireInnerLayerTempK(3, 1), wheel(3, 220)},
    };
    // A failure names the pair by its position in the table, counted from 0. The comparison is
    // exact, and a NaN in the source maps would fail it, since NaN does not equal itself.
    for (std::size_t i = 0; i < std::size(reads); ++i) {
        EXPECT_EQ(reads[i].first, reads[i].second) << "read " << i;
    }
    // Gear 5 and, two lines on, place 2 come from the raw records; the header says 4 and 7.
    EXPECT_EQ(v.telemGear(), 5);
    EXPECT_EQ(v.telemLapNumber(), 4);
    EXPECT_EQ(v.scoringVehPlace(), 2);
    EXPECT_FALSE(v.scoringVehInPits()); // the raw record's flag, not the header's
    EXPECT_TRUE(v.scoringVehIsPlayer());
    EXPECT_EQ(v.scoringVehSectorRaw(), 2);
    EXPECT_EQ(v.scoringVehTotalLaps(), 17);
    EXPECT_EQ(v.scoringVehNumPenalties(), 1);
    EXPECT_EQ(v.scoringInfoSession(), 3);
    EXPECT_EQ(v.scoringInfoMaxLaps(), 24);
    EXPECT_EQ(v.scoringInfoGamePhase(), 5);
    EXPECT_EQ(v.telemFrontTireCompoundIndex(), 1);
    EXPECT_EQ(v.telemRearTireCompoundIndex(), 2);
    // The radius is a single byte in the wheel block, 0x21 for wheel 1, so it cannot go into the
    // table of doubles.
    EXPECT_EQ(v.wheelStaticUndeflectedRadiusCm(1), 0x21);
    EXPECT_EQ(v.telemVehicleName(), "Toyota Gazoo Racing 2025 #7");
    EXPECT_EQ(v.scoringVehVehicleName(), "Toyota Gazoo Racing 2025 #7");
    EXPECT_EQ(v.scoringVehVehicleClass(), "Hypercar");
    EXPECT_EQ(v.scoringInfoTrackName(), "Circuit de la Sarthe");
    EXPECT_EQ(v.telemFrontTireCompoundName(), "Medium");
    EXPECT_EQ(v.telemRearTireCompoundName(), "Hard");
    // posY() returns an optional, because zero is a possible coordinate and cannot stand for a
    // missing one.
    EXPECT_EQ(v.posY(), std::optional(tel(168)));
}

// One byte short of the raw records: the header is all there is.
TEST(Hxlmu1View, PlainVersionThreeFallsBackToTheHeader) {
    auto packet = extendedPacket();
    packet.resize(3549);
    // The length field has to follow the resize; with 3550 left in it the packet would be invalid
    // and not merely plain.
    putLe<std::uint16_t>(packet, 8, 3549);
    const Hxlmu1ExtendedView v(packet);
    // Both are assertions that stop the test, because many of the zero and empty checks below
    // would also pass on an invalid view.
    ASSERT_TRUE(v.isValid());
    ASSERT_FALSE(v.hasExtended());
    EXPECT_EQ(v.telemEngineRPM(), 6500.0); // H94
    EXPECT_EQ(v.telemGear(), 4);
    EXPECT_EQ(v.scoringVehPlace(), 7);
    EXPECT_TRUE(v.scoringVehInPits());
    // Torque, compound names, track name, sector times and the like have no substitute in the
    // header and give their defaults.
    EXPECT_EQ(v.telemEngineTorqueNm(), 0.0);
    EXPECT_EQ(v.telemFrontTireCompoundName(), "");
    EXPECT_EQ(v.telemRearTireCompoundName(), "");
    EXPECT_EQ(v.telemVehicleName(), "");
    EXPECT_EQ(v.scoringInfoTrackName(), "");
    EXPECT_EQ(v.scoringVehCurSector1(), 0.0);
    // Bytes 514 and 526 still hold 90210 and 4711, but without the raw records the version
    // counters are reported as 0.
    EXPECT_EQ(v.scoringVersionEnd(), 0);
    EXPECT_EQ(v.telemetryVersionEnd(), 0);
    EXPECT_EQ(v.telemLocalVelX(), 0.0);
    EXPECT_EQ(v.posX(), std::nullopt);
    EXPECT_EQ(v.wheelSuspensionDeflectionM(0), 0.0);
}

TEST(Hxlmu1View, CompactRecordFields) {
    for (const std::uint16_t version : {4, 5}) {
        SCOPED_TRACE(version);
        const auto p = compactRecord(version);
        const Hxlmu1ExtendedView v(p);
        // The stored floats are widened to double, which is exact, so the results can be compared
        // for equality.
        const auto f = [&](std::size_t offset) { return static_cast<double>(getLe<float>(p, offset)); };
        // Offset `o` within the block of wheel `w`: c(1, 12) is the float at 296 + 112 + 12 = 420.
        const auto c = [&](std::size_t w, std::size_t o) { return f(296 + 112 * w + o); };
        ASSERT_TRUE(v.isValid());
        EXPECT_EQ(v.lapNumber0(), 6);
        // The accessors with a scoring or telemetry prefix share the one copy a compact record has
        // of lap number, place, pit flag and gear, where an extended version-3 packet has separate
        // ones.
        EXPECT_EQ(v.telemLapNumber(), 6);
        EXPECT_EQ(v.trackOrdinal(), 12);
        EXPECT_EQ(v.carOrdinal(), 20);
        EXPECT_EQ(v.racePosition(), 3);
        EXPECT_EQ(v.scoringVehPlace(), 3);
        EXPECT_TRUE(v.inPits()); // byte 23 here, 28 in a version-3 header
        EXPECT_TRUE(v.scoringVehInPits());
        EXPECT_EQ(v.scoringVehTotalLaps(), 17);
        EXPECT_EQ(v.scoringVehNumPenalties(), 2);
        EXPECT_TRUE(v.scoringVehIsPlayer());
        EXPECT_EQ(v.telemFrontTireCompoundIndex(), 4);
        EXPECT_EQ(v.telemRearTireCompoundIndex(), 5);
        EXPECT_EQ(v.currentLapTime(), 83.5);
        EXPECT_EQ(v.lapDistMeters(), 2500.25);
        EXPECT_EQ(v.scoringVehLapDistMeters(), 2500.25);
        EXPECT_EQ(v.scoringInfoLapDistMeters(), 4909.0);
        EXPECT_EQ(v.posX(), std::optional(-120.5));
        EXPECT_EQ(v.telemPosY(), 3.25);
        EXPECT_EQ(v.telemPosZ(), 884.0);
        EXPECT_EQ(v.rawGear(), -1);
        EXPECT_EQ(v.telemGear(), -1);
        EXPECT_EQ(v.scoringInfoMaxLaps(), 30);
        // A compact record has no place for the session time, the engine torque or the vehicle
        // name, so the view must give defaults and not whatever lies at the version-3 offsets.
        EXPECT_EQ(v.currentEt(), 0.0);
        EXPECT_EQ(v.telemEngineTorqueNm(), 0.0);
        EXPECT_EQ(v.telemVehicleName(), "");
        // Two accessors may read one field, as telemLocalAccelX() and accelX() do at 92. Fields
        // are floats here, so wheelTempK(2, 2) is at 64 + 2 * 4 = 72 of its wheel.
        const std::pair<double, double> reads[] = {
            {v.telemLocalVelX(), f(80)},
            {v.telemLocalVelZ(), f(88)},
            {v.telemLocalAccelX(), f(92)},
            {v.accelX(), f(92)},
            {v.telemLocalAccelY(), f(96)},
            {v.telemLocalAccelZ(), f(100)},
            {v.telemOriRowX(0), f(104)},
            {v.telemOriRowY(1), f(120)},
            {v.telemOriRowZ(2), f(136)},
            {v.telemLocalRotY(), f(144)},
            {v.telemLocalRotAccelZ(), f(160)},
            {v.telemEngineRPM(), f(168)},
            {v.telemEngineMaxRPM(), f(172)},
            {v.telemUnfilteredThrottle01(), f(176)},
            {v.brake(), f(180)},
            {v.steering(), f(184)},
            {v.telemUnfilteredClutch01(), f(188)},
            {v.telemFilteredBrake01(), f(196)},
            {v.telemRear3rdDeflectionM(), f(208)},
            {v.telemFrontRideHeightM(), f(216)},
            {v.telemFrontDownforceN(), f(228)},
            {v.telemFuelL(), f(236)},
            {v.telemFuelCapacityL(), f(240)},
            {v.telemRearBrakeBias01(), f(244)},
            {v.turboBoostPressure(), f(248)},
            {v.telemBatteryChargeFraction01(), f(252)},
            {v.scoringInfoDarkCloud01(), f(260)},
            {v.scoringInfoRaining01(), f(264)},
            {v.scoringInfoAmbientTempC(), f(268)},
            {v.scoringInfoTrackTempC(), f(272)},
            {v.scoringInfoWindY(), f(280)},
            {v.scoringVehPathLateral(), f(288)},
            {v.scoringVehTrackEdge(), f(292)},
            {v.wheelSuspensionDeflectionM(0), c(0, 0)},
            {v.wheelBrakeTempC(1), c(1, 12)},
            {v.wheelCamberRad(2), c(2, 40)},
            {v.wheelTireLoadN(3), c(3, 52)},
            {v.wheelGripFraction(0), c(0, 56)},
            {v.wheelPressureKpa(1), c(1, 60)},
            {v.wheelTempK(2, 2), c(2, 72)},
            {v.wheelWear01(3), c(3, 76)},
            {v.wheelVerticalTireDeflectionM(0), c(0, 84)},
            {v.wheelToeRad(1), c(1, 92)},
            {v.wheelTireCarcassTempK(2), c(2, 96)},
            {v.wheelTireInnerLayerTempK(3, 2), c(3, 108)},
        };
        for (std::size_t i = 0; i < std::size(reads); ++i) {
            EXPECT_EQ(reads[i].first, reads[i].second) << "read " << i;
        }
        EXPECT_EQ(v.wheelStaticUndeflectedRadiusCm(2), 0x22);
        // The float at 744 exists only in version 5. The conditional also keeps f(744) from being
        // evaluated for version 4, where it would read past the end.
        EXPECT_EQ(v.telemSteeringShaftTorqueNm(), version == 5 ? f(744) : 0.0);
    }
}

TEST(Hxlmu1View, CompactRecordFlagsAndLapNumber) {
    auto p = compactRecord(5);
    // A negative lap number must come out as 0, not as -3.
    putLe<std::int32_t>(p, 10, -3);
    putLe<std::uint8_t>(p, 28, 2); // only the lowest bit says "player"
    EXPECT_EQ(Hxlmu1ExtendedView(p).lapNumber0(), 0);
    EXPECT_FALSE(Hxlmu1ExtendedView(p).scoringVehIsPlayer());
    putLe<std::uint8_t>(p, 28, 3);
    EXPECT_TRUE(Hxlmu1ExtendedView(p).scoringVehIsPlayer());
}

TEST(Hxlmu1View, CompactSpeedAndTemperatures) {
    auto p = compactRecord(5);
    // Velocities 3, 4 and 0 have the length 5, which in miles per hour is the 11.18 expected
    // below.
    putLe<float>(p, 80, 3.0f);
    putLe<float>(p, 84, 4.0f);
    putLe<float>(p, 88, 0.0f);
    // Treads at 0 K count as no reading: the result is 0.0 °C and not -273.15.
    putLe<float>(p, 296 + 64, 0.0f); // front left treads 0 K
    putLe<float>(p, 296 + 68, 0.0f);
    putLe<float>(p, 296 + 72, 0.0f);
    putLe<float>(p, 296 + 112 + 64, 296.0f); // front right treads 296, 300 and 304 K
    putLe<float>(p, 296 + 112 + 68, 300.0f);
    putLe<float>(p, 296 + 112 + 72, 304.0f);
    // One unusable tread makes the whole wheel read 0.0; the two good ones are not averaged to
    // 26.85 °C.
    putLe<float>(p, 296 + 224 + 64, 300.0f); // rear left: a tread that is not a number
    putLe<float>(p, 296 + 224 + 68, std::numeric_limits<float>::quiet_NaN());
    putLe<float>(p, 296 + 224 + 72, 300.0f);
    // Wear is a fraction here and is returned in percent, 0.25 as 25. An infinite value must give
    // 0.
    putLe<float>(p, 296 + 76, 0.25f);
    putLe<float>(p, 296 + 112 + 76, std::numeric_limits<float>::infinity());
    const Hxlmu1ExtendedView v(p);
    EXPECT_DOUBLE_EQ(v.speedMph(), 11.184681460272);
    EXPECT_EQ(v.wheelTempC(0), 0.0);
    EXPECT_DOUBLE_EQ(v.wheelTempC(1), 300.0 - 273.15); // the mean of the three, as live
    EXPECT_EQ(v.wheelTempC(2), 0.0);
    EXPECT_EQ(v.wheelWearPct(0), 25.0);
    EXPECT_EQ(v.wheelWearPct(1), 0.0);
    // An infinite velocity component must give speed 0 and not infinity. The view is built anew
    // after the change.
    putLe<float>(p, 80, std::numeric_limits<float>::infinity());
    EXPECT_EQ(Hxlmu1ExtendedView(p).speedMph(), 0.0);
}

TEST(Hxlmu1View, VersionThreeWheelSummaries) {
    auto p = extendedPacket();
    // The header's wheel summaries are blocks of 44 bytes from 334 on, with wear first and
    // temperature eight bytes later. Four of them end at 334 + 176 = 510, the shortest valid
    // version-3 length. They are used even though this packet also has raw wheel records, and need
    // no conversion.
    putLe<double>(p, 334 + 44 * 2 + 0, 37.5);  // rear left wear %
    putLe<double>(p, 334 + 44 * 2 + 8, 88.25); // rear left °C
    const Hxlmu1ExtendedView v(p);
    EXPECT_EQ(v.wheelWearPct(2), 37.5);
    EXPECT_EQ(v.wheelTempC(2), 88.25);
}

TEST(Hxlmu1View, GripFractionFallsBackToTheContactForces) {
    struct Case {
        float grip, load, lateral, longitudinal;
        double expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The fallback is the length of the two contact forces divided by the load: the root of 600² +
    // 800² is 1000, and 1000 / 1000 = 1. 3000 / 1000 = 3 is cut to 2, and 300 with 400 gives 500 /
    // 1000 = 0.5. It applies when the stored grip is zero or NaN. The first case expects 0.3f
    // widened to double, which is not the double 0.3.
    const Case cases[] = {
        {0.3f, 1000.0f, 600.0f, 800.0f, static_cast<double>(0.3f)}, // a stored grip stays
        {0.0f, 40.0f, 600.0f, 800.0f, 0.0},                         // too little load for a ratio
        {0.0f, 1000.0f, 600.0f, 800.0f, 1.0},                       // 1,000 N of force on 1,000 N
        {0.0f, 1000.0f, 3000.0f, 0.0f, 2.0},                        // clamped to 2
        {nan, 1000.0f, nan, 800.0f, 0.0},                           // no usable force: 0, not NaN
        {nan, 1000.0f, 300.0f, 400.0f, 0.5},
    };
    for (const auto& c : cases) {
        // A new record for each case; the four offsets are grip, load, lateral and longitudinal
        // force of wheel 0.
        auto p = compactRecord(5);
        putLe<float>(p, 296 + 56, c.grip);
        putLe<float>(p, 296 + 52, c.load);
        putLe<float>(p, 296 + 44, c.lateral);
        putLe<float>(p, 296 + 48, c.longitudinal);
        EXPECT_DOUBLE_EQ(Hxlmu1ExtendedView(p).wheelGripFraction(0), c.expected)
            << c.grip << " " << c.load << " " << c.lateral << " " << c.longitudinal;
    }
}

TEST(Hxlmu1View, FixedTexts) {
    auto p = extendedPacket();
    const std::string full(64, 'x');
    // The reader has to stop after 64 bytes by itself; if it looked for a zero, the Q would appear
    // in the name.
    std::memcpy(p.data() + 206, full.data(), 64); // fills the field: no terminating zero
    p[270] = 'Q';                                 // the byte after it
    // Spaces at both ends are to be removed, while the one inside the name stays.
    putText(p, kTelemetryBlock + 32, 64, "  Porsche 963   ");
    // The packet holds the letter as the single byte 0xE3, and the text is expected with the
    // character U+00E3, so the view must convert it. The hex escape ends before the o only because
    // o is not a hex digit.
    putText(p, kInfoBlock, 64, "Portim\xE3o");
    const Hxlmu1ExtendedView v(p);
    EXPECT_EQ(v.vehicleName(), full);
    EXPECT_EQ(v.telemVehicleName(), "Porsche 963");
    EXPECT_EQ(v.scoringInfoTrackName(), "Portim\u00E3o");
}

// Every prefix of each kind of packet, with its length field set to the
// prefix's length so that the longer ones still count as valid: no accessor
// reads past the end (the prefix is an exact-size copy for AddressSanitizer).
TEST(Hxlmu1View, EveryTruncationReadsInsideThePacket) {
    const Bytes packets[] = {extendedPacket(), compactRecord(4), compactRecord(5)};
    for (const auto& full : packets) {
        for (std::size_t n = 0; n <= full.size(); ++n) {
            Bytes prefix(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
            // The length field is bytes 8 and 9, so a shorter prefix has no room for it and
            // writing it would go past the end.
            if (n >= 10) {
                putLe<std::uint16_t>(prefix, 8, static_cast<std::uint16_t>(n));
            }
            const Hxlmu1ExtendedView view(prefix);
            ASSERT_GT(testing::readEveryAccessor(view), 0u);
            // The counters take up bytes 514 to 517 and 526 to 529. A version-3 packet of 510 to
            // 529 bytes is already valid but cannot hold both, so validity alone must not allow
            // the read. The size of 3550 picks out the version-3 packet.
            if (n >= 510 && n < 530 && full.size() == 3550) {
                ASSERT_TRUE(view.isValid());
                ASSERT_EQ(view.telemetryVersionEnd(), 0);
                ASSERT_EQ(view.scoringVersionEnd(), 0);
            }
        }
    }
}

TEST(Hxlmu1View, RandomBytesUnderAValidPrefix) {
    // The fixed seed lets a failing round be repeated with the same standard library. The
    // distribution is over int because the standard does not allow it for 8-bit types.
    std::mt19937 rng(24);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 300; ++round) {
        // The versions take turns: round 0 is 3, round 1 is 4, round 2 is 5, and so on.
        const std::uint16_t version = static_cast<std::uint16_t>(3 + round % 3);
        // Version 3 comes up in rounds divisible by three. The even ones are extended; the odd
        // ones, 3 to 297, give plain packets of 513 to 807 bytes.
        const std::size_t size =
            version == 3 ? (round % 2 == 0 ? 3550 : 510 + round) : (version == 4 ? 744 : 748);
        auto p = hxlmu1(version, size);
        // The first ten bytes hold magic, version and length. They stay as they are, so the packet
        // remains valid and the accessors do read the random content instead of returning
        // defaults.
        for (std::size_t i = 10; i < p.size(); ++i) {
            p[i] = static_cast<std::uint8_t>(byte(rng));
        }
        ASSERT_TRUE(Hxlmu1ExtendedView(p).isValid());
        testing::readEveryAccessor(Hxlmu1ExtendedView(p));
    }
}

} // namespace
} // namespace halvex::telemetry
