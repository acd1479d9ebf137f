/*
 * Checks the LMU adapter from packet bytes to the values the rest of the program reads. Fake
 * shared memory maps go through the real reader to give a live packet; cases then change fields in
 * the maps or at fixed packet offsets and compare the frame and overlay snapshot built from them.
 * Others shrink a live packet to a 748-byte compact record and read both through one view, feed
 * the builders truncated and random input, and check the adapter's place in the chooser. An edited
 * packet stays supported only while its magic, version, size and length field agree.
 */
#include "support/forza_datagram.h"
#include "support/lmu_maps.h"
#include "telemetry/f1/f1_telemetry_adapter.h"
#include "telemetry/forza/forza_horizon_telemetry_adapter.h"
#include "telemetry/forza/forza_telemetry_adapter.h"
#include "telemetry/lmu/hxlmu1_extended_view.h"
#include "telemetry/lmu/lmu_telemetry_adapter.h"
#include "telemetry/lmu/rfactor2_shared_memory.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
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
using testing::RacingPlayer;
using testing::Rf2Maps;

// Absolute packet offsets of the fields the cases below change.
constexpr std::size_t kHeaderLapTime = 46;
constexpr std::size_t kHeaderSpeed = 78;
// Raw records follow the 530-byte header, and the cases reach their fields as base plus offset:
// kInfo + 88, for example, is byte 618, the track length in metres.
constexpr std::size_t kInfo = 530;
constexpr std::size_t kVehicle = 1078;
// This record runs to the end of the 3550-byte live packet, so cutting a single byte already makes
// it incomplete.
constexpr std::size_t kTelemetry = 1662;

// The packet the reader builds from these maps.
Bytes livePacket(Rf2Maps maps = testing::racingMaps()) {
    testing::FakeSharedMapSource source;
    testing::publishBoth(source, maps);
    Rfactor2SharedMemoryReader reader(source, {}, [] { return std::int64_t{1}; });
    auto packet = reader.tryReadPlayerPacket();
    // EXPECT_TRUE does not stop the helper: if the reader yields nothing, the failure is recorded
    // and the calling test goes on with an empty packet instead of dereferencing an empty
    // optional.
    EXPECT_TRUE(packet);
    return packet.value_or(Bytes{});
}

// Rewrites the 16-bit length field at offset 8 to match the new size, so a rejected case is
// rejected for its size and not for a field that disagrees with it. The size must be at least 10,
// or the field would lie past the end.
Bytes withSize(Bytes packet, std::size_t size) {
    packet.resize(size);
    putLe<std::uint16_t>(packet, 8, static_cast<std::uint16_t>(size));
    return packet;
}

