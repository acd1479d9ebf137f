/*
 * Checks two estimates of the time a pit stop costs. For the two Forza games the first estimate
 * combines a pit-lane table, looked up by track ordinal, with the average lap time; without a lane
 * or a usable lap, and for the other games tried here, it returns the catalogue's stop time. The
 * second works from an F1 lap time and track length alone. The tests compare fixed results, then
 * walk the lane table to check the rules that the lookup and the zero floor rest on.
 */
#include "catalog/display_helpers.h"
#include "strategy/track_time_loss.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::strategy {
namespace {

using model::GameId;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The tolerance follows the precision of the expected figure: full-precision values allow 1e-12,
// those rounded to four decimals 1e-4.
struct LossCase {
    std::int64_t ordinal;
    double averageLap;
    double expected;
    double tolerance;
};

TEST(PitTimeLoss, ForzaLanesAtTheLapSpeed) {
    const std::vector<LossCase> cases{
        {0, 90.0, 43.935331576901724, 1e-12},
        {31, 420.0, 48.51397575380251, 1e-12},
        {990, 100.0, 20.2512, 1e-4}, // exit on the line: the whole first third counts
        {16, 95.0, 21.9541, 1e-4},   // fractional metres
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ordinal);
        // Both Forza games must give the same figure for an ordinal, since they share the lane
        // table.
        EXPECT_NEAR(calculatePitTimeLoss(c.ordinal, GameId::forzaMotorsport, c.averageLap), c.expected,
                    c.tolerance);
        EXPECT_NEAR(calculatePitTimeLoss(c.ordinal, GameId::forzaHorizon5, c.averageLap), c.expected,
                    c.tolerance);
    }
}

TEST(PitTimeLoss, OtherGamesOrdinalsThatMatchALaneTakeTheirCatalogueValue) {
    // Le Mans Ultimate's Mulsanne (5) and Spa Endurance (22), and Project
    // Motor Racing ordinals, share numbers with Forza lanes.
    for (const GameId game : {GameId::lmu, GameId::projectMotorRacing, GameId::f125}) {
        for (const std::int64_t ordinal : {0, 5, 21, 22}) {
            // Proves that a lane exists, so the catalogue value below can only come from the game
            // check and not from a failed lookup.
            ASSERT_TRUE(findForzaPitLane(ordinal));
            EXPECT_EQ(calculatePitTimeLoss(ordinal, game, 210.0),
                      static_cast<double>(catalog::getTrackPitStopTime(ordinal, game)))
                << model::enumName(game) << " " << ordinal;
        }
    }
}

TEST(PitTimeLoss, CatalogueValueWithoutALaneOrALapSpeed) {
    const auto catalogue = [](std::int64_t ordinal, GameId game) {
        return static_cast<double>(catalog::getTrackPitStopTime(ordinal, game));
    };
    // Ordinal 2 has no entry in the lane table, so a good lap time does not help.
    EXPECT_EQ(calculatePitTimeLoss(2, GameId::forzaMotorsport, 90.0), catalogue(2, GameId::forzaMotorsport));
    EXPECT_EQ(calculatePitTimeLoss(2, GameId::forzaHorizon5, 90.0), catalogue(2, GameId::forzaHorizon5));
    // F1 25 never reads the lanes, even for an ordinal that has one.
    EXPECT_EQ(calculatePitTimeLoss(0, GameId::f125, 90.0), catalogue(0, GameId::f125));
    // No usable average lap yet.
    for (const double lap : {0.0, -90.0, kNaN, kInf}) {
        SCOPED_TRACE(lap);
        EXPECT_EQ(calculatePitTimeLoss(0, GameId::forzaMotorsport, lap),
                  catalogue(0, GameId::forzaMotorsport));
    }
}

TEST(PitTimeLoss, NeverBelowZero) {
    // Short tracks at slow laps: a stop would gain 7.77 s on ordinal 68 at
    // 120 s, 6.87 s on 1660 at 90 s.
    EXPECT_EQ(calculatePitTimeLoss(68, GameId::forzaMotorsport, 120.0), 0.0);
    EXPECT_EQ(calculatePitTimeLoss(1660, GameId::forzaMotorsport, 90.0), 0.0);
    // The same track still costs time at a faster lap, so the floor depends on the lap: between 90
    // s and 120 s the loss falls from 3.37 to -7.77, about 0.37 s per second of lap.
    EXPECT_NEAR(calculatePitTimeLoss(68, GameId::forzaMotorsport, 90.0), 3.3736827552674216, 1e-12);
    for (const auto& lane : forzaPitLanes()) {
        for (const double lap : {30.0, 60.0, 90.0, 120.0, 600.0}) {
            EXPECT_GE(calculatePitTimeLoss(lane.trackOrdinal, GameId::forzaMotorsport, lap), 0.0)
                << lane.trackOrdinal << " at " << lap;
        }
    }
}

TEST(PitTimeLoss, LaneTableIsOrderedAndEveryExitIsInTheFirstThird) {
    // Starting at -1 lets ordinal 0 pass, and the strict comparison also rules out duplicates.
    std::int64_t previous = -1;
    for (const auto& lane : forzaPitLanes()) {
        SCOPED_TRACE(lane.trackOrdinal);
        EXPECT_GT(lane.trackOrdinal, previous);
        previous = lane.trackOrdinal;
        EXPECT_LT(lane.exitMetres, lane.lengthMetres / 3.0);
        EXPECT_LT(lane.entryMetres, lane.lengthMetres);
        EXPECT_GT(lane.laneSeconds, 0.0);
        ASSERT_TRUE(findForzaPitLane(lane.trackOrdinal));
        EXPECT_EQ(findForzaPitLane(lane.trackOrdinal)->laneSeconds, lane.laneSeconds);
    }
    EXPECT_FALSE(findForzaPitLane(2));
    EXPECT_FALSE(findForzaPitLane(-1));
    EXPECT_FALSE(findForzaPitLane(99999));
}

TEST(PitTimeLoss, F1EstimateFromTrackLengthAndLap) {
    struct Case {
        double lap;
        double km;
        double expected;
    };
    // The unclamped figures fit 26.5 - 0.4 * lap / km: 90 s over 5 km gives 26.5 - 7.2 = 19.3. A
    // zero, negative or non-finite input gives 20.0 instead.
    const std::vector<Case> cases{
        {90.0, 5.0, 19.3},
        {90.0, 1.0, 15.0}, // -9.5 before the clamp
        {60.0, 7.0, 23.071428571428573},
        {10.0, 7.0, 25.928571428571427},
        {90.0, 0.0, 20.0},
        {0.0, 5.0, 20.0},
        {-90.0, 5.0, 20.0},
        {kNaN, 5.0, 20.0},
        {90.0, kInf, 20.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lap) + " s, " + std::to_string(c.km) + " km");
        EXPECT_NEAR(calculateF1PitTimeLossFromTelemetry(c.lap, c.km), c.expected, 1e-9);
    }
}

} // namespace
} // namespace halvex::strategy
