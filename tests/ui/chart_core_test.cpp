/*
 * Checks the charts layer by layer: the series handle that owns or borrows its numbers, the
 * reduction that picks the rows worth drawing, the geometry helpers, and the item that paints
 * them. Data runs in that order: a handle goes to the reduction together with a column window, the
 * kept rows become canvas points, and the item strokes and fills them. The item tests share one
 * fixture that paints into an image and reads single pixels back, so they check what is seen and
 * not how it was drawn. Counters on the item tell whether a paint reused earlier work.
 */
#include "app/charts/chart_geometry.h"
#include "app/charts/chart_line.h"
#include "app/charts/column_reduction.h"
#include "app/charts/line_chart_item.h"
#include "app/charts/series_handle.h"
#include "series/lap_series.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

// Stands for a gap when it is a sample's value or place, and for an unusable bound when it is
// passed to the range helpers.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A window with nothing scrolled away: chart x 0 to xMax lies over canvas 0 to width, and the
// visible part is that same stretch. Tests that need a zoom or a scroll spell out the fields
// themselves.
ColumnWindow windowOver(double xMax, double width, double ratio = 1.0) {
    return {0.0, xMax, 0.0, width, 0.0, width, ratio};
}

// runEnds holds exclusive end offsets into rows, so a run begins where the one before it ended.
// With rows {0, 1, 3, 4} and ends {2, 4}, run 1 is {3, 4}. The index is not checked, so callers
// assert the number of runs first.
std::vector<std::uint32_t> runOf(const ReducedRows& reduced, std::size_t run) {
    const std::uint32_t start = run == 0 ? 0 : reduced.runEnds[run - 1];
    return {reduced.rows.begin() + start, reduced.rows.begin() + reduced.runEnds[run]};
}

// --- The handle.

TEST(SeriesHandle, IsComparedByIdentity) {
    const auto owner = std::make_shared<const std::vector<double>>(std::vector<double>{1, 2, 3});
    const auto first = SeriesHandle::overIndex(owner, SeriesColumn(*owner));
    const auto second = SeriesHandle::overIndex(owner, SeriesColumn(*owner));
    EXPECT_FALSE(first == second); // the same numbers, another handle
    const SeriesHandle copy = first;
    EXPECT_TRUE(copy == first);
    EXPECT_EQ(copy.size(), 3u);
    EXPECT_TRUE(SeriesHandle() == SeriesHandle());
    EXPECT_EQ(SeriesHandle().size(), 0u);
}

// The weak pointer watches the vector without holding it. Once the inner block ends, the handle is
// the last owner left.
TEST(SeriesHandle, KeepsItsOwnerAlive) {
    std::weak_ptr<const std::vector<double>> watched;
    SeriesHandle handle;
    {
        auto owner = std::make_shared<const std::vector<double>>(std::vector<double>{4, 5});
        watched = owner;
        handle = SeriesHandle::overIndex(owner, SeriesColumn(*owner), 7);
    }
    // An assertion and not an expectation: if the vector were gone, the read of y(1) below would
    // touch freed memory.
    ASSERT_FALSE(watched.expired());
    EXPECT_DOUBLE_EQ(handle.y(1), 5.0);
    EXPECT_EQ(handle.revision(), 7u);
    // Replacing the handle must let the vector go, or old series would pile up behind charts that
    // have moved on.
    handle = SeriesHandle();
    EXPECT_TRUE(watched.expired());
}

// Row 2 is added at 0.5 * 2 = 1 s and 10 * 2 = 20 along the distance with speed 22, so the three
// axes give three different x values for the same y.
TEST(SeriesHandle, ReadsALapChannelOverEachAxis) {
    series::LapSeries::Builder builder(model::GameId::forzaMotorsport, {series::Channel::speed});
    for (int row = 0; row < 3; ++row) {
        builder.addRow(series::SampleSource::forzaMotorsport, 0.5 * row, 10.0 * row);
        builder.set(series::Channel::speed, 20.0 + row);
    }
    const auto lap = std::move(builder).finish();
    const auto byIndex = SeriesHandle::ofLap(lap, series::Channel::speed);
    const auto byTime = SeriesHandle::ofLap(lap, series::Channel::speed, SeriesHandle::LapAxis::time);
    const auto byDistance = SeriesHandle::ofLap(lap, series::Channel::speed, SeriesHandle::LapAxis::distance);
    EXPECT_TRUE(byIndex.indexAxis());
    EXPECT_DOUBLE_EQ(byIndex.x(2), 2.0);
    EXPECT_DOUBLE_EQ(byTime.x(2), 1.0);
    EXPECT_DOUBLE_EQ(byDistance.x(2), 20.0);
    EXPECT_DOUBLE_EQ(byDistance.y(2), 22.0);
    EXPECT_EQ(SeriesHandle::ofLap(lap, series::Channel::brake).size(), 0u); // skipped by the decode
    EXPECT_TRUE(SeriesHandle::ofLap(nullptr, series::Channel::speed).isNull());
}