TEST(LmuAdapter, SupportsValidHxlmu1PacketsOnly) {
    const LmuTelemetryAdapter adapter;
    const auto live = livePacket();
    auto wrongMagic = live;
    wrongMagic[0] = 'X';
    auto lengthMismatch = live;
    putLe<std::uint16_t>(lengthMismatch, 8, 3551);
    struct Case {
        const char* name;
        Bytes packet;
        bool supported;
    };
    // The rows pin the edges: for version 5, 748 bytes pass and 747 fail, and version 6 fails even
    // at the live packet's full size. Nine bytes end inside the length field at offsets 8 and 9,
    // so the size has to be checked before that field is read.
    const Case cases[] = {
        {"live packet", live, true},
        {"header only", withSize(live, 530), false},
        {"one byte short of the records", withSize(live, 3549), false},
        {"version 4", hxlmu1(4, 744), true},
        {"version 5", hxlmu1(5, 748), true},
        {"version 5 too short", hxlmu1(5, 747), false},
        {"version 6", hxlmu1(6, 3550), false},
        {"wrong magic", wrongMagic, false},
        {"length field", lengthMismatch, false},
        {"nine bytes", Bytes(live.begin(), live.begin() + 9), false},
        {"a Forza-sized datagram", Bytes(331, 0), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(adapter.supports(c.packet), c.supported) << c.name;
    }
    EXPECT_EQ(adapter.gameId(), model::GameId::lmu);
}

// Covers the unit conversions: metres to kilometres, metres per second to miles per hour (50
// becomes about 111.85), kelvin to Celsius (363 becomes 89.85) and pedals from fractions to whole
// percent. Speed, wear and temperatures get a tolerance because rounding may differ in their last
// digits.
TEST(LmuAdapter, FrameOfTheLivePacket) {
    LmuTelemetryAdapter adapter;
    const auto packet = livePacket();
    const auto frame = adapter.buildFrame(packet);
    using P = RacingPlayer;
    EXPECT_EQ(frame.gameId, model::GameId::lmu);
    EXPECT_DOUBLE_EQ(frame.distanceTraveled, P::kLapDist / 1000.0);
    EXPECT_EQ(frame.lapDistance, std::optional(P::kLapDist / 1000.0));
    EXPECT_EQ(frame.lapNumber, P::kLapNumber);
    EXPECT_EQ(frame.currentRaceTime, P::kElapsed);
    EXPECT_EQ(frame.trackOrdinal, 4); // "Circuit de la Sarthe"
    EXPECT_EQ(frame.trackName, std::optional<std::string>("Circuit de la Sarthe"));
    EXPECT_EQ(frame.trackDistanceKm, std::optional(P::kTrackLength / 1000.0));
    EXPECT_EQ(frame.lastLap, P::kLastLap);
    EXPECT_EQ(frame.carOrdinal, 11); // "Toyota Gazoo Racing 2025 #7"
    EXPECT_EQ(frame.carName, std::optional<std::string>("Toyota GR010-Hybrid"));
    EXPECT_EQ(frame.carClass, "LMH");
    EXPECT_EQ(frame.gear, "5");
    EXPECT_EQ(frame.rawGear, 5);
    EXPECT_EQ(frame.rpm, P::kRpm);
    EXPECT_EQ(frame.accel, 88.0); // 87.5 rounded
    EXPECT_EQ(frame.brake, 13.0);
    EXPECT_NEAR(frame.speed, 2.2369362920544 * 50.0, 1e-9);
    EXPECT_EQ(frame.fuel, P::kFuel);
    EXPECT_DOUBLE_EQ(frame.power, P::kTorque * P::kRpm / 7127.0);
    EXPECT_EQ(frame.torque, P::kTorque);
    EXPECT_EQ(frame.racePosition, P::kPlace);
    EXPECT_EQ(frame.currentLap, P::kElapsed - P::kLapStart);
    EXPECT_EQ(frame.deltaBest, P::kDeltaBest);
    EXPECT_NEAR(frame.tireWearFrontLeft, 90.0, 1e-9);
    EXPECT_NEAR(frame.tireWearRearRight, 60.0, 1e-9);
    EXPECT_NEAR(frame.tireTempFrontLeft, 363.0 - 273.15, 1e-9);
    EXPECT_NEAR(frame.tireTempRearRight, 366.0 - 273.15, 1e-9);
    EXPECT_EQ(frame.tireCombinedSlipFrontLeft, 0.0);
    EXPECT_EQ(frame.drivetrain, "unknown");
    EXPECT_TRUE(frame.isRaceOn);
    EXPECT_FALSE(frame.inPits);
    EXPECT_FALSE(frame.currentLapInvalid);
    EXPECT_EQ(frame.f1PitStatus, 0);
    // Empty optionals, not zeros, so a reader can tell a value the adapter does not supply from a
    // measured 0.
    EXPECT_EQ(frame.totalDistance, std::nullopt);
    EXPECT_EQ(frame.sector1Distance, std::nullopt);
    EXPECT_EQ(frame.carPerformanceIndex, std::nullopt);
}

// Pedals, ordinals and power must come out as in the frame test above. Acceleration and boost are
// compared with the view's own reading of the same packet, so the adapter has to pass them on
// unscaled.
TEST(LmuAdapter, SnapshotOfTheLivePacket) {
    LmuTelemetryAdapter adapter;
    const auto packet = livePacket();
    const auto s = adapter.buildOverlaySnapshot(packet);
    const Hxlmu1ExtendedView view(packet);
    using P = RacingPlayer;
    EXPECT_EQ(s.accelerationX, view.telemLocalAccelX());
    EXPECT_EQ(s.accelerationZ, view.telemLocalAccelZ());
    EXPECT_EQ(s.rpm, P::kRpm);
    EXPECT_EQ(s.maxRpm, P::kMaxRpm);
    EXPECT_EQ(s.accel, 88.0);
    EXPECT_EQ(s.brake, 13.0);
    EXPECT_EQ(s.gear, 5);
    EXPECT_EQ(s.clutch, P::kClutch);
    EXPECT_EQ(s.steering, P::kSteering);
    EXPECT_EQ(s.boost, view.telemTurboBoostPressurePa());
    EXPECT_DOUBLE_EQ(s.power, P::kTorque * P::kRpm / 7127.0);
    EXPECT_EQ(s.trackOrdinal, 4);
    EXPECT_EQ(s.carOrdinal, 11);
    EXPECT_DOUBLE_EQ(s.distanceTraveled, P::kLapDist / 1000.0);
    EXPECT_DOUBLE_EQ(s.lapDistance, P::kLapDist / 1000.0);
    EXPECT_EQ(s.lapNumber, P::kLapNumber);
    EXPECT_EQ(s.racePosition, P::kPlace);
    EXPECT_EQ(s.currentRaceTime, P::kElapsed);
    EXPECT_EQ(s.fuel, P::kFuel);
    EXPECT_EQ(s.lastLap, P::kLastLap);
    EXPECT_NEAR(s.tireWearFrontRight, 80.0, 1e-9);
    EXPECT_TRUE(s.isRaceOn);
    EXPECT_EQ(s.gameSectorIndex, 2);
    EXPECT_EQ(s.currentSector, 2);
    // The second entry is the time of sector 2 alone, not the running time at its end;
    // SnapshotSectors below shows the subtraction.
    EXPECT_EQ(s.gameSectorTimes, (std::vector<double>{40.5, 60.5}));
    EXPECT_EQ(s.currentLap, P::kElapsed - P::kLapStart);
    EXPECT_EQ(s.completedSectorTimes, (std::array<double, 3>{0.0, 0.0, 0.0}));
    EXPECT_EQ(s.tireWearPerLap, 0.0);
    EXPECT_EQ(s.tireLifeLaps, -1);
}

// Both builders must treat the same input alike. Throttle is scaled to percent, rounded and held
// to 0..100: 0.996 gives 99.6 and so 100, 1.3 gives 100, -0.2 and NaN give 0. Power is torque
// times rpm over 7127, so 500 at 7127 rpm is 500, but a negative rpm or an infinite torque gives
// 0. Gear -1 shows as R and 0 as N, while the raw number stays unchanged.
TEST(LmuAdapter, GearPedalsAndPower) {
    LmuTelemetryAdapter adapter;
    struct Case {
        std::int32_t gear;
        double throttle;
        double torque;
        double rpm;
        const char* shownGear;
        double accel;
        double power;
    };
    const Case cases[] = {
        {-1, 0.996, 500.0, 7127.0, "R", 100.0, 500.0},
        {0, 1.3, 0.0, 7000.0, "N", 100.0, 0.0},
        {3, -0.2, 500.0, -1.0, "3", 0.0, 0.0},
        {7, 0.5, std::numeric_limits<double>::infinity(), 7000.0, "7", 50.0, 0.0},
        {2, std::numeric_limits<double>::quiet_NaN(), 500.0, 0.0, "2", 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gear);
        auto packet = livePacket();
        putLe<std::int32_t>(packet, kTelemetry + 352, c.gear);
        putLe<double>(packet, kTelemetry + 388, c.throttle);
        putLe<double>(packet, kTelemetry + 592, c.torque);
        putLe<double>(packet, kTelemetry + 356, c.rpm);
        const auto frame = adapter.buildFrame(packet);
        const auto snapshot = adapter.buildOverlaySnapshot(packet);
        EXPECT_EQ(frame.gear, c.shownGear);
        EXPECT_EQ(frame.rawGear, c.gear);
        EXPECT_EQ(snapshot.gear, c.gear);
        EXPECT_EQ(frame.accel, c.accel);
        EXPECT_EQ(snapshot.accel, c.accel);
        EXPECT_DOUBLE_EQ(frame.power, c.power);
        EXPECT_DOUBLE_EQ(snapshot.power, c.power);
    }
}

TEST(LmuAdapter, TrackLengthFallsBackToTheRegistry) {
    LmuTelemetryAdapter adapter;
    auto packet = livePacket();
    // A length of 0 counts as missing, and the registry row found by the track's name supplies
    // 13.626 km instead.
    putLe<double>(packet, kInfo + 88, 0.0);
    EXPECT_EQ(adapter.buildFrame(packet).trackDistanceKm, std::optional(13.626));
    // Relies on the zeroed length still being in the packet. With a name the registry does not
    // hold, no length is left to fall back on: the optional holds 0.0, the ordinal is -1 and the
    // name is kept as text.
    putText(packet, kInfo, 64, "Nordschleife");
    const auto frame = adapter.buildFrame(packet);
    EXPECT_EQ(frame.trackDistanceKm, std::optional(0.0));
    EXPECT_EQ(frame.trackOrdinal, -1);
    EXPECT_EQ(frame.trackName, std::optional<std::string>("Nordschleife"));
}

// The maps' 8-bit texts reach the registries as UTF-8, so accented names resolve.
TEST(LmuAdapter, ResolvesAccentedNamesAndKeepsUnknownOnes) {
    LmuTelemetryAdapter adapter;
    auto maps = testing::racingMaps();
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the d of dromo would join the F3. The escapes before a space or an N need no split.
    putText(maps.scoring, Rf2Maps::kInfo, 64,
            "Aut\xF3"
            "dromo Jos\xE9 Carlos Pace");
    putText(maps.telemetry, Rf2Maps::telemetryVehicle(RacingPlayer::kTelemetrySlot) + 32, 64,
            "LAMBORGHINI HURAC\xC1N LMGT3 EVO2");
    auto frame = adapter.buildFrame(livePacket(maps));
    EXPECT_EQ(frame.trackOrdinal, 12);
    EXPECT_EQ(frame.carOrdinal, 20);

    // An empty vehicle name in telemetry sends the adapter to the name in the scoring record. That
    // one matches no registry row, so the ordinal is -1, while name and class are shown as scoring
    // gives them.
    putText(maps.telemetry, Rf2Maps::telemetryVehicle(RacingPlayer::kTelemetrySlot) + 32, 64, "");
    putText(maps.scoring, Rf2Maps::scoringVehicle(RacingPlayer::kScoringSlot) + 36, 64, "Mystery Prototype");
    putText(maps.scoring, Rf2Maps::scoringVehicle(RacingPlayer::kScoringSlot) + 200, 32, "XYZ");
    frame = adapter.buildFrame(livePacket(maps));
    EXPECT_EQ(frame.carOrdinal, -1);
    EXPECT_EQ(frame.carName, std::optional<std::string>("Mystery Prototype"));
    EXPECT_EQ(frame.carClass, "XYZ");
}

// The adapter keeps its last resolution of car and track; from packet to
// packet it must answer as a new adapter does, whichever text or ordinal
// changes.
TEST(LmuAdapter, OneAdapterAnswersAsAFreshOne) {
    const auto player = Rf2Maps::telemetryVehicle(RacingPlayer::kTelemetrySlot);
    const auto scoringPlayer = Rf2Maps::scoringVehicle(RacingPlayer::kScoringSlot);
    std::vector<std::pair<const char*, Bytes>> packets;
    // The maps are edited in place and never reset, so each packet taken from them carries the
    // earlier edits too. Neighbours can thus differ in a single text, as when the class alone goes
    // from XYZ to LMP2, which exposes a cache that compares too little.
    auto maps = testing::racingMaps();
    packets.emplace_back("Toyota at the Sarthe", livePacket(maps));
    putText(maps.scoring, Rf2Maps::kInfo, 64,
            "Aut\xF3"
            "dromo Jos\xE9 Carlos Pace");
    packets.emplace_back("another track", livePacket(maps));
    putText(maps.telemetry, player + 32, 64, "LAMBORGHINI HURAC\xC1N LMGT3 EVO2");
    packets.emplace_back("another car", livePacket(maps));
    putText(maps.telemetry, player + 32, 64, "");
    putText(maps.scoring, scoringPlayer + 36, 64, "Mystery Prototype");
    putText(maps.scoring, scoringPlayer + 200, 32, "XYZ");
    packets.emplace_back("scoring's vehicle name", livePacket(maps));
    putText(maps.scoring, scoringPlayer + 200, 32, "LMP2");
    packets.emplace_back("only the class", livePacket(maps));
    putText(maps.scoring, Rf2Maps::kInfo, 64, "Nordschleife");
    packets.emplace_back("an unknown track", livePacket(maps));
    packets.emplace_back("header only", withSize(livePacket(maps), 529));
    // Compact records carry ordinals where live packets carry names, so a kept resolution must not
    // survive a change in the kind of packet, nor a change of one ordinal.
    auto record = hxlmu1(5, 748);
    putLe<std::int32_t>(record, 14, 0);
    putLe<std::int32_t>(record, 18, 0);
    packets.emplace_back("compact record", record);
    putLe<std::int32_t>(record, 18, 3);
    packets.emplace_back("compact, another car", record);
    putLe<std::int32_t>(record, 14, 99);
    packets.emplace_back("compact, unknown track", record);
    packets.emplace_back("the first again", packets.front().second);

    LmuTelemetryAdapter adapter;
    // The first round ends on the packet the second begins with, so the adapter also meets an
    // unchanged packet, not just changed ones.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [name, packet] : packets) {
            SCOPED_TRACE(name);
            LmuTelemetryAdapter fresh;
            EXPECT_EQ(adapter.buildOverlaySnapshot(packet), fresh.buildOverlaySnapshot(packet));
            // Compared with another new adapter and not with fresh, whose snapshot call above has
            // already resolved this packet.
            EXPECT_EQ(adapter.buildFrame(packet), LmuTelemetryAdapter().buildFrame(packet));
        }
    }
    // The cases do reach different cars and tracks.
    EXPECT_NE(adapter.buildFrame(packets[0].second).carName, adapter.buildFrame(packets[3].second).carName);
    // The indices follow the order of emplace_back above, so a packet inserted in the middle
    // shifts them.
    EXPECT_NE(adapter.buildFrame(packets[3].second).carClass, adapter.buildFrame(packets[4].second).carClass);
    EXPECT_NE(adapter.buildFrame(packets[0].second).trackOrdinal,
              adapter.buildFrame(packets[1].second).trackOrdinal);
    EXPECT_NE(adapter.buildFrame(packets[7].second).carOrdinal,
              adapter.buildFrame(packets[8].second).carOrdinal);
}

