/*
 * Checks how two laps become a curve of time gained or lost, first stage by stage and then as a
 * whole. The stage tests cover rescaling a timeline, reducing distance samples to a rising series
 * with matching times, interpolating in it, closing the curve at both ends and finding its visible
 * range. The whole path goes through computeTimeDelta, which takes times, distances and a lap time
 * for each lap and compares by distance, or by share of lap time when there are no distances.
 * Those tests assert the status before they read any points. Steady synthetic laps keep the
 * expected gaps easy to work out by hand.
 */
#include "analysis/time_delta.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::analysis {
namespace {

// Serves as a bad sample that the builders must drop, and once as a "not found" marker.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A lap at a steady `speed` (m/s) over `length` m, one sample every
// `step` s, distances from `start`.
struct Steady {
    // Times and distances run in parallel: entry i of both describes the same sample.
    std::vector<double> times;
    std::vector<double> distances;
};

// Speed and step must be above zero, as both are divisors. With 1000 m at 10 m/s the lap lasts 100
// s and gets a sample about every metre.
Steady steadyLap(double length, double speed, double step = 0.1, double start = 0.0) {
    Steady lap;
    const double duration = length / speed;
    const auto n = static_cast<std::size_t>(std::floor(duration / step));
    for (std::size_t i = 0; i <= n; ++i) {
        // The cap keeps a rounding error in i * step from putting a sample past the end of the
        // lap.
        const double t = std::min(static_cast<double>(i) * step, duration);
        lap.times.push_back(t);
        lap.distances.push_back(start + t * speed);
    }
    // A duration that is no multiple of the step leaves a gap at the end. For 1000 m at 30 m/s the
    // loop stops at 33.3 s, and this adds the sample at 33.33 s, so the lap reaches its full
    // length.
    if (lap.times.back() < duration) {
        lap.times.push_back(duration);
        lap.distances.push_back(start + length);
    }
    return lap;
}

TEST(TimeDeltaTest, TimelineIsRescaledToTheLapTime) {
    struct Case {
        std::vector<double> times;
        double lapTime;
        std::vector<double> expected;
    };
    // The factor is the lap time over the last usable entry. In the fifth case NaN and -1 are
    // dropped and 4 / 2 = 2 turns 0.5, 1, 2 into 1, 2, 4; the expected start is 0, so the first
    // entry is pinned there while the others are not shifted.
    const Case cases[] = {
        {{}, 90, {}},
        {{0, 1, 2, 4}, 8, {0, 2, 4, 8}},
        {{0, 1, 2, 4}, 0, {0, 1, 2, 4}},  // lap time 0: no rescale
        {{0, 1, 2, 4}, -3, {0, 1, 2, 4}}, // unknown
        {{0.5, 1, kNaN, -1, 2}, 4, {0, 2, 4}},
        {{3, 4}, 8, {0, 8}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(buildTimelineForDelta(c.times, c.lapTime), c.expected);
    }

    // This one works in place and does shift: every entry loses the first one, 2.5. The last would
    // become -0.5 and is held at 0.
    std::vector<double> times{2.5, 3.0, 2.0};
    normalizeTimeline(times);
    EXPECT_EQ(times, (std::vector<double>{0.0, 0.5, 0.0}));
}

TEST(TimeDeltaTest, DistanceTimeSeriesRestartsAtAWrapAndEndsAtTheSecond) {
    // The fall from 5790 to 0 discards the two points before it; the fall from 5000 to 30 ends the
    // series. Times are not moved to zero at the restart, so the first one kept is 0.2.
    const std::vector<double> distances{5780, 5790, 0, 10, 20, 4000, 5000, 30, 40};
    const std::vector<double> timeline{0, 0.1, 0.2, 0.3, 0.4, 60, 75, 76, 77};
    const auto s = buildDistanceTimeSeries(distances, timeline);
    EXPECT_EQ(s.distances, (std::vector<double>{0, 10, 20, 4000, 5000}));
    EXPECT_EQ(s.times, (std::vector<double>{0.2, 0.3, 0.4, 60, 75}));
}

TEST(TimeDeltaTest, DistanceTimeSeriesFalls) {
    struct Case {
        const char* name;
        std::vector<double> distances;
        std::vector<double> expectedDistances;
    };
    // After a restart, distances count from the place of the restart: in "wrap early" 1400 becomes
    // 0 and 1500 becomes 100. In "dip" the held sample repeats 100 and is merged with it, so three
    // points remain.
    const Case cases[] = {
        // 20 m back at 3,000 m: ignored, the series goes on after it.
        {"small fall", {0, 1000, 3000, 2980, 3100}, {0, 1000, 3000, 3100}},
        {"half a metre", {0, 1000, 999.5, 1001}, {0, 1000, 1001}},
        // 1,600 m back at 3,000 m with more than 8 points: the lap is over.
        {"wrap after 8 points",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 3000, 1400, 1500},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 3000}},
        // The same fall early on: a restart there.
        {"wrap early", {0, 3000, 1400, 1500}, {0, 100}},
        // A dip within 1 mm is held at the distance before.
        {"dip", {0, 100, 99.9995, 200}, {0, 100, 200}},
        {"non-finite skipped", {kNaN, 0, kNaN, 50}, {0, 50}},
    };
    for (const auto& c : cases) {
        std::vector<double> timeline;
        // The sample index serves as its time, since only the distances matter to these cases.
        for (std::size_t i = 0; i < c.distances.size(); ++i) {
            timeline.push_back(static_cast<double>(i));
        }
        const auto s = buildDistanceTimeSeries(c.distances, timeline);
        EXPECT_EQ(s.distances, c.expectedDistances) << c.name;
        EXPECT_EQ(s.distances.size(), s.times.size()) << c.name;
    }
    EXPECT_TRUE(buildDistanceTimeSeries({}, std::vector<double>{0, 1}).distances.empty());
}

