#include "analysis/lap_alignment.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::analysis {
namespace {

using series::Offset;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A square reference of side 1 driven anticlockwise from (0, 0), 40 points
// a side, closed on its first point.
TrackLine squareReference() {
    TrackLine line;
    const Offset corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int side = 0; side < 4; ++side) {
        const Offset a = corners[side];
        const Offset b = corners[(side + 1) % 4];
        for (int k = 0; k < 40; ++k) {
            line.push_back(a + (b - a) * (k / 40.0));
        }
    }
    line.push_back(corners[0]);
    return line;
}

// A lap round the same square starting half-way (at (1, 1)), slightly
// off the line, 300 points.
TrackLine lapFromHalfWay() {
    TrackLine line;
    const Offset corners[] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    for (int side = 0; side < 4; ++side) {
        const Offset a = corners[side];
        const Offset b = corners[(side + 1) % 4];
        for (int k = 0; k < 75; ++k) {
            const Offset p = a + (b - a) * (k / 75.0);
            line.push_back({p.dx + 0.003, p.dy - 0.002});
        }
    }
    return line;
}

TEST(LapAlignmentTest, ResampleByIndexKeepsEndsAndInterpolates) {
    struct Case {
        std::vector<double> values;
        std::size_t count;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {{}, 3, {0, 0, 0}},
        {{7}, 4, {7, 7, 7, 7}},
        {{1, 2, 3}, 0, {}},
        {{0, 10}, 5, {0, 2.5, 5, 7.5, 10}},
        {{0, 10, 20, 30}, 2, {0, 30}},
        {{4, 8}, 1, {4}},
        {{0, 3, 6, 9, 12}, 3, {0, 6, 12}},
    };
    for (const auto& c : cases) {
        const auto out = resampleSeriesByIndex(c.values, c.count);
        ASSERT_EQ(out.size(), c.expected.size());
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_DOUBLE_EQ(out[i], c.expected[i]) << "entry " << i;
        }
    }
}

TEST(LapAlignmentTest, ProjectionOfALapStartingHalfWayIsMonotoneAndNormalised) {
    const auto reference = squareReference();
    const auto lap = lapFromHalfWay();
    for (const auto search : {ProjectionSearch::windowed, ProjectionSearch::full}) {
        const auto progress = buildProjectedTrackProgress(lap, reference, search);
        ASSERT_EQ(progress.size(), lap.size());
        EXPECT_DOUBLE_EQ(progress.front(), 0.0);
        EXPECT_DOUBLE_EQ(progress.back(), 1.0);
        for (std::size_t i = 1; i < progress.size(); ++i) {
            ASSERT_GE(progress[i], progress[i - 1]) << "at " << i;
        }
        // Half-way through the lap it is half-way round the square: the
        // unwrap carried it over the reference's start.
        EXPECT_NEAR(progress[150], 0.5, 0.01);
    }
    // The phase offset: the lap begins half-way along the reference.
    EXPECT_NEAR(computeTrackPhaseOffsetRatio(lap, reference), 0.5, 0.01);
}

TEST(LapAlignmentTest, ProjectionNeedsTwoPointsAndALength) {
    const auto reference = squareReference();
    EXPECT_TRUE(buildProjectedTrackProgress(TrackLine{{0.5, 0.5}}, reference).empty());
    EXPECT_TRUE(buildProjectedTrackProgress(lapFromHalfWay(), TrackLine{{0, 0}}).empty());
    EXPECT_TRUE(buildProjectedTrackProgress(lapFromHalfWay(), TrackLine{{0, 0}, {0, 0}}).empty());
    // A lap standing still projects onto one place: no span, no progress.
    EXPECT_TRUE(buildProjectedTrackProgress(TrackLine{{0.5, 0.01}, {0.5, 0.01}}, reference).empty());
    EXPECT_DOUBLE_EQ(projectPointToReferenceProgress({}, {0, 0}, reference, 4.0), 0.0);
    EXPECT_DOUBLE_EQ(computeTrackPhaseOffsetRatio({}, reference), 0.0);
}

TEST(LapAlignmentTest, ReferenceIsTheFirstLineWithTwoPoints) {
    const TrackLine one{{0.1, 0.1}};
    const TrackLine a{{0, 0}, {1, 0}};
    const TrackLine b{{0, 1}, {1, 1}};
    EXPECT_EQ(resolveTrackReferenceLine(a, b, one, one), a);
    EXPECT_EQ(resolveTrackReferenceLine(one, b, a, one), b);
    EXPECT_EQ(resolveTrackReferenceLine({}, one, a, b), a);
    EXPECT_EQ(resolveTrackReferenceLine({}, {}, one, b), b);
    EXPECT_TRUE(resolveTrackReferenceLine({}, one, one, {}).empty());
}