// Raw sectors 1, 2 and 0 are shown as 1, 2 and 3; values outside these, here 5 and -1, become 0.
// The two times arrive as running totals: 40 and 95 give 40 and 95 - 40 = 55. If the first is 0 or
// NaN, both are 0, and totals that run backwards, 40 then 30, leave the second at 0.
TEST(LmuAdapter, SnapshotSectors) {
    LmuTelemetryAdapter adapter;
    struct Case {
        std::int8_t sectorRaw;
        double cur1, cur2;
        std::int64_t sector;
        std::vector<double> times;
    };
    const Case cases[] = {
        {1, 0.0, 0.0, 1, {0.0, 0.0}},     {2, 40.0, 95.0, 2, {40.0, 55.0}},
        {0, 40.0, 95.0, 3, {40.0, 55.0}}, {2, 0.0, 95.0, 2, {0.0, 0.0}}, // sector 2 waits for sector 1
        {5, 40.0, 30.0, 0, {40.0, 0.0}},  {-1, std::numeric_limits<double>::quiet_NaN(), 95.0, 0, {0.0, 0.0}},
    };
    for (const auto& c : cases) {
        auto packet = livePacket();
        putLe<std::int8_t>(packet, kVehicle + 102, c.sectorRaw);
        putLe<double>(packet, kVehicle + 176, c.cur1);
        putLe<double>(packet, kVehicle + 184, c.cur2);
        const auto s = adapter.buildOverlaySnapshot(packet);
        EXPECT_EQ(s.gameSectorIndex, c.sector) << int(c.sectorRaw);
        EXPECT_EQ(s.currentSector, c.sector);
        EXPECT_EQ(s.gameSectorTimes, c.times) << int(c.sectorRaw);
    }
}

