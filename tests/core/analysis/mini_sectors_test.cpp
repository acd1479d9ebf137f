/*
 * Checks how a track line is cut into mini sectors and which of two laps wins each one. The early
 * tests feed small hand-made lines and time arrays to the counting, winner and gear functions. The
 * later ones build whole laps of Spa, decode them into series and pass two of them to compareLaps,
 * then look at the sectors and at whether the drawn lines are mirrored. A tie goes to lap 1
 * throughout, so identical laps give lap 2 nothing.
 */
#include "analysis/comparison_load.h"
#include "analysis/mini_sectors.h"
#include "insights_fixtures.h"
#include "series/stored_lap_decoder.h"
#include "support/driven_laps.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::analysis {
namespace {

using model::GameId;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Decodes the lap's packets as Forza Motorsport, whatever game the comparison is later told the
// session belongs to.
std::shared_ptr<const ComparisonLapSeries> view(const model::FMLap& lap) {
    return std::make_shared<const ComparisonLapSeries>(
        series::decodeStoredLap(GameId::forzaMotorsport, lap.data), lap, model::SpeedUnit::kilometer);
}

// A straight line of `points` points along x.
TrackLine straightLine(std::size_t points) {
    TrackLine line;
    for (std::size_t i = 0; i < points; ++i) {
        // Spreads x evenly from 0 to 1, so 50 points give 49 equal segments. It needs at least two
        // points, since one would divide zero by zero.
        line.push_back({static_cast<double>(i) / static_cast<double>(points - 1), 0.5});
    }
    return line;
}

TEST(MiniSectors, CountFollowsTheLapLength) {
    // The expected counts follow 7.5 sectors per kilometre, held between 12 and 64 and then capped
    // by the segments: 5000 m gives 38, but 9 segments allow 9. A length that is zero, negative or
    // not a number gives 14, under the same cap, so 5 segments give 5.
    const struct {
        int segments;
        double length;
        int expected;
    } cases[] = {
        {499, 5800.0, 44},  // round(43.5)
        {499, 1000.0, 12},  // 8, raised to 12
        {499, 10000.0, 64}, // 75, lowered to 64
        {499, 4.2, 32},     // below 100: km
        {9, 5000.0, 9},     // no more than the line's segments
        {1, 5000.0, 1},     // a line of 2 points
        {299, kNaN, 14},    {299, 0.0, 14}, {5, -3.0, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dynamicMiniSectorCount(c.segments, c.length), c.expected)
            << c.segments << " segments, length " << c.length;
    }
}

TEST(MiniSectors, EqualTimesGoToLap1) {
    // 49 segments over 1000 m: 7.5 sectors round to 8, the minimum raises that to 12, and the line
    // has segments enough for all of them.
    const auto line = straightLine(50);
    const std::vector<double> distances{0, 250, 500, 750, 1000};
    const std::vector<double> times{0, 10, 20, 30, 40};
    const MiniSectorLap lap{times, distances, 40.0};
    const auto equal = buildTrackMiniSectorWinners(line, lap, lap, false);
    ASSERT_TRUE(equal);
    ASSERT_EQ(equal->size(), 12u);
    for (const auto& sector : *equal) {
        EXPECT_EQ(sector.winner, MiniSectorWinner::lap1);
    }
    // The sectors must reach both ends of the line, so no stretch of the map is left without a
    // winner.
    EXPECT_EQ(equal->front().start, 0u);
    EXPECT_EQ(equal->back().end, line.size() - 1);

    // Lap 2 slower through the second half: lap 1 wins there, lap 2 nowhere.
    const std::vector<double> slower{0, 10, 20, 35, 50};
    // Lap 2 takes 10, 10, 15 and 15 s over the quarters against 10 s each for lap 1, so the first
    // half is tied and still goes to lap 1.
    const auto mixed = buildTrackMiniSectorWinners(line, lap, {slower, distances, 50.0}, false);
    ASSERT_TRUE(mixed);
    for (const auto& sector : *mixed) {
        EXPECT_EQ(sector.winner, MiniSectorWinner::lap1);
    }
    // Lap 2 faster through the first half.
    const std::vector<double> faster{0, 8, 16, 26, 36};
    const auto won = buildTrackMiniSectorWinners(line, lap, {faster, distances, 36.0}, false);
    ASSERT_TRUE(won);
    // The first of 12 sectors is about 83 m long: lap 1 covers it at 25 m/s in 3.3 s, lap 2 at
    // 31.25 m/s in 2.7 s.
    EXPECT_EQ(won->front().winner, MiniSectorWinner::lap2);
}

TEST(MiniSectors, ASectorWhoseTimesCannotBeWorkedOutIsUnknown) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // Each row holds lap 1's times at the sector's start and end, then lap 2's. The differences
    // are compared, not the clock readings: 10 to 14 is 4 s against 3.5 s, and 10 to 13 ties with
    // 20 to 23. With both of lap 1's times infinite the difference is not a number. In the last
    // row lap 2's -1 s counts as 0 and ties with lap 1's 0 s.
    const struct {
        const char* name;
        double t1a, t1b, t2a, t2b;
        MiniSectorWinner expected;
    } cases[] = {
        {"lap 2 faster", 10.0, 14.0, 10.0, 13.5, MiniSectorWinner::lap2},
        {"lap 1 faster", 10.0, 13.0, 10.0, 13.5, MiniSectorWinner::lap1},
        {"equal", 10.0, 13.0, 20.0, 23.0, MiniSectorWinner::lap1},
        {"lap 1's end not a number", 10.0, kNaN, 10.0, 13.0, MiniSectorWinner::unknown},
        {"lap 1's start not a number", kNaN, 13.0, 10.0, 13.0, MiniSectorWinner::unknown},
        {"lap 2's end not a number", 10.0, 13.0, 10.0, kNaN, MiniSectorWinner::unknown},
        {"lap 2's start infinite", 10.0, 13.0, -kInf, 13.0, MiniSectorWinner::unknown},
        {"both infinite", kInf, kInf, 1.0, 2.0, MiniSectorWinner::unknown},
        // Time going back through a sector counts as none: lap 2 is not faster.
        {"lap 2 going back", 10.0, 10.0, 12.0, 11.0, MiniSectorWinner::lap1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(miniSectorWinner(c.t1a, c.t1b, c.t2a, c.t2b), c.expected) << c.name;
    }
}

TEST(MiniSectors, ASectorOnOneIndexCoversTheNext) {
    // 13 points, 12 sectors over 1 km: the nearest indexes of a/N and (a+1)/N
    // coincide for some sectors of a line whose points bunch at one end.
    TrackLine line{{0.0, 0.5}};
    // Puts the points at x = 0, 0.933, 0.966 and 0.999, one long segment and two short ones. A
    // third of the way along is about 0.33 from index 0 and 0.6 from index 1, so the nearest index
    // is still 0.
    for (int i = 1; i <= 3; ++i) {
        line.push_back({0.9 + i * 0.033, 0.5});
    }
    const std::vector<double> distances{0, 500, 1000};
    const std::vector<double> times{0, 20, 40};
    const auto sectors =
        buildTrackMiniSectorWinners(line, {times, distances, 40.0}, {times, distances, 40.0}, false);
    ASSERT_TRUE(sectors);
    ASSERT_EQ(sectors->size(), 3u); // no more than the line's 3 segments
    // 0..1/3 of the length lies within the first long segment: start 0, end
    // nearest to a third is index 0 again, so it covers 0 and 1.
    EXPECT_EQ((*sectors)[0], (MiniSector{0, 1, MiniSectorWinner::lap1}));
    // Widening a sector that falls on one index must not push the last one past the end of the
    // line or leave it short.
    EXPECT_EQ(sectors->back().end, line.size() - 1);
}

TEST(MiniSectors, NoneWithoutUsableInput) {
    const std::vector<double> distances{0, 500, 1000};
    const std::vector<double> times{0, 20, 40};
    const MiniSectorLap lap{times, distances, 40.0};
    // A single point has no segment to cut into sectors.
    EXPECT_FALSE(buildTrackMiniSectorWinners(TrackLine{{0.5, 0.5}}, lap, lap, false));
    const std::vector<double> flat{0, 0, 0};
    // Lap 2's distances never grow, so its times cannot be placed along the lap; one such lap is
    // enough to give no result.
    EXPECT_FALSE(buildTrackMiniSectorWinners(straightLine(10), lap, {times, flat, 40.0}, false));
    const TrackLine point{{0.5, 0.5}, {0.5, 0.5}};
    // Two points, but in the same place, so the line has no length to divide.
    EXPECT_FALSE(buildTrackMiniSectorWinners(point, lap, lap, false));
    // By progress: the progress must give two points.
    const std::vector<double> progress{0.0, 0.5, 1.0};
    const std::vector<double> stuck{0.3};
    const MiniSectorLap withProgress{times, flat, 40.0, progress};
    // The distances here are flat and would fail as above, so a result shows that the last
    // argument switches the lookup to progress.
    EXPECT_TRUE(buildTrackMiniSectorWinners(straightLine(10), withProgress, withProgress, true));
    EXPECT_FALSE(
        buildTrackMiniSectorWinners(straightLine(10), withProgress, {times, flat, 40.0, stuck}, true));
}

TEST(MiniSectors, GearsAreSanitisedAndTheirChangesCounted) {
    // A gear of 0 or 11 takes the last usable gear before it, and the leading zeros take the first
    // usable one after them, 3. The value that is not a number stays as it is, and the final 0
    // reaches back past it to 4.
    const std::vector<double> gears{0, 0, 3, 11, 4, kNaN, 0};
    const auto clean = sanitizeGearSeries(gears);
    ASSERT_EQ(clean.size(), gears.size());
    const std::vector<double> expected{3, 3, 3, 3, 4, kNaN, 4};
    for (std::size_t i = 0; i < clean.size(); ++i) {
        // Not-a-number never compares equal to itself, so such entries need their own check.
        if (std::isnan(expected[i])) {
            EXPECT_TRUE(std::isnan(clean[i])) << i;
        } else {
            EXPECT_EQ(clean[i], expected[i]) << i;
        }
    }
    // Counted on the sanitised gears: the step from 3 to 4 is the one change, and the gap before
    // the last 4 adds none.
    EXPECT_EQ(countGearChanges(gears), 1);
    const std::vector<double> none{11, 0};
    // With no usable gear to borrow, the values come back untouched, and the step from 11 to 0
    // then counts as a change.
    EXPECT_EQ(sanitizeGearSeries(none), none);
    EXPECT_EQ(countGearChanges(none), 1);
    EXPECT_TRUE(sanitizeGearSeries({}).empty());
    EXPECT_EQ(countGearChanges({}), 0);
    // Reverse, -1, is a usable gear, so the 0 after it becomes -1. The changes are -1 to 1, 1 to 2
    // and 2 to 3; the repeated 2 adds none.
    const std::vector<double> reverse{-1, 0, 1, 2, 2, 3};
    EXPECT_EQ(sanitizeGearSeries(reverse), (std::vector<double>{-1, -1, 1, 2, 2, 3}));
    EXPECT_EQ(countGearChanges(reverse), 3);
}

TEST(MiniSectors, ACopyStretchedInDistanceLosesNoSector) {
    const auto lap = testing::forzaStoredLap(testing::driveSpaLap({.seed = 7}), 1);
    // The same drive with its distances stretched by a tenth. Read at equal metres the copy would
    // seem faster; matched by share of the lap, the two tie in every sector.
    const auto copy = testing::forzaStoredLap(testing::driveSpaLap({.seed = 7, .distanceScale = 1.1}), 2);
    const auto load = compareLaps(view(lap), view(copy), lap.lapTime, copy.lapTime, GameId::forzaMotorsport);
    ASSERT_TRUE(load.miniSectors);
    // Spa's ~7 km: 52 or 53 sectors, fewer only when the line has fewer
    // segments.
    EXPECT_GE(load.miniSectors->size(), 50u);
    for (const auto& sector : *load.miniSectors) {
        EXPECT_EQ(sector.winner, MiniSectorWinner::lap1);
    }
    // Sector indexes refer to the line that comparisonMapLine picks from the geometry, so the
    // bound is taken from that line.
    EXPECT_EQ(load.miniSectors->back().end, comparisonMapLine(load.geometry).size() - 1);
}

TEST(MiniSectors, LaterBrakingWinsSectorsForLap2) {
    const auto base = testing::forzaStoredLap(testing::driveSpaLap({.seed = 1}), 1);
    const auto later =
        testing::forzaStoredLap(testing::driveSpaLap({.seed = 1, .brakingLaterMetres = 25}), 2);
    const auto load =
        compareLaps(view(base), view(later), base.lapTime, later.lapTime, GameId::forzaMotorsport);
    ASSERT_TRUE(load.miniSectors);
    std::size_t lap2 = 0;
    for (const auto& sector : *load.miniSectors) {
        lap2 += sector.winner == MiniSectorWinner::lap2 ? 1 : 0;
    }
    // Later braking gains time in some places only: lap 2 must win at least one sector, but not
    // all of them.
    EXPECT_GT(lap2, 0u);
    EXPECT_LT(lap2, load.miniSectors->size());
}

TEST(MiniSectors, BothLinesTurnByTheSessionsGame) {
    const auto a = testing::forzaStoredLap(testing::driveSpaLap({.seed = 1}), 1);
    const auto b = testing::forzaStoredLap(testing::driveSpaLap({.seed = 2}), 2);
    // The packets are Forza's in every comparison here and only the session's game changes, so any
    // difference in the lines comes from the session.
    const auto plain = compareLaps(view(a), view(b), a.lapTime, b.lapTime, GameId::forzaMotorsport);
    for (const auto game : {GameId::f125, GameId::projectMotorRacing}) {
        const auto turned = compareLaps(view(a), view(b), a.lapTime, b.lapTime, game);
        for (const auto* lines : {&plain.geometry.trackOffsets1, &plain.geometry.trackOffsets2}) {
            // The address of the plain line tells which lap is being checked and so picks the
            // matching turned line.
            const auto& mirrored = lines == &plain.geometry.trackOffsets1 ? turned.geometry.trackOffsets1
                                                                          : turned.geometry.trackOffsets2;
            ASSERT_EQ(mirrored.size(), lines->size());
            // Without this an empty line would pass, as the loop below would compare nothing.
            ASSERT_GE(lines->size(), 2u);
            for (std::size_t i = 0; i < lines->size(); i += 97) {
                // Turning mirrors x within the 0 to 1 range and leaves y alone: a point at 0.2
                // moves to 0.8.
                EXPECT_NEAR(mirrored[i].dx, 1.0 - (*lines)[i].dx, 1e-12);
                EXPECT_NEAR(mirrored[i].dy, (*lines)[i].dy, 1e-12);
            }
        }
    }
    // Two Forza Motorsport laps are not turned.
    EXPECT_EQ(plain.geometry.trackOffsets1, drivenTrackLine(view(a)->mapPoints(), false));
}

// A lap of Spa driven at 10 Hz, stored as F1 25 packets: each sample's
// car-telemetry and motion packets (the player's position), or as PMR1
// records with the position and the distance into the lap.
model::FMLap f1SpaLap(std::uint32_t seed) {
    const auto driven = testing::driveSpaLap({.seed = seed}, 10.0);
    std::vector<series::test::Bytes> packets;
    for (const auto& sample : driven.samples) {
        // Both packets of a sample carry this same session time, which ties its speed and pedals
        // to its position.
        const double time = 10.0 + sample.time;
        packets.push_back(test::f1CarTelemetry({.sessionTime = time,
                                                .throttle = static_cast<float>(sample.throttle),
                                                .brake = static_cast<float>(sample.brake),
                                                .speedKmh = static_cast<std::uint16_t>(sample.speed * 3.6)}));
        packets.push_back(test::f1Motion(time, static_cast<float>(sample.x), static_cast<float>(sample.y)));
    }
    auto lap = model::FMLap::empty();
    lap.data = model::PacketList(packets);
    lap.lapTime = driven.lapTime;
    return lap;
}

model::FMLap pmr1SpaLap(std::uint32_t seed) {
    const auto driven = testing::driveSpaLap({.seed = seed}, 10.0);
    std::vector<series::test::Bytes> packets;
    for (const auto& sample : driven.samples) {
        halvex::testing::PmrVehicleFields vehicle;
        // The driven line is flat, so its y goes into the third component, and the second is a
        // constant height.
        vehicle.position = {static_cast<float>(sample.x), 2.0f, static_cast<float>(sample.y)};
        vehicle.speed = static_cast<float>(sample.speed);
        // The record takes the distance in thousands of metres: 3500 m is stored as 3.5.
        packets.push_back(test::pmr1At(static_cast<float>(sample.distance / 1000.0), vehicle));
    }
    auto lap = model::FMLap::empty();
    lap.data = model::PacketList(packets);
    lap.lapTime = driven.lapTime;
    return lap;
}

// Works as view does, but decodes for the given game, which must match the packets in the lap.
std::shared_ptr<const ComparisonLapSeries> viewAs(GameId game, const model::FMLap& lap) {
    return std::make_shared<const ComparisonLapSeries>(series::decodeStoredLap(game, lap.data), lap,
                                                       model::SpeedUnit::kilometer);
}

TEST(MiniSectors, LapsOfF1AndPmr1PacketsTurnByTheirPackets) {
    struct Pair {
        model::FMLap a;
        model::FMLap b;
        std::shared_ptr<const ComparisonLapSeries> viewA;
        std::shared_ptr<const ComparisonLapSeries> viewB;
    };
    const auto pairOf = [](GameId game, model::FMLap a, model::FMLap b) {
        // Both laps are decoded before they are moved into the pair, since a moved-from lap may no
        // longer hold its packets.
        auto viewA = viewAs(game, a);
        auto viewB = viewAs(game, b);
        return Pair{std::move(a), std::move(b), std::move(viewA), std::move(viewB)};
    };
    const Pair f1 = pairOf(GameId::f125, f1SpaLap(1), f1SpaLap(2));
    const Pair pmr = pairOf(GameId::projectMotorRacing, pmr1SpaLap(1), pmr1SpaLap(2));
    const struct {
        const char* name;
        const Pair* laps;
        std::optional<GameId> session;
    } cases[] = {
        {"two F1 25 laps", &f1, GameId::f125},
        {"two PMR1 laps", &pmr, GameId::projectMotorRacing},
        // The packets alone decide: the session of a game that never turns,
        // or no session.
        {"two F1 25 laps under a Le Mans Ultimate session", &f1, GameId::lmu},
        {"two PMR1 laps without a session", &pmr, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Pair& laps = *c.laps;
        ASSERT_GE(laps.viewA->mapPoints().size(), 2u);
        ASSERT_GE(laps.viewB->mapPoints().size(), 2u);
        const auto load = compareLaps(laps.viewA, laps.viewB, laps.a.lapTime, laps.b.lapTime, c.session);
        // The flags must follow the packets as well, so the F1 laps under another game's session
        // still report F1 telemetry.
        EXPECT_EQ(load.hasF1Telemetry, c.laps == &f1);
        EXPECT_EQ(load.hasPmrTelemetry, c.laps == &pmr);
        EXPECT_EQ(load.geometry.trackOffsets1, drivenTrackLine(laps.viewA->mapPoints(), true));
        EXPECT_EQ(load.geometry.trackOffsets2, drivenTrackLine(laps.viewB->mapPoints(), true));
        // Shows that turning really changes this line; otherwise the two checks above could pass
        // on a line that looks the same both ways.
        EXPECT_NE(load.geometry.trackOffsets1, drivenTrackLine(laps.viewA->mapPoints(), false));
    }
}

} // namespace
} // namespace halvex::analysis