TEST(TimeDeltaTest, RepeatedPlacesKeepTheEarlierDistanceTimeAndTheLaterProgressTime) {
    // 10.0000001 counts as the same place as 10. The first arrival is kept, so the time is 1 and
    // not 2.
    const auto d =
        buildDistanceTimeSeries(std::vector<double>{0, 10, 10.0000001, 20}, std::vector<double>{0, 1, 2, 3});
    EXPECT_EQ(d.distances, (std::vector<double>{0, 10, 20}));
    EXPECT_EQ(d.times, (std::vector<double>{0, 1, 3}));

    // Here the near repeat of 0.5 overwrites the time with 2. The step back to 0.4 is dropped
    // along with its time 3, and 1.5 is capped at 1.
    const auto p = buildProgressTimeSeries(std::vector<double>{0, 0.5, 0.5000001, 0.4, 1.5},
                                           std::vector<double>{0, 1, 2, 3, 4});
    EXPECT_EQ(p.progress, (std::vector<double>{0, 0.5, 1}));
    EXPECT_EQ(p.times, (std::vector<double>{0, 2, 4}));
}

TEST(TimeDeltaTest, InterpolationAtTheEndsAndBetween) {
    const std::vector<double> distances{0, 10, 20};
    const std::vector<double> times{0.5, 1.5, 2.5};
    // Targets outside the series take the time of the nearest end, with no extrapolation. Inside,
    // 15 lies halfway between 10 and 20, which gives 1.5 + 0.5 = 2.0.
    EXPECT_DOUBLE_EQ(interpolateTimeAtDistance(distances, times, -5), 0.5);
    EXPECT_DOUBLE_EQ(interpolateTimeAtDistance(distances, times, 0), 0.5);
    EXPECT_DOUBLE_EQ(interpolateTimeAtDistance(distances, times, 15), 2.0);
    EXPECT_DOUBLE_EQ(interpolateTimeAtDistance(distances, times, 99), 2.5);
    // An empty series gives 0 instead of reading a first entry that does not exist.
    EXPECT_DOUBLE_EQ(interpolateTimeAtDistance({}, {}, 5), 0.0);
    EXPECT_DOUBLE_EQ(interpolateTimeAtProgress(std::vector<double>{0, 1}, std::vector<double>{0, 10}, 2),
                     10.0);
    EXPECT_DOUBLE_EQ(interpolateTimeAtProgress(std::vector<double>{0, 1}, std::vector<double>{0, 10}, 0.25),
                     2.5);
}