// The lap time is consistent when it agrees with elapsed minus lap start, as 50 does with 150 -
// 100; 45 does not. In phase 0 that is enough, or else the car must be both moving and well into
// the lap: 20 m passes, 5 m does not. In phase 5 movement, timing or distance is enough alone. A
// session clock at or below 0 turns the race off even for a fast car in mid-lap.
TEST(LmuAdapter, RaceOn) {
    struct Case {
        const char* name;
        std::uint8_t gamePhase;
        double speedMph, lapTime, lapDistMeters, elapsed, lapStart;
        bool raceOn;
    };
    // NaN compares false with any number, so a clock that is not a number must not count as being
    // at or below 0; the moving car in phase 5 still races.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"phase 0, standing, consistent timing", 0, 0.0, 50.0, 0.0, 150.0, 100.0, true},
        {"phase 0, moving, no timing, 5 m in", 0, 5.0, 0.0, 5.0, 150.0, 0.0, false},
        {"phase 0, moving, no timing, 20 m in", 0, 5.0, 0.0, 20.0, 150.0, 0.0, true},
        {"phase 0, standing, no timing, 20 m in", 0, 0.0, 0.0, 20.0, 150.0, 0.0, false},
        {"phase 0, timing off by 5 s", 0, 0.0, 45.0, 0.0, 150.0, 100.0, false},
        {"phase 5, moving", 5, 5.0, 0.0, 0.0, 150.0, 0.0, true},
        {"phase 5, timing", 5, 0.0, 50.0, 0.0, 150.0, 100.0, true},
        {"phase 5, standing 20 m in", 5, 0.0, 0.0, 20.0, 150.0, 0.0, true},
        {"phase 5, standing at the line", 5, 0.0, 0.0, 0.0, 150.0, 0.0, false},
        {"session clock at 0", 5, 120.0, 50.0, 500.0, 0.0, 0.0, false},
        {"session clock negative", 5, 120.0, 50.0, 500.0, -1.0, 0.0, false},
        {"session clock not a number", 5, 120.0, 0.0, 0.0, nan, 0.0, true},
    };
    LmuTelemetryAdapter adapter;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto packet = livePacket();
        putLe<std::uint8_t>(packet, kInfo + 108, c.gamePhase);
        putLe<double>(packet, kHeaderSpeed, c.speedMph);
        putLe<double>(packet, kHeaderLapTime, c.lapTime);
        putLe<double>(packet, kVehicle + 104, c.lapDistMeters);
        putLe<double>(packet, kTelemetry + 12, c.elapsed);
        putLe<double>(packet, kTelemetry + 24, c.lapStart);
        EXPECT_EQ(adapter.buildFrame(packet).isRaceOn, c.raceOn);
        EXPECT_EQ(adapter.buildOverlaySnapshot(packet).isRaceOn, c.raceOn);
    }
}

