/*
 * Checks the overlay datagram down to its bytes: its length per game, where fields lie, and what
 * is sent for values that cannot go out as they are. The fixture's build() puts the game into a
 * shared context and runs one OverlayDatagramBuilder over a snapshot; tests compare the whole
 * buffer with goldenBase() or read single fields by offset. The games share a base block of 290
 * bytes, to which F1 adds a short tail and PMR a radar block. Snapshot and live values come from
 * distinctSnapshot() and distinctLive(), and so do many of the expected literals.
 */
#include "live/overlay_datagram.h"
#include "model/byte_reader.h"
#include "support/overlay_snapshots.h"
#include "support/recording_crash_reporter.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::live {
namespace {

using model::ByteReader;
using model::ByteWriter;
using telemetry::TelemetryOverlaySnapshot;

using model::GameId;
using test_support::distinctLive;
using test_support::distinctSnapshot;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The base block as the overlay reads it, written field after field in the
// layout's order, so that the offsets follow from the widths alone and not
// from the builder's table.
std::vector<std::uint8_t> goldenBase(const TelemetryOverlaySnapshot& s, GameId game,
                                     const OverlayLiveValues& live, const std::array<double, 3>& completed) {
    // Reals take 8 bytes, integers 4 and flags 1. The game number, for example, lands at 100: six
    // reals make 48, the gear 4, five more reals 40, and the two ordinals 8.
    ByteWriter w;
    w.put(s.accelerationZ).put(s.accelerationX).put(s.rpm).put(s.accel).put(s.brake).put(s.speed);
    // The writer takes the width from the argument's type, so the snapshot's wider integers need
    // the cast to fill only 4 bytes.
    w.put(static_cast<std::int32_t>(s.gear));
    w.put(s.clutch).put(s.boost).put(s.steering).put(s.power).put(s.maxRpm);
    w.put(static_cast<std::int32_t>(s.trackOrdinal)).put(static_cast<std::int32_t>(s.carOrdinal));
    w.put(static_cast<std::int32_t>(model::enumIndex(game)));
    w.put(s.distanceTraveled);
    w.put(static_cast<std::int32_t>(s.lapNumber)).put(static_cast<std::int32_t>(s.racePosition));
    w.put(s.currentRaceTime).put(s.currentLap).put(s.fuel).put(s.lastLap).put(live.liveDelta);
    // Both branches are std::uint8_t so that one byte is written; a conditional over plain ints
    // would write four and shift everything behind it.
    w.put(std::uint8_t{live.engineDamaged ? std::uint8_t{1} : std::uint8_t{0}});
    w.put(s.tireWearFrontLeft).put(s.tireWearFrontRight).put(s.tireWearRearLeft).put(s.tireWearRearRight);
    w.put(s.tireTempFrontLeft).put(s.tireTempFrontRight).put(s.tireTempRearLeft).put(s.tireTempRearRight);
    w.put(s.tireWearPerLap).put(static_cast<std::int32_t>(s.tireLifeLaps));
    // Writes as many entries as the list holds, so the block comes to 290 bytes only for a
    // snapshot with three game sector times.
    for (const double t : s.gameSectorTimes) {
        w.put(t);
    }
    w.put(std::uint8_t{s.isRaceOn ? std::uint8_t{1} : std::uint8_t{0}});
    w.put(static_cast<std::int32_t>(s.currentSector));
    for (const double t : completed) {
        w.put(t);
    }
    return std::move(w).take();
}

class OverlayDatagramTest : public testing::Test {
protected:
    // The game stays set in context after the call, as do a test's changes to live, f1 and radar,
    // and the builder keeps its distance-reset countdown from one call to the next.
    std::vector<std::uint8_t> build(GameId game, const TelemetryOverlaySnapshot& s) {
        context.game = game;
        return builder.build(s, context);
    }

