// The comparison's input charts and track card over small hand-made series:
// the alignment test, the x ranges, the per-chart messages, the tooltip's
// footer placement, the speed chart's grid, the layout width and the map's
// colours and marker.

#include "analysis/comparison_load.h"
#include "app/charts/line_chart_item.h"
#include "app/comparison/comparison_charts.h"
#include "app/comparison/comparison_track_map.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using Chart = ComparisonCharts::Chart;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Per chart and lap: the values drawn (the source series too, unaligned).
struct Series {
    // Indexed by chart and then by lap counted from 0, in the same order as the series of
    // ComparisonCharts::Input, into which chartsOf copies them.
    std::array<std::array<std::vector<double>, 2>, 5> values;
    std::array<std::vector<double>, 2> times;
};

std::vector<double> filled(std::size_t n, double value) {
    return std::vector<double>(n, value);
}

// Evenly spaced values from 0 to `to`, both ends included, so sample i of n lies at to × i / (n -
// 1). A single sample would divide by zero and is set to 0 instead.
std::vector<double> ramp(std::size_t n, double to) {
    std::vector<double> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = n > 1 ? to * static_cast<double>(i) / static_cast<double>(n - 1) : 0.0;
    }
    return out;
}

// Both laps with `n1` and `n2` samples of every chart at the given values.
Series laps(std::size_t n1, std::size_t n2, double value1 = 50.0, double value2 = 50.0) {
    Series s;
    // All five charts get the same values, so a test is free to look at the chart whose rule it
    // checks.
    for (auto& chart : s.values) {
        chart[0] = filled(n1, value1);
        chart[1] = filled(n2, value2);
    }
    // The last times, 90 and 92 s, match the lap times that chartsOf gives the two laps. Change
    // them together.
    s.times = {ramp(n1, 90.0), ramp(n2, 92.0)};
    return s;
}

// Builds the charts from a Series, which may be a temporary, as the times are copied into a shared
// array of their own. Without a frame there is no zoom to follow. The speed scale is 1 for km/h.
std::unique_ptr<ComparisonCharts> chartsOf(const Series& s, ChartFrame* frame = nullptr,
                                           double speedScale = 1.0) {
    ComparisonCharts::Input input;
    for (std::size_t c = 0; c < 5; ++c) {
        for (std::size_t lap = 0; lap < 2; ++lap) {
            input.series[c][lap] = SeriesHandle::ofValues(s.values[c][lap], 1);
            // Taken from the vector that is drawn, so in the aligned case below lap 2 counts 1,200
            // source samples although it has 900 times.
            input.sourceSizes[c][lap] = s.values[c][lap].size();
        }
    }
    input.times = std::make_shared<const std::array<std::vector<double>, 2>>(s.times);
    // Lap number, lap time and sector times. The sectors add up to the lap time, 30 + 30 + 30 = 90
    // and 20 + 40 + 32 = 92, and put the sector ends at 30 and 60 s for lap 1 and at 20 and 60 s
    // for lap 2.
    input.lap1 = {3, 90.0, {30.0, 30.0, 30.0}};
    input.lap2 = {4, 92.0, {20.0, 40.0, 32.0}};
    input.speedScale = speedScale;
    return std::make_unique<ComparisonCharts>(std::move(input), frame);
}

// The item of `lap` (1 or 2) in a tooltip, or an empty map.
QVariantMap itemOf(const QVariantList& tooltip, const QColor& color) {
    // An item is recognised by the colour of its line, so the two lap colours must differ. The
    // empty map returned for no match reads as false and as empty text, which is why the callers
    // check a looked-up item before trusting such values.
    for (const auto& entry : tooltip) {
        if (entry.toMap().value("color").value<QColor>() == color) {
            return entry.toMap();
        }
    }
    return {};
}

