/*
 * Tests the datagram decoder from two sides. The round trips send known values through the real
 * builder and compare what the decoder returns, so a change of layout on one side alone shows up
 * here. The other tests write bytes at fixed offsets to produce what the builder is not asked for:
 * odd lengths, non-finite numbers, unknown games and bad radar records. The common part takes 290
 * bytes; a tail for F1 or a radar block for Project Motor Racing may follow it.
 */
#include "live/overlay_datagram.h"
#include "model/byte_reader.h"
#include "overlay/overlay_datagram_reader.h"
#include "support/overlay_snapshots.h"
#include "support/recording_crash_reporter.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::overlay {
namespace {

using model::GameId;

class OverlayReaderRoundTrip : public ::testing::TestWithParam<GameId> {
protected:
    std::vector<std::uint8_t> build(const telemetry::TelemetryOverlaySnapshot& s,
                                    live::OverlayDatagramContext c) {
        // A new builder for each call keeps state from one datagram out of the next. It shares the
        // fixture's reporter, so the test can look at the reports afterwards.
        live::OverlayDatagramBuilder builder([](std::string_view) {}, reporter);
        return builder.build(s, c);
    }
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
};

// Every field the writer sends comes back as the value the writer was given.
TEST_P(OverlayReaderRoundTrip, DistinctSnapshotDecodesToItsValues) {
    const GameId game = GetParam();
    const auto s = test_support::distinctSnapshot();
    live::OverlayDatagramContext context{.game = game, .live = test_support::distinctLive()};
    if (game == GameId::f125) {
        context.f1 = live::OverlayF1Values{.totalLaps = 58,
                                           .sessionType = 16,
                                           .visualTyreCompound = 17,
                                           .trackLengthMeters = 5412.25,
                                           .pitStatus = 1};
    }
    if (game == GameId::projectMotorRacing) {
        // The radar is handed over as a function that yields the cars. The numbers are sums of
        // powers of two, such as 1.875 and -12.25, so they survive storage as 4-byte floats and
        // can be compared exactly.
        context.radar = [] {
            return std::vector<live::OverlayRadarVehicle>{
                {.lateral = 1.5,
                 .longitudinal = -12.25,
                 .relativeHeading = 0.5,
                 .participantId = 7,
                 .length = 4.5,
                 .width = 1.875},
                {.isPlayer = true, .participantId = 2, .length = 4.25, .width = 2.0}};
        };
    }
    const auto bytes = build(s, context);
    const auto d = decodeOverlayDatagram(bytes);
    ASSERT_TRUE(d.has_value());
    // The expected length comes from the writer's own function, so this follows the game without
    // repeating the numbers.
    EXPECT_EQ(d->length, live::overlayDatagramLength(game));
    EXPECT_EQ(d->game, game);
    EXPECT_EQ(d->accelerationZ, s.accelerationZ);
    EXPECT_EQ(d->accelerationX, s.accelerationX);
    EXPECT_EQ(d->rpm, s.rpm);
    EXPECT_EQ(d->throttle, s.accel);
    EXPECT_EQ(d->brake, s.brake);
    EXPECT_EQ(d->speed, s.speed);
    EXPECT_EQ(d->gear, s.gear);
    EXPECT_EQ(d->clutch, s.clutch);
    EXPECT_EQ(d->boost, s.boost);
    EXPECT_EQ(d->steering, s.steering);
    EXPECT_EQ(d->power, s.power);
    EXPECT_EQ(d->maxRpm, s.maxRpm);
    EXPECT_EQ(d->trackOrdinal, s.trackOrdinal);
    EXPECT_EQ(d->carOrdinal, s.carOrdinal);
    EXPECT_EQ(d->distance, s.distanceTraveled);
    EXPECT_EQ(d->lapNumber, s.lapNumber);
    EXPECT_EQ(d->racePosition, s.racePosition);
    EXPECT_EQ(d->raceTime, s.currentRaceTime);
    EXPECT_EQ(d->currentLapTime, s.currentLap);
    EXPECT_EQ(d->fuel, s.fuel);
    EXPECT_EQ(d->lastLapTime, s.lastLap);
    EXPECT_EQ(d->liveDelta, context.live.liveDelta);
    EXPECT_EQ(d->engineDamaged, context.live.engineDamaged);
    // The four wheels travel in the order front left, front right, rear left, rear right, for wear
    // and temperature alike.
    EXPECT_EQ(d->tireWear, (std::array{s.tireWearFrontLeft, s.tireWearFrontRight, s.tireWearRearLeft,
                                       s.tireWearRearRight}));
    EXPECT_EQ(d->tireTemp, (std::array{s.tireTempFrontLeft, s.tireTempFrontRight, s.tireTempRearLeft,
                                       s.tireTempRearRight}));
    EXPECT_EQ(d->tireWearPerLap, s.tireWearPerLap);
    EXPECT_EQ(d->tireLapsLeft, s.tireLifeLaps);
    EXPECT_EQ(d->lastLapSectors,
              (std::array{s.gameSectorTimes[0], s.gameSectorTimes[1], s.gameSectorTimes[2]}));
    EXPECT_EQ(d->raceOn, s.isRaceOn);
    EXPECT_EQ(d->currentSector, s.currentSector);
    EXPECT_EQ(d->currentLapSectors, s.completedSectorTimes);

    if (game == GameId::f125) {
        ASSERT_TRUE(d->f1.has_value());
        EXPECT_EQ(*d->f1, (OverlayF1Tail{.totalLaps = 58,
                                         .sessionType = 16,
                                         .visualTyreCompound = 17,
                                         .trackLengthMeters = 5412.25,
                                         .pitStatus = 1}));
    } else {
        // A datagram for another game must leave the tail empty, not filled with zeros.
        EXPECT_FALSE(d->f1.has_value());
    }
    if (game == GameId::projectMotorRacing) {
        ASSERT_EQ(d->radarBlock, OverlayRadarBlock::read);
        ASSERT_EQ(d->radarCount, 2u);
        EXPECT_EQ(d->radar[0], (OverlayRadarRecord{.x = 1.5,
                                                   .y = -12.25,
                                                   .isPlayer = false,
                                                   .heading = 0.5,
                                                   .id = 7,
                                                   .length = 4.5,
                                                   .width = 1.875}));
        // The player's car was given no position or heading, so these arrive as zero and the
        // record is still kept.
        EXPECT_EQ(d->radar[1], (OverlayRadarRecord{.x = 0.0,
                                                   .y = 0.0,
                                                   .isPlayer = true,
                                                   .heading = 0.0,
                                                   .id = 2,
                                                   .length = 4.25,
                                                   .width = 2.0}));
    } else {
        // Absent means that the game sends no radar block, which differs from a block that was
        // read or one found malformed.
        EXPECT_EQ(d->radarBlock, OverlayRadarBlock::absent);
    }
    // Building from a complete snapshot must not report anything.
    EXPECT_TRUE(reporter->messages().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryGame, OverlayReaderRoundTrip, ::testing::ValuesIn(model::enumValues<GameId>()),
                         [](const auto& p) { return std::string(model::enumName(p.param)); });

// The writer's fallbacks (no snapshot value) decode to the live values it sent.
TEST(OverlayReader, LiveFallbacksRoundTrip) {
    auto s = test_support::distinctSnapshot();
    // Each change below takes away one snapshot value in the form the builder takes as missing:
    // 0.0 for times and wear, -1 for tyre life, an empty list for the sector times and 0 for the
    // sector.
    s.currentLap = 0.0;
    s.tireWearPerLap = 0.0;
    s.tireLifeLaps = -1;
    s.gameSectorTimes.clear();
    s.currentSector = 0;
    auto live = test_support::distinctLive();
    // While the delta is frozen, the builder sends frozenDelta in place of liveDelta.
    live.deltaFrozen = true;
    live::OverlayDatagramBuilder builder([](std::string_view) {},
                                         std::make_shared<model::NullCrashReporter>());
    const auto d = decodeOverlayDatagram(builder.build(s, {.game = GameId::forzaMotorsport, .live = live}));
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->currentLapTime, live.liveLapTime);
    EXPECT_EQ(d->tireWearPerLap, live.tireWearPerLap);
    EXPECT_EQ(d->tireLapsLeft, live.tireLifeLaps);
    EXPECT_EQ(d->lastLapSectors, live.liveSectorTimes);
    EXPECT_EQ(d->currentSector, live.currentSectorNumber);
    EXPECT_EQ(d->liveDelta, live.frozenDelta);
}

struct LengthCase {
    std::size_t length;
    bool decoded;
};

class OverlayReaderLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(OverlayReaderLength, OnlyTheWritersLengthsDecode) {
    const auto c = GetParam();
    std::vector<std::uint8_t> bytes(c.length, 0);
    // The shorter buffers have no byte 100 to set. The game index is a 4-byte integer at offset
    // 100, and its low byte comes first.
    if (c.length > 100) {
        bytes[100] = 2; // F1 25, so that a 314-byte datagram reads its tail
    }
    EXPECT_EQ(decodeOverlayDatagram(bytes).has_value(), c.decoded) << c.length;
}

// The accepted lengths are 290 for the common part, 314 with the 24-byte F1 tail and 521 with the
// radar block, which is 290 + 1 + 10 * 23. The neighbours of each are refused. As byte 100 says F1
// 25 in the 290 and 521 cases too, the length is not required to match the game.
INSTANTIATE_TEST_SUITE_P(Table, OverlayReaderLength,
                         ::testing::Values(LengthCase{0, false}, LengthCase{1, false}, LengthCase{262, false},
                                           LengthCase{289, false}, LengthCase{290, true},
                                           LengthCase{291, false}, LengthCase{313, false},
                                           LengthCase{314, true}, LengthCase{315, false},
                                           LengthCase{324, false}, LengthCase{331, false},
                                           LengthCase{520, false}, LengthCase{521, true},
                                           LengthCase{522, false}, LengthCase{530, false},
                                           LengthCase{531, false}, LengthCase{65507, false}));

TEST(OverlayReader, NonFiniteRealsReadAsAbsent) {
    model::ByteWriter w;
    w.zeros(290);
    w.putAt(std::size_t{16}, std::numeric_limits<double>::quiet_NaN());     // rpm
    w.putAt(std::size_t{40}, -std::numeric_limits<double>::infinity());     // speed
    w.putAt(std::size_t{104}, std::numeric_limits<double>::quiet_NaN());    // distance
    // The current lap's sector times start at offset 266 with 8 bytes each, so index 1 lies at
    // 274.
    w.putAt(std::size_t{266 + 8}, std::numeric_limits<double>::infinity()); // sector 2
    w.putAt(std::size_t{261}, std::uint8_t{2});                             // race on: only 1 is true
    const auto d = decodeOverlayDatagram(w.bytes());
    // A bad number costs just its own field: it reads as 0.0 and the datagram still decodes.
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->rpm, 0.0);
    EXPECT_EQ(d->speed, 0.0);
    EXPECT_EQ(d->distance, 0.0);
    EXPECT_EQ(d->currentLapSectors[1], 0.0);
    EXPECT_FALSE(d->raceOn);
}

