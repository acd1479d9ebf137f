/*
 * Checks the compact PMR1 record in both directions: datagrams fed to an adapter become a 259-byte
 * record, and records are parsed back into values. The writer is compared byte by byte with
 * goldenRecord, which is laid out by hand so that a wrong offset in the writer cannot hide. The
 * reader tests reuse that golden record, cut, padded or patched, to find where groups of fields
 * appear and disappear. The adapter tests depend on order: a participant datagram must name the
 * player before a vehicle datagram can yield a record, and taking the record uses it up.
 */
#include "model/byte_reader.h"
#include "support/pmr_datagram.h"
#include "telemetry/pmr/pmr_serialized_telemetry.h"
#include "telemetry/pmr/pmr_telemetry_adapter.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::telemetry {
namespace {

using testing::PmrParticipantFields;
using testing::PmrVehicleFields;
using Bytes = std::vector<std::uint8_t>;

// Without a log and with the clock fixed at 0, the adapter's output depends on the datagrams
// alone.
PmrTelemetryAdapter quietAdapter() {
    return PmrTelemetryAdapter({.log = {}, .nowMs = [] { return std::int64_t{0}; }});
}

// The engine's one ingest of a datagram.
void feed(PmrTelemetryAdapter& adapter, const Bytes& datagram) {
    adapter.buildViews(datagram);
}

// The record of the default race info, player and vehicle datagrams of the
// test builder (Sebring, lap 2 at 40 %, 41.5 s, four wheels).
Bytes defaultRecord() {
    // The vehicle datagram comes last because it is the one that makes a record. By then the race
    // info has supplied the track length and the participant the player's id, lap and lap time.
    auto adapter = quietAdapter();
    feed(adapter, testing::pmrRaceInfo());
    feed(adapter, testing::pmrParticipant());
    feed(adapter, testing::pmrVehicleTelemetry());
    // A missing record becomes an empty vector, so the caller's size check fails instead of an
    // empty optional being read.
    return adapter.serializeCurrentState().value_or(Bytes{});
}

// The version-6 record the builder's defaults must give, laid out here from
// the format's offsets, not from the writer's constants.
Bytes goldenRecord() {
    model::ByteWriter w;
    // The record starts as zeros at full size and the fields are then written over it, so an
    // offset that is not set below stays 0.
    w.zeros(259);
    w.putAt(0, std::uint8_t{'P'});
    w.putAt(1, std::uint8_t{'M'});
    w.putAt(2, std::uint8_t{'R'});
    w.putAt(3, std::uint8_t{'1'});
    w.putAt(4, std::uint8_t{6});
    // Narrows to float once, after the arithmetic was done in double. The comparison is byte for
    // byte, so a formula below must round as the writer does; doing the steps in float could
    // change the last bit.
    const auto f = [&w](std::size_t offset, double value) { w.putAt(offset, static_cast<float>(value)); };
    // The throttle is stored in percent: the fraction 0.37 becomes 37.
    f(5, static_cast<double>(0.37f) * 100.0);
    f(9, 0.0);
    // Metres per second to miles per hour, about 89.48 here.
    f(13, 40.0 * 2.2369362920544);
    w.putAt(17, std::uint8_t{4});
    f(18, 7250.0);
    f(22, -0.25);
    // Track length in metres times lap progress, in kilometres: 6019 × 0.4 × 0.001 = 2.4076.
    f(26, static_cast<double>(6019.0f) * static_cast<double>(0.4f) * 0.001);
    f(30, 41.5);
    f(34, 100.0);
    f(38, 2.0);
    f(42, 200.0);
    // Fuel is stored as a percentage of the tank: 45 of 90 is 50.
    f(46, 45.0 / 90.0 * 100.0);
    // The lap takes two bytes, 50 and 51, while the race position and sector after it take one
    // each.
    w.putAt(50, std::int16_t{2});
    w.putAt(52, std::uint8_t{3});
    w.putAt(53, std::uint8_t{1});
    for (std::size_t wheel = 0; wheel < 4; ++wheel) {
        // The base runs 10, 20, 30, 40 over the wheels, so the mean temperatures are 94, 104, 114
        // and 124. Each group holds four floats and so spans 16 bytes, for example 54 to 69. The
        // tread values are not stored in numeric order, so match offsets with the notes on the
        // right and not by counting up.
        const double base = 10.0 * static_cast<double>(wheel + 1);
        f(54 + 4 * wheel, 84.0 + base); // the mean of the three tread temperatures
        f(82 + 4 * wheel, base + 2.5);  // tread value 3
        f(98 + 4 * wheel, base + 3.5);  // tread value 4
        f(114 + 4 * wheel, base + 1.5); // tread value 2
        f(130 + 4 * wheel, base + 7.5); // tread value 8
        f(168 + 4 * wheel, base + 8.5); // tread value 9
        f(184 + 4 * wheel, base + 9.5); // tread value 10
        f(224 + 4 * wheel, 0.0);        // wear: not known
    }
    // Accelerations are stored in g, in the order x, z, y: 4.905 / 9.81 = 0.5, then 2, then −1.
    // Swapping the last two is an easy mistake.
    f(70, static_cast<double>(4.905f) / 9.81);
    f(74, static_cast<double>(19.62f) / 9.81);
    f(78, static_cast<double>(-9.81f) / 9.81);
    f(146, 1.5);
    f(150, 2.5);
    f(154, 3.5);
    w.putAt(158, std::uint8_t{12});
    w.putAt(159, std::uint8_t{34});
    f(160, 380.25);
    f(164, 512.5);
    f(200, 3200.0);
    f(204, 3150.0);
    f(208, 4100.0);
    f(212, 0.125);
    // The last two setup values sit here, apart from the first three at 146 to 154.
    f(216, 4.5);
    f(220, 5.5);
    f(240, 0.75);
    return std::move(w).take();
}

TEST(Pmr1Record, GoldenVersionSixRecordOfTheDefaultState) {
    const auto record = defaultRecord();
    // The size is asserted first because the loops below index the record up to byte 258.
    ASSERT_EQ(record.size(), 259u);
    const auto golden = goldenRecord();
    for (std::size_t i = 0; i < golden.size(); ++i) {
        EXPECT_EQ(record[i], golden[i]) << "byte " << i;
    }
    for (std::size_t i = 244; i < 259; ++i) {
        EXPECT_EQ(record[i], 0) << "tail byte " << i;
    }
}

TEST(Pmr1Record, ReadsBackWhatTheWriterStored) {
    const auto parsed = PmrTelemetryAdapter::parseSerializedPacket(defaultRecord());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->version, 6);
    EXPECT_FLOAT_EQ(parsed->throttle, 37.0f);
    EXPECT_FLOAT_EQ(parsed->speedMph, 40.0f * 2.2369362920544f);
    EXPECT_EQ(parsed->gear, 4);
    EXPECT_FLOAT_EQ(parsed->engineRpm, 7250.0f);
    EXPECT_FLOAT_EQ(parsed->steering, -0.25f);
    EXPECT_FLOAT_EQ(parsed->distanceKm, 6.019f * 0.4f);
    EXPECT_FLOAT_EQ(parsed->currentLapTime, 41.5f);
    EXPECT_FLOAT_EQ(parsed->positionZ, 200.0f);
    EXPECT_FLOAT_EQ(parsed->fuelPercent, 50.0f);
    EXPECT_EQ(parsed->currentLap, 2);
    EXPECT_EQ(parsed->racePosition, 3);
    EXPECT_EQ(parsed->currentSector, 1);
    EXPECT_EQ(parsed->tyreTempFL, 94.0);
    EXPECT_EQ(parsed->tyreTempRR, 124.0);
    // The division by 9.81 is not exact, hence a tolerance. The fallback 0.0 is far from the three
    // expected values, so a missing acceleration fails as well.
    EXPECT_NEAR(parsed->gForceX.value_or(0.0), 0.5, 1e-6);
    EXPECT_NEAR(parsed->gForceZ.value_or(0.0), 2.0, 1e-6);
    EXPECT_NEAR(parsed->gForceY.value_or(0.0), -1.0, 1e-6);
    EXPECT_EQ(parsed->power, 380.25);
    EXPECT_EQ(parsed->torque, 512.5);
    // Wear is percent and unknown to the writer: 0 %, never a temperature.
    EXPECT_EQ(parsed->tyreWearFL, 0.0);
    EXPECT_EQ(parsed->tyreWearRR, 0.0);
}

