/*
 * Checks how a 50-byte car setup record becomes a snapshot, and how the snapshot is then written
 * as text and as a numeric map. One hand-built record feeds the tests, first as plain bytes at an
 * offset and then placed in the player's slot of a whole packet. The packet test also reads the
 * reduced recording form, which must give an equal snapshot. The last test covers the number
 * format that the text relies on.
 */
#include "support/f1_datagram.h"
#include "telemetry/f1/f1_car_setup.h"
#include "telemetry/f1/f1_recording_packet.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace halvex::telemetry {
namespace {

// Writes the fields in wire order without padding: 4 bytes, 4 floats, 4 bytes, 5 bytes, 4 floats,
// 1 byte and 1 float make 4 + 16 + 4 + 5 + 16 + 1 + 4 = 50.
std::vector<std::uint8_t> setupRecord() {
    ByteWriter w;
    w.put<std::uint8_t>(10).put<std::uint8_t>(12).put<std::uint8_t>(90).put<std::uint8_t>(55);
    w.put<float>(-3.5f).put<float>(-2.0f).put<float>(0.02f).put<float>(0.12f);
    w.put<std::uint8_t>(37).put<std::uint8_t>(10).put<std::uint8_t>(15).put<std::uint8_t>(10);
    w.put<std::uint8_t>(25)
        .put<std::uint8_t>(46)
        .put<std::uint8_t>(200)
        .put<std::uint8_t>(58)
        .put<std::uint8_t>(50);
    // The tyre pressures go in as rear left, rear right, front left, front right, so a reader that
    // assumes front first would swap the axles.
    w.put<float>(23.1f).put<float>(21.5f).put<float>(24.3f).put<float>(24.0f);
    w.put<std::uint8_t>(6).put<float>(10.0f);
    return std::move(w).take();
}

TEST(F1CarSetupSnapshot, ReadsTheRecordWithFloatsWidenedExactly) {
    const auto record = setupRecord();
    ASSERT_EQ(record.size(), 50u);
    const auto s = F1CarSetupSnapshot::fromByteData(record, 0);
    EXPECT_EQ(s.frontWing, 10);
    EXPECT_EQ(s.offThrottle, 55);
    EXPECT_EQ(s.brakePressure, 200); // an unsigned byte
    // This is 23.1f held exactly in a double. Comparing with the double 23.1 would fail, as the
    // two differ from the eighth significant digit or so.
    EXPECT_EQ(s.rearLeftTyrePressure, 23.100000381469727);
    EXPECT_EQ(s.frontRightTyrePressure, 24.0);
    EXPECT_EQ(s.ballast, 6);
    EXPECT_EQ(s.fuelLoad, 10.0);
    EXPECT_EQ(
        s.toString(),
        "F1CarSetupSnapshot(frontWing: 10, rearWing: 12, onThrottle: 90, offThrottle: 55, frontCamber: -3.5, "
        "rearCamber: -2.0, frontToe: 0.019999999552965164, rearToe: 0.11999999731779099, frontSuspension: "
        "37, "
        "rearSuspension: 10, frontAntiRollBar: 15, rearAntiRollBar: 10, frontRideHeight: 25, rearRideHeight: "
        "46, "
        "brakePressure: 200, brakeBias: 58, engineBraking: 50, frontTyrePressures: [24.299999237060547, "
        "24.0], "
        "rearTyrePressures: [23.100000381469727, 21.5], ballast: 6, fuelLoad: 10.0)");
}

TEST(F1CarSetupSnapshot, NeedsFiftyBytesFromTheOffset) {
    auto bytes = setupRecord();
    // Three leading bytes make 53, just enough for offset 3. Removing one below leaves 49 after
    // the offset, which must throw.
    bytes.insert(bytes.begin(), 3, 0);
    EXPECT_EQ(F1CarSetupSnapshot::fromByteData(bytes, 3).rearWing, 12);
    bytes.pop_back();
    EXPECT_THROW(F1CarSetupSnapshot::fromByteData(bytes, 3), std::out_of_range);
    // Adding 50 to the largest offset wraps round to 49, which is below the 52 bytes present, so a
    // bounds check on the plain sum would let it through.
    EXPECT_THROW(F1CarSetupSnapshot::fromByteData(bytes, std::numeric_limits<std::size_t>::max()),
                 std::out_of_range);
}

TEST(F1CarSetupSnapshot, NumericMapListsTheFrontPressuresFirst) {
    const auto map = F1CarSetupSnapshot::fromByteData(setupRecord(), 0).toNumericMap();
    // Keys are collected in iteration order and compared as a list, so the map must keep insertion
    // order. Ballast and fuel load are in the text form but not here.
    std::vector<std::string> keys;
    for (const auto& [key, value] : map.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"frontWingAero",
                                              "rearWingAero",
                                              "onThrottleDiff",
                                              "offThrottleDiff",
                                              "frontCamber",
                                              "rearCamber",
                                              "frontToe",
                                              "rearToe",
                                              "frontSuspension",
                                              "rearSuspension",
                                              "frontAntiRollBar",
                                              "rearAntiRollBar",
                                              "frontRideHeight",
                                              "rearRideHeight",
                                              "brakePressure",
                                              "brakeBias",
                                              "engineBraking",
                                              "frontLeftTyrePressure",
                                              "frontRightTyrePressure",
                                              "rearLeftTyrePressure",
                                              "rearRightTyrePressure"}));
    EXPECT_TRUE(map["frontWingAero"].is_number_integer());
    EXPECT_TRUE(map["frontCamber"].is_number_float());
}