// Used for the chart lines, the tooltip items and the map alike. The tests compare them exactly,
// so a new lap colour has to be changed here too.
const QColor kLap1(0x00, 0x74, 0xD4);
const QColor kLap2(0xF5, 0xA4, 0x0D);

TEST(ComparisonCharts, CanAlignByTrackDistanceNeedsTwoFiniteDistancesSpanningMoreThanAMillimetre) {
    const std::vector<double> good{0, 10};
    const struct {
        const char* name;
        // The span limit is exclusive: 0.001 fails and 0.0011 passes. Values that are not finite
        // are dropped before counting, so the last case is judged on 0 and 3 and the second is
        // left with one value.
        std::vector<double> distances;
        bool expected;
    } cases[] = {
        {"fewer than 2 values", {5.0}, false},
        {"fewer than 2 finite", {kNaN, 5.0, kNaN}, false},
        {"a span of exactly 0.001", {0.0, 0.001}, false},
        {"a span of 0.0011", {0.0, 0.0011}, true},
        {"all equal", {7.0, 7.0, 7.0}, false},
        {"infinite values skipped", {INFINITY, 0.0, 3.0}, true},
    };
    // Each series is tried as the first and as the second argument against a good one, because one
    // unusable lap is enough to rule alignment out.
    for (const auto& c : cases) {
        EXPECT_EQ(analysis::canAlignByTrackDistance(c.distances, good), c.expected) << c.name;
        EXPECT_EQ(analysis::canAlignByTrackDistance(good, c.distances), c.expected) << c.name;
    }
}

TEST(ComparisonCharts, TheLongerLapSetsTheAxisAndTheShorterEndsEarlier) {
    // Unaligned: 1,200 and 900 samples; lap 2's line ends at 899.
    const auto raw = chartsOf(laps(1200, 900));
    auto* throttle = raw->throttle();
    // The domain is the last sample index, not the count: 1,200 samples reach from 0 to 1,199.
    EXPECT_EQ(throttle->domain(), 1199.0);
    ASSERT_EQ(throttle->lineList().size(), 2u);
    EXPECT_EQ(throttle->lineList()[0]->series().size(), 1200u);
    EXPECT_EQ(throttle->lineList()[1]->series().size(), 900u);
    // In sample order x is the index itself, so lap 2 is not stretched to fill the axis.
    EXPECT_EQ(throttle->lineList()[1]->series().x(899), 899.0);
    // The range is fixed at 0 to 100: every value here is 50, so a range fitted to the data would
    // look different.
    EXPECT_EQ(throttle->yMin(), 0.0);
    EXPECT_EQ(throttle->yMax(), 100.0);

    // Aligned: both laps' series have the axis's 1,200 entries.
    auto aligned = laps(1200, 900);
    for (auto& chart : aligned.values) {
        // Stands in for lap 2 resampled onto the axis of lap 1; the charts just receive a series
        // that is already as long as the axis.
        chart[1] = filled(1200, 50.0);
    }
    const auto both = chartsOf(aligned);
    EXPECT_EQ(both->throttle()->domain(), 1199.0);
    EXPECT_EQ(both->throttle()->lineList()[1]->series().size(), 1200u);
}