// A throttle of 1.0 still counts as a fraction and becomes 100, while 37.0 is taken as percent and
// kept. The gear is cut to its low byte: −1 becomes 0xFF, and 260 − 256 leaves 4.
TEST(Pmr1Record, PedalsGearAndMissingRecords) {
    struct Case {
        const char* name;
        float throttle;
        std::int32_t gear;
        double storedThrottle;
        std::uint8_t gearByte;
    };
    const std::vector<Case> cases{
        {"fraction", 0.37f, 4, 37.0, 4},
        {"already percent", 37.0f, 1, 37.0, 1},
        {"full", 1.0f, 0, 100.0, 0},
        {"reverse", 0.0f, -1, 0.0, 0xFF},
        {"gear beyond a byte", 0.5f, 260, 50.0, 4},
    };
    for (const auto& c : cases) {
        auto adapter = quietAdapter();
        feed(adapter, testing::pmrParticipant());
        feed(adapter, testing::pmrVehicleTelemetry({.throttle = c.throttle, .gear = c.gear}));
        const auto record = adapter.serializeCurrentState();
        ASSERT_TRUE(record) << c.name;
        EXPECT_EQ((*record)[17], c.gearByte) << c.name;
        const auto parsed = PmrSerializedTelemetry::tryParse(*record);
        ASSERT_TRUE(parsed) << c.name;
        EXPECT_FLOAT_EQ(parsed->throttle, static_cast<float>(c.storedThrottle)) << c.name;
        // The reader takes the gear byte as signed, so 0xFF comes back as −1.
        EXPECT_EQ(parsed->gear, static_cast<std::int8_t>(c.gearByte)) << c.name;
        // No race info: no distance into the lap.
        EXPECT_EQ(parsed->distanceKm, 0.0) << c.name;
    }
}

