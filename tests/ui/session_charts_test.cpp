// The session insights' two charts: the race pace chart's points, bands
// (at their point's x, in their type's colour at 40 %), ranges, axes and
// tooltip through the painted chart's touch; the positions chart's; the
// axis interval; and both over the fixture race driven round Spa.

#include "analysis/session_insights.h"
#include "app/charts/line_chart_item.h"
#include "app/session_insights/session_charts.h"
#include "session_insights_fixtures.h"

#include <cmath>
#include <optional>
#include <vector>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using model::LapType;

// Without numbers the laps count from 1. A list of numbers that is given must be at least as long
// as the times, since it is indexed without a check.
std::vector<model::FMLap> lapsOf(const std::vector<double>& times,
                                 const std::vector<std::int64_t>& numbers = {}) {
    std::vector<model::FMLap> laps;
    for (std::size_t i = 0; i < times.size(); ++i) {
        model::FMLap lap(model::ObjectId::generate(), "u1", model::Timestamp{},
                         std::string("forzaMotorsport"));
        lap.lapNumber = numbers.empty() ? static_cast<std::int64_t>(i + 1) : numbers[i];
        lap.lapTime = times[i];
        laps.push_back(lap);
    }
    return laps;
}

std::vector<QPointF> pointsOf(const SeriesHandle& series) {
    std::vector<QPointF> points;
    for (std::size_t row = 0; row < series.size(); ++row) {
        points.emplace_back(series.x(row), series.y(row));
    }
    return points;
}

// An empty result means the axis puts no label at that value, which the tests tell apart from a
// label with some text.
std::optional<QString> labelOf(const ChartAxis& axis, double value) {
    const auto label = axis.spec()->text(value);
    return label ? std::optional<QString>(label->text) : std::nullopt;
}