TEST(LapAlignmentTest, DistanceAlignmentWithPhaseQuarterStartsAtThreeQuarters) {
    // A lap of 1,000 m whose value is its distance: entry j of the aligned
    // series stands for the place at j / (count - 1) of the reference, and
    // the lap's own start lies at 25 % of it.
    std::vector<double> distances;
    for (int i = 0; i <= 1000; ++i) {
        distances.push_back(i);
    }
    const std::size_t count = 401;
    const auto aligned = buildTrackAlignedSeries(distances, std::nullopt, count, distances, 0.25);
    ASSERT_EQ(aligned.size(), count);
    EXPECT_NEAR(aligned[0], 750.0, 1e-9);   // entry 0: the value at 75 % of the lap
    EXPECT_NEAR(aligned[100], 0.0, 1e-9);   // 25 % of the axis: the lap's start
    EXPECT_NEAR(aligned[200], 250.0, 1e-9); // half-way: a quarter into the lap
    EXPECT_NEAR(aligned[399], 747.5, 1e-9); // wraps round to the entry before 0
}

TEST(LapAlignmentTest, DistanceAlignmentHoldsSmallFallsAndStopsAtAWrap) {
    // 0..3000 m with a 20 m fall at 3,000 m: held; then a fall of 2,900 m
    // (a wrap): the series ends there.
    std::vector<double> distances{0, 1000, 2000, 3000, 2980, 3500, 600, 700};
    std::vector<double> values{0, 1, 2, 3, 3.1, 3.5, 50, 60};
    const auto aligned = buildTrackAlignedSeries(distances, std::nullopt, 8, values, 0.0);
    ASSERT_EQ(aligned.size(), 8u);
    EXPECT_DOUBLE_EQ(aligned[0], 0.0);
    // Entry 6 stands for 3,000 m of the 3,500 m the series kept: the held
    // sample's value; the wrapped samples were not taken. The last entry is
    // the reference's end, the lap's start again.
    EXPECT_DOUBLE_EQ(aligned[6], 3.1);
    EXPECT_DOUBLE_EQ(aligned[7], 0.0);
    for (const double v : aligned) {
        EXPECT_LT(v, 50.0);
    }
}

TEST(LapAlignmentTest, ProgressAlignmentIgnoresPhaseAndFallsBackWithoutSpan) {
    const std::vector<double> progress{0.0, 0.25, 0.5, 0.75, 1.0};
    const std::vector<double> values{0, 10, 20, 30, 40};
    const std::vector<double> distances{0, 1, 2, 3, 4};
    const auto byProgress =
        buildTrackAlignedSeries(distances, std::span<const double>(progress), 9, values, 0.4);
    const std::vector<double> expected{0, 5, 10, 15, 20, 25, 30, 35, 40};
    EXPECT_EQ(byProgress, expected);
    // Progress without a span: the distance branch.
    const std::vector<double> flat(5, 0.3);
    const auto byDistance = buildTrackAlignedSeries(distances, std::span<const double>(flat), 9, values, 0.0);
    // By distance the last entry is the reference's end, which is the lap's
    // start again.
    const std::vector<double> wrapped{0, 5, 10, 15, 20, 25, 30, 35, 0};
    EXPECT_EQ(byDistance, wrapped);
    // Too few values: by index.
    EXPECT_EQ(buildTrackAlignedSeries(distances, std::nullopt, 3, std::vector<double>{5}, 0.0),
              (std::vector<double>{5, 5, 5}));
    EXPECT_TRUE(buildTrackAlignedSeries(distances, std::nullopt, 0, values, 0.0).empty());
}