// A compact record carries no raw records: its ordinals, its own fields, and
// the defaults of everything else.
TEST(LmuAdapter, FrameOfACompactRecord) {
    auto record = hxlmu1(5, 748);
    putLe<std::int32_t>(record, 10, 7);
    putLe<std::int32_t>(record, 14, 0); // Bahrain International Circuit: ordinal 0 is a track
    putLe<std::int32_t>(record, 18, 0); // Alpine A424
    putLe<std::uint8_t>(record, 22, 3);
    putLe<std::uint8_t>(record, 23, 1);
    putLe<double>(record, 32, 12.5);
    // The record keeps distances in metres, so 800.0 comes back as 0.8 km. The 0.0 at offset 48 is
    // a missing track length, and 5.412 km comes from the registry through ordinal 0.
    putLe<double>(record, 40, 800.0);
    putLe<double>(record, 48, 0.0);
    // Two velocity components, 30 and 40 m/s, combine to sqrt(900 + 1600) = 50 m/s, which the
    // frame shows in miles per hour. They are 4-byte floats, unlike the doubles before them.
    putLe<float>(record, 80, 30.0f);
    putLe<float>(record, 84, 40.0f);
    putLe<std::int32_t>(record, 164, 2);
    LmuTelemetryAdapter adapter;
    const auto frame = adapter.buildFrame(record);
    EXPECT_EQ(frame.lapNumber, 7);
    EXPECT_EQ(frame.trackOrdinal, 0);
    EXPECT_EQ(frame.trackName, std::optional<std::string>("Bahrain International Circuit"));
    EXPECT_EQ(frame.trackDistanceKm, std::optional(5.412));
    EXPECT_EQ(frame.carOrdinal, 0);
    EXPECT_EQ(frame.carName, std::optional<std::string>("Alpine A424"));
    EXPECT_EQ(frame.racePosition, 3);
    EXPECT_TRUE(frame.inPits);
    EXPECT_EQ(frame.currentLap, 12.5);
    EXPECT_EQ(frame.lapDistance, std::optional(0.8));
    EXPECT_DOUBLE_EQ(frame.speed, 50.0 * 2.2369362920544);
    EXPECT_EQ(frame.gear, "2");
    EXPECT_EQ(frame.currentRaceTime, 0.0);
    EXPECT_EQ(frame.lastLap, 0.0);
    EXPECT_EQ(frame.deltaBest, 0.0);
    EXPECT_EQ(frame.power, 0.0);
    EXPECT_TRUE(frame.isRaceOn); // moving
    // 0 stands for no known sector, as it does for an out-of-range raw sector in a live packet.
    EXPECT_EQ(adapter.buildOverlaySnapshot(record).gameSectorIndex, 0);

    putLe<std::int32_t>(record, 14, 99); // an ordinal no registry row holds
    // Unknown ordinals are not handled alike: the track keeps its stored 99, while the car's -7
    // becomes -1.
    putLe<std::int32_t>(record, 18, -7);
    const auto unknown = adapter.buildFrame(record);
    EXPECT_EQ(unknown.trackOrdinal, 99);
    EXPECT_EQ(unknown.carOrdinal, -1);
}

TEST(LmuAdapter, RecordingPacketKeepsWhatItCannotShrink) {
    const LmuTelemetryAdapter adapter;
    const auto live = livePacket();
    for (const auto& packet : {withSize(live, 3549), hxlmu1(5, 748), hxlmu1(4, 744), Bytes(100, 7)}) {
        Bytes copy = packet;
        // Taken before the move. Moving a vector hands over its heap buffer, so an equal address
        // in the result shows that the bytes were moved in and out; a copy on the way would have
        // another address.
        const auto* data = copy.data();
        const auto result = adapter.buildRecordingPacketV5(std::move(copy), TelemetryFrame{});
        EXPECT_EQ(result, packet);
        EXPECT_EQ(result.data(), data); // the same buffer, not a copy
    }
}

TEST(LmuAdapter, RecordingPacketHeaderFromTheFrame) {
    LmuTelemetryAdapter adapter;
    const auto live = livePacket();
    auto frame = adapter.buildFrame(live);
    // The frame is altered after it was built, so a builder that copied these header fields from
    // the live bytes instead of from the frame would be caught.
    frame.lapNumber = 9;
    frame.trackOrdinal = 4;
    frame.carOrdinal = 11;
    // The place has one byte in the record, so 300 must stop at 255; plain truncation would store
    // 300 - 256 = 44.
    frame.racePosition = 300;
    frame.inPits = true;
    frame.currentLap = 61.25;
    frame.lapDistance = 1.25;
    frame.trackDistanceKm = 13.626;
    auto record = adapter.buildRecordingPacketV5(live, frame);
    // Has to be fatal, because the reads below index the record up to byte 55.
    ASSERT_EQ(record.size(), 748u);
    EXPECT_EQ(std::string(record.begin(), record.begin() + 6), "HXLMU1");
    EXPECT_EQ(getLe<std::uint16_t>(record, 6), 5);
    EXPECT_EQ(getLe<std::uint16_t>(record, 8), 748);
    EXPECT_EQ(getLe<std::int32_t>(record, 10), 9);
    EXPECT_EQ(getLe<std::int32_t>(record, 14), 4);
    EXPECT_EQ(getLe<std::int32_t>(record, 18), 11);
    EXPECT_EQ(record[22], 255);
    EXPECT_EQ(record[23], 1);
    EXPECT_EQ(record[31], 0);
    EXPECT_EQ(getLe<double>(record, 32), 61.25);
    EXPECT_EQ(getLe<double>(record, 40), 1250.0);
    EXPECT_DOUBLE_EQ(getLe<double>(record, 48), 13626.0);

    // A negative place is held at 0; cast to a byte, -4 would turn into 252. With no distance or
    // track length in the frame, the record takes both from the live packet, where they are
    // already in metres.
    frame.racePosition = -4;
    frame.lapDistance.reset();
    frame.trackDistanceKm.reset();
    frame.currentLap = std::numeric_limits<double>::quiet_NaN();
    record = adapter.buildRecordingPacketV5(live, frame);
    EXPECT_EQ(record[22], 0);
    EXPECT_EQ(getLe<double>(record, 40), RacingPlayer::kLapDist); // the scoring distance, in metres
    EXPECT_EQ(getLe<double>(record, 48), RacingPlayer::kTrackLength);
    EXPECT_EQ(getLe<double>(record, 32), 0.0); // not finite: stored as 0
}

