/*
 * Checks the packet readers against datagrams built from known field values. A ForzaDatagram is
 * encoded in the 331-byte Motorsport or the 324-byte Horizon layout and read back through the
 * functions under test. The writer is first held against offsets spelled out as numbers, so that a
 * mistake shared by writer and readers does not pass unseen. The table kReaders then drives one
 * parameterized suite, for both layouts and for truncated packets. The remaining tests feed random
 * bytes and pin down text labels, scaling and special values.
 */
#include "support/forza_datagram.h"
#include "telemetry/byte_reader.h"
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
    // The datagram's own members are the expected values, so a mix-up of two fields shows only
    // while their defaults differ.
    const ForzaDatagram d;
    const auto fm = encode(d, ForzaFormat::motorsport);
    const auto fh = encode(d, ForzaFormat::horizon);
    // Asserted, not merely expected: the reads below use fixed offsets up to the last byte and
    // mean nothing on a shorter buffer.
    ASSERT_EQ(fm.size(), 331u);
    ASSERT_EQ(fh.size(), 324u);
    const ByteReader m(fm);
    const ByteReader h(fh);

    EXPECT_EQ(m.i32(212), d.carOrdinal);
    EXPECT_EQ(h.i32(212), d.carOrdinal);
    // From here on a Horizon field lies 12 bytes after its Motorsport counterpart: position 232
    // and 244, speed 244 and 256, gear 307 and 319. The car ordinal, further ahead, has one offset
    // for both.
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
    // Tire wear and track ordinal belong to the Motorsport tail: four floats from 311 to 326, then
    // an i32 at 327 that ends at 331. The Horizon datagram closes with one byte at 323 instead.
    EXPECT_EQ(m.f32(311), d.tireWear[0]);
    EXPECT_EQ(m.f32(323), d.tireWear[3]);
    EXPECT_EQ(m.i32(327), d.trackOrdinal);
    EXPECT_EQ(h.u8(323), d.horizonTail);
}

double f(float v) {
    return static_cast<double>(v);
}

