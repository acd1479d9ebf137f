/*
 * Checks how raw datagrams become typed records, from the byte reader up to the three record
 * decoders and the helpers for yaw, hash and gear text. Datagrams are written out by hand or made
 * by the builders in support/pmr_datagram.h, whose defaults supply many of the expected numbers. A
 * short datagram fails in two ways: race info and participant decoding throw PmrDecodeError, while
 * vehicle decoding returns empty and reports through a log sink and an optional failure string. A
 * version that is not accepted gives an empty result without an error.
 */
#include "support/pmr_datagram.h"
#include "telemetry/pmr/pmr_packets.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace halvex::telemetry {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::PmrParticipantFields;
using testing::PmrRaceInfoFields;
using testing::PmrVehicleFields;
using testing::PmrWheelFields;
using Bytes = std::vector<std::uint8_t>;

// The sink captures this, so the object must stay in place and outlive the calls made through the
// sink. Lines are copied into strings, so they stay valid after the caller's string_view is gone.
struct CapturedLog {
    std::vector<std::string> lines;
    DebugLog sink() {
        return [this](std::string_view line) { lines.emplace_back(line); };
    }
};

// Returns the error's message, or an empty string when nothing was thrown. Empty covers both a
// decoded datagram and one refused for its version, so callers should compare against a full
// message.
std::string decodeError(const Bytes& datagram) {
    try {
        (void)PmrRaceInfo::decode(datagram);
    } catch (const PmrDecodeError& e) {
        return e.what();
    }
    return "";
}

// The version fills bytes 1 and 2, so the first string's length byte belongs at offset 3. With
// three bytes that one is missing; with six, the length 5 is read and five bytes are wanted from
// offset 4, where two exist.
TEST(PmrPacketReader, ShortReadNamesWhatWasNeededWhereAndTheLength) {
    EXPECT_EQ(decodeError({0x00, 0x01, 0x00}), "Not enough bytes (need 1 at offset 3, len=3)");
    // A string whose announced bytes are not all there fails before any is read.
    EXPECT_EQ(decodeError({0x00, 0x01, 0x00, 0x05, 'a', 'b'}),
              "Not enough bytes (need 5 at offset 4, len=6)");
}

// The count asks for 255 × 4 = 1020 bytes from offset 4, but the datagram ends at 4 + 8 = 12. An
// element-by-element check would instead have failed on the third float, at offset 12.
TEST(PmrPacketReader, FloatListIsCheckedWholeBeforeAllocating) {
    // A list announcing 255 floats with two present.
    Bytes datagram{0x00, 0x01, 0x00, 0xFF};
    datagram.resize(datagram.size() + 8, 0);
    PmrPacketReader reader(datagram);
    // The reader starts behind byte 0, so skipping two bytes puts it on the list's count at offset
    // 3.
    reader.skip(2); // the version
    try {
        (void)reader.floatList();
        FAIL() << "no error";
    } catch (const PmrDecodeError& e) {
        EXPECT_STREQ(e.what(), "Not enough bytes (need 1020 at offset 4, len=12)");
    }
}

struct Utf8Case {
    const char* name;
    Bytes text;
    bool valid;
};

// The rejected cases break different rules: C0 AF spells a slash in two bytes where one is enough,
// ED A0 80 is U+D800, and F4 90 80 80 is U+110000, one past the last code point. The cases run
// through both isStrictUtf8 and reader.string(), so the two cannot drift apart.
TEST(PmrPacketReader, TextMustBeStrictUtf8) {
    const std::vector<Utf8Case> cases{
        {"ascii", {'a', 'b'}, true},
        {"two-byte é", {0xC3, 0xA9}, true},
        {"four-byte emoji", {0xF0, 0x9F, 0x8F, 0x81}, true},
        {"lone continuation", {0x80}, false},
        {"overlong slash", {0xC0, 0xAF}, false},
        {"surrogate", {0xED, 0xA0, 0x80}, false},
        {"above U+10FFFF", {0xF4, 0x90, 0x80, 0x80}, false},
        {"cut off", {0xE2, 0x82}, false},
        {"Latin-1 byte", {'M', 0xFC, 'n'}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isStrictUtf8(c.text), c.valid) << c.name;
        // The text follows a one-byte length, so a new case must not exceed 255 bytes or the cast
        // would wrap.
        Bytes datagram{0x00, 0x01, 0x00, static_cast<std::uint8_t>(c.text.size())};
        datagram.insert(datagram.end(), c.text.begin(), c.text.end());
        PmrPacketReader reader(datagram);
        reader.skip(2);
        if (c.valid) {
            EXPECT_EQ(reader.string(), std::string(c.text.begin(), c.text.end())) << c.name;
        } else {
            EXPECT_THROW(reader.string(), PmrDecodeError) << c.name;
        }
    }
}