// The painted chart of `chart`, `width` px wide.
template <typename Chart>
void drawInto(LineChartItem& item, ChartLine& line, const Chart& chart, double width) {
    // The item gets the ranges and axes as they are now, so the chart should be complete before
    // this call.
    item.setSize(QSizeF(width, 240));
    item.setXMin(chart.xMin());
    item.setXMax(chart.xMax());
    item.setYMin(chart.yMin());
    item.setYMax(chart.yMax());
    item.setLeftAxis(chart.leftAxis());
    item.setBottomAxis(chart.bottomAxis());
    line.setSeries(chart.series());
    // The item is handed a pointer to the caller's line. The tests declare the item first, so the
    // line is destroyed first, and they call clearLines() before that happens.
    item.addLine(&line);
    // Painting goes to an image in memory, so no window is needed; its height matches the 240 set
    // on the item above.
    QImage image(static_cast<int>(width), 240, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    item.paint(&painter);
}

// The item x whose chart x is `x`.
double itemXOf(const LineChartItem& item, double x) {
    // Tries positions half a pixel apart and keeps the nearest, the leftmost on a tie. It asks the
    // item's own chartXAt() instead of repeating its margins and scale. An x outside the chart's
    // range ends at the nearest position tried.
    double best = 0.0;
    for (double px = 0.0; px <= item.width(); px += 0.5) {
        if (std::abs(item.chartXAt(px) - x) < std::abs(item.chartXAt(best) - x)) {
            best = px;
        }
    }
    return best;
}

TEST(RacePaceChart, FiveLapsWithAPitStopThirdDrawFivePointsAndAnAmberBand) {
    auto laps = lapsOf({83.0, 83.456, 110.2, 88.0, 83.3});
    laps[2].setLapType(LapType::pitstop);
    const RacePaceChart chart(laps, 1);
    EXPECT_EQ(pointsOf(chart.series()),
              (std::vector<QPointF>{{1, 83.0}, {2, 83.456}, {3, 110.2}, {4, 88.0}, {5, 83.3}}));
    ASSERT_EQ(chart.bands().size(), 1u);
    // The band runs from the lap's own point to the next one, so the third lap covers 3 to 4.
    EXPECT_EQ(chart.bands()[0]->from(), 3.0);
    EXPECT_EQ(chart.bands()[0]->to(), 4.0);
    // The alpha is 40 % of 255, which is 102.
    EXPECT_EQ(chart.bands()[0]->color(), QColor(0xF5, 0xA4, 0x0D, 102));
    EXPECT_EQ(chart.bandObjects().size(), 1);
    EXPECT_EQ(chart.xMin(), 1.0);
    EXPECT_EQ(chart.xMax(), 5.0);
    EXPECT_EQ(chart.yMin(), 83.0);
    // The slow pit lap counts in the range like the others; it is not cut off at the 88.0 of the
    // next slowest lap.
    EXPECT_EQ(chart.yMax(), 110.2);
    EXPECT_EQ(chart.lineColor(), QColor(0xFF, 0x45, 0x00));
    EXPECT_EQ(chart.animationDuration(), 150);
}

TEST(RacePaceChart, BandsStayOverTheirPointAfterTheLapsWereRenumbered) {
    // Laps 2, 5 and 7 left after deletions; the last typed an out lap.
    auto laps = lapsOf({90.0, 91.0, 92.0}, {2, 5, 7});
    laps[1].setLapType(LapType::caution);
    laps[2].setLapType(LapType::outlap);
    const RacePaceChart chart(laps, 1);
    ASSERT_EQ(chart.bands().size(), 2u);
    // Lap number 5 is the second of the three, so its band starts at 2 and not at 5. Lap 7 is the
    // third and starts at 3, where the first band ends.
    EXPECT_EQ(chart.bands()[0]->from(), 2.0);
    EXPECT_EQ(chart.bands()[0]->to(), 3.0);
    EXPECT_EQ(chart.bands()[1]->from(), 3.0);
    EXPECT_EQ(chart.bands()[1]->color(), QColor(0x37, 0x47, 0x4F, 102));
}

// A lap time of 0 is kept as a point, so the lower end is 0.0 and not the 87.0 of the fastest real
// lap.
TEST(RacePaceChart, AStoredZeroStretchesTheRangeToZero) {
    const RacePaceChart chart(lapsOf({88.0, 0.0, 87.0}), 1);
    EXPECT_EQ(chart.yMin(), 0.0);
    EXPECT_EQ(chart.yMax(), 88.0);
    EXPECT_EQ(chart.series().y(1), 0.0);
}

TEST(RacePaceChart, TheTooltipShowsTheTouchedLapInFullAndTheAxisTheShortForm) {
    // Numbered 7, 9, 12: the tooltip goes by the point's place.
    const RacePaceChart chart(lapsOf({84.5, 83.456, 85.0}, {7, 9, 12}), 1);
    LineChartItem item;
    ChartLine line;
    drawInto(item, line, chart, 600.0);
    const double x = itemXOf(item, 2.0);
    const auto rows = item.hitTest(x);
    // Both checks stop the test, because rows[0] is read next and then used as an index.
    ASSERT_EQ(rows.size(), 1);
    // Rows count from 0 and this chart's x from 1, so touching x 2 gives row 1.
    ASSERT_EQ(rows[0], 1);
    EXPECT_EQ(chart.pointAt(rows[0]), QPointF(2.0, 83.456));
    EXPECT_EQ(chart.tooltipText(rows[0]), QStringLiteral("01:23.456"));
    // Three laps have rows 0 to 2; a row past the last gives an empty text.
    EXPECT_EQ(chart.tooltipText(3), QString());
    EXPECT_EQ(labelOf(chart.leftAxis(), 83.456), QStringLiteral("01:23"));
    item.clearLines();

    const auto* left = chart.leftAxis().spec();
    EXPECT_FALSE(left->atMinimum);
    EXPECT_FALSE(left->atMaximum);
    EXPECT_EQ(left->reserved, 78.0);
    const auto* bottom = chart.bottomAxis().spec();
    EXPECT_EQ(bottom->interval, 1.0);
    EXPECT_TRUE(bottom->atMinimum);
    EXPECT_TRUE(bottom->atMaximum);
    EXPECT_EQ(bottom->reserved, 32.0);
    EXPECT_EQ(labelOf(chart.bottomAxis(), 3.0), QStringLiteral("3"));
    EXPECT_EQ(labelOf(chart.bottomAxis(), 2.5), std::nullopt);
    // Faint lines both ways, one down every lap.
    EXPECT_EQ(chart.verticalGrid().spec()->interval, 1.0);
    EXPECT_EQ(chart.grid().spec()->line.color.alpha(), 26);
    // Sharing the left axis's interval keeps the horizontal lines level with the labels.
    EXPECT_EQ(chart.grid().spec()->interval, left->interval);
}

// Row 0 is the grid position at x 0, so the four laps after it lie at x 1 to 4. The top of the
// range is 1.2 times the maximum passed in: 1.2 * 8 = 9.6.
TEST(PositionsChart, StartsAtZeroWithTheGridPositionAndLabelsWholePositions) {
    const PositionsChart chart({6, 5, 3, 8, 2}, 8.0, 1);
    EXPECT_EQ(pointsOf(chart.series()), (std::vector<QPointF>{{0, 6}, {1, 5}, {2, 3}, {3, 8}, {4, 2}}));
    EXPECT_EQ(chart.xMin(), 0.0);
    EXPECT_EQ(chart.xMax(), 4.0);
    EXPECT_EQ(chart.yMin(), 1.0);
    EXPECT_DOUBLE_EQ(chart.yMax(), 9.6);
    EXPECT_EQ(chart.tooltipText(3), QStringLiteral("8"));
    EXPECT_EQ(chart.tooltipText(5), QString());
    EXPECT_EQ(labelOf(chart.leftAxis(), 3.0), QStringLiteral("3"));
    EXPECT_EQ(labelOf(chart.leftAxis(), 2.5), std::nullopt);
    EXPECT_EQ(labelOf(chart.bottomAxis(), 4.0), QStringLiteral("4"));
    EXPECT_EQ(chart.verticalGrid().spec()->interval, 1.0);

    LineChartItem item;
    ChartLine line;
    drawInto(item, line, chart, 500.0);
    // Here x and row are the same number, unlike in the race pace chart, because the points start
    // at 0.
    EXPECT_EQ(item.hitTest(itemXOf(item, 3.0)), (QList<int>{3}));
    item.clearLines();

    // No positions: y from 1 to 1.2.
    const PositionsChart none({0, 0, 0}, 1.0, 1);
    // The maximum of 1.0 passed in sets the top, 1.2 * 1.0; the zero positions do not pull it
    // down.
    EXPECT_DOUBLE_EQ(none.yMax(), 1.2);
}

TEST(SessionCharts, TheAxisIntervalIsARoundStep) {
    EXPECT_DOUBLE_EQ(sessionAxisInterval(10.0), 2.0);
    EXPECT_DOUBLE_EQ(sessionAxisInterval(27.2), 10.0);
    EXPECT_DOUBLE_EQ(sessionAxisInterval(12.0), 2.5);
    EXPECT_DOUBLE_EQ(sessionAxisInterval(0.3), 0.1);
    EXPECT_DOUBLE_EQ(sessionAxisInterval(0.0), 1.0);
    EXPECT_DOUBLE_EQ(sessionAxisInterval(std::nan("")), 1.0);
}

TEST(SessionCharts, TheFixtureRaceStopsOnLapSixAndEndsSecond) {
    const auto& state = testing::fixtureRaceState();
    // Guards the indexing below, where laps[5] is lap 6.
    ASSERT_EQ(state.laps.size(), 12u);
    EXPECT_EQ(state.laps[5].lapType(), LapType::pitstop);
    EXPECT_EQ(state.laps[6].lapType(), LapType::outlap);
    ASSERT_TRUE(state.pitStopTime.has_value());
    EXPECT_NEAR(*state.pitStopTime, 23.4, 0.05);
    // Thirteen positions for twelve laps: the grid place first, then one a lap. The stop on lap 6
    // is the fall from 3 to 7, and starting 6 and ending 2 makes the four places gained.
    EXPECT_EQ(state.positions, (std::vector<std::int64_t>{6, 5, 5, 4, 4, 3, 7, 8, 6, 5, 4, 3, 2}));
    EXPECT_EQ(state.finishPosition, 2);
    EXPECT_EQ(state.positionsGained, 4);
    EXPECT_EQ(state.chartWidth, 484.0);

    testing::SessionInsightsFixture fixture;
    // One band for the pit lap and one for the out lap after it. No lap is missing from this race,
    // so place and lap number agree.
    ASSERT_EQ(fixture.racePace()->bands().size(), 2u);
    EXPECT_EQ(fixture.racePace()->bands()[0]->from(), 6.0);
    EXPECT_EQ(fixture.racePace()->bands()[1]->from(), 7.0);
    EXPECT_EQ(fixture.positions()->yMax(), 1.2 * 8.0);
    // The width comes from the analysed state; the fixture passes it on to its frame.
    EXPECT_EQ(fixture.frame()->chartWidth(), 484.0);
}

} // namespace
} // namespace halvex::app