TEST(OverlayReader, GameIndexOutsideTheGamesIsForzaMotorsport) {
    // Negative and too large indexes both fall back to a game instead of failing, so the caller
    // always gets a usable GameId.
    for (const std::int32_t index : {-1, 5, 7, std::numeric_limits<std::int32_t>::max()}) {
        EXPECT_EQ(overlayGameFromIndex(index), GameId::forzaMotorsport) << index;
    }
    EXPECT_EQ(overlayGameFromIndex(3), GameId::projectMotorRacing);
}

// A Project Motor Racing datagram whose radar block is written by hand.
std::vector<std::uint8_t> pmrDatagram(std::uint8_t count, const std::vector<OverlayRadarRecord>& records) {
    model::ByteWriter w;
    // The block has its full size however few cars it holds, since a shorter datagram would be
    // refused for its length.
    w.zeros(521);
    w.putAt(std::size_t{100}, std::int32_t{3});
    // The count is written as given and not taken from records, which lets a test claim more cars
    // than it supplies.
    w.putAt(std::size_t{290}, count);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto& r = records[i];
        // A record takes 23 bytes: x 4, y 4, player flag 1, heading 4, id 2, length 4 and width 4.
        // Record 1 therefore starts at 314 and its id lies at 327. Ten records end exactly at 521,
        // so pass no more than ten.
        const std::size_t at = 291 + 23 * i;
        w.putAt(at, static_cast<float>(r.x));
        w.putAt(at + 4, static_cast<float>(r.y));
        w.putAt(at + 8, std::uint8_t{r.isPlayer ? std::uint8_t{1} : std::uint8_t{0}});
        w.putAt(at + 9, static_cast<float>(r.heading));
        // The id must stay a 16-bit type, because putAt writes as many bytes as the value has and
        // the length follows two bytes later.
        w.putAt(at + 13, r.id);
        w.putAt(at + 15, static_cast<float>(r.length));
        w.putAt(at + 19, static_cast<float>(r.width));
    }
    return std::move(w).take();
}