// What a stored lap reads back equals what the live packet said: exactly for
// the values kept as doubles, within float32 rounding for the others.
TEST(LmuAdapter, RecordingPacketReadsBackAsTheLivePacket) {
    LmuTelemetryAdapter adapter;
    auto maps = testing::racingMaps();
    const auto wheel0 = Rf2Maps::wheel(RacingPlayer::kTelemetrySlot, 0);
    putLe<double>(maps.telemetry, wheel0 + 112, 0.0); // grip falls back to the forces
    // The combined force is sqrt(1200 * 1200 + 1600 * 1600) = 2000, and 2000 over a load of 4000
    // is a grip of 0.5, which float32 holds exactly. These edits must come before livePacket,
    // which builds its packet from the maps as they are then.
    putLe<double>(maps.telemetry, wheel0 + 104, 4000.0);
    putLe<double>(maps.telemetry, wheel0 + 88, 1200.0);
    putLe<double>(maps.telemetry, wheel0 + 96, 1600.0);
    putLe<std::uint8_t>(maps.telemetry, Rf2Maps::wheel(RacingPlayer::kTelemetrySlot, 3) + 179, 34);
    const auto live = livePacket(maps);
    const auto frame = adapter.buildFrame(live);
    const auto record = adapter.buildRecordingPacketV5(live, frame);
    // One view class reads both forms, so each accessor can be called on the live packet and on
    // the stored record and the results compared. The check that v5 has no extended part shows its
    // values come from the compact fields.
    const Hxlmu1ExtendedView v3(live);
    const Hxlmu1ExtendedView v5(record);
    ASSERT_TRUE(v5.isValid());
    ASSERT_FALSE(v5.hasExtended());

    using Read = std::function<double(const Hxlmu1ExtendedView&)>;
    // The distances pass through the frame in km and back.
    EXPECT_DOUBLE_EQ(v5.scoringVehLapDistMeters(), v3.scoringVehLapDistMeters());
    // Dividing by 1000 and multiplying back can change the last bits, so the two distances are not
    // held to the exact equality of the table below.
    EXPECT_DOUBLE_EQ(v5.scoringInfoLapDistMeters(), v3.scoringInfoLapDistMeters());
    // Integers are widened to double just to share the one Read signature. Double holds integers
    // up to 2^53 exactly, so the comparison loses nothing.
    const std::vector<std::pair<const char*, Read>> exact = {
        {"currentLapTime", [](const auto& v) { return v.currentLapTime(); }},
        {"telemPosX", [](const auto& v) { return v.telemPosX(); }},
        {"telemPosY", [](const auto& v) { return v.telemPosY(); }},
        {"telemPosZ", [](const auto& v) { return v.telemPosZ(); }},
        {"telemGear", [](const auto& v) { return double(v.telemGear()); }},
        {"scoringVehTotalLaps", [](const auto& v) { return double(v.scoringVehTotalLaps()); }},
        {"scoringVehNumPenalties", [](const auto& v) { return double(v.scoringVehNumPenalties()); }},
        {"scoringVehIsPlayer", [](const auto& v) { return double(v.scoringVehIsPlayer()); }},
        {"telemFrontTireCompoundIndex",
         [](const auto& v) { return double(v.telemFrontTireCompoundIndex()); }},
        {"telemRearTireCompoundIndex", [](const auto& v) { return double(v.telemRearTireCompoundIndex()); }},
        {"scoringInfoMaxLaps", [](const auto& v) { return double(v.scoringInfoMaxLaps()); }},
        {"scoringVehPlace", [](const auto& v) { return double(v.scoringVehPlace()); }},
        {"telemLapNumber", [](const auto& v) { return double(v.telemLapNumber()); }},
    };
    for (const auto& [name, read] : exact) {
        EXPECT_EQ(read(v5), read(v3)) << name;
    }
    // The names are std::string here because the loops below build some of them from an index; a
    // const char* into such a temporary would dangle.
    std::vector<std::pair<std::string, Read>> narrowed = {
        {"telemLocalVelX", [](const auto& v) { return v.telemLocalVelX(); }},
        {"telemLocalVelY", [](const auto& v) { return v.telemLocalVelY(); }},
        {"telemLocalVelZ", [](const auto& v) { return v.telemLocalVelZ(); }},
        {"telemLocalAccelX", [](const auto& v) { return v.telemLocalAccelX(); }},
        {"telemLocalAccelY", [](const auto& v) { return v.telemLocalAccelY(); }},
        {"telemLocalAccelZ", [](const auto& v) { return v.telemLocalAccelZ(); }},
        {"telemLocalRotX", [](const auto& v) { return v.telemLocalRotX(); }},
        {"telemLocalRotY", [](const auto& v) { return v.telemLocalRotY(); }},
        {"telemLocalRotZ", [](const auto& v) { return v.telemLocalRotZ(); }},
        {"telemLocalRotAccelX", [](const auto& v) { return v.telemLocalRotAccelX(); }},
        {"telemLocalRotAccelY", [](const auto& v) { return v.telemLocalRotAccelY(); }},
        {"telemLocalRotAccelZ", [](const auto& v) { return v.telemLocalRotAccelZ(); }},
        {"telemEngineRPM", [](const auto& v) { return v.telemEngineRPM(); }},
        {"telemEngineMaxRPM", [](const auto& v) { return v.telemEngineMaxRPM(); }},
        {"telemUnfilteredThrottle01", [](const auto& v) { return v.telemUnfilteredThrottle01(); }},
        {"telemUnfilteredBrake01", [](const auto& v) { return v.telemUnfilteredBrake01(); }},
        {"telemUnfilteredSteering11", [](const auto& v) { return v.telemUnfilteredSteering11(); }},
        {"telemUnfilteredClutch01", [](const auto& v) { return v.telemUnfilteredClutch01(); }},
        {"telemFilteredThrottle01", [](const auto& v) { return v.telemFilteredThrottle01(); }},
        {"telemFilteredBrake01", [](const auto& v) { return v.telemFilteredBrake01(); }},
        {"telemFilteredSteering11", [](const auto& v) { return v.telemFilteredSteering11(); }},
        {"telemFront3rdDeflectionM", [](const auto& v) { return v.telemFront3rdDeflectionM(); }},
        {"telemRear3rdDeflectionM", [](const auto& v) { return v.telemRear3rdDeflectionM(); }},
        {"telemFrontWingHeightM", [](const auto& v) { return v.telemFrontWingHeightM(); }},
        {"telemFrontRideHeightM", [](const auto& v) { return v.telemFrontRideHeightM(); }},
        {"telemRearRideHeightM", [](const auto& v) { return v.telemRearRideHeightM(); }},
        {"telemDragN", [](const auto& v) { return v.telemDragN(); }},
        {"telemFrontDownforceN", [](const auto& v) { return v.telemFrontDownforceN(); }},
        {"telemRearDownforceN", [](const auto& v) { return v.telemRearDownforceN(); }},
        {"telemFuelL", [](const auto& v) { return v.telemFuelL(); }},
        {"telemFuelCapacityL", [](const auto& v) { return v.telemFuelCapacityL(); }},
        {"telemRearBrakeBias01", [](const auto& v) { return v.telemRearBrakeBias01(); }},
        {"telemTurboBoostPressurePa", [](const auto& v) { return v.telemTurboBoostPressurePa(); }},
        {"telemBatteryChargeFraction01", [](const auto& v) { return v.telemBatteryChargeFraction01(); }},
        {"telemSteeringShaftTorqueNm", [](const auto& v) { return v.telemSteeringShaftTorqueNm(); }},
        {"scoringInfoDarkCloud01", [](const auto& v) { return v.scoringInfoDarkCloud01(); }},
        {"scoringInfoRaining01", [](const auto& v) { return v.scoringInfoRaining01(); }},
        {"scoringInfoAmbientTempC", [](const auto& v) { return v.scoringInfoAmbientTempC(); }},
        {"scoringInfoTrackTempC", [](const auto& v) { return v.scoringInfoTrackTempC(); }},
        {"scoringInfoWindX", [](const auto& v) { return v.scoringInfoWindX(); }},
        {"scoringInfoWindY", [](const auto& v) { return v.scoringInfoWindY(); }},
        {"scoringInfoWindZ", [](const auto& v) { return v.scoringInfoWindZ(); }},
        {"scoringVehPathLateral", [](const auto& v) { return v.scoringVehPathLateral(); }},
        {"scoringVehTrackEdge", [](const auto& v) { return v.scoringVehTrackEdge(); }},
    };
    for (int row = 0; row < 3; ++row) {
        const auto r = std::to_string(row);
        // The row is captured by value, since the readers run after this loop has ended.
        narrowed.emplace_back("telemOriRowX" + r, [row](const auto& v) { return v.telemOriRowX(row); });
        narrowed.emplace_back("telemOriRowY" + r, [row](const auto& v) { return v.telemOriRowY(row); });
        narrowed.emplace_back("telemOriRowZ" + r, [row](const auto& v) { return v.telemOriRowZ(row); });
    }
    using WheelRead = double (Hxlmu1ExtendedView::*)(int) const;
    // Member pointers list the accessors that take a wheel and return a double, so one lambda
    // below serves them all for four wheels. Accessors with a second index or another result type
    // do not fit the signature and are added separately.
    const std::pair<const char*, WheelRead> wheelReads[] = {
        {"wheelSuspensionDeflectionM", &Hxlmu1ExtendedView::wheelSuspensionDeflectionM},
        {"wheelRideHeightM", &Hxlmu1ExtendedView::wheelRideHeightM},
        {"wheelSuspForceN", &Hxlmu1ExtendedView::wheelSuspForceN},
        {"wheelBrakeTempC", &Hxlmu1ExtendedView::wheelBrakeTempC},
        {"wheelBrakePressure01", &Hxlmu1ExtendedView::wheelBrakePressure01},
        {"wheelRotationRadPerSec", &Hxlmu1ExtendedView::wheelRotationRadPerSec},
        {"wheelLateralPatchVel", &Hxlmu1ExtendedView::wheelLateralPatchVel},
        {"wheelLongitudinalPatchVel", &Hxlmu1ExtendedView::wheelLongitudinalPatchVel},
        {"wheelLateralGroundVel", &Hxlmu1ExtendedView::wheelLateralGroundVel},
        {"wheelLongitudinalGroundVel", &Hxlmu1ExtendedView::wheelLongitudinalGroundVel},
        {"wheelCamberRad", &Hxlmu1ExtendedView::wheelCamberRad},
        {"wheelLateralForceN", &Hxlmu1ExtendedView::wheelLateralForceN},
        {"wheelLongitudinalForceN", &Hxlmu1ExtendedView::wheelLongitudinalForceN},
        {"wheelTireLoadN", &Hxlmu1ExtendedView::wheelTireLoadN},
        {"wheelGripFraction", &Hxlmu1ExtendedView::wheelGripFraction},
        {"wheelPressureKpa", &Hxlmu1ExtendedView::wheelPressureKpa},
        {"wheelWear01", &Hxlmu1ExtendedView::wheelWear01},
        {"wheelVerticalTireDeflectionM", &Hxlmu1ExtendedView::wheelVerticalTireDeflectionM},
        {"wheelYLocationM", &Hxlmu1ExtendedView::wheelYLocationM},
        {"wheelToeRad", &Hxlmu1ExtendedView::wheelToeRad},
        {"wheelTireCarcassTempK", &Hxlmu1ExtendedView::wheelTireCarcassTempK},
    };
    for (int wheel = 0; wheel < 4; ++wheel) {
        const auto w = std::to_string(wheel);
        for (const auto& [name, read] : wheelReads) {
            // The parentheses matter: the space plus w gives a std::string first, whereas name
            // plus a literal would add two pointers and not compile.
            narrowed.emplace_back(name + (" " + w),
                                  [wheel, read](const auto& v) { return (v.*read)(wheel); });
        }
        for (int index = 0; index < 3; ++index) {
            narrowed.emplace_back("wheelTempK " + w,
                                  [wheel, index](const auto& v) { return v.wheelTempK(wheel, index); });
            narrowed.emplace_back("wheelTireInnerLayerTempK " + w, [wheel, index](const auto& v) {
                return v.wheelTireInnerLayerTempK(wheel, index);
            });
        }
        narrowed.emplace_back("wheelStaticUndeflectedRadiusCm " + w, [wheel](const auto& v) {
            return double(v.wheelStaticUndeflectedRadiusCm(wheel));
        });
    }
    for (const auto& [name, read] : narrowed) {
        const double original = read(v3);
        // The expected value goes the same way as the stored one, narrowed to float32 and widened
        // again, so equality can be exact: an original of 0.1 must read back as about
        // 0.1000000015. NaN would fail here, as it never equals itself.
        EXPECT_EQ(read(v5), static_cast<double>(static_cast<float>(original))) << name;
    }
    EXPECT_EQ(v5.wheelGripFraction(0), 0.5); // stored after the fallback
    EXPECT_EQ(v5.wheelStaticUndeflectedRadiusCm(3), 34);
    // The live packet and the stored record give one speed and one tyre
    // temperature (the mean of the three treads).
    EXPECT_NEAR(v5.speedMph(), v3.speedMph(), 1e-4);
    // Near 363 K neighbouring float32 values lie about 0.00003 apart, so the mean of three rounded
    // treads stays well within 0.001.
    for (int wheel = 0; wheel < 4; ++wheel) {
        EXPECT_NEAR(v5.wheelTempC(wheel), v3.wheelTempC(wheel), 1e-3) << "wheel " << wheel;
    }
}

