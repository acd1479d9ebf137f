/*
 * Tests the figures computed for one lap in two layers. The rules are first called directly with
 * small tables of inputs; after that, whole laps are built as packet bytes, decoded into an
 * InsightsSeries and passed to computeLapFigures with the lap's stored figures and the game. The
 * stored figures supply the result when the series has no samples, and the stored lap time also
 * scales a timed race. Several expected values rest on defaults of the packet fixtures and of
 * ForzaMoment, so changing such a default moves the results here.
 */
#include "analysis/lap_figures.h"
#include "insights_fixtures.h"
#include "series/f1_lap_rules.h"
#include "series/stored_lap_decoder.h"
#include "telemetry/f1/f1_packet_readers.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::analysis {
namespace {

using model::GameId;
using test::Bytes;

// For rules that work on doubles throughout. Figures that began as floats in a datagram get 1e-4
// or 1e-6 further down, because 0.05f widened to double is already off by more than this.
constexpr double kTolerance = 1e-9;
// Stored speeds are in mph while a series without a chosen unit gives m/s, so a stored 150 must
// come out as 150 × 0.44704 = 67.056.
constexpr double kMph = 0.44704; // m/s

// Passes both units as empty, which leaves speeds in m/s and temperatures in °C. Calling
// test::insightsOf without that argument gives mph instead, so the two helpers can't be swapped
// without changing the expected speeds.
InsightsSeries siInsightsOf(const std::vector<Bytes>& packets, GameId game = GameId::forzaMotorsport) {
    return test::insightsOf(packets, game, {.speedUnit = std::nullopt, .temperatureUnit = std::nullopt});
}

// A Forza Motorsport datagram of one moment: the inputs as the game's bytes
// (steering -127..127 to the right), speed in m/s, tyres in °F.
struct ForzaMoment {
    // The tests set these by designated initialiser, which must follow the order of declaration:
    // moving a field stops the calls below from compiling.
    float currentLap = 10.0f;
    std::uint8_t accel = 255;
    std::uint8_t brake = 0;
    std::int8_t steer = 0;
    std::uint8_t gear = 3;
    float speed = 40.0f;
    float rpm = 6000.0f;
    // 212 °F is exactly 100 °C, which keeps the expected averages easy to work out.
    std::array<float, 4> tireTempF{212.0f, 212.0f, 212.0f, 212.0f};
    // A fraction, not a percentage: 0.02 is read as 2 % wear.
    std::array<float, 4> wear{0.02f, 0.02f, 0.02f, 0.02f};
    // Front wheels first, then rear. The unequal pairs give 50 % and 25 %, so swapped axles would
    // show.
    std::array<float, 4> combinedSlip{0.5f, 0.5f, 0.25f, 0.25f};
    // The front pair has opposite signs on purpose of the arithmetic: a plain mean would be 0,
    // while the mean of the magnitudes is 0.1, or 10 %.
    std::array<float, 4> slipRatio{0.1f, -0.1f, 0.2f, 0.2f};
};

// Fields that ForzaMoment lacks keep the defaults of ForzaDatagram. The suspension travel, forces,
// power and torque checked further down come from there.
Bytes forzaAt(const ForzaMoment& m) {
    testing::ForzaDatagram d;
    d.currentLap = m.currentLap;
    d.accel = m.accel;
    d.brake = m.brake;
    d.steer = m.steer;
    d.gear = m.gear;
    d.speed = m.speed;
    d.currentEngineRpm = m.rpm;
    d.tireTemp = m.tireTempF;
    d.tireWear = m.wear;
    d.tireCombinedSlip = m.combinedSlip;
    d.tireSlipRatio = m.slipRatio;
    return d.encode(testing::ForzaFormat::motorsport);
}

// The units are mixed: speeds in mph, throttle and brake already in percent, grip as a share from
// 0 to 1. Throttle and brake therefore pass through unchanged, while grip 0.4 becomes 40.
StoredLapFigures storedLap() {
    return {.lapTime = 92.5,
            .maxSpeedMph = 150.0,
            .averageSpeedMph = 100.0,
            .fullThrottle = 61.0,
            .fullBrake = 12.5,
            .averageGrip = 0.4};
}

// ---------------------------------------------------------------- the rules

TEST(LapFigureRules, MovingAverageSmoothMeansTheItemsWithinHalfTheWindow) {
    // Window 5 reaches two items to either side, and at the ends the mean is taken over the items
    // that exist. For 1..5 the first is (1+2+3)/3 = 2 and the second (1+2+3+4)/4 = 2.5. With a
    // single 10 in the middle of seven, its direct neighbours give 10/5 = 2, but the second item
    // has four items in reach and gives 10/4 = 2.5. A list shorter than the window comes back
    // untouched.
    const struct {
        const char* name;
        std::vector<double> values;
        std::size_t window;
        std::vector<double> smoothed;
    } cases[] = {
        {"five items, window 5", {1, 2, 3, 4, 5}, 5, {2, 2.5, 3, 3.5, 4}},
        {"four items stay as they are", {1, 9, 3, 7}, 5, {1, 9, 3, 7}},
        {"a window below 2 changes nothing", {1, 9, 3}, 1, {1, 9, 3}},
        {"seven items: inner ones over five", {0, 0, 0, 10, 0, 0, 0}, 5, {0, 2.5, 2, 2, 2, 2.5, 0}},
        {"nothing", {}, 5, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = movingAverageSmooth(c.values, c.window);
        // The loop runs over the output and indexes the expected list, so a longer output would
        // read past its end if this did not stop the test.
        ASSERT_EQ(out.size(), c.smoothed.size());
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_NEAR(out[i], c.smoothed[i], kTolerance) << i;
        }
    }
}

TEST(LapFigureRules, WearDeltaIsTheWearGainedInTheGamesDirection) {
    const double nan = std::nan("");
    // Le Mans Ultimate's reading falls as the tyre wears, so its delta is first minus last: 98 −
    // 95 = 3. The other two games count upwards and use last minus first. A change against the
    // game's direction gives 0 instead of a negative wear, and so do an empty list and a last
    // reading that is NaN.
    const struct {
        const char* name;
        std::vector<double> wear;
        GameId game;
        double delta;
    } cases[] = {
        {"Le Mans Ultimate falls from 98 to 95", {98, 97, 95}, GameId::lmu, 3},
        {"Forza rises from 2 to 5", {2, 3, 5}, GameId::forzaMotorsport, 3},
        {"F1 rises", {10, 12.5}, GameId::f125, 2.5},
        {"Le Mans Ultimate the other way", {95, 98}, GameId::lmu, 0},
        {"Forza the other way", {5, 2}, GameId::forzaMotorsport, 0},
        {"no readings", {}, GameId::forzaMotorsport, 0},
        {"a reading that is no number", {2, nan}, GameId::forzaMotorsport, 0},
    };
    for (const auto& c : cases) {
        // NaN compares unequal to everything, so the last row would also fail if the NaN were
        // passed on.
        EXPECT_DOUBLE_EQ(wearDelta(c.wear, c.game), c.delta) << c.name;
    }
}

TEST(LapFigureRules, F1TyreTemperaturesAreTheInnerOnesUnlessThePlaceholder) {
    using Temps = std::array<std::int64_t, 4>;
    // The inner temperatures win unless all four are the same 55 or 0. Being equal is not enough,
    // as 90 on every wheel is kept, and one wheel at 56 makes the others count as real. The
    // surface replaces them if at least one of its readings is usable: 30 is, while 0, 5 and 401
    // are not. It is then taken whole, zeros included. With no usable surface, 55 is still kept
    // but 0 gives no value.
    const struct {
        const char* name;
        Temps surface;
        Temps inner;
        std::optional<Temps> chosen;
    } cases[] = {
        {"inner 55 on every wheel, the surface usable",
         {80, 81, 82, 83},
         {55, 55, 55, 55},
         Temps{80, 81, 82, 83}},
        {"inner 90 on every wheel", {80, 81, 82, 83}, {90, 90, 90, 90}, Temps{90, 90, 90, 90}},
        {"inner that differ", {80, 81, 82, 83}, {55, 56, 55, 55}, Temps{55, 56, 55, 55}},
        {"inner 55 and no usable surface", {0, 0, 0, 0}, {55, 55, 55, 55}, Temps{55, 55, 55, 55}},
        {"inner 0 and no usable surface", {0, 5, 401, 0}, {0, 0, 0, 0}, std::nullopt},
        {"inner 0, the surface usable", {0, 0, 30, 0}, {0, 0, 0, 0}, Temps{0, 0, 30, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(series::resolveF1TyreTemps(c.surface, c.inner), c.chosen) << c.name;
    }
}

TEST(LapFigureRules, TheMostFrequentCompoundAndItsTies) {
    using Names = std::vector<CompoundCount<std::string>>;
    using Indexes = std::vector<CompoundCount<std::int64_t>>;
    // The sample count decides first, so soft with 6 beats the longer medium with 5. Length
    // matters just on a tie, and with equal lengths the position in the list does, which makes the
    // order of the counts part of the input.
    const struct {
        const char* name;
        Names counts;
        std::optional<std::string> picked;
    } names[] = {
        {"the most samples", {{"soft", 3}, {"medium", 9}, {"hard", 4}}, "medium"},
        {"a tie: the longer name", {{"soft", 5}, {"medium", 5}}, "medium"},
        {"a tie of equal length: the earlier", {{"soft", 5}, {"hard", 5}}, "soft"},
        {"a longer name with fewer samples", {{"soft", 6}, {"medium", 5}}, "soft"},
        {"none", {}, std::nullopt},
    };
    for (const auto& c : names) {
        EXPECT_EQ(pickModeString(c.counts), c.picked) << c.name;
    }
    // Numbers have no length to compare, so a tie goes straight to the list order: 2 wins over 1
    // here although it is the larger index.
    const struct {
        const char* name;
        Indexes counts;
        std::optional<std::int64_t> picked;
    } indexes[] = {
        {"the most samples", {{0, 2}, {3, 7}}, 3},
        {"a tie: the earlier", {{2, 4}, {1, 4}}, 2},
        {"none", {}, std::nullopt},
    };
    for (const auto& c : indexes) {
        EXPECT_EQ(pickModeInt(c.counts), c.picked) << c.name;
    }
}

TEST(LapFigureRules, TimedRaceFactorNeedsTimesOf1000SAndALapTime) {
    // The factor is the end time divided by the stored lap time: 1250 / 125 = 10. The limit of
    // 1,000 s is inclusive, as 1000 / 100 still gives 10 and 999 s gives nothing. A lap time of 0
    // must be caught before the division, and F1 laps are left out whatever their times.
    const struct {
        const char* name;
        std::vector<double> times;
        double lapTime;
        bool f1;
        std::optional<double> factor;
    } cases[] = {
        {"1,250 s over a lap of 125 s", {0, 600, 1250}, 125, false, 10.0},
        {"999 s", {0, 999}, 125, false, std::nullopt},
        {"exactly 1,000 s", {0, 1000}, 100, false, 10.0},
        {"an F1 lap", {0, 1250}, 125, true, std::nullopt},
        {"a stored lap time of 0", {0, 1250}, 0, false, std::nullopt},
        {"no samples", {}, 125, false, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(timedRaceFactor(c.times, c.lapTime, c.f1), c.factor) << c.name;
    }
}

TEST(LapFigureRules, ChartScales) {
    // No data: 0, not the chart's default 1.
    EXPECT_EQ(rpmChartMaxY({}, {}), 0.0);
    // Neutral and reverse give no gear spot: the peak rpm alone.
    const std::vector<int> idleGears{0, -1, 0};
    // Zero and below are dropped, so there is no gear left that could raise the axis.
    const auto spots = gearSpots(idleGears);
    EXPECT_TRUE(spots.empty());
    const std::vector<double> rpm{4000, 11500, std::nan("")};
    // The axis counts thousands of revolutions: 11500 / 1000 = 11.5. The NaN has to be skipped, or
    // it could spoil the maximum.
    EXPECT_DOUBLE_EQ(rpmChartMaxY(rpm, spots), 11.5);
    // A gear above the rpm's thousands.
    const std::vector<int> gears{1, 11, 8, 0, 7};
    // A spot pairs the sample's index with its gear. The dropped 11 and 0 leave gaps in the
    // indexes, 0, 2, 4, so that the remaining spots stay at their place along the lap.
    const auto driven = gearSpots(gears);
    EXPECT_EQ(driven, (std::vector<GearSpot>{{0, 1}, {2, 8}, {4, 7}}));
    // 5000 rpm alone would end the axis at 5, below the spot for gear 8; the larger of the two is
    // taken.
    EXPECT_DOUBLE_EQ(rpmChartMaxY(std::vector<double>{5000}, driven), 8.0);

    // The factor stretches the top speed to 100: 100 / 50 = 2. Where the top speed is 0 or there
    // are no speeds, 1 avoids a division by zero.
    EXPECT_DOUBLE_EQ(speedFactor(std::vector<double>{20, 50}), 2.0);
    EXPECT_EQ(speedFactor(std::vector<double>{0, 0}), 1.0);
    EXPECT_EQ(speedFactor({}), 1.0);
}

TEST(LapFigureRules, ErsStoreShareAndTheClampWithoutMinusZero) {
    // The result is a share from 0 to 1 despite the name: 2,000,000 J is half of 4,000,000 J. More
    // than that is held at 1, and zero or less counts as no reading.
    EXPECT_DOUBLE_EQ(*f1ErsStorePercent(2'000'000.0), 0.5);
    EXPECT_EQ(f1ErsStorePercent(6'000'000.0), 1.0);
    EXPECT_EQ(f1ErsStorePercent(0.0), std::nullopt);
    EXPECT_EQ(f1ErsStorePercent(-5.0), std::nullopt);
    EXPECT_EQ(f1ErsStorePercent(std::nullopt), std::nullopt);
    // −0.0 equals 0.0 in a comparison, so the sign bit has to be asked for. A minus zero that got
    // through would be printed as "-0".
    EXPECT_FALSE(std::signbit(clamp01(-0.0)));
    EXPECT_FALSE(std::signbit(clamp01(-3.0)));
    EXPECT_EQ(clamp01(1.5), 1.0);
    // NaN passes through the clamp, which lets a caller tell a missing figure from a real 0.
    EXPECT_TRUE(std::isnan(clamp01(std::nan(""))));
}

TEST(LapFigureRules, SessionBestIsTheSmallestUntypedLapTimeAboveZero) {
    // Without a second argument the lap has no type, and such laps are the ones that can become
    // the session best.
    const auto lap = [](double time, std::optional<model::LapType> type = std::nullopt) {
        auto l = model::FMLap::empty();
        l.lapTime = time;
        l.setLapType(type);
        return l;
    };
    // In the mix, 80 is the fastest positive time but belongs to an out lap, and 0 and −3 are not
    // times. That leaves 91.5 and 90.25. Even a green lap is passed over once it carries a type.
    const struct {
        const char* name;
        std::vector<model::FMLap> laps;
        std::optional<double> best;
    } cases[] = {
        {"every lap typed", {lap(90, model::LapType::green), lap(85, model::LapType::pitstop)}, std::nullopt},
        {"every time 0", {lap(0), lap(0)}, std::nullopt},
        {"a mix", {lap(0), lap(80, model::LapType::outlap), lap(91.5), lap(-3), lap(90.25)}, 90.25},
        {"no laps", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(extractSessionBestLap(c.laps), c.best) << c.name;
    }
}

// ---------------------------------------------------------------- a lap's figures

TEST(LapFigures, ALapWithoutSamplesShowsTheStoredFigures) {
    // Expected speeds are in m/s, the other figures in percent. Rows two and three leave several
    // stored fields at their defaults; NaN and infinity must turn into 0 before they reach a
    // figure.
    const struct {
        const char* name;
        StoredLapFigures stored;
        double top, average, throttle, brake, grip;
    } cases[] = {
        {"the stored lap", storedLap(), 150 * kMph, 100 * kMph, 61, 12.5, 40},
        {"a top speed of 0 and a lap time of 0", {.averageGrip = 0}, 0, 0, 0, 0, 0},
        {"figures that are no number",
         {.maxSpeedMph = std::nan(""), .averageSpeedMph = INFINITY, .fullThrottle = std::nan("")},
         0,
         0,
         0,
         0,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto f = computeLapFigures(siInsightsOf({}), c.stored, GameId::forzaMotorsport);
        EXPECT_NEAR(f.topSpeed, c.top, 1e-9);
        EXPECT_NEAR(f.averageSpeed, c.average, 1e-9);
        EXPECT_EQ(f.fullThrottlePercent, c.throttle);
        EXPECT_EQ(f.heavyBrakePercent, c.brake);
        // The stored grip (0..1) × 100 stands for cornering and both grips.
        EXPECT_NEAR(f.corneringPercent, c.grip, 1e-9);
        EXPECT_NEAR(f.frontGripPercent, c.grip, 1e-9);
        EXPECT_NEAR(f.rearGripPercent, c.grip, 1e-9);
        // Slip ratios have no stored counterpart. NaN says "not known", where 0 would claim that
        // the tyres did not slip.
        EXPECT_TRUE(std::isnan(f.frontSlipRatioPercent));
        EXPECT_TRUE(std::isnan(f.rearSlipRatioPercent));
        EXPECT_EQ(f.speedFactor, 1.0);
        EXPECT_EQ(f.rpmChartMaxY, 0.0);
        // storedLap has a lap time, but without samples there is no end time to divide by it.
        EXPECT_FALSE(f.timedRaceFactor);
        EXPECT_TRUE(f.gearSpots.empty());
        EXPECT_EQ(f.averageTyreTemperature, (std::array<double, 4>{}));
        EXPECT_EQ(f.tyreWearOverLap, (std::array<double, 4>{}));
        // These optionals stay empty instead of reading 0, so a missing sensor can't be taken for
        // an engine without power or a lap without fuel use.
        EXPECT_FALSE(f.averageHorsepower);
        EXPECT_FALSE(f.f1GForce.lateral.average);
        EXPECT_FALSE(f.f1FuelUsedKg);
    }
}

TEST(LapFigures, StoredSpeedsFallBackInTheSeriesUnit) {
    // The stored mph are converted into whatever unit the series was built with: 150 × 1.609344 =
    // 241.4016 km/h.
    const auto kmh = computeLapFigures(
        test::insightsOf({}, GameId::forzaMotorsport, {.speedUnit = model::SpeedUnit::kilometer}),
        storedLap(), GameId::forzaMotorsport);
    EXPECT_NEAR(kmh.topSpeed, 150 * 1.609344, 1e-9);
    // Without the unit argument the series is in mph, and the stored value goes through unchanged.
    const auto mph = computeLapFigures(test::insightsOf({}, GameId::forzaMotorsport), storedLap(),
                                       GameId::forzaMotorsport);
    EXPECT_NEAR(mph.averageSpeed, 100.0, 1e-9);
}

// Four Forza samples: shares counted over the samples, speeds in m/s, tyres
// in °C, wear gained, grip and slip, the forces and the gears.
TEST(LapFigures, ForzaSamplesGiveSharesSpeedsTyresAndGrip) {
    const std::vector<Bytes> packets{
        forzaAt({.currentLap = 10,
                 .accel = 255,
                 .steer = 0,
                 .gear = 2,
                 .speed = 30,
                 .rpm = 5000,
                 .tireTempF = {212, 212, 212, 212},
                 .wear = {0.02f, 0.02f, 0.03f, 0.03f}}),
        forzaAt({.currentLap = 11,
                 .accel = 242,
                 .brake = 20,
                 .steer = 25,
                 .gear = 3,
                 .speed = 50,
                 .rpm = 7200,
                 .tireTempF = {230, 194, 212, 212},
                 .wear = {0.03f, 0.025f, 0.03f, 0.04f}}),
        forzaAt({.currentLap = 12,
                 .accel = 0,
                 .brake = 13,
                 .steer = -40,
                 .gear = 11,
                 .speed = 20,
                 .rpm = 3000,
                 .tireTempF = {212, 212, 248, 176},
                 .wear = {0.05f, 0.03f, 0.02f, 0.05f}}),
        forzaAt({.currentLap = 13,
                 .accel = 255,
                 .brake = 12,
                 .steer = 24,
                 .gear = 4,
                 .speed = 60,
                 .rpm = 8000,
                 .tireTempF = {212, 212, 212, 212},
                 .wear = {0.05f, 0.03f, 0.02f, 0.05f}}),
    };
    const auto series = siInsightsOf(packets);
    // The shares below are counts divided by four; a dropped or added sample would shift them all.
    ASSERT_EQ(series.samples().size(), 4u);
    const auto f = computeLapFigures(series, storedLap(), GameId::forzaMotorsport);

    // Measured speeds replace the stored ones as soon as there are samples: the highest is 60 and
    // the mean (30+50+20+60)/4 = 40.
    EXPECT_NEAR(f.topSpeed, 60.0, 1e-4);
    EXPECT_NEAR(f.averageSpeed, 40.0, 1e-4);
    EXPECT_NEAR(f.speedFactor, 100.0 / 60.0, 1e-6);
    EXPECT_DOUBLE_EQ(f.fullThrottlePercent, 50.0); // 255 reads 100, 242 reads 94.9
    EXPECT_DOUBLE_EQ(f.heavyBrakePercent, 50.0);   // 20 and 13 of 255 are above 5 %, 12 is not
    // 24 and 25 lie on either side of the limit: 24/127 is 18.9 % and 25/127 is 19.7 %. Samples
    // two and three count, which is two of four.
    EXPECT_DOUBLE_EQ(f.corneringPercent, 50.0);    // |25| and |-40| of -127..127
    // The neutral sent as 11 reads as the gear before it.
    EXPECT_EQ(f.gearSpots, (std::vector<GearSpot>{{0, 2}, {1, 3}, {2, 3}, {3, 4}}));
    EXPECT_DOUBLE_EQ(f.rpmChartMaxY, 8.0);
    EXPECT_FALSE(f.timedRaceFactor); // the times run from 0 to 3 s

    EXPECT_NEAR(f.averageTyreTemperature[0], 102.5, 1e-4); // 100, 110, 100, 100 °C
    // The extremes are taken over both wheels of the axle and over the whole lap: 194 °F on the
    // second wheel is 90 °C, 230 °F on the first is 110 °C.
    EXPECT_NEAR(f.minFrontTyreTemperature, 90.0, 1e-4);
    EXPECT_NEAR(f.maxFrontTyreTemperature, 110.0, 1e-4);
    EXPECT_NEAR(f.minRearTyreTemperature, 80.0, 1e-4);
    EXPECT_NEAR(f.maxRearTyreTemperature, 120.0, 1e-4);
    EXPECT_EQ(f.tyreTemperatureSamples, (std::vector<std::size_t>{0, 1, 2, 3}));
    // Wear in percent, last minus first; a wheel that wore back reads 0.
    EXPECT_NEAR(f.tyreWearOverLap[0], 3.0, 1e-4);
    EXPECT_NEAR(f.tyreWearOverLap[1], 1.0, 1e-4);
    // This wheel goes from 3 % to 2 %, a delta of −1 that is held at 0.
    EXPECT_EQ(f.tyreWearOverLap[2], 0.0);
    EXPECT_NEAR(f.tyreWearOverLap[3], 2.0, 1e-4);

    // Grip measured from the samples takes the place of the stored 40 %.
    EXPECT_NEAR(f.frontGripPercent, 50.0, 1e-4);
    EXPECT_NEAR(f.rearGripPercent, 25.0, 1e-4);
    EXPECT_NEAR(f.frontSlipRatioPercent, 10.0, 1e-4);
    EXPECT_NEAR(f.rearSlipRatioPercent, 20.0, 1e-4);
    EXPECT_NEAR(f.suspensionAverage[0], 0.41, 1e-6);
    // Forces land in the set of the game that sent them, and the other set stays empty. The
    // g-force card relies on that separation.
    EXPECT_TRUE(f.forzaGForce.lateral.average);
    EXPECT_FALSE(f.f1GForce.lateral.average);
    EXPECT_TRUE(f.averageHorsepower);
    EXPECT_TRUE(f.averageTorque);
    EXPECT_FALSE(f.hasF1Telemetry);
    EXPECT_FALSE(f.lmuFrontCompoundName);
}

TEST(LapFigures, SlipRatiosAreClampedIntoAPercent) {
    // 3.0 would be 300 % and is held at 100. The rear pair mixes −0.0 and 0.0 to check that no
    // minus zero survives, which an equality check alone would miss.
    const auto f = computeLapFigures(siInsightsOf({forzaAt({.slipRatio = {3.0f, 3.0f, -0.0f, 0.0f}})}),
                                     storedLap(), GameId::forzaMotorsport);
    EXPECT_EQ(f.frontSlipRatioPercent, 100.0);
    EXPECT_EQ(f.rearSlipRatioPercent, 0.0);
    EXPECT_FALSE(std::signbit(f.rearSlipRatioPercent));
}

TEST(LapFigures, ATimedRaceLapIsScaledByItsStoredLapTime) {
    // Sample times count from the first sample, so 5 and 1255 give an end time of 1250 s, and 1250
    // / 125 = 10.
    const auto series = siInsightsOf({forzaAt({.currentLap = 5}), forzaAt({.currentLap = 1255})});
    auto stored = storedLap();
    stored.lapTime = 125;
    EXPECT_EQ(computeLapFigures(series, stored, GameId::forzaMotorsport).timedRaceFactor, 10.0);
    stored.lapTime = 0;
    EXPECT_FALSE(computeLapFigures(series, stored, GameId::forzaMotorsport).timedRaceFactor);
}

// An F1 car-status packet with the player's fuel in tank (kg) and ERS store (J).
Bytes f1Status(double sessionTime, float fuel, float ersStore) {
    auto bytes = series::test::f1CarStatus(sessionTime);
    // The offsets below count from the start of the player's record, which depends on the record's
    // stride. All three values are written as little-endian floats over the fixture's bytes.
    const std::size_t o = telemetry::test::recordAt(telemetry::test::kStatusStride);
    testing::putLe<float>(bytes, o + 5, fuel);
    testing::putLe<float>(bytes, o + 9, 110.0f);
    testing::putLe<float>(bytes, o + 37, ersStore);
    return bytes;
}

TEST(LapFigures, F1TyresAreSmoothedAndStatusAndFuelComeFromTheCarStatus) {
    // One status stands before the samples and one after them, so the fuel used spans the whole
    // lap: 50 − 48.25.
    std::vector<Bytes> packets{f1Status(10.0, 50.0f, 1'000'000.0f)};
    for (int i = 0; i < 5; ++i) {
        packets.push_back(series::test::f1LapData(11.0 + i, 1.0 + i, 100.0 * (i + 1)));
        packets.push_back(
            test::f1CarTelemetry({.sessionTime = 11.0 + i, .gear = static_cast<std::int8_t>(i)}));
    }
    packets.push_back(f1Status(16.0, 48.25f, 3'000'000.0f));
    const auto series = siInsightsOf(packets, GameId::f125);
    // Five pairs of lap data and telemetry make five samples; the two status packets add none.
    ASSERT_EQ(series.samples().size(), 5u);
    const auto f = computeLapFigures(series, storedLap(), GameId::f125);

    EXPECT_TRUE(f.hasF1Telemetry);
    // The fixture's tyre temperatures are the same on every sample: smoothing
    // keeps five samples and their mean.
    ASSERT_EQ(f.tyreTemperatures[0].size(), 5u);
    EXPECT_NEAR(f.averageTyreTemperature[0], series.samples().tyreTemperature[0][0], 1e-9);
    EXPECT_DOUBLE_EQ(*f.f1FuelUsedKg, 1.75);
    // The later status wins. A mean of the two would be 2,000,000 J.
    EXPECT_EQ(f.f1ErsStoreEnergy, 3'000'000.0);
    EXPECT_DOUBLE_EQ(*f.f1ErsStorePercent, 0.75);
    EXPECT_TRUE(f.f1ActualTyreCompound);
    EXPECT_TRUE(f.f1AverageEngineTemperature);
    EXPECT_FALSE(f.timedRaceFactor);
    // Gears 0..4: neutral gives no spot.
    EXPECT_EQ(f.gearSpots.size(), 4u);
}

TEST(LapFigures, TheF1FuelRuleOverTheSeriesMatchesTheOneOverThePackets) {
    // No amounts are expected here: the test just holds the two implementations together. A change
    // to one fuel rule has to be made in the other as well.
    const struct {
        const char* name;
        std::vector<Bytes> packets;
    } cases[] = {
        {"falling", {f1Status(1, 50, 0), f1Status(2, 49.5f, 0), f1Status(3, 48, 0)}},
        {"rising", {f1Status(1, 40, 0), f1Status(2, 41, 0)}},
        {"one sample", {f1Status(1, 40, 0)}},
        {"no tank", {f1Status(1, -1, 0)}},
        {"none", {series::test::f1LapData(1, 1, 1)}},
    };
    for (const auto& c : cases) {
        const auto packets = series::test::lapOf(c.packets);
        const auto lap = series::decodeStoredLap(GameId::f125, packets);
        ASSERT_TRUE(lap);
        // Both sides may be without a value, and two empty results count as equal.
        EXPECT_EQ(series::f1FuelUsedKg(*lap), telemetry::computeF1FuelConsumedKgFromLapPackets(packets))
            << c.name;
    }
}

TEST(LapFigures, LmuCompoundsOnlyForALeMansUltimateSession) {
    const std::vector<Bytes> packets{test::lmuLive(10.0), test::lmuLive(11.0)};
    const auto series = siInsightsOf(packets, GameId::lmu);
    // front() on an empty list is undefined, so the test stops here if no compound was read.
    ASSERT_FALSE(series.lmuCompounds().frontIndexes.empty());
    const auto lmu = computeLapFigures(series, storedLap(), GameId::lmu);
    EXPECT_EQ(lmu.lmuFrontCompoundIndex, series.lmuCompounds().frontIndexes.front().key);
    EXPECT_EQ(lmu.lmuRearCompoundIndex, series.lmuCompounds().rearIndexes.front().key);
    // The same series with another game: the game passed in decides whether compounds are shown,
    // not the data that happens to be there.
    const auto other = computeLapFigures(series, storedLap(), GameId::forzaMotorsport);
    EXPECT_FALSE(other.lmuFrontCompoundIndex);
    EXPECT_FALSE(other.lmuFrontCompoundName);
}

} // namespace
} // namespace halvex::analysis