TEST(OverlayReader, RadarCountAboveTenIsMalformed) {
    // Ten is the most a block can hold. A count of 11 spoils the radar block alone, and the rest
    // of the datagram still decodes.
    const auto d = decodeOverlayDatagram(pmrDatagram(11, {}));
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->radarBlock, OverlayRadarBlock::malformed);
    EXPECT_EQ(d->radarCount, 0u);
}

TEST(OverlayReader, RadarDropsUnusableDuplicateAndNamelessCars) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Five records go in and two come out. The first is kept, the next three are dropped and the
    // player's record moves up to index 1, so an index in the result is not the index on the wire.
    // Unlike the reals of the common part, a NaN position drops the whole car instead of reading
    // as zero.
    const auto d = decodeOverlayDatagram(pmrDatagram(
        5,
        {{.x = 1.0, .y = 2.0, .heading = 0.1, .id = 9, .length = 4.0, .width = 2.0},
         {.x = 5.0, .y = 6.0, .heading = 0.2, .id = 9, .length = 4.0, .width = 2.0},      // same id: dropped
         {.x = 1.0, .y = 1.0, .heading = 0.0, .id = 0, .length = 4.0, .width = 2.0},      // id 0, not player
         {.x = nan, .y = 1.0, .heading = 0.0, .id = 4, .length = 4.0, .width = 2.0},      // not a number
         {.x = 0.0, .y = 0.0, .isPlayer = true, .id = 0, .length = 4.0, .width = 2.0}})); // player id 0 kept
    ASSERT_TRUE(d.has_value());
    ASSERT_EQ(d->radarCount, 2u);
    EXPECT_EQ(d->radar[0].id, 9);
    // An x of 1.0 and not 5.0 shows that the first of two records with the same id wins.
    EXPECT_EQ(d->radar[0].x, 1.0);
    EXPECT_TRUE(d->radar[1].isPlayer);
}

TEST(OverlayReader, RadarIdIsUnsigned) {
    const auto d =
        decodeOverlayDatagram(pmrDatagram(1, {{.x = 1.0, .id = 65535, .length = 4.0, .width = 2.0}}));
    ASSERT_TRUE(d.has_value());
    ASSERT_EQ(d->radarCount, 1u);
    EXPECT_EQ(d->radar[0].id, 65535);
}

} // namespace
} // namespace halvex::overlay