TEST(TimeDeltaTest, DedupeValues) {
    EXPECT_EQ(dedupeValues({}), std::vector<double>{});
    // Input without a single finite value yields one 0, whereas empty input stays empty. Otherwise
    // the result is sorted, and of two values as close as 1 and 1.00005 the smaller stays.
    EXPECT_EQ(dedupeValues(std::vector<double>{kNaN}), std::vector<double>{0});
    EXPECT_EQ(dedupeValues(std::vector<double>{3, 1, 1.00005, 2}), (std::vector<double>{1, 2, 3}));
}

TEST(TimeDeltaTest, IdenticalLapsGiveAFlatLine) {
    const auto lap = steadyLap(5000, 50);
    const auto delta = computeTimeDelta({lap.times, lap.distances, 100}, {lap.times, lap.distances, 100});
    // A fatal assertion is needed here, because front() and back() below are undefined on an empty
    // curve.
    ASSERT_EQ(delta.status, TimeDelta::Status::points);
    EXPECT_TRUE(delta.byDistance);
    EXPECT_DOUBLE_EQ(delta.maxX, 100);
    EXPECT_DOUBLE_EQ(delta.points.x.front(), 0);
    EXPECT_DOUBLE_EQ(delta.points.y.front(), 0);
    EXPECT_DOUBLE_EQ(delta.points.x.back(), 100);
    for (const double y : delta.points.y) {
        ASSERT_DOUBLE_EQ(y, 0.0);
    }
}

TEST(TimeDeltaTest, ACopyWithLongerDistancesAndForzaLapsOfTwoLengthsAtOnePaceAreFlat) {
    // One pace over two measured lengths (a wider line, another
    // measurement): compared at the same share of each lap.
    const auto a = steadyLap(5790, 57.9);
    auto b = a;
    for (double& d : b.distances) {
        // Only the distances are stretched. The times stay the same, so both laps reach any given
        // share of their length at the same moment.
        d *= 5830.0 / 5790.0;
    }
    auto c = a;
    for (double& d : c.distances) {
        d *= 1.1;
    }
    for (const auto* other : {&b, &c}) {
        const auto delta =
            computeTimeDelta({a.times, a.distances, 100}, {other->times, other->distances, 100});
        ASSERT_EQ(delta.status, TimeDelta::Status::points);
        for (const double y : delta.points.y) {
            // Scaling the distances brings rounding into the shares, hence a tolerance where
            // identical laps can demand exactly 0.
            ASSERT_NEAR(y, 0.0, 1e-9);
        }
    }
}