    std::vector<std::string> lines;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    OverlayDatagramBuilder builder{[this](std::string_view l) { lines.emplace_back(l); }, reporter};
    OverlayDatagramContext context{.live = distinctLive()};
};

TEST_F(OverlayDatagramTest, LengthFollowsTheActiveGame) {
    EXPECT_EQ(overlayDatagramLength(GameId::forzaMotorsport), 290u);
    EXPECT_EQ(overlayDatagramLength(GameId::forzaHorizon5), 290u);
    EXPECT_EQ(overlayDatagramLength(GameId::lmu), 290u);
    EXPECT_EQ(overlayDatagramLength(GameId::f125), 314u);
    EXPECT_EQ(overlayDatagramLength(GameId::projectMotorRacing), 521u);
    // Goes through every GameId, so a game whose built size and stated length disagree fails here
    // even without a line of its own above.
    for (const GameId game : model::enumValues<GameId>()) {
        EXPECT_EQ(build(game, distinctSnapshot()).size(), overlayDatagramLength(game))
            << model::enumName(game);
    }
}

TEST_F(OverlayDatagramTest, ForzaMotorsportDatagramIsByteExact) {
    const auto s = distinctSnapshot();
    const auto golden = goldenBase(s, GameId::forzaMotorsport, context.live, s.completedSectorTimes);
    // Guards the expected bytes themselves: a wrong size here points to goldenBase() or the
    // snapshot and not to the builder.
    ASSERT_EQ(golden.size(), 290u);
    EXPECT_EQ(build(GameId::forzaMotorsport, s), golden);
}

TEST_F(OverlayDatagramTest, F1DatagramIsByteExactWithItsTail) {
    auto s = distinctSnapshot();
    context.f1 = OverlayF1Values{.totalLaps = 58,
                                 .sessionType = 10,
                                 .visualTyreCompound = 17,
                                 .trackLengthMeters = 5412.25,
                                 .pitStatus = 1};
    auto golden = goldenBase(s, GameId::f125, context.live, s.completedSectorTimes);
    ByteWriter tail;
    tail.putBytes(golden);
    // Three integers, a real and another integer make 24 bytes behind the 290 of the base, hence
    // 314.
    tail.put(std::int32_t{58}).put(std::int32_t{10}).put(std::int32_t{17}).put(5412.25).put(std::int32_t{1});
    ASSERT_EQ(tail.size(), 314u);
    EXPECT_EQ(build(GameId::f125, s), tail.bytes());
}

TEST_F(OverlayDatagramTest, PmrDatagramIsByteExactWithItsRadar) {
    auto s = distinctSnapshot();
    s.completedSectorTimes = {30.25, 29.75, 0.0}; // some above 0: the snapshot's triple is sent
    context.radar = [] {
        return std::vector<OverlayRadarVehicle>{{.lateral = 1.5,
                                                 .longitudinal = -12.25,
                                                 .isPlayer = false,
                                                 .relativeHeading = 0.5,
                                                 .participantId = 7,
                                                 .length = 4.5,
                                                 .width = 1.875},
                                                {.lateral = 0.0,
                                                 .longitudinal = 0.0,
                                                 .isPlayer = true,
                                                 .relativeHeading = 0.0,
                                                 .participantId = 2,
                                                 .length = 4.25,
                                                 .width = 2.0}};
    };
    ByteWriter w;
    w.putBytes(goldenBase(s, GameId::projectMotorRacing, context.live, s.completedSectorTimes));
    w.put(std::uint8_t{2});
    // A record is 23 bytes: five reals as 4-byte floats, one byte for the player flag and two for
    // the participant number. The values chosen have exact float forms, so the result can be
    // compared byte for byte.
    w.put(1.5f).put(-12.25f).put(std::uint8_t{0}).put(0.5f).put(std::int16_t{7}).put(4.5f).put(1.875f);
    w.put(0.0f).put(0.0f).put(std::uint8_t{1}).put(0.0f).put(std::int16_t{2}).put(4.25f).put(2.0f);
    // The two cars end at 291 + 2 * 23 = 337, and the remaining 184 bytes are zeros: the block
    // keeps room for ten cars however few there are, 291 + 10 * 23 = 521.
    w.zeros(521 - w.size());
    EXPECT_EQ(build(GameId::projectMotorRacing, s), w.bytes());
}

TEST_F(OverlayDatagramTest, GameIndexAtByte100) {
    for (const GameId game : model::enumValues<GameId>()) {
        const auto bytes = build(game, distinctSnapshot());
        EXPECT_EQ(ByteReader(bytes).i32(100), static_cast<std::int32_t>(model::enumIndex(game)));
    }
}

// One real field of the base block and the value the snapshot gives it.
struct RealCase {
    const char* name;
    // A pointer to member, so that one test body can set a different field in each case; offset is
    // where that field lies in the base block.
    double TelemetryOverlaySnapshot::*field;
    std::size_t offset;
    double value;
    double sent;
};

void PrintTo(const RealCase& c, std::ostream* os) {
    *os << c.name << " = " << c.value;
}

class OverlayRealRule : public OverlayDatagramTest, public testing::WithParamInterface<RealCase> {};

TEST_P(OverlayRealRule, UnusableRealsAreSentAsZero) {
    const auto& c = GetParam();
    auto s = distinctSnapshot();
    s.*c.field = c.value;
    const auto bytes = build(GameId::forzaHorizon5, s);
    const auto sent = ByteReader(bytes).f64(c.offset);
    ASSERT_TRUE(sent);
    EXPECT_EQ(*sent, c.sent);
}

// The bound of 1e6 is inclusive, and a real beyond it in either direction becomes 0 and is not cut
// to the bound. The distance differs: it is cut to 100000 either way, so 150000 arrives as 100000,
// while NaN still becomes 0. A current lap of 2e6 is sent as 0 and not replaced by the live lap
// time, as a 0 in the snapshot would be.
INSTANTIATE_TEST_SUITE_P(
    Fields, OverlayRealRule,
    testing::Values(
        RealCase{"speed NaN", &TelemetryOverlaySnapshot::speed, 40, kNaN, 0.0},
        RealCase{"speed plus inf", &TelemetryOverlaySnapshot::speed, 40, kInf, 0.0},
        RealCase{"speed minus inf", &TelemetryOverlaySnapshot::speed, 40, -kInf, 0.0},
        RealCase{"rpm 2e6", &TelemetryOverlaySnapshot::rpm, 16, 2e6, 0.0},
        RealCase{"rpm just above 1e6", &TelemetryOverlaySnapshot::rpm, 16, 1'000'000.5, 0.0},
        RealCase{"rpm exactly 1e6", &TelemetryOverlaySnapshot::rpm, 16, 1e6, 1e6},
        RealCase{"race time minus 1e6", &TelemetryOverlaySnapshot::currentRaceTime, 120, -1e6, -1e6},
        RealCase{"race time minus 2e6", &TelemetryOverlaySnapshot::currentRaceTime, 120, -2e6, 0.0},
        RealCase{"steering NaN", &TelemetryOverlaySnapshot::steering, 68, kNaN, 0.0},
        RealCase{"fuel inf", &TelemetryOverlaySnapshot::fuel, 136, kInf, 0.0},
        RealCase{"rear-right temperature NaN", &TelemetryOverlaySnapshot::tireTempRearRight, 217, kNaN, 0.0},
        RealCase{"distance NaN", &TelemetryOverlaySnapshot::distanceTraveled, 104, kNaN, 0.0},
        RealCase{"distance clamped", &TelemetryOverlaySnapshot::distanceTraveled, 104, 150'000.0, 100'000.0},
        RealCase{"distance clamped below", &TelemetryOverlaySnapshot::distanceTraveled, 104, -100'000.5,
                 -100'000.0},
        RealCase{"current lap 2e6", &TelemetryOverlaySnapshot::currentLap, 128, 2e6, 0.0}),
    [](const auto& p) {
        // GoogleTest does not allow spaces in parameter names, so "speed NaN" becomes speed_NaN;
        // the results must stay unique. The cast is needed because isalnum is undefined for
        // negative char values.
        std::string name = p.param.name;
        for (char& ch : name) {
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    });

TEST_F(OverlayDatagramTest, IntegersOutsideInt32AreSentAsZero) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    auto s = distinctSnapshot();
    // kMax + 1 and kMin - 1 are the first values outside the range, while kMin and kMax are the
    // last inside and must pass unchanged. Keeping the low 32 bits of kMax + 1 would give kMin, so
    // the 0 read at 48 shows that the value is replaced and not truncated.
    s.gear = kMax + 1;
    s.trackOrdinal = kMin;
    s.carOrdinal = kMax;
    s.lapNumber = kMin - 1;
    s.tireLifeLaps = std::int64_t{1} << 40;
    const auto bytes = build(GameId::forzaMotorsport, s);
    const ByteReader r(bytes);
    EXPECT_EQ(r.i32(48), 0);
    EXPECT_EQ(r.i32(92), kMin);
    EXPECT_EQ(r.i32(96), kMax);
    EXPECT_EQ(r.i32(112), 0);
    EXPECT_EQ(r.i32(233), 0);
}

TEST_F(OverlayDatagramTest, UnknownSnapshotValuesFallBackToTheLiveState) {
    auto s = distinctSnapshot();
    // These are the snapshot's ways of saying unknown: 0 for the lap time, the wear per lap and
    // the sector, -1 for the tyre life, and an empty list for the sector times.
    s.currentLap = 0.0;
    s.tireWearPerLap = 0.0;
    s.tireLifeLaps = -1;
    s.currentSector = 0;
    s.gameSectorTimes.clear();
    const auto bytes = build(GameId::forzaMotorsport, s);
    const ByteReader r(bytes);
    EXPECT_EQ(r.f64(128), context.live.liveLapTime);
    EXPECT_EQ(r.f64(225), context.live.tireWearPerLap);
    EXPECT_EQ(r.i32(233), context.live.tireLifeLaps);
    EXPECT_EQ(r.i32(262), context.live.currentSectorNumber);
    // With the list empty, the three sector times come from the live values too.
    EXPECT_EQ(r.f64(237), 21.5);
    EXPECT_EQ(r.f64(245), 22.5);
    EXPECT_EQ(r.f64(253), 23.5);
}

TEST_F(OverlayDatagramTest, ShortGameSectorListSendsZeroForTheMissingEntries) {
    auto s = distinctSnapshot();
    // Two entries are enough to keep the live values out: the third is sent as 0.0 and not as the
    // live 23.5 that an empty list would bring.
    s.gameSectorTimes = {31.5, 32.5};
    const auto bytes = build(GameId::forzaMotorsport, s);
    const ByteReader r(bytes);
    EXPECT_EQ(r.f64(237), 31.5);
    EXPECT_EQ(r.f64(245), 32.5);
    EXPECT_EQ(r.f64(253), 0.0);
}

TEST_F(OverlayDatagramTest, DeltaIsTheFrozenOneWhileHeld) {
    // Both deltas are already in distinctLive(), so the flag set below is all that switches from
    // the live one to the frozen one.
    EXPECT_EQ(ByteReader(build(GameId::forzaMotorsport, distinctSnapshot())).f64(152), -0.375);
    context.live.deltaFrozen = true;
    EXPECT_EQ(ByteReader(build(GameId::forzaMotorsport, distinctSnapshot())).f64(152), 0.625);
}

TEST_F(OverlayDatagramTest, EngineDamageAndRaceOnAreSingleBytes) {
    auto s = distinctSnapshot();
    s.isRaceOn = false;
    context.live.engineDamaged = false;
    auto bytes = build(GameId::forzaMotorsport, s);
    // Being one byte wide, the flags leave the fields behind them unaligned: tyre wear starts at
    // 161 and the current sector at 262.
    EXPECT_EQ(bytes[160], 0);
    EXPECT_EQ(bytes[261], 0);
    s.isRaceOn = true;
    context.live.engineDamaged = true;
    bytes = build(GameId::forzaMotorsport, s);
    EXPECT_EQ(bytes[160], 1);
    EXPECT_EQ(bytes[261], 1);
}

// Which completed-sector triple a game sends.
struct CompletedCase {
    const char* name;
    GameId game;
    std::array<double, 3> snapshotTimes;
    bool sectorFreezeActive;
    std::array<double, 3> sent;
};

void PrintTo(const CompletedCase& c, std::ostream* os) {
    *os << c.name;
}

class OverlayCompletedSectors : public OverlayDatagramTest,
                                public testing::WithParamInterface<CompletedCase> {};

TEST_P(OverlayCompletedSectors, SendsTheGamesTriple) {
    const auto& c = GetParam();
    auto s = distinctSnapshot();
    s.completedSectorTimes = c.snapshotTimes;
    // The freeze flag and the snapshot's triple are the only inputs that vary besides the game;
    // the displayed times stay as the fixture set them.
    context.live.sectorFreezeActive = c.sectorFreezeActive;
    const auto bytes = build(c.game, s);
    const ByteReader r(bytes);
    EXPECT_EQ(r.f64(266), c.sent[0]);
    EXPECT_EQ(r.f64(274), c.sent[1]);
    EXPECT_EQ(r.f64(282), c.sent[2]);
}

constexpr std::array<double, 3> kZeros{0.0, 0.0, 0.0};
constexpr std::array<double, 3> kSnapshotTriple{30.25, 29.75, 0.0};
// Has to equal the displayed sector times in distinctLive(), because the test does not set them
// itself.
constexpr std::array<double, 3> kDisplayed{24.5, 25.5, 26.5};

// LMU, PMR and Horizon 5 turn to the displayed sectors when the snapshot's triple is all zeros;
// the LMU row with times in it sends them as they are. F1 goes by the freeze flag: held, it sends
// the displayed times although the snapshot has its own, and not held it sends even zeros.
// Motorsport sends its zeros with the freeze on.
INSTANTIATE_TEST_SUITE_P(
    Games, OverlayCompletedSectors,
    testing::Values(
        CompletedCase{"LmuZerosSendDisplayed", GameId::lmu, kZeros, false, kDisplayed},
        CompletedCase{"LmuTimesSendSnapshot", GameId::lmu, kSnapshotTriple, false, kSnapshotTriple},
        CompletedCase{"PmrZerosSendDisplayed", GameId::projectMotorRacing, kZeros, false, kDisplayed},
        CompletedCase{"Fh5ZerosSendDisplayed", GameId::forzaHorizon5, kZeros, false, kDisplayed},
        CompletedCase{"FmZerosSendZeros", GameId::forzaMotorsport, kZeros, true, kZeros},
        CompletedCase{"F1HeldSendsDisplayed", GameId::f125, kSnapshotTriple, true, kDisplayed},
        CompletedCase{"F1NotHeldSendsSnapshot", GameId::f125, kZeros, false, kZeros}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(OverlayDatagramTest, F1SectorTimesAreClampedTo300Seconds) {
    auto s = distinctSnapshot();
    // Covers both ends: 412 is cut to 300, negative times and NaN become 0, and 299.5 passes
    // unchanged.
    s.gameSectorTimes = {412.0, -3.0, kNaN};
    s.completedSectorTimes = {412.0, 299.5, -1.0};
    auto bytes = build(GameId::f125, s);
    ByteReader r(bytes);
    EXPECT_EQ(r.f64(237), 300.0);
    EXPECT_EQ(r.f64(245), 0.0);
    EXPECT_EQ(r.f64(253), 0.0);
    EXPECT_EQ(r.f64(266), 300.0);
    EXPECT_EQ(r.f64(274), 299.5);
    EXPECT_EQ(r.f64(282), 0.0);

    // The same snapshot built for LMU keeps its 412, so the limit belongs to F1 and not to the
    // base block.
    bytes = build(GameId::lmu, s);
    r = ByteReader(bytes);
    EXPECT_EQ(r.f64(237), 412.0);
    EXPECT_EQ(r.f64(266), 412.0);
}

TEST_F(OverlayDatagramTest, F1TailSendsLow32BitsAndZeroForUnknowns) {
    // The low 32 bits of 2^32 + 5 are 5, and that is what is sent, unlike the integers of the base
    // block, where a value outside the range becomes 0.
    context.f1 = OverlayF1Values{.totalLaps = (std::int64_t{1} << 32) + 5,
                                 .sessionType = std::nullopt,
                                 .visualTyreCompound = -1,
                                 .trackLengthMeters = std::nullopt,
                                 .pitStatus = 2};
    const auto bytes = build(GameId::f125, distinctSnapshot());
    const ByteReader r(bytes);
    EXPECT_EQ(r.i32(290), 5);
    EXPECT_EQ(r.i32(294), 0);
    // A compound of -1 is a value like any other here and goes out unchanged, whereas the missing
    // session type became 0.
    EXPECT_EQ(r.i32(298), -1);
    EXPECT_EQ(r.f64(302), 0.0);
    EXPECT_EQ(r.i32(310), 2);

    // A NaN track length is treated like a missing one.
    context.f1->trackLengthMeters = kNaN;
    EXPECT_EQ(ByteReader(build(GameId::f125, distinctSnapshot())).f64(302), 0.0);
}

TEST_F(OverlayDatagramTest, RadarSendsAtMostTenClampedCars) {
    context.radar = [] {
        // Two cars more than the block holds; the first ten are sent in the order given.
        std::vector<OverlayRadarVehicle> cars(12);
        for (std::size_t i = 0; i < cars.size(); ++i) {
            cars[i] = {.lateral = 1.0 + static_cast<double>(i),
                       .longitudinal = 2.0,
                       .isPlayer = i == 0,
                       .relativeHeading = 0.25,
                       .participantId = 70000 + static_cast<std::int64_t>(i),
                       .length = 4.0,
                       .width = 2.0};
        }
        // Only this car gets values out of range, so the checks of cars 0 and 9 also show that its
        // neighbours are neither shifted nor altered.
        cars[1].lateral = 150.0;
        cars[1].longitudinal = -kInf;
        cars[1].relativeHeading = -7.0;
        cars[1].length = kNaN;
        cars[1].width = 5.0;
        return cars;
    };
    const auto bytes = build(GameId::projectMotorRacing, distinctSnapshot());
    ASSERT_EQ(bytes.size(), 521u);
    const ByteReader r(bytes);
    EXPECT_EQ(r.u8(290), 10);
    // Where a car's record begins: 290 bytes of base and one of count, then 23 per car, so the
    // tenth car (index 9) starts at 498.
    const auto record = [](std::size_t i) { return 291 + 23 * i; };
    EXPECT_EQ(r.f32(record(0)), 1.0f);
    EXPECT_EQ(r.u8(record(0) + 8), 1);
    // 70000 does not fit into 16 bits; its low 16 bits are sent, 70000 - 65536 = 4464.
    EXPECT_EQ(r.i16(record(0) + 13), static_cast<std::int16_t>(70000 & 0xFFFF));
    EXPECT_EQ(r.f32(record(1)), 100.0f);     // 150 m to the side
    EXPECT_EQ(r.f32(record(1) + 4), 0.0f);   // -inf sent as 0
    EXPECT_EQ(r.f32(record(1) + 9), -6.28f); // heading clamped
    EXPECT_EQ(r.f32(record(1) + 15), 2.0f);  // NaN length: 0, then clamped to 2
    // A width of 5.0 is cut to the upper limit of 3.
    EXPECT_EQ(r.f32(record(1) + 19), 3.0f);
    EXPECT_EQ(r.f32(record(9)), 10.0f);
    // Nothing of the 11th and 12th cars.
    for (std::size_t i = record(10); i < 521; ++i) {
        ASSERT_EQ(bytes[i], 0) << "byte " << i;
    }
}

TEST_F(OverlayDatagramTest, RadarFailureSendsNoCarsButTheDatagram) {
    context.radar = []() -> std::vector<OverlayRadarVehicle> {
        throw std::runtime_error("radar state torn");
    };
    const auto bytes = build(GameId::projectMotorRacing, distinctSnapshot());
    ASSERT_EQ(bytes.size(), 521u);
    // The count is 0, yet the base block arrives as usual, with the snapshot's speed at offset 40.
    EXPECT_EQ(bytes[290], 0);
    EXPECT_EQ(ByteReader(bytes).f64(40), 142.125);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Radar error: radar state torn");
    // The failure goes to the log only and is not handed to the crash reporter.
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(OverlayDatagramTest, DistanceResetCountdownMarksExactlyThirtyDatagrams) {
    builder.startDistanceResetCountdown();
    int marked = 0;
    for (int i = 0; i < 40; ++i) {
        // While the countdown runs, -1.0 takes the place of the distance; afterwards the
        // snapshot's 12.3455 is sent again.
        const auto distance = ByteReader(build(GameId::projectMotorRacing, distinctSnapshot())).f64(104);
        if (distance == -1.0) {
            ++marked;
        } else {
            EXPECT_EQ(distance, 12.3455);
            // The marked datagrams must be the first thirty without a gap: a real distance before
            // i = 30 fails here, and the total below catches a countdown that runs too long.
            EXPECT_GE(i, 30);
        }
    }
    EXPECT_EQ(marked, 30);
    // The ten builds after the end must not take the counter below 0.
    EXPECT_EQ(builder.resetDatagramsLeft(), 0);
}

} // namespace
} // namespace halvex::live