// --- The reduction.

TEST(ColumnReduction, KeepsAOneSampleSpikeAndBothEnds) {
    // 100,000 samples over 100 px put about 1,000 into a column, so plain thinning would most
    // likely lose the one sample at 54,321.
    std::vector<double> values(100'000, 0.0);
    values[54'321] = 1.0;
    const auto series = SeriesHandle::ofValues(values);
    ReducedRows reduced;
    reduceToColumns(series, windowOver(99'999, 100), reduced);
    ASSERT_EQ(reduced.runEnds.size(), 1u);
    EXPECT_TRUE(std::is_sorted(reduced.rows.begin(), reduced.rows.end()));
    // In a flat column one row can be first, lowest, highest and last at once. It must still be
    // listed once, which on sorted rows means no two equal neighbours.
    EXPECT_TRUE(std::adjacent_find(reduced.rows.begin(), reduced.rows.end()) == reduced.rows.end());
    EXPECT_EQ(reduced.rows.front(), 0u);
    EXPECT_EQ(reduced.rows.back(), 99'999u);
    EXPECT_NE(std::find(reduced.rows.begin(), reduced.rows.end(), 54'321u), reduced.rows.end());
    // Four rows a column at most. The last sample maps to canvas x 100, just past columns 0 to 99,
    // which is why 101 columns are allowed for.
    EXPECT_LE(reduced.rows.size(), 4u * 101u);
}

TEST(ColumnReduction, KeepsEachColumnsFirstLowestHighestAndLastInOrder) {
    // Four rows in the one column: 5, 1, 9, 3, then 5, 9, 1, 3.
    ReducedRows reduced;
    // Rows 0 to 3 map to canvas 0, 0.25, 0.5 and 0.75, and row 4 to exactly 1, which opens the
    // next column. No row is superfluous, so all five stay.
    reduceToColumns(SeriesHandle::ofValues({5, 1, 9, 3, 5}), {0, 4, 0, 1, 0, 2, 1}, reduced);
    EXPECT_EQ(reduced.rows, (std::vector<std::uint32_t>{0, 1, 2, 3, 4}));
    // The canvas is 0.9 wide so that row 7 lands on 0.9 and stays in column 0; at a width of 1 it
    // would fall into column 1. The highest row comes before the lowest here, so the result must
    // follow row order and not a fixed lowest-then-highest order.
    reduceToColumns(SeriesHandle::ofValues({5, 9, 1, 3, 4, 2, 8, 6}), {0, 7, 0, 0.9, 0, 1, 1}, reduced);
    // 0..7 all in column 0: first 0, highest 1, lowest 2, last 7.
    EXPECT_EQ(reduced.rows, (std::vector<std::uint32_t>{0, 1, 2, 7}));
}

// A ratio of 2 splits the same 200 px into 400 device columns of about 25 rows instead of 200
// columns of about 50. The sine repeats about every 17 rows, so either kind of column has its own
// peaks and troughs to keep.
TEST(ColumnReduction, FinerDevicePixelsKeepMoreRows) {
    std::vector<double> values;
    for (int i = 0; i < 10'000; ++i) {
        values.push_back(std::sin(i * 0.37) * 50.0);
    }
    const auto series = SeriesHandle::ofValues(values);
    ReducedRows once;
    ReducedRows twice;
    reduceToColumns(series, windowOver(9'999, 200, 1.0), once);
    reduceToColumns(series, windowOver(9'999, 200, 2.0), twice);
    EXPECT_LE(once.rows.size(), 4u * 201u);
    EXPECT_LE(twice.rows.size(), 4u * 401u);
    EXPECT_GT(twice.rows.size(), once.rows.size());
}

TEST(ColumnReduction, NeverBridgesAGap) {
    // The same result object is used for every call, so these checks also need each call to
    // replace the earlier rows and run ends and not to append to them.
    ReducedRows reduced;
    reduceToColumns(SeriesHandle::ofValues({1, 2, kNaN, 4, 5}), windowOver(4, 400), reduced);
    ASSERT_EQ(reduced.runEnds.size(), 2u);
    EXPECT_EQ(runOf(reduced, 0), (std::vector<std::uint32_t>{0, 1}));
    EXPECT_EQ(runOf(reduced, 1), (std::vector<std::uint32_t>{3, 4}));
    // The same when the gap lies inside one column.
    reduceToColumns(SeriesHandle::ofValues({1, 2, kNaN, 4, 5}), windowOver(4, 1), reduced);
    ASSERT_EQ(reduced.runEnds.size(), 2u);
    EXPECT_EQ(runOf(reduced, 0), (std::vector<std::uint32_t>{0, 1}));
    // A place that is no number is a gap too.
    reduceToColumns(SeriesHandle::ofPoints({0, 1, kNaN, 3}, {1, 1, 1, 1}), windowOver(3, 300), reduced);
    // Row 3 stands alone after the gap and still counts as a run of its own.
    EXPECT_EQ(reduced.runEnds.size(), 2u);
    // Leading and trailing gaps make no empty runs.
    reduceToColumns(SeriesHandle::ofValues({kNaN, 1, 2, kNaN}), windowOver(3, 300), reduced);
    EXPECT_EQ(reduced.runEnds, std::vector<std::uint32_t>{2});
}

TEST(ColumnReduction, ReadsOnlyTheVisibleWindowOfAWideCanvas) {
    std::vector<double> values(6000, 1.0);
    const auto series = SeriesHandle::ofValues(values);
    ReducedRows reduced;
    // A 6,000 px chart showing 1,280 px from 1,000 on.
    const ColumnWindow window{0, 5999, 0, 6000, 1000, 2280, 1};
    // chartX(1000) is about 999.8 and chartX(2280) about 2279.6, so rows 999 to 2280 are needed:
    // one sample beyond either edge, or the line would stop short of it.
    reduceToColumns(series, window, reduced);
    ASSERT_FALSE(reduced.rows.empty());
    EXPECT_EQ(reduced.rows.front(), static_cast<std::uint32_t>(std::floor(window.chartX(1000))));
    EXPECT_EQ(reduced.rows.back(), static_cast<std::uint32_t>(std::ceil(window.chartX(2280))));
}

TEST(ColumnReduction, AZoomedRangeDrawsTheSamplesAroundIt) {
    std::vector<double> values(100, 1.0);
    ReducedRows reduced;
    // Chart x 10.5 to 20.5 falls between samples. Rows 10 and 21 lie 50 px outside the canvas on
    // either side and are kept so that the line enters and leaves at the edges; the samples are
    // 100 px apart, so none of the 12 is reduced away.
    reduceToColumns(SeriesHandle::ofValues(values), {10.5, 20.5, 0, 1000, 0, 1000, 1}, reduced);
    EXPECT_EQ(reduced.rows.front(), 10u);
    EXPECT_EQ(reduced.rows.back(), 21u);
    EXPECT_EQ(reduced.rows.size(), 12u);
}

TEST(ColumnReduction, RowsAroundAnXColumn) {
    const auto series = SeriesHandle::ofPoints({0, 0.5, 1.5, 3.0, 3.1}, {1, 1, 1, 1, 1});
    const auto around = [&](double lo, double hi) {
        // The first and last row are read only after the empty flag, so an empty span turns into
        // an empty list whatever those two hold.
        const auto span = rowsAround(series, lo, hi);
        return span.empty ? std::vector<std::size_t>{} : std::vector<std::size_t>{span.first, span.last};
    };
    // The span starts at the last row at or before lo and ends at the first row at or after hi.
    // Here 0.5 is the last place before 1.0, and 3.0 matches exactly, so 3.1 is not taken.
    EXPECT_EQ(around(1.0, 3.0), (std::vector<std::size_t>{1, 3}));
    EXPECT_EQ(around(1.5, 2.0), (std::vector<std::size_t>{2, 3}));
    // No row lies before -2, so the span starts at row 0 instead of failing.
    EXPECT_EQ(around(-2.0, 0.2), (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(around(3.5, 9.0), std::vector<std::size_t>{});   // every row before
    EXPECT_EQ(around(-9.0, -1.0), std::vector<std::size_t>{}); // every row after
    EXPECT_EQ(around(2.0, 1.0), std::vector<std::size_t>{});
}

TEST(ColumnReduction, DrawsNothingWhereNothingCanBeDrawn) {
    ReducedRows reduced;
    // Three ways to have nothing to draw: no series, a canvas without width, and a range without
    // length. The last two leave no scale by which to place a sample.
    reduceToColumns(SeriesHandle(), windowOver(10, 100), reduced);
    EXPECT_TRUE(reduced.rows.empty());
    reduceToColumns(SeriesHandle::ofValues({1, 2}), windowOver(1, 0), reduced);
    EXPECT_TRUE(reduced.rows.empty());
    reduceToColumns(SeriesHandle::ofValues({1, 2}), {5, 5, 0, 100, 0, 100, 1}, reduced);
    EXPECT_TRUE(reduced.rows.empty());
}

// The reach is a distance in chart x, not a number of rows. Rows 40 to 60 are gaps, so the search
// has to step over them to either side.
TEST(ColumnReduction, NearestRowAlongXSkipsGapsWithinReach) {
    std::vector<double> values(100, 1.0);
    for (int i = 40; i <= 60; ++i) {
        values[static_cast<std::size_t>(i)] = kNaN;
    }
    const auto series = SeriesHandle::ofValues(values);
    const RowSpan all = rowsAround(series, 0, 99);
    EXPECT_EQ(nearestRowInX(series, 12.4, all, 5), 12u);
    EXPECT_EQ(nearestRowInX(series, 12.5, all, 5), 12u); // a tie: the earlier
    // Row 39 is 6 away and row 61 is 16 away, so the earlier side wins; at 56 it is the other way
    // round, with 17 against 5.
    EXPECT_EQ(nearestRowInX(series, 45, all, 10), 39u);
    EXPECT_EQ(nearestRowInX(series, 56, all, 10), 61u);
    EXPECT_FALSE(nearestRowInX(series, 50, all, 5).has_value());
    // The reach is inclusive: row 99 lies exactly 401 from 500, so 401 finds it and 400 does not.
    EXPECT_EQ(nearestRowInX(series, 500, all, 401), 99u);
    EXPECT_FALSE(nearestRowInX(series, 500, all, 400).has_value());
    const auto points = SeriesHandle::ofPoints({0, 2, 10}, {1, 1, 1});
    const RowSpan span = rowsAround(points, 0, 10);
    // With uneven places the nearest is judged by x: 5.5 is 3.5 from the point at 2 and 4.5 from
    // the one at 10. At 6.5 the distances swap, and 3.5 then fits a reach of 3.6 but not one of
    // 3.4.
    EXPECT_EQ(nearestRowInX(points, 5.5, span, 10), 1u);
    EXPECT_EQ(nearestRowInX(points, 6.5, span, 10), 2u);
    EXPECT_EQ(nearestRowInX(points, 6.5, span, 3.6), 2u);
    EXPECT_EQ(nearestRowInX(points, 6.5, span, 3.4), std::nullopt);
}

// --- Geometry.

TEST(ChartGeometry, RangesAndIntervalsAreAlwaysDrawable) {
    // An end that is not above the start becomes start + 1, and a start that is no number becomes
    // 0. Without this a flat chart would have a range of length 0 to divide by.
    EXPECT_EQ(drawableRange(5, 5), (ChartRange{5, 6})); // a speed chart of one speed
    EXPECT_EQ(drawableRange(1, 0), (ChartRange{1, 2})); // a gear chart without gears
    EXPECT_EQ(drawableRange(kNaN, 3), (ChartRange{0, 3}));
    EXPECT_EQ(drawableRange(0, kNaN), (ChartRange{0, 1}));
    EXPECT_EQ(drawableRange(-2, 8), (ChartRange{-2, 8}));
    // A step of 0 has no finite list of multiples, so anything not above 0, and NaN with it, reads
    // as 1.
    EXPECT_DOUBLE_EQ(drawableInterval(0), 1);
    EXPECT_DOUBLE_EQ(drawableInterval(-3), 1);
    EXPECT_DOUBLE_EQ(drawableInterval(kNaN), 1);
    EXPECT_DOUBLE_EQ(drawableInterval(0.25), 0.25);
    EXPECT_EQ(gridValues({0, 3}, 0), (std::vector<double>{0, 1, 2, 3}));
}

TEST(ChartGeometry, AxisValuesAreTheMultiplesInsideAndTheEndsAskedFor) {
    // The two flags ask for the lower and the upper end. Here the lower is off, so 0 is left out
    // although it is a multiple of 20, and 100 is listed.
    EXPECT_EQ(axisValues({0, 100}, 20, {false, true}, 0, 100), (std::vector<double>{20, 40, 60, 80, 100}));
    // The ends asked for are listed even when they are no multiples of the interval. The last two
    // arguments are the visible stretch, and values outside it are dropped, ends included, as in
    // the next check.
    EXPECT_EQ(axisValues({-1.75, 1.75}, 1, {true, true}, -10, 10),
              (std::vector<double>{-1.75, -1, 0, 1, 1.75}));
    EXPECT_EQ(axisValues({0, 100}, 20, {true, true}, 30, 70), (std::vector<double>{40, 60}));
    EXPECT_EQ(axisValues({-110, 110}, 50, {false, false}, -110, 110),
              (std::vector<double>{-100, -50, 0, 50, 100}));
    // 0.1 steps that do not add up exactly still land on 0.
    const auto tenths = axisValues({-0.3, 0.3}, 0.1, {false, false}, -1, 1);
    // Both ends are off, which leaves -0.2 to 0.2. The middle value is compared exactly: adding
    // 0.1 three times to -0.3 leaves a rest of the order of 1e-17, which would miss tests for
    // zero.
    ASSERT_EQ(tenths.size(), 5u);
    EXPECT_EQ(tenths[2], 0.0);
    EXPECT_EQ(gridValues({-2, 2}, 1), (std::vector<double>{-2, -1, 0, 1, 2}));
}

TEST(ChartGeometry, ClampedCurvesNeverOvershootTheirPoints) {
    // A flat piece between a fall and a rise: unclamped, its curve dips below.
    const QPointF before(0, 10);
    const QPointF from(1, 0);
    const QPointF to(2, 0);
    const QPointF after(3, 10);
    // The inner point next to from follows the fall from before, so without the clamp it lands
    // under 0 and pulls the curve below both ends of the flat piece.
    const auto loose = curvePiece(before, from, to, after, 0.5, false);
    EXPECT_LT(loose.first.y(), 0.0);
    const auto clamped = curvePiece(before, from, to, after, 0.5, true);
    EXPECT_DOUBLE_EQ(clamped.first.y(), 0.0);
    EXPECT_DOUBLE_EQ(clamped.second.y(), 0.0);
    // The inner points stay within the piece's x span.
    const auto wide = curvePiece({0, 0}, {10, 0}, {11, 5}, {30, 5}, 0.5, true);
    // The neighbours lie 10 and 19 away from a piece just 1 wide. Inner points outside 10 to 11
    // could make the curve run backwards in x.
    EXPECT_GE(wide.first.x(), 10.0);
    EXPECT_LE(wide.second.x(), 11.0);
}

TEST(ChartGeometry, StepsHoldEachValueUntilTheNextPoint) {
    QPolygonF line;
    const std::vector<QPointF> points{{0, 5}, {2, 7}, {3, 1}};
    // Between two points goes a corner at the later x with the earlier y, so 3 points become 5.
    appendSteps(line, points);
    EXPECT_EQ(line, (QPolygonF{{0, 5}, {2, 5}, {2, 7}, {3, 7}, {3, 1}}));
}

TEST(ChartGeometry, PointsOnAStraightWayOnAreDropped) {
    // Holds a flat, an upright and a slanting stretch, whose middle points (1, 5), (2, 7) and (3,
    // 10) can go without changing the drawn shape.
    QPolygonF line{{0, 5}, {1, 5}, {2, 5}, {2, 7}, {2, 9}, {3, 10}, {4, 11}, {5, 11}, {4, 11}};
    dropStraightPoints(line);
    // Turning back is no straight way on: (4, 11) stays.
    EXPECT_EQ(line, (QPolygonF{{0, 5}, {2, 5}, {2, 9}, {4, 11}, {5, 11}, {4, 11}}));
    // Two points have no inner point to judge, so both stay.
    QPolygonF two{{0, 0}, {1, 1}};
    dropStraightPoints(two);
    EXPECT_EQ(two.size(), 2);
}

TEST(ChartGeometry, TheTwoColourAreasAreCutAtTheCrossings) {
    // Canvas y grows downwards: y 5 is above the zero line at 10.
    const std::vector<QPointF> line{{0, 5}, {2, 15}, {4, 15}, {6, 5}};
    std::vector<QPolygonF> above;
    std::vector<QPolygonF> below;
    zeroCrossingAreas(line, 10, above, below);
    ASSERT_EQ(above.size(), 2u);
    ASSERT_EQ(below.size(), 1u);
    // From y 5 to 15 over x 0 to 2 the line meets 10 at x 1, and on the way back at x 5. Every
    // area is closed along the zero line, hence the added (0, 10) here and (6, 10) in the last
    // one.
    EXPECT_EQ(above[0], (QPolygonF{{0, 10}, {0, 5}, {1, 10}}));
    EXPECT_EQ(below[0], (QPolygonF{{1, 10}, {2, 15}, {4, 15}, {5, 10}}));
    EXPECT_EQ(above[1], (QPolygonF{{5, 10}, {6, 5}, {6, 10}}));

    // A line along zero is neither; touching zero does not cut.
    above.clear();
    // The test empties the lists between calls, so each count belongs to a single call.
    below.clear();
    zeroCrossingAreas(std::vector<QPointF>{{0, 10}, {3, 10}}, 10, above, below);
    EXPECT_TRUE(above.empty());
    EXPECT_TRUE(below.empty());
    zeroCrossingAreas(std::vector<QPointF>{{0, 5}, {1, 10}, {2, 5}}, 10, above, below);
    EXPECT_EQ(above.size(), 1u);
    EXPECT_TRUE(below.empty());
    // Through a point on zero into the other side: cut there.
    above.clear();
    // The list below is still empty from the case before, so clearing the one above is enough.
    zeroCrossingAreas(std::vector<QPointF>{{0, 5}, {1, 10}, {2, 15}}, 10, above, below);
    ASSERT_EQ(above.size(), 1u);
    ASSERT_EQ(below.size(), 1u);
    EXPECT_EQ(above[0].back(), QPointF(1, 10));
    EXPECT_EQ(below[0].front(), QPointF(1, 10));
}

// --- The item.

// A chart 200 × 120 without axes: the plot runs from x 0 to 192 and from
// y 8 to 120.
class ChartItemTest : public ::testing::Test {
protected:
    // The line is added first, so it takes the first place in the lists of hitTest and
    // setTouchedRows.
    ChartItemTest() {
        item.setSize(QSizeF(200, 120));
        item.addLine(&line);
        line.setColor(Qt::white);
        line.setWidth(2);
    }

    // Calls the item's paint directly, without a window or scene. The image is new every time, so
    // a paint that reuses its layer still has to put the whole picture into it.
    QImage paint() {
        QImage image(200, 120, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels. Clearing it makes alpha 0 mean that nothing was
        // drawn there.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        item.paint(&painter);
        return image;
    }
    // Cuts the position down to the pixel that contains it. In a range of 0 to 10 the value 5 lies
    // at y 8 + 112 / 2 = 64, so a 2 px line there covers rows 63 and 64, and row 64 is read.
    static int alphaAt(const QImage& image, double x, double y) {
        return qAlpha(image.pixel(static_cast<int>(x), static_cast<int>(y)));
    }

    LineChartItem item;
    ChartLine line;
};

TEST_F(ChartItemTest, ReducesAgainOnlyForANewSeriesWindowOrSize) {
    std::vector<double> values(5400);
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = 50.0 + 40.0 * std::sin(static_cast<double>(i) / 90.0);
    }
    line.setSeries(SeriesHandle::ofValues(values));
    // The content is far wider than the 200 px item, so there is something to scroll and a visible
    // window that can change.
    item.setContentWidth(6000);
    item.setXMax(5399);
    item.setYMax(100);
    paint();
    EXPECT_EQ(item.reductionCount(), 1);
    EXPECT_EQ(item.layerRenderCount(), 1);
    paint();
    EXPECT_EQ(item.layerRenderCount(), 1);

    item.setTouchedRows({120}); // the hover: only the indicator
    paint();
    EXPECT_EQ(item.layerRenderCount(), 1);
    EXPECT_EQ(item.reductionCount(), 1);

    // Three changes before one paint cost one new layer, not three. None of them alters which rows
    // are first, lowest, highest or last in a column, so the kept rows can stay.
    line.setColor(Qt::red); // drawn anew, nothing reduced
    line.setScale(2.0);
    item.setYMax(200);
    paint();
    EXPECT_EQ(item.layerRenderCount(), 2);
    EXPECT_EQ(item.reductionCount(), 1);

    item.setScrollX(1500); // the window
    paint();
    EXPECT_EQ(item.reductionCount(), 2);
    // Sameness goes by the handle's identity, not by its numbers: setting the same handle costs
    // nothing, while a new handle over equal values is reduced again.
    line.setSeries(line.series()); // the same handle
    paint();
    EXPECT_EQ(item.reductionCount(), 2);
    line.setSeries(SeriesHandle::ofValues(values)); // the same numbers, a new handle
    paint();
    EXPECT_EQ(item.reductionCount(), 3);
    item.setSize(QSizeF(300, 120)); // the size
    paint();
    EXPECT_EQ(item.reductionCount(), 4);
}

TEST_F(ChartItemTest, DrawsTheLineAndLeavesItsGapsOpen) {
    line.setSeries(SeriesHandle::ofValues({5, 5, 5, kNaN, kNaN, kNaN, 5, 5, 5, 5}));
    item.setXMax(9);
    item.setYMax(10);
    const QImage image = paint();
    const auto plot = item.plot();
    const double y = plot.canvasY(5);
    // The line ends at row 2 and starts again at row 6, so x 4 lies well inside the gap. Drawn
    // pixels are tested against 200 and not 255 to leave room for soft edges.
    EXPECT_GT(alphaAt(image, plot.canvasX(1), y), 200);
    EXPECT_GT(alphaAt(image, plot.canvasX(7.5), y), 200);
    EXPECT_EQ(alphaAt(image, plot.canvasX(4), y), 0);
}

TEST_F(ChartItemTest, ASpikeOfOneSampleIsDrawnAtAnyDensity) {
    std::vector<double> values(20'000, 1.0);
    values[12'345] = 9.0;
    line.setSeries(SeriesHandle::ofValues(values));
    item.setXMax(19'999);
    item.setYMax(10);
    const QImage image = paint();
    const auto plot = item.plot();
    // About 104 samples share a pixel column here. The probe at 8.5 sits just under the peak of 9,
    // far above the base line at 1, so only the spike can have coloured it.
    EXPECT_GT(alphaAt(image, plot.canvasX(12'345), plot.canvasY(8.5)), 100);
}

TEST_F(ChartItemTest, StepsDashesAndBands) {
    line.setSeries(SeriesHandle::ofValues({2, 8}));
    item.setXMax(1);
    item.setYMax(10);
    line.setStep(true);
    auto plot = item.plot();
    QImage image = paint();
    // Halfway between 2 and 8 a step still holds the 2, while a straight line passes through 5.
    // The same two pixels therefore tell the modes apart.
    EXPECT_GT(alphaAt(image, plot.canvasX(0.5), plot.canvasY(2)), 200);
    EXPECT_EQ(alphaAt(image, plot.canvasX(0.5), plot.canvasY(5)), 0);
    line.setStep(false);
    image = paint();
    EXPECT_EQ(alphaAt(image, plot.canvasX(0.5), plot.canvasY(2)), 0);
    EXPECT_GT(alphaAt(image, plot.canvasX(0.5), plot.canvasY(5)), 100);

    line.setSeries(SeriesHandle::ofValues({5, 5}));
    // The lengths are pixels, not multiples of the pen width as in a plain QPen. From x 0 a dash
    // covers 0 to 8, a gap 8 to 12 and the next dash 12 to 20; in pen widths of 2 px, x 10 would
    // still be inside the first dash.
    line.setDashPattern({8, 4});
    image = paint();
    EXPECT_GT(alphaAt(image, 4, plot.canvasY(5)), 200);
    EXPECT_EQ(alphaAt(image, 10, plot.canvasY(5)), 0);
    EXPECT_GT(alphaAt(image, 16, plot.canvasY(5)), 200);

    ChartBand band;
    band.setFrom(0.25);
    band.setTo(0.5);
    band.setColor(QColor(255, 0, 0));
    item.addBand(&band);
    image = paint();
    // The band runs over chart x 0.25 to 0.5, which is canvas 48 to 96; the probes are at about 77
    // and 115. Row 20 is far from the line at 64, so the colour is the band's own.
    EXPECT_EQ(image.pixel(static_cast<int>(plot.canvasX(0.4)), 20), qRgb(255, 0, 0));
    EXPECT_EQ(alphaAt(image, plot.canvasX(0.6), 20), 0);
}

TEST_F(ChartItemTest, FillsUnderTheLineAndAroundZero) {
    line.setSeries(SeriesHandle::ofValues({1, 1, -1, -1}));
    line.setWidth(0);
    // Full opacity at both ends of the fill lets the pixels be compared with exact colours.
    line.setFillOpacityFrom(1);
    line.setFillOpacityTo(1);
    line.setFillColor(QColor(255, 0, 0));
    line.setNegativeFillColor(QColor(0, 255, 0));
    item.setXMax(3);
    item.setYMin(-2);
    item.setYMax(2);
    const auto plot = item.plot();

    line.setAreaFill(ChartLine::AroundZeroFill);
    QImage image = paint();
    // The crossing is at x 1.5.
    EXPECT_EQ(image.pixel(static_cast<int>(plot.canvasX(0.5)), static_cast<int>(plot.canvasY(0.5))),
              qRgb(255, 0, 0));
    // At x 1.4 the line has come down to 0.2, so 0.05 is inside the last sliver before the
    // crossing. Just below zero at the same x nothing may be filled yet.
    EXPECT_EQ(image.pixel(static_cast<int>(plot.canvasX(1.4)), static_cast<int>(plot.canvasY(0.05))),
              qRgb(255, 0, 0));
    EXPECT_EQ(alphaAt(image, plot.canvasX(1.4), plot.canvasY(-0.5)), 0);
    EXPECT_EQ(image.pixel(static_cast<int>(plot.canvasX(2.5)), static_cast<int>(plot.canvasY(-0.5))),
              qRgb(0, 255, 0));
    EXPECT_EQ(alphaAt(image, plot.canvasX(2.5), plot.canvasY(0.5)), 0);
    EXPECT_EQ(alphaAt(image, plot.canvasX(0.5), plot.canvasY(1.5)), 0);

    line.setAreaFill(ChartLine::GradientFill);
    image = paint();
    // Under the line down to the plot's bottom, nothing above it.
    EXPECT_EQ(image.pixel(static_cast<int>(plot.canvasX(0.5)), static_cast<int>(plot.canvasY(-1.5))),
              qRgb(255, 0, 0));
    EXPECT_EQ(alphaAt(image, plot.canvasX(0.5), plot.canvasY(1.5)), 0);
    // At x 2.5 the line runs at -1, so -0.5 is above it and stays empty, although the fill around
    // zero coloured that very spot.
    EXPECT_EQ(alphaAt(image, plot.canvasX(2.5), plot.canvasY(-0.5)), 0);
}

TEST_F(ChartItemTest, GridLinesFollowTheirFilter) {
    // Hides the line so that any colour found comes from the grid.
    line.setVisible(false);
    item.setYMax(10);
    ChartGrid::Spec spec;
    spec.interval = 1;
    spec.line.color = QColor(255, 255, 255);
    // Called with a grid value, it returns the style to draw there or nothing to leave the line
    // out. The values are computed, so they are compared with a small tolerance.
    spec.filter = [](double value) -> std::optional<GridLineStyle> {
        if (std::abs(value - 2) < 1e-9 || std::abs(value - 8) < 1e-9) {
            return GridLineStyle{QColor(255, 255, 255), 1.0, {}};
        }
        return std::nullopt;
    };
    item.setGrid(ChartGrid(std::move(spec)));
    const auto plot = item.plot();
    const QImage image = paint();
    // Value 2 lies at y 97.6, yet the pixel is fully opaque: the 1 px line has to sit on whole
    // pixels, as a soft one would be spread over two rows.
    EXPECT_EQ(alphaAt(image, 50, plot.canvasY(2)), 255);
    EXPECT_EQ(alphaAt(image, 50, plot.canvasY(8)), 255);
    EXPECT_EQ(alphaAt(image, 50, plot.canvasY(5)), 0);
    // An interval not above 0 reads 1, and an empty range one unit.
    item.setGrid(ChartGrid(ChartGrid::Spec{0.0, GridLineStyle{QColor(255, 255, 255), 1.0, {}}, {}}));
    item.setYMax(0);
    EXPECT_EQ(item.plot().y, (ChartRange{0, 1}));
    const QImage mended = paint();
    EXPECT_EQ(alphaAt(mended, 50, item.plot().canvasY(1)), 255);
}

TEST_F(ChartItemTest, HitTestFindsEachLinesNearestSampleWithin120Pixels) {
    item.setSize(QSizeF(1000, 120));
    item.setContentWidth(6008); // a plot 6,000 px wide
    std::vector<double> values(1001, 1.0);
    for (std::size_t i = 0; i <= 200; ++i) {
        values[i] = kNaN;
    }
    line.setSeries(SeriesHandle::ofValues(values));
    ChartLine full;
    full.setSeries(SeriesHandle::ofValues(std::vector<double>(1001, 2.0)));
    item.addLine(&full);
    // The plot is 6,008 - 8 = 6,000 px wide for 1,000 steps. The first finite sample of the gapped
    // line, row 201, thus lies at canvas 1,206.
    item.setXMax(1000); // 6 px a sample
    // One entry a line in the order they were added, and -1 where no sample is near enough. At
    // 1,000 the full line gives 1000 / 6 = 166.7, rounded to row 167.
    EXPECT_EQ(item.hitTest(600), (QList<int>{-1, 100}));
    EXPECT_EQ(item.hitTest(1000), (QList<int>{-1, 167}));  // the first finite sample 206 px away
    EXPECT_EQ(item.hitTest(1100), (QList<int>{201, 183})); // 106 px away
    item.setScrollX(500);
    // The position is measured on the item, so the scroll of 500 is added before the search.
    EXPECT_EQ(item.hitTest(700), (QList<int>{201, 200})); // canvas 1,200
    EXPECT_DOUBLE_EQ(item.chartXAt(700), 200);
}

TEST_F(ChartItemTest, TheIndicatorMarksEachTouchedSample) {
    line.setSeries(SeriesHandle::ofValues({5, 5, 5}));
    line.setColor(QColor(0, 0, 255));
    item.setXMax(2);
    item.setYMax(10);
    item.setTouchedRows({1});
    const auto plot = item.plot();
    const QImage image = paint();
    // Three pixels right and down of the sample is clear of the 2 px line, so the colour there
    // belongs to the marker.
    EXPECT_EQ(image.pixel(static_cast<int>(plot.canvasX(1)) + 3, static_cast<int>(plot.canvasY(5)) + 3),
              qRgb(0, 0, 255));
    // The guide runs over the plot's height.
    EXPECT_GT(alphaAt(image, plot.canvasX(1), plot.canvasY(9.5)), 0);
    // -1 means no touched sample for that line, the same value hitTest gives, and takes the guide
    // away as well.
    item.setTouchedRows({-1});
    const QImage cleared = paint();
    EXPECT_EQ(alphaAt(cleared, plot.canvasX(1), plot.canvasY(9.5)), 0);
}

TEST_F(ChartItemTest, ANewRangeMovesTheLineFromWhereItWas) {
    line.setSeries(SeriesHandle::ofValues({5, 5, 5}));
    item.setXMax(2);
    item.setYMax(10);
    // Set after the first ranges, so that the later change of yMax is the one under test.
    item.setAnimationDuration(450);
    const double before = item.plot().canvasY(5);
    paint();
    item.setYMax(20);
    // The plot reports the new range at once: 5 moves from y 64 to 92. Only the painted line lags
    // behind, by the progress set by hand below, so no clock is involved.
    const double after = item.plot().canvasY(5);
    item.setAnimationProgress(0.0);
    QImage image = paint();
    EXPECT_GT(alphaAt(image, 100, before), 200);
    EXPECT_EQ(alphaAt(image, 100, after), 0);
    item.setAnimationProgress(0.5);
    image = paint();
    // Halfway the line is at y 78, midway between the two places.
    EXPECT_GT(alphaAt(image, 100, (before + after) / 2), 200);
    item.setAnimationProgress(1.0);
    image = paint();
    EXPECT_EQ(alphaAt(image, 100, before), 0);
    EXPECT_GT(alphaAt(image, 100, after), 200);
}

} // namespace
} // namespace halvex::app
