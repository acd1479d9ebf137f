#include "support/forza_datagram.h"
#include "support/lmu_maps.h"
#include "telemetry/byte_reader.h"
#include "telemetry/f1/f1_packet_readers.h"
#include "telemetry/lmu/hxlmu1_extended_view.h"
#include "telemetry/lmu/rfactor2_shared_memory.h"
#include "telemetry/telemetry_parser.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::telemetry {
namespace {

using testing::ForzaDatagram;
using testing::ForzaFormat;

std::vector<std::uint8_t> encode(const ForzaDatagram& d, ForzaFormat f) {
    return d.encode(f);
}

// The documented offsets, checked against the writer, so that the fixtures
// below stand for the games' layouts and not for the decoder's own table.
TEST(ForzaDatagramWriter, PutsFieldsAtTheDocumentedOffsets) {
    const ForzaDatagram d;
    const auto fm = encode(d, ForzaFormat::motorsport);
    const auto fh = encode(d, ForzaFormat::horizon);
    ASSERT_EQ(fm.size(), 331u);
    ASSERT_EQ(fh.size(), 324u);
    const ByteReader m(fm);
    const ByteReader h(fh);

    EXPECT_EQ(m.i32(212), d.carOrdinal);
    EXPECT_EQ(h.i32(212), d.carOrdinal);
    EXPECT_EQ(m.f32(232), d.position[0]);
    EXPECT_EQ(h.f32(244), d.position[0]);
    EXPECT_EQ(m.f32(244), d.speed);
    EXPECT_EQ(h.f32(256), d.speed);
    EXPECT_EQ(m.f32(256), d.tireTemp[0]);
    EXPECT_EQ(h.f32(268), d.tireTemp[0]);
    EXPECT_EQ(m.f32(296), d.currentRaceTime);
    EXPECT_EQ(h.f32(308), d.currentRaceTime);
    EXPECT_EQ(m.u16(300), d.lapNumber);
    EXPECT_EQ(h.u16(312), d.lapNumber);
    EXPECT_EQ(m.u8(307), d.gear);
    EXPECT_EQ(h.u8(319), d.gear);
    EXPECT_EQ(m.i8(310), d.aiBrakeDifference);
    EXPECT_EQ(h.i8(322), d.aiBrakeDifference);
    EXPECT_EQ(m.f32(311), d.tireWear[0]);
    EXPECT_EQ(m.f32(323), d.tireWear[3]);
    EXPECT_EQ(m.i32(327), d.trackOrdinal);
    EXPECT_EQ(h.u8(323), d.horizonTail);
}

double f(float v) {
    return static_cast<double>(v);
}

struct ReaderCase {
    const char* name;
    double (*read)(Packet);
    double (*expected)(const ForzaDatagram&, ForzaFormat);
    std::size_t motorsportEnd; // one past the field's last byte in the 331-byte layout
    double fallback;
    bool fullDatagramOnly = false; // gives the fallback unless the packet is a whole Forza datagram
};

void PrintTo(const ReaderCase& c, std::ostream* os) {
    *os << c.name;
}

bool isHorizon(ForzaFormat format) {
    return format == ForzaFormat::horizon;
}

// clang-format off
const ReaderCase kReaders[] = {
    {"getRaceOn", [](Packet p) { return getRaceOn(p) ? 1.0 : 0.0; }, [](const ForzaDatagram&, ForzaFormat) { return 1.0; }, 4, 0.0},
    {"getTimeStamp", getTimeStamp, [](const ForzaDatagram& d, ForzaFormat) { return d.timestampMs / 1000.0; }, 8, 0.0},
    {"getEngineMaxRpm", getEngineMaxRpm, [](const ForzaDatagram& d, ForzaFormat) { return f(d.engineMaxRpm); }, 12, 0.0},
    {"getCurrentRPM", getCurrentRPM, [](const ForzaDatagram& d, ForzaFormat) { return f(d.currentEngineRpm); }, 20, 0.0},
    {"getAccelerationX", getAccelerationX, [](const ForzaDatagram& d, ForzaFormat) { return f(d.acceleration[0]); }, 24, 0.0},
    {"getAccelerationY", getAccelerationY, [](const ForzaDatagram& d, ForzaFormat) { return f(d.acceleration[1]); }, 28, 0.0},
    {"getAccelerationZ", getAccelerationZ, [](const ForzaDatagram& d, ForzaFormat) { return f(d.acceleration[2]); }, 32, 0.0},
    {"getVelocityX", getVelocityX, [](const ForzaDatagram& d, ForzaFormat) { return f(d.velocity[0]); }, 36, 0.0},
    {"getVelocityZ", getVelocityZ, [](const ForzaDatagram& d, ForzaFormat) { return f(d.velocity[2]); }, 44, 0.0},
    {"getPitch", getPitch, [](const ForzaDatagram& d, ForzaFormat) { return f(d.angularVelocity[1]); }, 52, 0.0},
    {"getRoll", getRoll, [](const ForzaDatagram& d, ForzaFormat) { return f(d.angularVelocity[2]); }, 56, 0.0},
    {"getYaw", getYaw, [](const ForzaDatagram& d, ForzaFormat) { return f(d.yaw); }, 60, 0.0},
    {"getSuspensionTravelFL", getSuspensionTravelFL, [](const ForzaDatagram& d, ForzaFormat) { return f(d.suspensionTravelNormalized[0]); }, 72, 0.0},
    {"getSuspensionTravelFR", getSuspensionTravelFR, [](const ForzaDatagram& d, ForzaFormat) { return f(d.suspensionTravelNormalized[1]); }, 76, 0.0},
    {"getSuspensionTravelRL", getSuspensionTravelRL, [](const ForzaDatagram& d, ForzaFormat) { return f(d.suspensionTravelNormalized[2]); }, 80, 0.0},
    {"getSuspensionTravelRR", getSuspensionTravelRR, [](const ForzaDatagram& d, ForzaFormat) { return f(d.suspensionTravelNormalized[3]); }, 84, 0.0},
    {"getTireSlipRatioFL", getTireSlipRatioFL, [](const ForzaDatagram& d, ForzaFormat) { return f(d.tireSlipRatio[0]); }, 88, 0.0},
    {"getTireSlipRatioFR", getTireSlipRatioFR, [](const ForzaDatagram& d, ForzaFormat) { return f(d.tireSlipRatio[1]); }, 92, 0.0},
    {"getTireSlipRatioRL", getTireSlipRatioRL, [](const ForzaDatagram& d, ForzaFormat) { return f(d.tireSlipRatio[2]); }, 96, 0.0},
    {"getTireSlipRatioRR", getTireSlipRatioRR, [](const ForzaDatagram& d, ForzaFormat) { return f(d.tireSlipRatio[3]); }, 100, 0.0},
    {"getWheelRotationSpeedFL", getWheelRotationSpeedFL, [](const ForzaDatagram& d, ForzaFormat) { return f(d.wheelRotationSpeed[0]); }, 104, 0.0},
    {"getWheelRotationSpeedFR", getWheelRotationSpeedFR, [](const ForzaDatagram& d, ForzaFormat) { return f(d.wheelRotationSpeed[1]); }, 108, 0.0},
    {"getWheelRotationSpeedRL", getWheelRotationSpeedRL, [](const ForzaDatagram& d, ForzaFormat) { return f(d.wheelRotationSpeed[2]); }, 112, 0.0},
    {"getWheelRotationSpeedRR", getWheelRotationSpeedRR, [](const ForzaDatagram& d, ForzaFormat) { return f(d.wheelRotationSpeed[3]); }, 116, 0.0},
    {"getTireCombinedSlipFL", getTireCombinedSlipFL, [](const ForzaDatagram& d, ForzaFormat) { return f(d.tireCombinedSlip[0]); }, 184, 0.0},
    {"getTireCombinedSlipFR", getTireCombinedSlipFR, [](const ForzaDatagram& d, ForzaFormat) { return f(d.tireCombinedSlip[1]); }, 188, 0.0},
    {"getTireCombinedSlipRL", getTireCombinedSlipRL, [](const ForzaDatagram& d, ForzaFormat) { return f(d.tireCombinedSlip[2]); }, 192, 0.0},
    {"getTireCombinedSlipRR", getTireCombinedSlipRR, [](const ForzaDatagram& d, ForzaFormat) { return f(d.tireCombinedSlip[3]); }, 196, 0.0},
    {"getCarOrdinal", [](Packet p) { return double(getCarOrdinal(p)); }, [](const ForzaDatagram& d, ForzaFormat) { return double(d.carOrdinal); }, 216, -1.0},
    {"getCarPerformanceIndex", [](Packet p) { return double(getCarPerformanceIndex(p)); }, [](const ForzaDatagram& d, ForzaFormat) { return double(d.carPerformanceIndex); }, 224, 0.0},
    {"getSuspensionTravelFLInsight", getSuspensionTravelFLInsight, [](const ForzaDatagram& d, ForzaFormat) { return f(d.suspensionTravelNormalized[0]); }, 72, 0.0, true},
    {"getSuspensionTravelFRInsight", getSuspensionTravelFRInsight, [](const ForzaDatagram& d, ForzaFormat) { return f(d.suspensionTravelNormalized[1]); }, 76, 0.0, true},
    {"getSuspensionTravelRLInsight", getSuspensionTravelRLInsight, [](const ForzaDatagram& d, ForzaFormat) { return f(d.suspensionTravelNormalized[2]); }, 80, 0.0, true},
    {"getSuspensionTravelRRInsight", getSuspensionTravelRRInsight, [](const ForzaDatagram& d, ForzaFormat) { return f(d.suspensionTravelNormalized[3]); }, 84, 0.0, true},
    {"getTireCombinedSlipFLInsight", getTireCombinedSlipFLInsight, [](const ForzaDatagram& d, ForzaFormat) { return f(d.tireCombinedSlip[0]); }, 184, 0.0, true},
    {"getTireCombinedSlipFRInsight", getTireCombinedSlipFRInsight, [](const ForzaDatagram& d, ForzaFormat) { return f(d.tireCombinedSlip[1]); }, 188, 0.0, true},
    {"getTireCombinedSlipRLInsight", getTireCombinedSlipRLInsight, [](const ForzaDatagram& d, ForzaFormat) { return f(d.tireCombinedSlip[2]); }, 192, 0.0, true},
    {"getTireCombinedSlipRRInsight", getTireCombinedSlipRRInsight, [](const ForzaDatagram& d, ForzaFormat) { return f(d.tireCombinedSlip[3]); }, 196, 0.0, true},
    {"getPositionX", getPositionX, [](const ForzaDatagram& d, ForzaFormat) { return f(d.position[0]); }, 236, 0.0},
    {"getPositionY", getPositionY, [](const ForzaDatagram& d, ForzaFormat) { return f(d.position[1]); }, 240, 0.0},
    {"getPositionZ", getPositionZ, [](const ForzaDatagram& d, ForzaFormat) { return f(d.position[2]); }, 244, 0.0},
    {"getSpeed", getSpeed, [](const ForzaDatagram& d, ForzaFormat) { return f(d.speed) * 2.237; }, 248, 0.0},
    {"getPower", getPower, [](const ForzaDatagram& d, ForzaFormat) { return f(d.power) / 748.5406770833333; }, 252, 0.0},
    {"getTorque", getTorque, [](const ForzaDatagram& d, ForzaFormat) { return f(d.torque); }, 256, 0.0},
    {"getTireTempFrontLeft", getTireTempFrontLeft, [](const ForzaDatagram& d, ForzaFormat) { return f(d.tireTemp[0]); }, 260, 0.0},
    {"getTireTempFrontRight", getTireTempFrontRight, [](const ForzaDatagram& d, ForzaFormat) { return f(d.tireTemp[1]); }, 264, 0.0},
    {"getTireTempRearLeft", getTireTempRearLeft, [](const ForzaDatagram& d, ForzaFormat) { return f(d.tireTemp[2]); }, 268, 0.0},
    {"getTireTempRearRight", getTireTempRearRight, [](const ForzaDatagram& d, ForzaFormat) { return f(d.tireTemp[3]); }, 272, 0.0},
    {"getBoost", getBoost, [](const ForzaDatagram& d, ForzaFormat) { return f(d.boost); }, 276, 0.0},
    {"getFuel", getFuel, [](const ForzaDatagram& d, ForzaFormat) { return f(d.fuel); }, 280, 0.0},
    {"getDistanceTraveled", getDistanceTraveled, [](const ForzaDatagram& d, ForzaFormat) { return f(d.distanceTraveled) / 1000.0; }, 284, 0.0},
    {"getBestLap", getBestLap, [](const ForzaDatagram& d, ForzaFormat) { return f(d.bestLap); }, 288, 0.0},
    {"getLastLap", getLastLap, [](const ForzaDatagram& d, ForzaFormat) { return f(d.lastLap); }, 292, 0.0},
    {"getCurrentLap", getCurrentLap, [](const ForzaDatagram& d, ForzaFormat) { return f(d.currentLap); }, 296, 0.0},
    {"getCurrentRaceTime", getCurrentRaceTime, [](const ForzaDatagram& d, ForzaFormat) { return f(d.currentRaceTime); }, 300, 0.0, true},
    {"getLapNumber", [](Packet p) { return double(getLapNumber(p)); }, [](const ForzaDatagram& d, ForzaFormat) { return double(d.lapNumber); }, 302, 0.0},
    {"getRacePosition", [](Packet p) { return double(getRacePosition(p)); }, [](const ForzaDatagram& d, ForzaFormat) { return double(d.racePosition); }, 303, 0.0},
    {"getAccel", getAccel, [](const ForzaDatagram& d, ForzaFormat) { return d.accel * 100 / 255.0; }, 304, 0.0},
    {"getBrake", getBrake, [](const ForzaDatagram& d, ForzaFormat) { return d.brake * 100 / 255.0; }, 305, 0.0},
    {"getClutch", getClutch, [](const ForzaDatagram& d, ForzaFormat) { return d.clutch * 100 / 255.0; }, 306, 0.0},
    {"getRawGear", [](Packet p) { return double(getRawGear(p)); }, [](const ForzaDatagram& d, ForzaFormat) { return double(d.gear); }, 308, 0.0},
    {"getSteering", getSteering, [](const ForzaDatagram& d, ForzaFormat) { return double(d.steer); }, 309, 0.0},
    {"getNormalizedDrivingLine", [](Packet p) { return double(getNormalizedDrivingLine(p)); }, [](const ForzaDatagram& d, ForzaFormat) { return double(d.drivingLine); }, 310, 0.0},
    {"getTireWearFrontLeft", getTireWearFrontLeft, [](const ForzaDatagram& d, ForzaFormat fm) { return isHorizon(fm) ? 0.0 : f(d.tireWear[0]) * 100.0; }, 315, 0.0},
    {"getTireWearFrontRight", getTireWearFrontRight, [](const ForzaDatagram& d, ForzaFormat fm) { return isHorizon(fm) ? 0.0 : f(d.tireWear[1]) * 100.0; }, 319, 0.0},
    {"getTireWearRearLeft", getTireWearRearLeft, [](const ForzaDatagram& d, ForzaFormat fm) { return isHorizon(fm) ? 0.0 : f(d.tireWear[2]) * 100.0; }, 323, 0.0},
    {"getTireWearRearRight", getTireWearRearRight, [](const ForzaDatagram& d, ForzaFormat fm) { return isHorizon(fm) ? 0.0 : f(d.tireWear[3]) * 100.0; }, 327, 0.0},
    {"getTrackOrdinal", [](Packet p) { return double(getTrackOrdinal(p)); }, [](const ForzaDatagram& d, ForzaFormat fm) { return isHorizon(fm) ? -1.0 : double(d.trackOrdinal); }, 331, -1.0},
};
// clang-format on

class Reader : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(Reader, ReadsBothLayouts) {
    const auto& c = GetParam();
    const ForzaDatagram d;
    for (const auto format : {ForzaFormat::motorsport, ForzaFormat::horizon}) {
        SCOPED_TRACE(isHorizon(format) ? "horizon" : "motorsport");
        EXPECT_DOUBLE_EQ(c.read(encode(d, format)), c.expected(d, format));
    }
}

// Every shorter packet is read at the Motorsport offsets: a field that does
// not fit gives the reader's default, and nothing is read past the end (the
// prefix is copied into a buffer of exactly its size for AddressSanitizer).
TEST_P(Reader, GivesItsDefaultForEveryTruncation) {
    const auto& c = GetParam();
    const ForzaDatagram d;
    const auto full = encode(d, ForzaFormat::motorsport);
    for (std::size_t n = 0; n < full.size(); ++n) {
        if (n == 324) {
            continue; // a Horizon datagram; read at its own offsets above
        }
        const std::vector<std::uint8_t> prefix(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
        const bool fits = !c.fullDatagramOnly && c.motorsportEnd <= n;
        double want = fits ? c.expected(d, ForzaFormat::motorsport) : c.fallback;
        if (c.name == std::string_view("getCurrentRaceTime")) {
            // A packet that is not a Forza datagram gets the F1 reading of the race time.
            want = f1CurrentRaceTime(prefix).value_or(0.0);
        }
        ASSERT_DOUBLE_EQ(c.read(prefix), want) << "length " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Forza, Reader, ::testing::ValuesIn(kReaders),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Readers, NeverReadOutsideRandomPackets) {
    std::mt19937 rng(20250101);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<std::size_t> length(0, 400);
    for (int round = 0; round < 500; ++round) {
        std::vector<std::uint8_t> packet(round < 2 ? (round == 0 ? 331 : 324) : length(rng));
        for (auto& b : packet) {
            b = static_cast<std::uint8_t>(byte(rng));
        }
        for (const auto& c : kReaders) {
            (void)c.read(packet);
        }
        (void)getGear(packet);
        (void)getCarClass(packet);
        (void)getDrivetrainType(packet);
    }
}

TEST(Readers, HorizonDatagramReadsNoMotorsportTail) {
    ForzaDatagram d;
    d.trackOrdinal = 860;
    const auto fh = encode(d, ForzaFormat::horizon);
    EXPECT_EQ(getTrackOrdinal(fh), -1);
    EXPECT_EQ(getTireWearRearRight(fh), 0.0);
    EXPECT_EQ(getTireWearFrontLeft(fh), 0.0);
    EXPECT_EQ(getTrackOrdinal(encode(d, ForzaFormat::motorsport)), 860);
}

TEST(Readers, RaceTimeOfZeroIsZero) {
    ForzaDatagram d;
    d.currentRaceTime = 0.0f;
    d.currentLap = 12.5f;
    EXPECT_EQ(getCurrentRaceTime(encode(d, ForzaFormat::motorsport)), 0.0);
    EXPECT_EQ(getCurrentRaceTime(encode(d, ForzaFormat::horizon)), 0.0);
}

TEST(Readers, RaceOnOnlyForExactlyOne) {
    EXPECT_FALSE(getRaceOn(std::vector<std::uint8_t>{1, 0, 0}));
    EXPECT_TRUE(getRaceOn(std::vector<std::uint8_t>{1, 0, 0, 0, 0xFF, 0x7F}));
    EXPECT_FALSE(getRaceOn(std::vector<std::uint8_t>{2, 0, 0, 0}));
    EXPECT_FALSE(getRaceOn(std::vector<std::uint8_t>{1, 0, 0, 1}));
}

TEST(Readers, GearAsShown) {
    ForzaDatagram d;
    const std::pair<std::uint8_t, const char*> cases[] = {
        {0, "R"}, {11, "N"}, {4, "4"}, {1, "1"}, {10, "10"}};
    for (const auto& [gear, shown] : cases) {
        d.gear = gear;
        EXPECT_EQ(getGear(encode(d, ForzaFormat::motorsport)), shown);
        EXPECT_EQ(getGear(encode(d, ForzaFormat::horizon)), shown);
    }
    d.gear = 0;
    const auto fm = encode(d, ForzaFormat::motorsport);
    EXPECT_EQ(getGear(Packet(fm).first(307)), "1");
    EXPECT_EQ(getGear(Packet(fm).first(308)), "R");
}

TEST(Readers, ClassAndDrivetrainLabels) {
    ForzaDatagram d;
    const char* classes[] = {"E", "D", "C", "B", "A", "S", "R", "P", "X"};
    for (int i = 0; i < 9; ++i) {
        d.carClass = i;
        EXPECT_EQ(getCarClass(encode(d, ForzaFormat::motorsport)), classes[i]);
    }
    for (const int bad : {9, -1, 1 << 30}) {
        d.carClass = bad;
        EXPECT_EQ(getCarClass(encode(d, ForzaFormat::motorsport)), "???");
    }
    // Forza Horizon 5 numbers its own seven classes: 5 with PI 998 is "S2 998".
    const char* horizonClasses[] = {"D", "C", "B", "A", "S1", "S2", "X"};
    for (int i = 0; i < 7; ++i) {
        d.carClass = i;
        EXPECT_EQ(getCarClass(encode(d, ForzaFormat::horizon)), horizonClasses[i]);
    }
    for (const int bad : {7, 8, -1}) {
        d.carClass = bad;
        EXPECT_EQ(getCarClass(encode(d, ForzaFormat::horizon)), "???");
    }
    const char* drivetrains[] = {"FWD", "RWD", "AWD", "???"};
    for (int i = 0; i < 4; ++i) {
        d.drivetrainType = i;
        EXPECT_EQ(getDrivetrainType(encode(d, ForzaFormat::horizon)), drivetrains[i]);
    }
    EXPECT_EQ(getCarClass(std::vector<std::uint8_t>(219)), "???");
    EXPECT_EQ(getDrivetrainType({}), "???");
}

TEST(Readers, PedalsAndSteeringScale) {
    ForzaDatagram d;
    d.accel = 255;
    d.brake = 128;
    d.steer = -128;
    const auto fm = encode(d, ForzaFormat::motorsport);
    EXPECT_EQ(getAccel(fm), 100.0);
    EXPECT_EQ(getBrake(fm), 50.19607843137255);
    EXPECT_EQ(getSteering(fm), -128.0); // not clamped to -127
}

TEST(Readers, NormalizeForzaBoost) {
    EXPECT_EQ(normalizeForzaBoost(14.7), 0.0);
    EXPECT_NEAR(normalizeForzaBoost(30.0), 15.304, 1e-9);
    EXPECT_NEAR(normalizeForzaBoost(200.0), 14.312, 5e-4);
    EXPECT_NEAR(normalizeForzaBoost(50.0), 35.304, 1e-9); // 50 is still psi
    EXPECT_EQ(normalizeForzaBoost(101.325), 0.0);
    EXPECT_EQ(normalizeForzaBoost(std::numeric_limits<double>::quiet_NaN()), 0.0);
    EXPECT_EQ(normalizeForzaBoost(std::numeric_limits<double>::infinity()), 0.0);
}

TEST(Readers, SpeedFormat) {
    EXPECT_EQ(getSpeedFormat(model::SpeedUnit::kilometer, 100.0), "161");
    EXPECT_EQ(getSpeedFormat(model::SpeedUnit::miles, 100.4), "100");
    EXPECT_EQ(getSpeedFormat(model::SpeedUnit::miles, 0.5), "1");
    EXPECT_EQ(getSpeedFormat(model::SpeedUnit::miles, -0.2), "0");
    EXPECT_EQ(getSpeedFormat(model::SpeedUnit::kilometer, std::numeric_limits<double>::quiet_NaN()), "0");
}

TEST(Readers, InsightReadersGiveZeroForOtherPackets) {
    // A stored packet of another game, long enough for the bytes 10-41 that an
    // older reading took these values from.
    const std::vector<std::uint8_t> other(600, 0x3F);
    EXPECT_EQ(getSuspensionTravelFLInsight(other), 0.0);
    EXPECT_EQ(getTireCombinedSlipRRInsight(other), 0.0);
    EXPECT_NE(getSuspensionTravelFL(other), 0.0);
}

// Le Mans Ultimate packets: a live packet as the reader builds it, and a
// stored version-5 record written at its documented offsets.

std::vector<std::uint8_t> lmuLivePacket(testing::Rf2Maps maps = testing::racingMaps()) {
    testing::FakeSharedMapSource source;
    testing::publishBoth(source, maps);
    Rfactor2SharedMemoryReader reader(source, {}, [] { return std::int64_t{0}; });
    return reader.tryReadPlayerPacket().value_or(std::vector<std::uint8_t>{});
}

std::vector<std::uint8_t> lmuRecord() {
    using testing::putLe;
    auto r = testing::hxlmu1(5, 748);
    putLe<std::int32_t>(r, 10, 6); // lap number
    putLe<std::int32_t>(r, 14, 0); // track 0, Bahrain International Circuit
    putLe<std::int32_t>(r, 18, 0); // car 0, Alpine A424
    putLe<std::uint8_t>(r, 22, 4); // race position
    putLe<double>(r, 32, 71.5);    // current lap time
    putLe<double>(r, 40, 2500.0);  // lap distance, m
    putLe<double>(r, 56, -120.5);  // position
    putLe<double>(r, 64, 3.25);
    putLe<double>(r, 72, 884.0);
    putLe<float>(r, 80, 3.0f); // velocity (3, 4, 0) m/s
    putLe<float>(r, 84, 4.0f);
    putLe<std::int32_t>(r, 164, -1); // reverse
    putLe<float>(r, 176, 0.75f);     // throttle
    putLe<float>(r, 180, 1.5f);      // brake beyond 1
    putLe<float>(r, 184, -1.5f);     // steering beyond -1
    putLe<float>(r, 188, 0.25f);     // clutch
    putLe<float>(r, 236, 42.5f);     // fuel
    putLe<float>(r, 248, 1.5e5f);    // boost
    for (std::size_t w = 0; w < 4; ++w) {
        putLe<float>(r, 296 + 112 * w + 0, 0.01f * static_cast<float>(w + 1)); // suspension deflection
        // Treads left, centre and right, K: their mean is 350 + w.
        putLe<float>(r, 296 + 112 * w + 64, 349.0f + static_cast<float>(w));
        putLe<float>(r, 296 + 112 * w + 68, 350.0f + static_cast<float>(w));
        putLe<float>(r, 296 + 112 * w + 72, 351.0f + static_cast<float>(w));
        putLe<float>(r, 296 + 112 * w + 76, 0.125f * static_cast<float>(w)); // wear
    }
    return r;
}

struct LmuReaderCase {
    const char* name;
    double (*read)(Packet);
    // Expected from the live packet of the racing maps, given its view.
    double (*live)(const Hxlmu1ExtendedView&);
    double record; // expected from lmuRecord()
};

void PrintTo(const LmuReaderCase& c, std::ostream* os) {
    *os << c.name;
}

using P = testing::RacingPlayer;
using View = Hxlmu1ExtendedView;
double gearOf(Packet p) {
    return double(getRawGear(p));
}
constexpr double kLiveSpeed = 2.2369362920544 * 50.0;

// clang-format off
const LmuReaderCase kLmuReaders[] = {
    {"getSpeed", getSpeed, [](const View&) { return kLiveSpeed; }, 5.0 * 2.2369362920544},
    {"getPower", getPower, [](const View&) { return P::kTorque * P::kRpm / 7127.0; }, 0.0},
    {"getTorque", getTorque, [](const View&) { return P::kTorque; }, 0.0},
    {"getAccel", getAccel, [](const View&) { return P::kThrottle * 100.0; }, 75.0},
    {"getBrake", getBrake, [](const View&) { return P::kBrake * 100.0; }, 100.0},
    {"getClutch", getClutch, [](const View&) { return P::kClutch * 100.0; }, 25.0},
    {"getSteering", getSteering, [](const View&) { return P::kSteering * 127.0; }, -127.0},
    {"getRawGear", gearOf, [](const View&) { return double(P::kGear); }, -1.0},
    {"getFuel", getFuel, [](const View&) { return P::kFuel; }, 42.5},
    {"getBoost", getBoost, [](const View& v) { return v.telemF64(672); }, 1.5e5},
    {"getDistanceTraveled", getDistanceTraveled, [](const View&) { return P::kLapDist / 1000.0; }, 2.5},
    {"getCurrentRaceTime", getCurrentRaceTime, [](const View&) { return P::kElapsed; }, 0.0},
    {"getCurrentLap", getCurrentLap, [](const View&) { return P::kElapsed - P::kLapStart; }, 71.5},
    {"getLastLap", getLastLap, [](const View&) { return P::kLastLap; }, 0.0},
    {"getBestLap", getBestLap, [](const View& v) { return v.scoringVehF64(144); }, 0.0},
    {"getLapNumber", [](Packet p) { return double(getLapNumber(p)); }, [](const View&) { return 0.0; }, 6.0},
    {"getRacePosition", [](Packet p) { return double(getRacePosition(p)); }, [](const View&) { return double(P::kPlace); }, 4.0},
    {"getCarOrdinal", [](Packet p) { return double(getCarOrdinal(p)); }, [](const View&) { return 11.0; }, 0.0},
    {"getTrackOrdinal", [](Packet p) { return double(getTrackOrdinal(p)); }, [](const View&) { return 4.0; }, 0.0},
    {"getPositionX", getPositionX, [](const View& v) { return v.telemF64(160); }, -120.5},
    {"getPositionZ", getPositionZ, [](const View& v) { return v.telemF64(176); }, 884.0},
    {"getTireTempFrontLeft", getTireTempFrontLeft, [](const View&) { return 363.0 - 273.15; }, 350.0 - 273.15},
    {"getTireTempRearRight", getTireTempRearRight, [](const View&) { return 366.0 - 273.15; }, 353.0 - 273.15},
    {"getTireWearFrontLeft", getTireWearFrontLeft, [](const View&) { return 90.0; }, 0.0},
    {"getTireWearRearRight", getTireWearRearRight, [](const View&) { return 60.0; }, 37.5},
    {"getSuspensionTravelFLInsight", getSuspensionTravelFLInsight, [](const View& v) { return v.telemWheelF64(0, 0); }, 0.0},
    {"getSuspensionTravelRRInsight", getSuspensionTravelRRInsight, [](const View& v) { return v.telemWheelF64(3, 0); }, 0.0},
    {"getTireCombinedSlipRRInsight", getTireCombinedSlipRRInsight, [](const View&) { return 0.0; }, 0.0},
};
// clang-format on

class LmuReader : public ::testing::TestWithParam<LmuReaderCase> {};

TEST_P(LmuReader, ReadsThroughTheView) {
    const auto& c = GetParam();
    const auto live = lmuLivePacket();
    ASSERT_EQ(live.size(), 3550u);
    EXPECT_NEAR(c.read(live), c.live(View(live)), 1e-9);
    EXPECT_NEAR(c.read(lmuRecord()), c.record, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Lmu, LmuReader, ::testing::ValuesIn(kLmuReaders),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(LmuReaders, GearAsShown) {
    auto record = lmuRecord();
    for (const auto& [gear, shown] : {std::pair{-1, "R"}, {0, "N"}, {3, "3"}}) {
        testing::putLe<std::int32_t>(record, 164, gear);
        EXPECT_EQ(getGear(record), shown);
    }
}

// A packet that is not a valid HXLMU1 packet is read at the Forza offsets.
TEST(LmuReaders, AnInvalidPacketIsReadAsBytes) {
    auto packet = lmuLivePacket();
    testing::putLe<std::uint16_t>(packet, 8, 3549); // the length field no longer matches
    testing::putLe<float>(packet, 244, 10.0f);
    testing::putLe<float>(packet, 280, 1500.0f);
    EXPECT_DOUBLE_EQ(getSpeed(packet), 10.0f * 2.237);
    EXPECT_DOUBLE_EQ(getDistanceTraveled(packet), 1.5);
    auto version6 = lmuRecord();
    testing::putLe<std::uint16_t>(version6, 6, 6);
    testing::putLe<float>(version6, 244, 12.0f);
    EXPECT_DOUBLE_EQ(getSpeed(version6), 12.0f * 2.237);
}

TEST(LmuReaders, PlainLivePacketHasNoSuspensionInsight) {
    auto packet = lmuLivePacket();
    packet.resize(3549);
    testing::putLe<std::uint16_t>(packet, 8, 3549);
    EXPECT_EQ(getSuspensionTravelRRInsight(packet), 0.0);
    EXPECT_EQ(getCarOrdinal(packet), -1); // no names without the raw records
    EXPECT_EQ(getTrackOrdinal(packet), -1);
    EXPECT_DOUBLE_EQ(getSpeed(packet), kLiveSpeed);
}

TEST(LmuReaders, OrdinalsResolveByNameOrStayUnknown) {
    auto maps = testing::racingMaps();
    testing::putText(maps.scoring, testing::Rf2Maps::kInfo, 64, "Portim\xE3o");
    testing::putText(maps.telemetry, testing::Rf2Maps::telemetryVehicle(P::kTelemetrySlot) + 32, 64, "");
    testing::putText(maps.scoring, testing::Rf2Maps::scoringVehicle(P::kScoringSlot) + 36, 64, "Porsche 963");
    const auto packet = lmuLivePacket(maps);
    EXPECT_EQ(getTrackOrdinal(packet), 17);
    EXPECT_EQ(getCarOrdinal(packet), 10);
    auto record = lmuRecord();
    testing::putLe<std::int32_t>(record, 14, -1);
    testing::putLe<std::int32_t>(record, 18, -1);
    EXPECT_EQ(getTrackOrdinal(record), -1);
    EXPECT_EQ(getCarOrdinal(record), -1);
}

TEST(LmuReaders, EveryTruncationStaysInsideThePacket) {
    for (const auto& full : {lmuLivePacket(), lmuRecord()}) {
        for (std::size_t n = 0; n <= full.size(); ++n) {
            std::vector<std::uint8_t> prefix(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
            if (n >= 10) {
                testing::putLe<std::uint16_t>(prefix, 8, static_cast<std::uint16_t>(n));
            }
            for (const auto& c : kReaders) {
                (void)c.read(prefix);
            }
            for (const auto& c : kLmuReaders) {
                (void)c.read(prefix);
            }
            (void)getGear(prefix);
        }
    }
}

} // namespace
} // namespace halvex::telemetry