TEST(ComparisonCharts, AZoomedWindowDrawsEverySample) {
    // Declared before the charts, which are given its address, so that it is destroyed after them.
    ChartFrame frame(ChartFrame::comparisonConfig());
    const auto charts = chartsOf(laps(5000, 5000), &frame);
    frame.setComparisonLaps(5000, 5000, 90.0, 92.0);
    const QString key = QStringLiteral("throttle");
    frame.recordDomain(key, 4999.0);
    const double box = 1000.0;
    // The drag is given in pixels of a box 1,000 wide, so the wanted samples are mapped back:
    // 1,000 lies at about 200.0 px and 1,300 at about 260.1 px. The window should then be 300
    // samples wide.
    frame.startSelection(key, 1000.0 * box / 4999.0, box);
    frame.updateSelection(key, 1300.0 * box / 4999.0, box);
    frame.endSelection(key, box, 4999.0);
    const auto range = charts->throttle()->visibleRange();
    ASSERT_NEAR(range.maximum - range.minimum, 300.0, 1.0);

    LineChartItem item;
    item.setSize(QSizeF(1000, 240));
    item.setXMin(range.minimum);
    item.setXMax(range.maximum);
    for (auto* line : charts->throttle()->lineList()) {
        item.addLine(line);
    }
    // The image just gives the painter a device. Its pixels are not looked at; the test reads the
    // rows the item kept from painting.
    QImage image(1000, 240, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    item.paint(&painter);
    painter.end();
    // Read after paint, because painting is what reduces the line for the visible window. 300
    // samples across 1,000 pixels leave nothing to thin out.
    const auto* rows = item.reducedRows(0);
    ASSERT_NE(rows, nullptr);
    // Every sample inside the window (and its neighbours just outside).
    EXPECT_GE(rows->rows.size(), 300u);
    // The lines belong to the charts, so the item gives them up while they still exist.
    item.clearLines();
}

TEST(ComparisonCharts, TooltipFooterGoesWithTheLapTheChartChooses) {
    const struct {
        const char* name;
        Chart chart;
        double value1;
        double value2;
        // Throttle 40/80 gives the footer to lap 1 as the lower reading, brake 60/40 gives it to
        // lap 1 as the higher one. Equal readings give it to lap 2.
        int footerLap;
        // The footer has three forms: throttle and brake print a time, speed prints none, and gear
        // and steering are marked blank.
        bool time;
        bool blank;
    } cases[] = {
        {"throttle equal", Chart::throttle, 100, 100, 2, true, false},
        {"throttle 40/80", Chart::throttle, 40, 80, 1, true, false},
        {"brake 60/40", Chart::brake, 60, 40, 1, true, false},
        {"brake equal", Chart::brake, 30, 30, 2, true, false},
        {"speed 150/160", Chart::speed, 150, 160, 1, false, false},
        {"gear 4/4", Chart::gear, 4, 4, 2, false, true},
        {"steering -20/10", Chart::steering, -20, 10, 1, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto charts = chartsOf(laps(100, 100, c.value1, c.value2));
        auto* card = charts->card(c.chart);
        // One sample index for each lap. An index of -1, as in the next test, means that the lap
        // has no sample there.
        card->touch({50, 50});
        const auto tooltip = card->tooltip();
        ASSERT_EQ(tooltip.size(), 2);
        const auto footer = itemOf(tooltip, c.footerLap == 1 ? kLap1 : kLap2);
        const auto other = itemOf(tooltip, c.footerLap == 1 ? kLap2 : kLap1);
        ASSERT_FALSE(footer.isEmpty());
        EXPECT_TRUE(footer.value("footer").toBool());
        EXPECT_FALSE(other.value("footer").toBool());
        EXPECT_EQ(footer.value("time").toString().isEmpty(), !c.time);
        EXPECT_EQ(footer.value("blank").toBool(), c.blank);
        EXPECT_TRUE(other.value("time").toString().isEmpty());
        // Sample 50 of 99: lap 1 at 45.45 s is in its sector 2 (30 + 30),
        // lap 2 at 46.5 s (speed: half of 92 s = 46 s) in its sector 2 (20 + 40).
        EXPECT_EQ(footer.value("sector").toInt(), 2);
    }
    // The texts.
    const auto brake = chartsOf(laps(100, 100, 60, 40));
    brake->brake()->touch({50, 50});
    EXPECT_EQ(itemOf(brake->brake()->tooltip(), kLap1).value("text").toString(), "60%");
    // 92 × 50 / 99 is 46.465 s: the time printed on lap 1's item is read from lap 2, whose sample
    // 50 comes later than lap 1's at 45.455 s.
    EXPECT_EQ(itemOf(brake->brake()->tooltip(), kLap1).value("time").toString(), "00:46.465");
    const auto steering = chartsOf(laps(100, 100, 0, -12.4));
    steering->steering()->touch({50, 50});
    EXPECT_EQ(itemOf(steering->steering()->tooltip(), QColor(0x00, 0x74, 0xD4)).value("prefixKey"),
              "steeringLeft");
    // The sign goes into the prefix and the text keeps the size alone: -12.4 becomes steeringRight
    // with 12°. An angle of 0 falls on the left side.
    EXPECT_EQ(itemOf(steering->steering()->tooltip(), kLap2).value("prefixKey"), "steeringRight");
    EXPECT_EQ(itemOf(steering->steering()->tooltip(), kLap2).value("text").toString(), "12°");
}

TEST(ComparisonCharts, OnlyLap2SamplesDrawLap2InItsColourWithTheFooter) {
    auto s = laps(0, 200, 0, 70);
    const auto charts = chartsOf(s);
    auto* throttle = charts->throttle();
    // A lap without samples keeps its place in the line list but is hidden, so lap 2 is still
    // found at index 1.
    EXPECT_FALSE(throttle->lineList()[0]->visible());
    EXPECT_TRUE(throttle->lineList()[1]->visible());
    EXPECT_EQ(throttle->lineList()[1]->color(), kLap2);
    // Lap 1 (0 where it has no samples) reads lower: its footer moves to lap
    // 2's item, the only one shown.
    throttle->touch({-1, 20});
    const auto tooltip = throttle->tooltip();
    ASSERT_EQ(tooltip.size(), 1);
    EXPECT_EQ(tooltip[0].toMap().value("color").value<QColor>(), kLap2);
    EXPECT_TRUE(tooltip[0].toMap().value("footer").toBool());
}

TEST(ComparisonCharts, MessagesEmptyBoxesAndRanges) {
    // One sample per lap: the steering and gear charts say so; brake and
    // speed draw an empty range.
    const auto one = chartsOf(laps(1, 1));
    EXPECT_EQ(one->messageKey(Chart::steering), "compareLapsNotEnoughSteeringData");
    EXPECT_EQ(one->messageKey(Chart::gear), "compareLapsNotEnoughGearData");
    EXPECT_EQ(one->messageKey(QStringLiteral("gear")), "compareLapsNotEnoughGearData");
    EXPECT_TRUE(one->messageKey(Chart::brake).isEmpty());
    EXPECT_FALSE(one->brake()->lineList()[0]->visible());
    // One sample spans 1 - 1 = 0, so there is no stretch to draw and the line is hidden.
    EXPECT_EQ(one->brake()->domain(), 0.0);

    // No finite value in either lap.
    const auto none = chartsOf(laps(50, 50, kNaN, kNaN));
    // Enough samples but no usable value gives a different message from too few samples. Speed
    // shows no message here and falls back to a range of 0 to 200.
    EXPECT_EQ(none->messageKey(Chart::steering), "compareLapsNoSteeringData");
    EXPECT_EQ(none->messageKey(Chart::gear), "compareLapsNoGearData");
    EXPECT_EQ(none->speed()->yMin(), 0.0);
    EXPECT_EQ(none->speed()->yMax(), 200.0);

    // No samples at all: an empty box, no zoom.
    const auto empty = chartsOf(laps(0, 0));
    // With no samples at all the chart is not available, and the gear chart then has no message
    // either.
    EXPECT_FALSE(empty->throttle()->available());
    EXPECT_TRUE(empty->messageKey(Chart::gear).isEmpty());

    // Speeds all 0: a range the chart can draw, a positive grid spacing.
    const auto still = chartsOf(laps(20, 20, 0, 0));
    ASSERT_NE(still->speed()->grid().spec(), nullptr);
    // The spacing comes from the height of the range, so speeds of 0 alone must still end in a
    // range with some height, or the grid would have a step of 0.
    EXPECT_GT(still->speed()->grid().spec()->interval, 0.0);
    // 150..160 km/h: floor(135)..ceil(176); in mph the same ×1/1.609344.
    const auto fast = chartsOf(laps(20, 20, 150, 160));
    EXPECT_EQ(fast->speed()->yMin(), 135.0);
    EXPECT_EQ(fast->speed()->yMax(), 176.0);
    // The range of 176 - 135 = 41 is cut into five steps of 8.2.
    EXPECT_NEAR(fast->speed()->grid().spec()->interval, 41.0 / 5.0, 1e-12);
    const auto mph = chartsOf(laps(20, 20, 150, 160), nullptr, 1.0 / 1.609344);
    // 135 / 1.609344 is 83.9, so the floor is 83: the speed is converted first and rounded
    // afterwards. The samples stay in km/h and the line carries the scale.
    EXPECT_EQ(mph->speed()->yMin(), std::floor(0.9 * 150 / 1.609344));
    EXPECT_EQ(mph->speed()->lineList()[0]->scale(), 1.0 / 1.609344);
    // Gears 2..5: 1..6.
    auto gears = laps(20, 20, 2, 5);
    const auto gear = chartsOf(gears);
    // One gear of room on either side of the lowest and the highest gear driven.
    EXPECT_EQ(gear->gear()->yMin(), 1.0);
    EXPECT_EQ(gear->gear()->yMax(), 6.0);
}

TEST(ComparisonCharts, PhoneLayoutBelow900) {
    // The limit itself still gets the wide layout.
    EXPECT_FALSE(usePhoneLayout(900));
    EXPECT_TRUE(usePhoneLayout(899));
    EXPECT_FALSE(usePhoneLayout(1440));
}

TEST(ComparisonCharts, AlignmentModeLineSaysLapTimeInOrangeWhenTheLapsCannotBeAligned) {
    const QColor grey(0xC4, 0xC4, 0xC4);
    const QColor orange = QColor::fromRgba(0xFFF5A40D);
    // The colour depends on canAlign alone, while the text needs both flags. A switch left on
    // cannot claim distance alignment for laps that do not allow it.
    const struct {
        const char* name;
        bool canAlign;
        bool switchedOn;
        const char* key;
        QColor color;
    } cases[] = {
        {"aligned by distance", true, true, "compareLapsTrackPositionDistance", grey},
        {"switched off", true, false, "compareLapsLapTime", grey},
        {"impossible, switch left on", false, true, "compareLapsLapTime", orange},
        {"impossible and off", false, false, "compareLapsLapTime", orange},
    };
    for (const auto& c : cases) {
        const AlignmentMode mode = alignmentMode(c.canAlign, c.switchedOn);
        EXPECT_EQ(mode.textKey, QLatin1String(c.key)) << c.name;
        EXPECT_EQ(mode.color, c.color) << c.name;
    }
}

// --- The track card.

analysis::ComparisonLoad mapLoad(std::optional<std::vector<analysis::MiniSector>> sectors) {
    analysis::ComparisonLoad load;
    for (int i = 0; i <= 10; ++i) {
        load.geometry.reference.push_back({i / 10.0, 0.3 + i / 50.0});
    }
    load.geometry.trackOffsets1 = load.geometry.reference;
    load.geometry.trackOffsets2 = load.geometry.reference;
    load.miniSectors = std::move(sectors);
    return load;
}

QColor runColor(const QVariant& run) {
    return run.toMap().value("color").value<QColor>();
}

TEST(ComparisonTrackMap, MiniSectorsInTheirWinnersColours) {
    using analysis::MiniSectorWinner;
    const auto load = std::make_shared<const analysis::ComparisonLoad>(
        mapLoad(std::vector<analysis::MiniSector>{{0, 4, MiniSectorWinner::lap1},
                                                  {4, 7, MiniSectorWinner::lap2},
                                                  {7, 10, MiniSectorWinner::unknown}}));
    const ComparisonTrackMap map(load);
    ASSERT_TRUE(map.available());
    EXPECT_TRUE(map.hasMiniSectors());
    ASSERT_EQ(map.paths().size(), 1);
    ASSERT_EQ(map.segments().size(), 1);
    const auto runs = map.segments()[0].toList();
    ASSERT_EQ(runs.size(), 6); // three road underlays, three sectors
    // The widths fall from 12 to 8 for the road and 7 for the sectors, so the wider strokes show
    // along the edges of the narrower ones.
    EXPECT_EQ(runs[0].toMap().value("strokeWidth").toDouble(), 12.0);
    EXPECT_EQ(runs[1].toMap().value("strokeWidth").toDouble(), 10.0);
    EXPECT_EQ(runs[2].toMap().value("strokeWidth").toDouble(), 8.0);
    EXPECT_EQ(runColor(runs[3]), kLap1);
    EXPECT_EQ(runColor(runs[4]), kLap2);
    // Not lap 1's blue: a grey of its own.
    EXPECT_EQ(runColor(runs[5]), QColor::fromRgba(ComparisonTrackMap::kUnknownColor));
    EXPECT_EQ(runs[5].toMap().value("strokeWidth").toDouble(), 7.0);
    // End indices are inclusive: 10 is the last of the eleven points. Neighbouring sectors share a
    // point, 4 and 7 here, so the coloured runs meet without a gap.
    EXPECT_EQ(runs[5].toMap().value("endIndex").toInt(), 10);
    // The ratio of the line's spans: 1.0 / 0.2, clamped to 2.4.
    EXPECT_EQ(map.aspectRatio(), 2.4);
}

TEST(ComparisonTrackMap, MarkerFollowsTheHoveredShareOfTheLine) {
    const ComparisonTrackMap map(std::make_shared<const analysis::ComparisonLoad>(mapLoad(std::nullopt)));
    // Before any hover there is no marker, which the property shows as an invalid QVariant.
    EXPECT_FALSE(map.highlightIndex().isValid());
    auto& mutableMap = const_cast<ComparisonTrackMap&>(map);
    mutableMap.setHoverProgress(1.0);
    // The share is multiplied by the last index: 1.0 gives 10 and 0.5 gives 5. A share above 1
    // stays at the end of the line.
    EXPECT_EQ(map.highlight(), 10u);
    mutableMap.setHoverProgress(1.7); // clamped
    EXPECT_EQ(map.highlight(), 10u);
    mutableMap.setHoverProgress(0.5);
    EXPECT_EQ(map.highlight(), 5u);
    mutableMap.setHoverProgress(std::nullopt);
    EXPECT_FALSE(map.highlight());
}

TEST(ComparisonTrackMap, WithoutMiniSectorsBothLapsLinesAndWithoutALineThePlaceholder) {
    const ComparisonTrackMap lines(std::make_shared<const analysis::ComparisonLoad>(mapLoad(std::nullopt)));
    ASSERT_TRUE(lines.available());
    EXPECT_FALSE(lines.hasMiniSectors());
    // The road comes first, then one path for each lap, so index 1 is lap 1 and index 2 is lap 2.
    ASSERT_EQ(lines.paths().size(), 3);
    ASSERT_EQ(lines.segments().size(), 3);
    EXPECT_EQ(runColor(lines.segments()[1].toList()[0]), kLap1);
    EXPECT_EQ(runColor(lines.segments()[2].toList()[0]), kLap2);
    EXPECT_EQ(lines.segments()[2].toList()[0].toMap().value("strokeWidth").toDouble(), 3.0);

    // A load made with defaults has no reference line, so there is nothing to draw.
    const ComparisonTrackMap none(std::make_shared<const analysis::ComparisonLoad>());
    EXPECT_FALSE(none.available());
    EXPECT_TRUE(none.paths().isEmpty());
}

} // namespace
} // namespace halvex::app