TEST(F1CarSetupSnapshot, FromThePlayersRecordOfAPacket) {
    // Index 21 is the last car. The 4 trailing bytes must not disturb the stride: 1104 / 22 is
    // still 50 in whole numbers.
    test::F1Datagram d = test::F1Datagram::perCar({.packetId = 5, .player = 21}, 50, 4);
    const auto record = setupRecord();
    std::copy(record.begin(), record.end(), d.mutableBytes().begin() + test::recordAt(50, 21));
    const auto expected = F1CarSetupSnapshot::fromByteData(record, 0);
    EXPECT_EQ(F1CarSetupSnapshot::fromPacket(d.bytes()), expected);
    EXPECT_EQ(F1CarSetupSnapshot::fromPacket(*buildF1RecordingPacketHxf1V1(d.bytes())), expected);

    EXPECT_FALSE(
        F1CarSetupSnapshot::fromPacket(test::F1Datagram::perCar({.packetId = 5, .player = 22}, 50).bytes()));
    EXPECT_FALSE(F1CarSetupSnapshot::fromPacket(test::F1Datagram::perCar({.packetId = 6}, 50).bytes()));
    // The body stops one byte before the end of car 21's record, and 1099 / 22 gives a stride of
    // only 49.
    EXPECT_FALSE(F1CarSetupSnapshot::fromPacket(
        test::F1Datagram({.packetId = 5, .player = 21}, 21 * 50 + 49).bytes()));
}

TEST(FormatShortestDouble, ShortestRoundTripWithAWholeNumberMark) {
    EXPECT_EQ(formatShortestDouble(23.0), "23.0");
    EXPECT_EQ(formatShortestDouble(-0.5), "-0.5");
    EXPECT_EQ(formatShortestDouble(0.0001), "0.0001");
    // Exponent forms get no ".0"; that mark is for whole numbers written out in full.
    EXPECT_EQ(formatShortestDouble(1e-7), "1e-7");
    EXPECT_EQ(formatShortestDouble(1e21), "1e+21");
    EXPECT_EQ(formatShortestDouble(static_cast<double>(23.1f)), "23.100000381469727");
}

} // namespace
} // namespace halvex::telemetry