TEST(PmrRecords, RaceInfoDecodesEveryFieldAndKeepsTheStateInRange) {
    PmrRaceInfoFields fields;
    fields.track = "Autódromo";
    fields.layout = "";
    fields.label = "Qualifying";
    const auto info = PmrRaceInfo::decode(testing::pmrRaceInfo(fields));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->trackName, "Autódromo");
    EXPECT_EQ(info->layoutName, "");
    EXPECT_EQ(info->sessionLabel, "Qualifying");
    EXPECT_DOUBLE_EQ(info->trackLength, 6019.0);
    EXPECT_EQ(info->sessionState, PmrRaceSessionState::active);

    // Bytes above 2 are held at complete, so 7 and 255 still give a named state instead of an enum
    // value nobody handles.
    const std::vector<std::pair<std::uint8_t, PmrRaceSessionState>> states{
        {0, PmrRaceSessionState::inactive},
        {2, PmrRaceSessionState::complete},
        {7, PmrRaceSessionState::complete},
        {255, PmrRaceSessionState::complete}};
    for (const auto& [byte, state] : states) {
        fields.state = byte;
        EXPECT_EQ(PmrRaceInfo::decode(testing::pmrRaceInfo(fields))->sessionState, state) << int(byte);
    }
}

// A field that is read past moves the reader on by its length without the UTF-8 check, so another
// encoding there does not cost the datagram. The same bytes in the label, which is kept, make the
// decode throw.
TEST(PmrRecords, SkippedStringsAreNotDecoded) {
    PmrRaceInfoFields fields;
    fields.skipped4 = std::string("Gr\xFCn"); // Latin-1, in a field that is read past
    EXPECT_TRUE(PmrRaceInfo::decode(testing::pmrRaceInfo(fields)));
    fields.label = std::string("Gr\xFCn");
    EXPECT_THROW((void)PmrRaceInfo::decode(testing::pmrRaceInfo(fields)), PmrDecodeError);
}

TEST(PmrRecords, ParticipantDecodesEveryFieldWithVariableLists) {
    PmrParticipantFields fields;
    // Four entries here and none in the second list: a decoder that assumed a fixed count would
    // fail this test.
    fields.sectorTimes = {30.5f, 31.25f, 29.0f, 1.5f};
    fields.sectorTimes2 = {};
    fields.inPits = true;
    const auto p = PmrParticipantState::decode(testing::pmrParticipant(fields));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->id, 7);
    EXPECT_TRUE(p->isPlayer);
    EXPECT_EQ(p->vehicleName, "SC63 LMDh");
    EXPECT_EQ(p->vehicleClass, "LMDh");
    EXPECT_EQ(p->racePosition, 3);
    EXPECT_EQ(p->lapNumber, 2);
    EXPECT_FLOAT_EQ(p->currentLapTime, 41.5f);
    EXPECT_FLOAT_EQ(p->timingValue2, 123.25f);
    EXPECT_FLOAT_EQ(p->lapProgress, 0.4f);
    EXPECT_EQ(p->currentSector, 1);
    // These values are exact in binary floating point, so plain equality needs no tolerance.
    EXPECT_THAT(p->currentSectorTimes, ElementsAre(30.5, 31.25, 29.0, 1.5));
    EXPECT_TRUE(p->sectorTimes2.empty());
    EXPECT_TRUE(p->inPits);
    EXPECT_FALSE(p->isFinished);
}