TEST(Pmr1Record, OneRecordPerPlayerVehicleDatagram) {
    auto adapter = quietAdapter();
    // Before a participant datagram names the player nothing is recorded.
    feed(adapter, testing::pmrRaceInfo());
    feed(adapter, testing::pmrVehicleTelemetry());
    EXPECT_FALSE(adapter.serializeCurrentState());

    feed(adapter, testing::pmrParticipant({.currentLapTime = 41.5f}));
    // The vehicle datagram that arrived before the player was known is not recorded afterwards
    // either.
    EXPECT_FALSE(adapter.serializeCurrentState()) << "a participant datagram brings no telemetry";
    feed(adapter, testing::pmrVehicleTelemetry());
    const auto first = adapter.serializeCurrentState();
    ASSERT_TRUE(first);
    // Taking the record consumes it; a second call returns nothing until another vehicle datagram
    // of the player arrives.
    EXPECT_FALSE(adapter.serializeCurrentState()) << "one record a datagram";

    // Another car's telemetry and a participant update add no record ...
    feed(adapter, testing::pmrVehicleTelemetry({.participantId = 8}));
    feed(adapter, testing::pmrParticipant({.currentLapTime = 42.0f}));
    EXPECT_FALSE(adapter.serializeCurrentState());
    // ... the next vehicle datagram carries the newer lap time and position.
    feed(adapter, testing::pmrVehicleTelemetry({.position = {110.0f, 2.0f, 230.0f}}));
    const auto second = adapter.serializeCurrentState();
    ASSERT_TRUE(second);
    const auto a = PmrSerializedTelemetry::tryParse(*first);
    const auto b = PmrSerializedTelemetry::tryParse(*second);
    EXPECT_FLOAT_EQ(a->currentLapTime, 41.5f);
    EXPECT_FLOAT_EQ(b->currentLapTime, 42.0f);
    EXPECT_FLOAT_EQ(a->positionX, 100.0f);
    EXPECT_FLOAT_EQ(b->positionX, 110.0f);
}

TEST(Pmr1Record, NonFiniteAndOutOfRangeValuesAreStoredWithoutUndefinedConversions) {
    Pmr1Source source;
    PmrVehicleTelemetry telemetry;
    // 1e300 does not fit a float, and converting such a double directly is undefined in C++. The
    // record must hold an infinity of the same sign instead.
    telemetry.drivetrain.rpm = 1e300;
    telemetry.drivetrain.power = -1e300;
    telemetry.input.steering = std::numeric_limits<double>::quiet_NaN();
    // The smallest 32-bit integer is 0x80000000, whose low byte is 0, so the gear reads back as 0.
    telemetry.input.gear = std::numeric_limits<std::int32_t>::min();
    // The source holds a pointer to the local telemetry, which must live until the record is
    // written. A source without telemetry gives no record, as the last check shows.
    source.telemetry = &telemetry;
    const auto record = writePmr1Record(source);
    ASSERT_TRUE(record);
    const auto parsed = PmrSerializedTelemetry::tryParse(*record);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->engineRpm, std::numeric_limits<double>::infinity());
    EXPECT_EQ(parsed->power, -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(parsed->steering));
    EXPECT_EQ(parsed->gear, 0);
    EXPECT_FALSE(writePmr1Record({}));
}