TEST(LmuAdapter, RecordingPacketNarrowsHugeValuesToInfinity) {
    LmuTelemetryAdapter adapter;
    auto live = livePacket();
    // 1e300 lies far past the largest finite float32, about 3.4e38, and C++ itself does not define
    // a conversion out of range, so the test pins the result: infinity with the sign kept.
    // Positions stay doubles and follow another rule, with 0 for a value that is not finite.
    putLe<double>(live, kTelemetry + 356, 1e300);
    putLe<double>(live, kTelemetry + 388, -1e300);
    putLe<double>(live, kTelemetry + 160, std::numeric_limits<double>::infinity());
    const auto record = adapter.buildRecordingPacketV5(live, adapter.buildFrame(live));
    EXPECT_EQ(getLe<float>(record, 168), std::numeric_limits<float>::infinity());
    EXPECT_EQ(getLe<float>(record, 176), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(getLe<double>(record, 56), 0.0); // a position that is not finite is stored as 0
}

// The adapter's builders on every prefix and on random contents of packets it
// accepts: nothing is read past the end.
TEST(LmuAdapter, BuildersStayInsideAnyPacket) {
    LmuTelemetryAdapter adapter;
    const auto live = livePacket();
    // Runs from the empty packet to the whole one. The results are dropped, because a read past
    // the end would show as a crash or in a memory checker's report, not in a value.
    for (std::size_t n = 0; n <= live.size(); ++n) {
        Bytes prefix(live.begin(), live.begin() + static_cast<std::ptrdiff_t>(n));
        // From 10 bytes on the length field exists and is set to n, so it agrees with the size and
        // a mismatch there cannot hide how the builders treat short contents.
        if (n >= 10) {
            putLe<std::uint16_t>(prefix, 8, static_cast<std::uint16_t>(n));
        }
        (void)adapter.supports(prefix);
        (void)adapter.buildFrame(prefix);
        (void)adapter.buildOverlaySnapshot(prefix);
        (void)adapter.buildRecordingPacketV5(prefix, TelemetryFrame{});
    }
    // A fixed seed gives the same bytes on each run, so a failing round can be repeated.
    std::mt19937 rng(2024);
    // Draws int and not std::uint8_t, since the standard does not allow 8-bit types for this
    // distribution.
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 200; ++round) {
        auto p = round % 2 == 0 ? hxlmu1(3, 3550) : hxlmu1(5, 748);
        // Bytes 0 to 9 hold magic, version and length and stay as they are; random values there
        // would make supports refuse the packet.
        for (std::size_t i = 10; i < p.size(); ++i) {
            p[i] = static_cast<std::uint8_t>(byte(rng));
        }
        ASSERT_TRUE(adapter.supports(p));
        const auto frame = adapter.buildFrame(p);
        (void)adapter.buildOverlaySnapshot(p);
        // Whatever the contents, the result must be accepted again, whether it is a full packet
        // shrunk to a record or a compact record handed back as it was.
        const auto record = adapter.buildRecordingPacketV5(p, frame);
        ASSERT_TRUE(adapter.supports(record));
    }
}