TEST(PmrRecords, VehicleTelemetryOfFourWheelsSixGearsAndThreeLoads) {
    const auto datagram = testing::pmrVehicleTelemetry();
    // 8 header + 4 × 124 wheels + 112 chassis + (120 + 6 × 8) drivetrain +
    // (1 + 3 × 4 + 4) suspension + 24 input + 22 setup + 45 general + 76 constants.
    ASSERT_EQ(datagram.size(), 968u);
    CapturedLog log;
    const auto t = PmrVehicleTelemetry::decode(datagram, log.sink());
    ASSERT_TRUE(t);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(t->participantId, 7);
    ASSERT_EQ(t->wheels.size(), 4u);
    const auto& rr = t->wheels[3];
    // Wheel index 3 has the base 10 × (3 + 1) = 40, and tread value n is 40 + n − 0.5. The ten
    // values all differ, so a swapped pair of fields shows up.
    EXPECT_FLOAT_EQ(rr.treadValue1, 40.5f);
    EXPECT_FLOAT_EQ(rr.treadValue2, 41.5f);
    EXPECT_FLOAT_EQ(rr.treadValue3, 42.5f);
    EXPECT_FLOAT_EQ(rr.treadValue4, 43.5f);
    EXPECT_FLOAT_EQ(rr.treadValue5, 44.5f);
    EXPECT_FLOAT_EQ(rr.treadValue6, 45.5f);
    EXPECT_FLOAT_EQ(rr.treadValue7, 46.5f);
    EXPECT_FLOAT_EQ(rr.treadValue8, 47.5f);
    EXPECT_FLOAT_EQ(rr.treadValue9, 48.5f);
    EXPECT_FLOAT_EQ(rr.treadValue10, 49.5f);
    EXPECT_DOUBLE_EQ(rr.avgTemp, (120.0 + 124.0 + 128.0) / 3.0);
    EXPECT_EQ(t->chassis.position, (PmrVector3{100.0, 2.0, 200.0}));
    EXPECT_EQ(t->chassis.orientation, (PmrQuaternion{0.0, 0.0, 0.0, 1.0}));
    EXPECT_EQ(t->chassis.velocity, (PmrVector3{0.0, 0.0, 40.0}));
    EXPECT_FLOAT_EQ(t->chassis.acceleration.z, 19.62f);
    EXPECT_DOUBLE_EQ(t->chassis.speed, 40.0);
    EXPECT_DOUBLE_EQ(t->chassis.chassisExtra, 0.75);
    EXPECT_FLOAT_EQ(t->drivetrain.rpm, 7250.0f);
    EXPECT_FLOAT_EQ(t->drivetrain.torque, 512.5f);
    EXPECT_FLOAT_EQ(t->drivetrain.power, 380.25f);
    EXPECT_FLOAT_EQ(t->drivetrain.boost, 1.25f);
    EXPECT_FLOAT_EQ(t->drivetrain.fuel, 45.0f);
    EXPECT_THAT(t->suspension.loads, ElementsAre(3200.0, 3150.0, 4100.0));
    // With three loads the front value is the first load, 3200, not the mean of the first two,
    // which would be 3175.
    EXPECT_DOUBLE_EQ(t->suspension.avgLoadFront(), 3200.0);
    EXPECT_DOUBLE_EQ(t->suspension.suspensionExtra, 0.125);
    EXPECT_DOUBLE_EQ(t->input.steering, -0.25);
    // The decoder passes the throttle on as the fraction that was sent. 0.37 has no exact binary
    // form, hence the float comparison, while −0.25 and 0.5 compare exactly.
    EXPECT_FLOAT_EQ(t->input.throttle, 0.37f);
    EXPECT_DOUBLE_EQ(t->input.clutch, 0.5);
    EXPECT_EQ(t->input.gear, 4);
    EXPECT_DOUBLE_EQ(t->setup.setupValue1, 1.5);
    EXPECT_DOUBLE_EQ(t->setup.setupValue5, 5.5);
    EXPECT_EQ(t->setup.setupByte1, 12);
    EXPECT_EQ(t->setup.setupByte2, 34);
    EXPECT_DOUBLE_EQ(t->constants.engineRpmA, 7000.0);
    EXPECT_DOUBLE_EQ(t->constants.engineRpmB, 8000.0);
    EXPECT_DOUBLE_EQ(t->constants.engineRpmC, 8500.0);
    EXPECT_DOUBLE_EQ(t->constants.fuelCapacity, 90.0);
    EXPECT_FLOAT_EQ(t->constants.carLength, 4.8f);
    EXPECT_DOUBLE_EQ(t->constants.carWidth, 2.0);
}