TEST(LapAlignmentTest, AxisHelpers) {
    const std::vector<double> nanOnly{kNaN, kNaN};
    EXPECT_DOUBLE_EQ(maxSeriesValue(nanOnly, nanOnly), 8.0);
    EXPECT_DOUBLE_EQ(minSeriesValue(nanOnly, nanOnly), 0.0);
    EXPECT_DOUBLE_EQ(maxSeriesValue(std::vector<double>{1, kNaN, 3}, std::vector<double>{-2, 2}), 3.0);
    EXPECT_DOUBLE_EQ(minSeriesValue(std::vector<double>{1, kNaN, 3}, std::vector<double>{-2, 2}), -2.0);

    EXPECT_EQ(firstFiniteValue(std::vector<double>{kNaN, 4, 5}), 4.0);
    EXPECT_EQ(firstFiniteValue(nanOnly), std::nullopt);

    EXPECT_DOUBLE_EQ(ratioFromAxisX(5, 0), 0.0);
    EXPECT_DOUBLE_EQ(ratioFromAxisX(-1, 10), 0.0);
    EXPECT_DOUBLE_EQ(ratioFromAxisX(25, 10), 1.0);
    const std::vector<double> times{0, 30, 60, kNaN};
    EXPECT_DOUBLE_EQ(timelineSpanForLapTime(times, 90), 60.0);
    EXPECT_DOUBLE_EQ(timelineSpanForLapTime(std::vector<double>{0, kNaN}, 90), 90.0);
    EXPECT_DOUBLE_EQ(timelineSpanForLapTime({}, -1), 0.0);
    EXPECT_DOUBLE_EQ(timeAtAxisX(times, 50, 90, 100), 30.0);

    const std::vector<double> values{1, 2, 3};
    EXPECT_DOUBLE_EQ(clampedValueAt({}, 2), 0.0);
    EXPECT_DOUBLE_EQ(clampedValueAt(values, -4), 1.0);
    EXPECT_DOUBLE_EQ(clampedValueAt(values, 1), 2.0);
    EXPECT_DOUBLE_EQ(clampedValueAt(values, 9), 3.0);

    EXPECT_DOUBLE_EQ(wrapUnitProgress(1.25), 0.25);
    EXPECT_DOUBLE_EQ(wrapUnitProgress(-0.25), 0.75);
    EXPECT_DOUBLE_EQ(wrapUnitProgress(kNaN), 0.0);
}

TEST(LapAlignmentTest, TouchSetsTheHoveredPlaceAndLiftingClearsIt) {
    const TouchAlignment projected{.useTrackDistanceAlignment = true, .hasProjectedTrackAlignment = true};
    const TouchAlignment byDistance{.useTrackDistanceAlignment = true,
                                    .hasProjectedTrackAlignment = false,
                                    .lap1PhaseOffset = 0.25,
                                    .lap2PhaseOffset = 0.9};
    struct Case {
        std::optional<double> current;
        ChartTouch touch;
        double maxX;
        TouchAlignment alignment;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {std::nullopt, {ChartTouchKind::move, 50.0, 0}, 100.0, projected, 0.5},
        {0.5, {ChartTouchKind::tapUp, 50.0, 0}, 100.0, projected, std::nullopt},
        {0.5, {ChartTouchKind::exit, std::nullopt, 0}, 100.0, projected, std::nullopt},
        {0.5, {ChartTouchKind::longPressEnd, std::nullopt, 0}, 100.0, projected, std::nullopt},
        {0.5, {ChartTouchKind::panEnd, std::nullopt, 0}, 100.0, projected, std::nullopt},
        {0.3, {ChartTouchKind::move, std::nullopt, 0}, 100.0, projected, 0.3},
        {std::nullopt, {ChartTouchKind::hover, 40.0, 0}, 0.0, projected, 0.0},
        {std::nullopt, {ChartTouchKind::move, 50.0, 0}, 100.0, byDistance, 0.75},
        {std::nullopt, {ChartTouchKind::move, 50.0, 1}, 100.0, byDistance, 0.4},
        {std::nullopt,
         {ChartTouchKind::move, 50.0, 1},
         100.0,
         TouchAlignment{.useTrackDistanceAlignment = false},
         0.5},
    };
    for (const auto& c : cases) {
        const auto out = handleLineTouch(c.current, c.touch, c.maxX, c.alignment);
        ASSERT_EQ(out.has_value(), c.expected.has_value());
        if (out) {
            EXPECT_NEAR(*out, *c.expected, 1e-12);
        }
    }
}

TEST(LapAlignmentTest, NearestHelpers) {
    const TrackLine line{{0, 0}, {1, 0}, {1, 0}, {2, 0}};
    EXPECT_EQ(nearestTrackPointIndex(line, {1.1, 0.2}), 1u); // a tie goes to the first
    EXPECT_EQ(nearestTrackPointIndex({}, {1, 1}), 0u);
    EXPECT_EQ(indexAtTrackDistance(std::vector<double>{0, 10, 20}, 14), 1u);
    EXPECT_EQ(indexAtTrackDistance({}, 14), 0u);
    const auto cumulative = computeTrackCumulativeDistances(line);
    EXPECT_EQ(cumulative, (std::vector<double>{0, 1, 1, 2}));
    EXPECT_TRUE(computeTrackCumulativeDistances({}).empty());
}

} // namespace
} // namespace halvex::analysis