// In the engine's chooser, last and behind the beta gate: no earlier adapter
// takes an HXLMU1 packet, and this one takes nothing else.
TEST(LmuAdapter, TheChooserAsksItLastForBetaUsers) {
    StatefulForzaTelemetryAdapter forza(TrackLookup{});
    StatefulForzaHorizonTelemetryAdapter horizon(TrackLookup{});
    auto f1 = F1TelemetryAdapter::f125(catalogF1Catalogue());
    LmuTelemetryAdapter lmu;
    // The LMU adapter is passed in first and must still come out last, so the order is the
    // chooser's and not the caller's. The chooser answers with the pointers it was given, so the
    // adapters are declared before it and outlive it.
    const TelemetryAdapterChooser chooser({&lmu, &f1, &horizon, &forza}, AdapterChoiceHooks{});
    ASSERT_EQ(chooser.adapters().back(), &lmu);

    // betaTester stays false to show that featureBetaTester alone opens the gate.
    const AdapterChoiceContext beta{.betaTester = false, .featureBetaTester = true};
    const AdapterChoiceContext noBeta{};
    const auto live = livePacket();
    const auto record = hxlmu1(5, 748);
    EXPECT_EQ(chooser.select(live, beta), &lmu);
    EXPECT_EQ(chooser.select(record, beta), &lmu);
    // With the gate closed no adapter is chosen, so this also shows that the other three refuse a
    // live packet.
    EXPECT_EQ(chooser.select(live, noBeta), nullptr);
    EXPECT_EQ(chooser.select(withSize(live, 3549), beta), nullptr);
    const auto forzaDatagram = testing::ForzaDatagram{}.encode(testing::ForzaFormat::motorsport);
    EXPECT_EQ(chooser.select(forzaDatagram, beta), &forza);
}

} // namespace
} // namespace halvex::telemetry