TEST(PmrRecords, VehicleCountsOfWheelsGearsAndLoadsMoveTheLaterBlocks) {
    struct Counts {
        std::size_t wheels;
        std::uint8_t gears;
        std::size_t loads;
    };
    for (const auto& c : {Counts{0, 0, 0}, Counts{2, 1, 4}, Counts{6, 9, 1}}) {
        PmrVehicleFields fields;
        // The defaults already hold four wheels, so the list is emptied before the wanted number
        // is added.
        fields.wheels.clear();
        for (std::size_t w = 0; w < c.wheels; ++w) {
            fields.wheels.push_back(PmrWheelFields::forWheel(w));
        }
        fields.gears = c.gears;
        fields.loads.assign(c.loads, 2500.0f);
        fields.engineRpmC = 9100.0f;
        const auto datagram = testing::pmrVehicleTelemetry(fields);
        // The 5 is the load count byte plus one trailing float, and 167 is the fixed rest, 24 + 22
        // + 45 + 76. Two wheels, one gear and four loads give 8 + 248 + 112 + 120 + 8 + 5 + 16 +
        // 167 = 684.
        EXPECT_EQ(datagram.size(), 8 + 124 * c.wheels + 112 + 120 + 8 * c.gears + 5 + 4 * c.loads + 167);
        const auto t = PmrVehicleTelemetry::decode(datagram, {});
        ASSERT_TRUE(t) << c.wheels;
        EXPECT_EQ(t->wheels.size(), c.wheels);
        EXPECT_EQ(t->suspension.loads.size(), c.loads);
        // These fields lie behind the variable parts, so they come out right only if the decoder
        // advanced by the announced counts.
        EXPECT_DOUBLE_EQ(t->chassis.speed, 40.0);
        EXPECT_EQ(t->input.gear, 4);
        EXPECT_DOUBLE_EQ(t->constants.engineRpmC, 9100.0);
    }
}