// One row for each numeric reader. Integer and bool results are turned into double so that one
// signature fits them all, and the lambdas capture nothing because they must convert to plain
// function pointers.
struct ReaderCase {
    const char* name;
    double (*read)(Packet);
    // Takes the format because tire wear and track ordinal have a value in one layout and a fixed
    // default in the other.
    double (*expected)(const ForzaDatagram&, ForzaFormat);
    // Speed starts at 244 and takes four bytes, so its end is 248: a packet of 247 bytes must give
    // the fallback, one of 248 the value.
    std::size_t motorsportEnd; // one past the field's last byte in the 331-byte layout
    double fallback;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// ReaderCase. Without it a parameter would be printed as raw bytes, pointers included.
void PrintTo(const ReaderCase& c, std::ostream* os) {
    *os << c.name;
}

bool isHorizon(ForzaFormat format) {
    return format == ForzaFormat::horizon;
}

// clang-format off
const ReaderCase kReaders[] = {
    {"getRaceOn", [](Packet p) { return getRaceOn(p) ? 1.0 : 0.0; }, [](const ForzaDatagram&, ForzaFormat) { return 1.0; }, 4, 0.0},
    {"getEngineMaxRpm", getEngineMaxRpm, [](const ForzaDatagram& d, ForzaFormat) { return f(d.engineMaxRpm); }, 12, 0.0},
    {"getCurrentRPM", getCurrentRPM, [](const ForzaDatagram& d, ForzaFormat) { return f(d.currentEngineRpm); }, 20, 0.0},
    {"getAccelerationX", getAccelerationX, [](const ForzaDatagram& d, ForzaFormat) { return f(d.acceleration[0]); }, 24, 0.0},
    {"getAccelerationZ", getAccelerationZ, [](const ForzaDatagram& d, ForzaFormat) { return f(d.acceleration[2]); }, 32, 0.0},
    {"getTireCombinedSlipFL", getTireCombinedSlipFL, [](const ForzaDatagram& d, ForzaFormat) { return f(d.tireCombinedSlip[0]); }, 184, 0.0},
    {"getTireCombinedSlipFR", getTireCombinedSlipFR, [](const ForzaDatagram& d, ForzaFormat) { return f(d.tireCombinedSlip[1]); }, 188, 0.0},
    {"getTireCombinedSlipRL", getTireCombinedSlipRL, [](const ForzaDatagram& d, ForzaFormat) { return f(d.tireCombinedSlip[2]); }, 192, 0.0},
    {"getTireCombinedSlipRR", getTireCombinedSlipRR, [](const ForzaDatagram& d, ForzaFormat) { return f(d.tireCombinedSlip[3]); }, 196, 0.0},
    {"getCarOrdinal", [](Packet p) { return double(getCarOrdinal(p)); }, [](const ForzaDatagram& d, ForzaFormat) { return double(d.carOrdinal); }, 216, -1.0},
    {"getCarPerformanceIndex", [](Packet p) { return double(getCarPerformanceIndex(p)); }, [](const ForzaDatagram& d, ForzaFormat) { return double(d.carPerformanceIndex); }, 224, 0.0},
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
    {"getLastLap", getLastLap, [](const ForzaDatagram& d, ForzaFormat) { return f(d.lastLap); }, 292, 0.0},
    {"getCurrentLap", getCurrentLap, [](const ForzaDatagram& d, ForzaFormat) { return f(d.currentLap); }, 296, 0.0},
    {"getCurrentRaceTime", getCurrentRaceTime, [](const ForzaDatagram& d, ForzaFormat) { return f(d.currentRaceTime); }, 300, 0.0},
    {"getLapNumber", [](Packet p) { return double(getLapNumber(p)); }, [](const ForzaDatagram& d, ForzaFormat) { return double(d.lapNumber); }, 302, 0.0},
    {"getRacePosition", [](Packet p) { return double(getRacePosition(p)); }, [](const ForzaDatagram& d, ForzaFormat) { return double(d.racePosition); }, 303, 0.0},
    {"getAccel", getAccel, [](const ForzaDatagram& d, ForzaFormat) { return d.accel * 100 / 255.0; }, 304, 0.0},
    {"getBrake", getBrake, [](const ForzaDatagram& d, ForzaFormat) { return d.brake * 100 / 255.0; }, 305, 0.0},
    {"getClutch", getClutch, [](const ForzaDatagram& d, ForzaFormat) { return d.clutch * 100 / 255.0; }, 306, 0.0},
    {"getRawGear", [](Packet p) { return double(getRawGear(p)); }, [](const ForzaDatagram& d, ForzaFormat) { return double(d.gear); }, 308, 0.0},
    {"getSteering", getSteering, [](const ForzaDatagram& d, ForzaFormat) { return double(d.steer); }, 309, 0.0},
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
        // The encoded temporary lives until the end of the full expression, so the packet is valid
        // throughout the read. EXPECT_DOUBLE_EQ allows 4 units in the last place, which leaves a
        // reader free to order its arithmetic differently.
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
    // Runs from the empty packet to 330 bytes; the full 331 are covered by ReadsBothLayouts.
    for (std::size_t n = 0; n < full.size(); ++n) {
        if (n == 324) {
            continue; // a Horizon datagram; read at its own offsets above
        }
        const std::vector<std::uint8_t> prefix(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
        // getRaceOn, with its end at 4, fits from n = 4 on. getTrackOrdinal ends at 331, so no
        // prefix here is long enough and -1 is expected throughout.
        const bool fits = c.motorsportEnd <= n;
        const double want = fits ? c.expected(d, ForzaFormat::motorsport) : c.fallback;
        // The assertion stops at the first wrong length, so one bad offset does not report
        // hundreds of failures.
        ASSERT_DOUBLE_EQ(c.read(prefix), want) << "length " << n;
    }
}

// The reader's name becomes part of the test name, so names in kReaders must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Forza, Reader, ::testing::ValuesIn(kReaders),
                         [](const auto& param) { return std::string(param.param.name); });

// Nothing is asserted about the results: a read outside the buffer shows as a crash or as a
// sanitizer report. The fixed seed makes a failing run repeatable with the same standard library.
TEST(Readers, NeverReadOutsideRandomPackets) {
    std::mt19937 rng(20250101);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<std::size_t> length(0, 400);
    for (int round = 0; round < 500; ++round) {
        // The first two rounds force 331 and 324 bytes, the two lengths with a complete layout.
        // Drawn from 0 to 400, either would turn up only about once in 400 rounds.
        std::vector<std::uint8_t> packet(round < 2 ? (round == 0 ? 331 : 324) : length(rng));
        for (auto& b : packet) {
            b = static_cast<std::uint8_t>(byte(rng));
        }
        // The three readers called after this loop return text and therefore have no row in the
        // table.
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
    // A real ordinal shows that the -1 below comes from the layout and not from an unset field.
    d.trackOrdinal = 860;
    const auto fh = encode(d, ForzaFormat::horizon);
    EXPECT_EQ(getTrackOrdinal(fh), -1);
    EXPECT_EQ(getTireWearRearRight(fh), 0.0);
    // In a Horizon datagram offset 311 holds the last byte of the race time, followed by the lap
    // number, so a read at the Motorsport offset would give a meaningless number.
    EXPECT_EQ(getTireWearFrontLeft(fh), 0.0);
    EXPECT_EQ(getTrackOrdinal(encode(d, ForzaFormat::motorsport)), 860);
}

TEST(Readers, RaceOnOnlyForExactlyOne) {
    // Three bytes cannot hold the four-byte flag, so the answer is the default. In the last check
    // 1, 0, 0, 1 is little-endian 16777217: comparing only the first byte would wrongly accept it.
    EXPECT_FALSE(getRaceOn(std::vector<std::uint8_t>{1, 0, 0}));
    EXPECT_TRUE(getRaceOn(std::vector<std::uint8_t>{1, 0, 0, 0, 0xFF, 0x7F}));
    EXPECT_FALSE(getRaceOn(std::vector<std::uint8_t>{2, 0, 0, 0}));
    EXPECT_FALSE(getRaceOn(std::vector<std::uint8_t>{1, 0, 0, 1}));
}

TEST(Readers, GearAsShown) {
    ForzaDatagram d;
    // 0 is reverse and 11 neutral; the gears from 1 to 10 are shown as their number.
    const std::pair<std::uint8_t, const char*> cases[] = {
        {0, "R"}, {11, "N"}, {4, "4"}, {1, "1"}, {10, "10"}};
    for (const auto& [gear, shown] : cases) {
        d.gear = gear;
        EXPECT_EQ(getGear(encode(d, ForzaFormat::motorsport)), shown);
        EXPECT_EQ(getGear(encode(d, ForzaFormat::horizon)), shown);
    }
    d.gear = 0;
    const auto fm = encode(d, ForzaFormat::motorsport);
    // The gear byte sits at 307, so a view of 307 bytes just misses it and the text is "1".
    // getRawGear falls back to 0 there, which as a gear would read "R". One byte more and the
    // stored 0 does give "R".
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
    // The low byte of 1 << 30 is 0, so a reader that narrowed the value before its range check
    // would answer "E".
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
    // 7 and 8 are "P" and "X" in Motorsport but lie outside the Horizon list, so the range check
    // has to follow the layout.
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
    // 128 * 100 / 255 is compared exactly, so the order of the operations matters: dividing first
    // may round differently in the last bits.
    EXPECT_EQ(getBrake(fm), 50.19607843137255);
    EXPECT_EQ(getSteering(fm), -128.0); // not clamped to -127
}

TEST(Readers, NormalizeForzaBoost) {
    // Exactly 0, although 14.7 - 14.696 leaves 0.004: a reading this close to atmospheric pressure
    // counts as no boost.
    EXPECT_EQ(normalizeForzaBoost(14.7), 0.0);
    EXPECT_NEAR(normalizeForzaBoost(30.0), 15.304, 1e-9);
    // Taken as kilopascals: 200 - 101.325 = 98.675 kPa, about 14.312 psi. The 30 above is psi
    // already and only loses 14.696.
    EXPECT_NEAR(normalizeForzaBoost(200.0), 14.312, 5e-4);
    EXPECT_NEAR(normalizeForzaBoost(50.0), 35.304, 1e-9); // 50 is still psi
    EXPECT_EQ(normalizeForzaBoost(101.325), 0.0);
    EXPECT_EQ(normalizeForzaBoost(std::numeric_limits<double>::quiet_NaN()), 0.0);
    EXPECT_EQ(normalizeForzaBoost(std::numeric_limits<double>::infinity()), 0.0);
}

} // namespace
} // namespace halvex::telemetry