// A record of `length` bytes with `version`, its fields filled from the
// golden record as far as the length goes.
Bytes recordOf(std::size_t length, std::uint8_t version) {
    auto bytes = goldenRecord();
    // Shortens the golden record or pads it with zeros. The version byte is at offset 4, so it is
    // patched only if the record reaches that far.
    bytes.resize(length, 0);
    if (length > 4) {
        bytes[4] = version;
    }
    return bytes;
}

// The lengths bracket the limits: 69 bytes to parse at all, 85 for temperatures, 97 for
// accelerations, 183 for engine values and 259 for wear. Each limit lies 15 bytes past the fields
// it covers, as with temperatures, which end at 70, and 70 + 15 = 85. Length alone is not enough:
// 259 bytes of version 1 have no temperatures, and of version 4 no power or torque. Versions 0 and
// 7 are refused.
TEST(Pmr1Reader, EachGroupNeedsItsVersionAndItsLength) {
    struct Case {
        std::size_t length;
        std::uint8_t version;
        bool parsed;
        bool temps;
        bool accelerations;
        bool engine;
        bool wear;
    };
    const std::vector<Case> cases{
        {68, 6, false, false, false, false, false},  {69, 6, true, false, false, false, false},
        {69, 1, true, false, false, false, false},   {84, 2, true, false, false, false, false},
        {85, 2, true, true, false, false, false},    {96, 3, true, true, false, false, false},
        {97, 3, true, true, true, false, false},     {175, 4, true, true, true, false, false},
        {182, 5, true, true, true, false, false},    {183, 5, true, true, true, true, false},
        {200, 6, true, true, true, true, false},     {258, 6, true, true, true, true, false},
        {259, 6, true, true, true, true, true},      {259, 1, true, false, false, false, false},
        {259, 4, true, true, true, false, false},    {400, 6, true, true, true, true, true},
        {259, 0, false, false, false, false, false}, {259, 7, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        const auto bytes = recordOf(c.length, c.version);
        // This test looks at the magic and the presence of a version byte, so it accepts records
        // that tryParse then refuses, such as 68 bytes or version 7.
        EXPECT_TRUE(PmrTelemetryAdapter::isSerializedPacket(bytes));
        const auto parsed = PmrSerializedTelemetry::tryParse(bytes);
        const std::string name = std::to_string(c.length) + " bytes, version " + std::to_string(c.version);
        ASSERT_EQ(parsed.has_value(), c.parsed) << name;
        if (!parsed) {
            continue;
        }
        EXPECT_FLOAT_EQ(parsed->engineRpm, 7250.0f) << name;
        EXPECT_EQ(parsed->currentLap, 2) << name;
        EXPECT_EQ(parsed->tyreTempFL.has_value(), c.temps) << name;
        EXPECT_EQ(parsed->tyreTempRR.has_value(), c.temps) << name;
        EXPECT_EQ(parsed->gForceY.has_value(), c.accelerations) << name;
        EXPECT_EQ(parsed->power.has_value(), c.engine) << name;
        EXPECT_EQ(parsed->torque.has_value(), c.engine) << name;
        EXPECT_EQ(parsed->tyreWearFL.has_value(), c.wear) << name;
        EXPECT_EQ(parsed->tyreWearRR.has_value(), c.wear) << name;
    }
}

TEST(Pmr1Reader, SignedBytesAndForeignBuffers) {
    auto bytes = goldenRecord();
    bytes[17] = 0xFF;
    // Position and sector are read as signed bytes too: 200 − 256 = −56, and 0x80 is −128.
    bytes[52] = 200;
    bytes[53] = 0x80;
    const auto parsed = PmrSerializedTelemetry::tryParse(bytes);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->gear, -1);
    EXPECT_EQ(parsed->racePosition, -56);
    EXPECT_EQ(parsed->currentSector, -128);

    // The magic alone is not enough; a fifth byte must follow, though its value does not matter
    // here.
    EXPECT_FALSE(PmrTelemetryAdapter::isSerializedPacket(Bytes{'P', 'M', 'R', '1'}));
    EXPECT_TRUE(PmrTelemetryAdapter::isSerializedPacket(Bytes{'P', 'M', 'R', '1', 0}));
    EXPECT_FALSE(PmrTelemetryAdapter::isSerializedPacket(Bytes{'P', 'M', 'R', '2', 6}));
    EXPECT_FALSE(PmrSerializedTelemetry::tryParse({}));
    auto otherMagic = goldenRecord();
    otherMagic[3] = '2';
    EXPECT_FALSE(PmrSerializedTelemetry::tryParse(otherMagic));
    // A raw game datagram is no record.
    EXPECT_FALSE(PmrSerializedTelemetry::tryParse(testing::pmrVehicleTelemetry()));
}

} // namespace
} // namespace halvex::telemetry