TEST(PmrRecords, EveryTruncationIsRejectedWithoutReadingPastTheEnd) {
    const auto raceInfo = testing::pmrRaceInfo();
    const auto participant = testing::pmrParticipant();
    const auto vehicle = testing::pmrVehicleTelemetry();
    // The cut runs from 0 to one byte short of the full size, so the empty datagram is included.
    for (std::size_t n = 0; n < raceInfo.size(); ++n) {
        const Bytes cut(raceInfo.begin(), raceInfo.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW((void)PmrRaceInfo::decode(cut), PmrDecodeError) << n;
    }
    for (std::size_t n = 0; n < participant.size(); ++n) {
        const Bytes cut(participant.begin(), participant.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW((void)PmrParticipantState::decode(cut), PmrDecodeError) << n;
    }
    for (std::size_t n = 0; n < vehicle.size(); ++n) {
        const Bytes cut(vehicle.begin(), vehicle.begin() + static_cast<std::ptrdiff_t>(n));
        CapturedLog log;
        EXPECT_FALSE(PmrVehicleTelemetry::decode(cut, log.sink())) << n;
        // Vehicle decoding handles the error itself and writes exactly two lines, the message and
        // then the block it was in. The ASSERT protects the indexing below.
        ASSERT_EQ(log.lines.size(), 2u) << n;
        EXPECT_THAT(log.lines[0], HasSubstr("[PMR][DECODE] ERROR: Not enough bytes"));
        EXPECT_THAT(log.lines[1], HasSubstr("[PMR][DECODE] Stack: vehicle telemetry, "));
    }
    // Trailing bytes after the last field are ignored.
    auto longer = vehicle;
    longer.insert(longer.end(), 16, 0xEE);
    EXPECT_TRUE(PmrVehicleTelemetry::decode(longer, {}));
}

// A refused version neither throws nor logs, which keeps it apart from a truncated datagram.
TEST(PmrRecords, OtherVersionsDecodeToNothing) {
    EXPECT_FALSE(PmrRaceInfo::decode(testing::pmrRaceInfo({.version = 2})));
    EXPECT_FALSE(PmrParticipantState::decode(testing::pmrParticipant({.version = 2})));
    EXPECT_FALSE(PmrParticipantState::decode(testing::pmrParticipant({.version = 0})));
    CapturedLog log;
    EXPECT_FALSE(PmrVehicleTelemetry::decode(testing::pmrVehicleTelemetry({.version = 1}), log.sink()));
    EXPECT_FALSE(PmrVehicleTelemetry::decode(testing::pmrVehicleTelemetry({.version = 3}), log.sink()));
    EXPECT_TRUE(log.lines.empty());
}

TEST(PmrRecords, ExtremeWheelCountIsRejectedBeforeAnyWheelIsRead) {
    auto datagram = testing::pmrVehicleTelemetry();
    // Byte 7 is the wheel count and the wheels start at offset 8, so 255 × 124 = 31620 bytes are
    // needed there.
    datagram[7] = 255; // 255 wheels announced, four present
    CapturedLog log;
    std::string failure;
    // The failure string receives the bare message, without the prefix that the log line carries.
    EXPECT_FALSE(PmrVehicleTelemetry::decode(datagram, log.sink(), &failure));
    EXPECT_EQ(failure, "Not enough bytes (need 31620 at offset 8, len=968)");
    EXPECT_THAT(log.lines.at(1), HasSubstr("wheels block"));
}

// The yaw from velocity is atan2(x, z): (10, 10) gives π/4 and (0, −20) gives π. Horizontal speed
// picks the source. In the second case it is about 0.42, too slow, so the orientation gives 0
// where the velocity would have given π/4.
TEST(PmrRecords, YawFromVelocityWhenMovingElseFromOrientation) {
    struct YawCase {
        PmrVector3 velocity;
        PmrQuaternion orientation;
        double yaw;
    };
    // A quarter turn about y has sin 45° in y and cos 45° in w, both √2/2; the quaternion lists x,
    // y, z, w.
    const double half = std::numbers::sqrt2 / 2.0;
    const std::vector<YawCase> cases{
        {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 1.0}, 0.0},
        {{0.3, 5.0, 0.3}, {0.0, 0.0, 0.0, 1.0}, 0.0}, // vertical speed does not count
        {{0.0, 0.0, 0.0}, {0.0, half, 0.0, half}, std::numbers::pi / 2.0},
        {{10.0, 0.0, 10.0}, {0.0, 0.0, 0.0, 1.0}, std::numbers::pi / 4.0},
        {{0.0, 0.0, -20.0}, {0.0, 0.0, 0.0, 1.0}, std::numbers::pi},
    };
    for (const auto& c : cases) {
        PmrChassis chassis;
        chassis.velocity = c.velocity;
        chassis.orientation = c.orientation;
        EXPECT_NEAR(chassis.yawRadians(), c.yaw, 1e-12);
    }
}

TEST(PmrRecords, StableHashAndGearText) {
    // The hash starts at 17 and takes hash × 31 + unit for each unit, so "|" gives 17 × 31 + 124 =
    // 651.
    EXPECT_EQ(pmrStableHash("|"), 651);
    EXPECT_EQ(pmrStableHash("abc"), 602801);
    // Counted in UTF-16 code units: é is one unit, an emoji two.
    EXPECT_EQ(pmrStableHash("\xC3\xA9"), 17 * 31 + 0xE9);
    EXPECT_EQ(pmrStableHash("\xF0\x9F\x8F\x81"), ((17 * 31 + 0xD83C) * 31 + 0xDFC1) & 0x7fffffff);
    // Two hundred characters overflow 31 bits many times over, and the result must still be
    // non-negative.
    const std::string longName(200, 'z');
    EXPECT_GE(pmrStableHash(longName), 0);
    EXPECT_LE(pmrStableHash(longName), 2147483647);
    EXPECT_EQ(pmrFormatGear(-1), "R");
    EXPECT_EQ(pmrFormatGear(0), "N");
    EXPECT_EQ(pmrFormatGear(5), "5");
}

} // namespace
} // namespace halvex::telemetry