TEST(TimeDeltaTest, SignIsLapTwoMinusLapOne) {
    // Lap 2 loses a second over the first half and gains it back after.
    const auto a = steadyLap(1000, 10); // 100 s
    Steady b;
    for (std::size_t i = 0; i < a.times.size(); ++i) {
        const double d = a.distances[i];
        b.distances.push_back(d);
        // At 500 m this lap is at 51 s against 50 s for the other, a delta of +1, so positive
        // means lap 2 is behind. The second half takes 49 s and brings the total back to 100 s.
        b.times.push_back(d <= 500 ? d / 500 * 51 : 51 + (d - 500) / 500 * 49);
    }
    const auto delta = computeTimeDelta({a.times, a.distances, 100}, {b.times, b.distances, 100});
    ASSERT_EQ(delta.status, TimeDelta::Status::points);
    // If no point lies at x 50, the value stays NaN and the EXPECT_NEAR below fails, so a missing
    // grid point cannot pass unnoticed.
    double atHalf = kNaN;
    for (std::size_t i = 0; i < delta.points.size(); ++i) {
        if (std::abs(delta.points.x[i] - 50) < 1e-9) {
            atHalf = delta.points.y[i];
        }
    }
    EXPECT_NEAR(atHalf, 1.0, 1e-9);
    EXPECT_NEAR(delta.points.y.back(), 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(delta.finalDelta, 0.0);
}

TEST(TimeDeltaTest, ADipEarlyInTheLapLeavesTheRestOfTheCurve) {
    const auto a = steadyLap(1000, 10);
    auto b = steadyLap(1000, 10);
    // Samples are 1 m apart, so this one belongs at 3 m but now sits just under 2 m. The fall is
    // below the 1 mm within which a dip is held, so it must not end or restart the series.
    b.distances[3] = b.distances[2] - 0.0005; // 0.0005 m back
    const auto delta = computeTimeDelta({a.times, a.distances, 100}, {b.times, b.distances, 100});
    ASSERT_EQ(delta.status, TimeDelta::Status::points);
    for (std::size_t i = 0; i < delta.points.size(); ++i) {
        // The disturbed sample lies near x 0.3 (3 m of 1000 m on an axis of 100), so the check
        // begins after it.
        if (delta.points.x[i] > 1.0) {
            ASSERT_NEAR(delta.points.y[i], 0.0, 1e-6) << "at x " << delta.points.x[i];
        }
    }
}

TEST(TimeDeltaTest, EndsOfTheCurve) {
    // A first point near (0, 0) is replaced, one away from it gets (0, 0)
    // before it; the end is (maxX, the lap-time gap).
    const auto lap1 = steadyLap(1000, 10);
    // Lap 2 has no sample at its start: its first place is 0.5 % in.
    Steady lap2;
    // All times are 2 % longer, so the last sample falls at 102 s and agrees with the lap time
    // passed below.
    for (std::size_t i = 5; i < lap1.times.size(); ++i) {
        lap2.times.push_back(lap1.times[i] * 1.02);
        lap2.distances.push_back(lap1.distances[i]);
    }
    const auto delta = computeTimeDelta({lap1.times, lap1.distances, 100}, {lap2.times, lap2.distances, 102});
    ASSERT_EQ(delta.status, TimeDelta::Status::points);
    EXPECT_DOUBLE_EQ(delta.points.x.front(), 0);
    EXPECT_DOUBLE_EQ(delta.points.y.front(), 0);
    // The axis runs to the longer of the two lap times, and the curve must end there with 102 -
    // 100 = 2.
    EXPECT_DOUBLE_EQ(delta.maxX, 102);
    EXPECT_DOUBLE_EQ(delta.points.x.back(), 102);
    EXPECT_DOUBLE_EQ(delta.points.y.back(), 2.0);
    EXPECT_DOUBLE_EQ(delta.finalDelta, 2.0);
    for (std::size_t i = 1; i < delta.points.size(); ++i) {
        ASSERT_GE(delta.points.x[i], delta.points.x[i - 1]);
    }

    // The fallback by lap-time share, first point at x 0.5 when lap 1's
    // timeline starts late: (0, 0) goes before it.
    const std::vector<double> tl1{0, 50, 100};
    const std::vector<double> tl2{0, 55, 110};
    // Halfway, x is 0.5 * 110 = 55 and y is 50 - 55 = -5. The builder subtracts the second
    // timeline from the first, while computeTimeDelta reports lap 2 minus lap 1, so the order of
    // the arguments decides the sign.
    auto spots = buildIndexBasedDeltaSpots(tl1, tl2, 100, 110, 110);
    EXPECT_EQ(spots.x, (std::vector<double>{0, 55, 110}));
    EXPECT_EQ(spots.y, (std::vector<double>{0, -5, -10}));
}

TEST(TimeDeltaTest, StartAndEndRules) {
    struct Case {
        DeltaPoints points;
        double maxX;
        double finalDelta;
        DeltaPoints expected;
        double expectedMaxX;
    };
    // Points within a small distance of an end are replaced, as in the first case; in the second,
    // both ends are added. In the third the curve already reaches 120, so maxX grows to match. In
    // the fourth maxX 0 becomes the last x, 50, and the final delta 3 is added as a second point
    // at that x.
    const Case cases[] = {
        {{{0.0005, 50, 99.9995}, {0.0004, 1, 2.0004}}, 100, 2, {{0, 50, 100}, {0, 1, 2}}, 100},
        {{{0.5, 50, 90}, {0.2, 1, 1}}, 100, 2, {{0, 0.5, 50, 90, 100}, {0, 0.2, 1, 1, 2}}, 100},
        {{{0, 50, 120}, {0, 1, 2}}, 100, 2, {{0, 50, 120}, {0, 1, 2}}, 120},
        {{{0, 50}, {0, 1}}, 0, 3, {{0, 50, 50}, {0, 1, 3}}, 50},
    };
    for (const auto& c : cases) {
        // closeDeltaCurve changes both the points and maxX in place, so each case works on copies.
        auto points = c.points;
        double maxX = c.maxX;
        closeDeltaCurve(points, maxX, c.finalDelta);
        EXPECT_EQ(points.x, c.expected.x);
        EXPECT_EQ(points.y, c.expected.y);
        EXPECT_DOUBLE_EQ(maxX, c.expectedMaxX);
    }
}

TEST(TimeDeltaTest, WithoutDistancesTheLapTimeSharesAreCompared) {
    const std::vector<double> none;
    // Both lap times are 0 as well, so the axis length has to come from the timelines, which end
    // at 1.
    const auto same =
        computeTimeDelta({std::vector<double>{0, 1}, none, 0}, {std::vector<double>{0, 1}, none, 0});
    ASSERT_EQ(same.status, TimeDelta::Status::points);
    EXPECT_FALSE(same.byDistance);
    EXPECT_EQ(same.points.x, (std::vector<double>{0, 1}));
    EXPECT_EQ(same.points.y, (std::vector<double>{0, 0}));

    // Lap time 0: no rescale; the final point is the difference of the
    // timelines' last entries.
    const auto unknown = computeTimeDelta({std::vector<double>{0, 40, 80}, none, 0},
                                          {std::vector<double>{0, 45, 90}, none, 0});
    ASSERT_EQ(unknown.status, TimeDelta::Status::points);
    EXPECT_DOUBLE_EQ(unknown.finalDelta, 10);
    EXPECT_DOUBLE_EQ(unknown.maxX, 90);
    EXPECT_DOUBLE_EQ(unknown.points.y.back(), 10);

    // An empty timeline counts as a lap that is absent, which is reported differently from one
    // with too few samples.
    EXPECT_EQ(computeTimeDelta({none, none, 90}, {std::vector<double>{0, 1}, none, 90}).status,
              TimeDelta::Status::needBothLaps);
    EXPECT_EQ(
        computeTimeDelta({std::vector<double>{0}, none, 90}, {std::vector<double>{0, 1}, none, 90}).status,
        TimeDelta::Status::notEnoughDataPoints);
    // The samples are counted after the bad ones are dropped: three entries with two NaN leave
    // one, too few for a curve.
    EXPECT_EQ(computeTimeDelta({std::vector<double>{kNaN, kNaN, 2}, none, 90},
                               {std::vector<double>{0, 1}, none, 90})
                  .status,
              TimeDelta::Status::notEnoughDataPoints);
}

TEST(TimeDeltaTest, DistanceSpotsReplaceAndInsertTheStart) {
    // Spots built directly: the share grid of both laps.
    const DistanceTimeSeries s1{{0, 50, 100}, {0, 5, 10}};
    const DistanceTimeSeries s2{{0, 100, 200}, {0, 6, 12}};
    // The laps are 100 m and 200 m long, so they are compared at equal shares. At one half the
    // times are 5 and 6, giving y = -1 at x = 0.5 * 12 = 6.
    const auto spots = buildDistanceBasedDeltaSpots(s1, s2, 10, 12, 12);
    EXPECT_EQ(spots.x, (std::vector<double>{0, 6, 12}));
    EXPECT_EQ(spots.y, (std::vector<double>{0, -1, -2}));
    // A single point, or a series whose length is 0, has no shares to compare, so the result is
    // empty.
    EXPECT_TRUE(buildDistanceBasedDeltaSpots({{0}, {0}}, s2, 10, 12, 12).empty());
    EXPECT_TRUE(buildDistanceBasedDeltaSpots({{0, 0}, {0, 1}}, s2, 10, 12, 12).empty());
}

TEST(TimeDeltaTest, VisibleRange) {
    const DeltaPoints points{{0, 1, 2, 3}, {0, -0.5, 2, kNaN}};
    DeltaRange range;
    // The finite values run from -0.5 to 2 and the range leaves 1 free on either side. The NaN at
    // x 3 is ignored.
    ASSERT_TRUE(deltaRangeIn(points, 0, 3, range));
    EXPECT_DOUBLE_EQ(range.minY, -1.5);
    EXPECT_DOUBLE_EQ(range.maxY, 3.0);
    // Only the point at x 1 lies in this window, so the range is -0.5 with 1 on either side; the
    // neighbours outside do not widen it.
    ASSERT_TRUE(deltaRangeIn(points, 0.5, 1.5, range));
    EXPECT_DOUBLE_EQ(range.minY, -1.5);
    EXPECT_DOUBLE_EQ(range.maxY, 0.5);
    EXPECT_FALSE(deltaRangeIn(points, 3.5, 4, range));
}

} // namespace
} // namespace halvex::analysis
