// The lap insights' chart cards: the rules of their ranges, grids and
// tooltips, and the cards made of fixture laps.

#include "app/charts/chart_frame_rules.h"
#include "app/insights/lap_insights_chart_rules.h"
#include "insights_fixtures.h"

#include <cmath>

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using testing::FixtureLap;
using testing::fixtureLap;
using testing::viewsOf;

// Places are scaled by last index, not by count, so that ends meet ends: lateral sample 99 of 100
// lands on 399 of 400, where scaling by count would give 396. Results are held within the
// telemetry, as -4 giving 0 and 150 giving 399 show.
TEST(InsightsChartRules, LateralSamplesMatchTelemetrySamplesByTheirPlace) {
    struct Case {
        long long lateral;
        std::size_t lateralSamples;
        std::size_t telemetrySamples;
        long long expected;
    };
    const Case cases[] = {
        {50, 100, 400, 202}, // 50 / 99 × 399 = 201.5, half away from zero
        {0, 100, 400, 0},    {99, 100, 400, 399},  {7, 100, 0, 7}, // no speed samples: unchanged
        {7, 100, 1, 0},                                            // one telemetry sample
        {5, 1, 3, 2}, // one lateral sample: clamped into the telemetry
        {-4, 1, 3, 0},       {150, 100, 400, 399},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mapLateralSampleToTelemetry(c.lateral, c.lateralSamples, c.telemetrySamples), c.expected)
            << c.lateral << " of " << c.lateralSamples << " over " << c.telemetrySamples;
    }
}

TEST(InsightsChartRules, FourCornerRangesAndGrids) {
    // Tyre wear peaking at 99.5 % tops out at 100, not 100.5.
    EXPECT_EQ(tyreWearScale({90.0, 99.5}), (CardScale{89.0, 100.0, 1.9}));
    // A fifth of this span would be 0.2; the interval is 1 instead. The wider range above does get
    // its fifth, 9.5 / 5 = 1.9.
    EXPECT_EQ(tyreWearScale({2.0, 3.0}).gridInterval, 1.0);
    // Tyre temperatures spanning 3 degrees: lines every 0.6; 1 degree or less: every 1.
    EXPECT_NEAR(tyreTemperatureScale({80.0, 83.0}).gridInterval, 0.6, 1e-12);
    EXPECT_EQ(tyreTemperatureScale({80.0, 81.0}).gridInterval, 1.0);
    EXPECT_EQ(tyreTemperatureScale({80.0, 80.2}).gridInterval, 1.0);
    // Five degrees of room on either side: 80 - 5 = 75 and 83 + 5 = 88.
    EXPECT_EQ(tyreTemperatureScale({80.0, 83.0}).yMin, 75.0);
    EXPECT_EQ(tyreTemperatureScale({80.0, 83.0}).yMax, 88.0);
    EXPECT_EQ(suspensionScale({0.2, 0.7}), (CardScale{0.19, 0.71, 0.2}));
    // Here the range gains 8 at each end, and the interval is 0.5 where a fifth of the span would
    // be 0.2. The span of 500 below gets its plain fifth, 100.
    EXPECT_EQ(brakeTemperatureScale({400.0, 401.0}), (CardScale{392.0, 409.0, 0.5}));
    EXPECT_EQ(brakeTemperatureScale({400.0, 900.0}).gridInterval, 100.0);
    // Only finite values count.
    const std::vector<double> a{NAN, 3.0, 1.0};
    const std::vector<double> b{INFINITY, 7.0};
    const std::vector<double> none{NAN};
    const std::array<std::span<const double>, 2> both{a, b};
    ASSERT_TRUE(finiteExtent(both));
    EXPECT_EQ(finiteExtent(both)->minimum, 1.0);
    EXPECT_EQ(finiteExtent(both)->maximum, 7.0);
    // With no finite value there is no extent at all, rather than an empty one, so callers have to
    // test the result before reading it.
    const std::array<std::span<const double>, 1> nothing{none};
    EXPECT_FALSE(finiteExtent(nothing));
}

// The bound follows the largest magnitude, whatever its sign: -1.4 gives 1.65, which is 0.25 more,
// and the NaN is passed over. A weak lap or an empty one stays at 1.5, so the chart never
// collapses onto its zero line.
TEST(InsightsChartRules, LateralBoundAndGearRange) {
    const std::vector<double> one{0.7};
    const std::vector<double> strong{0.4, -1.4, NAN};
    EXPECT_EQ(lateralBound(one), 1.5);
    EXPECT_EQ(lateralBound({}), 1.5);
    EXPECT_NEAR(lateralBound(strong), 1.65, 1e-12);
    // Neither rpm nor gears: a range the right way up.
    EXPECT_EQ(gearRpmScale(0.0), (CardScale{1.0, 2.0, 1.0}));
    // The top is the next whole number, 8.6 giving 9 and 12.5 giving 13, and the bottom stays at
    // gear 1.
    EXPECT_EQ(gearRpmScale(8.6), (CardScale{1.0, 9.0, 1.0}));
    EXPECT_EQ(gearRpmScale(12.5), (CardScale{1.0, 13.0, 1.0}));
}

TEST(InsightsChartRules, TooltipRules) {
    // The arguments are throttle, then brake. The time goes under the pedal with the lower value,
    // and a tie goes to the brake.
    EXPECT_EQ(telemetryTimeBlockItem(40.0, 40.0), TimeBlockItem::brake);
    EXPECT_EQ(telemetryTimeBlockItem(100.0, 0.0), TimeBlockItem::brake);
    EXPECT_EQ(telemetryTimeBlockItem(0.0, 30.0), TimeBlockItem::throttle);
    // The tooltip shows 100 minus the value, so a negative value reads above 100. 5000 gives -900
    // and not -4900, as if it were 1000.
    EXPECT_EQ(gripToolTipValue(30.0), 70.0);
    EXPECT_EQ(gripToolTipValue(-20.0), 120.0);
    EXPECT_EQ(gripToolTipValue(5000.0), -900.0);
    // The first count wins unless it is zero; then the second stands in.
    EXPECT_EQ(lapSampleCount(0, 37), 37u);
    EXPECT_EQ(lapSampleCount(40, 37), 40u);
}

// A fixture lap with its frame and cards, as most of the tests below use them. The members must
// stay in this order: viewsOf() takes the lap and the frame, so both have to be built before the
// views, and they are destroyed after them.
struct Charts {
    explicit Charts(const std::string& name, LapInsightsCharts::Units units = {})
        : lap(fixtureLap(name))
        , frame(ChartFrame::insightsConfig())
        , views(viewsOf(lap, frame, units)) {}

    // Searches all eight cards, including those the game does not show, so a test can look at an
    // unavailable card. An unknown key gives null, which touch() does not expect.
    InsightsChartCard* card(const char* key) const {
        for (auto* c : {views.charts->telemetry(), views.charts->steering(), views.charts->rpm(),
                        views.charts->lateralG(), views.charts->suspension(), views.charts->tireTemp(),
                        views.charts->tireWear(), views.charts->f1BrakeTemp()}) {
            if (c->key() == QString::fromLatin1(key)) {
                return c;
            }
        }
        return nullptr;
    }
    QStringList shownKeys() const {
        QStringList keys;
        for (auto* object : views.charts->cards()) {
            keys.append(static_cast<InsightsChartCard*>(object)->key());
        }
        return keys;
    }
    // Touches every line of `key` at `row`.
    void touch(const char* key, int row) const {
        auto* c = card(key);
        // touch() takes one row for each line of the card, so the list is as long as the line
        // list.
        c->touch(QList<int>(static_cast<qsizetype>(c->lineList().size()), row));
    }

    FixtureLap lap;
    ChartFrame frame;
    testing::FixtureViews views;
};

TEST(LapInsightsCharts, EachGameShowsItsCardsInTheScreensOrder) {
    // The lists are compared in order, so a card in the wrong place fails as surely as a missing
    // one.
    EXPECT_EQ(Charts("forza").shownKeys(), (QStringList{"telemetry", "suspension", "lateralG", "steering",
                                                        "rpm", "tireWear", "tireTemp"}));
    EXPECT_EQ(Charts("f1").shownKeys(),
              (QStringList{"telemetry", "lateralG", "steering", "rpm", "tireTemp", "f1BrakeTemp"}));
    // Without any sample: the three cards that are always built, over 0..0.
    const Charts empty("empty");
    EXPECT_EQ(empty.shownKeys(), (QStringList{"telemetry", "steering", "rpm"}));
    EXPECT_EQ(empty.card("telemetry")->domain(), 0.0);
    EXPECT_EQ(empty.card("telemetry")->legend().size(), 2); // no speed entry
    // The top that gearRpmScale() gives for a highest value of 0, which keeps the range from being
    // empty.
    EXPECT_EQ(empty.card("rpm")->yMax(), 2.0);
}

TEST(LapInsightsCharts, BrakeTemperaturesWithoutAFiniteValueGiveNoCard) {
    // A Forza lap's series shown as an F1 25 session's: the brake series are
    // there, one entry a sample, but none is finite.
    auto lap = fixtureLap("forza");
    // Only the game is changed; the series stay the Forza lap's. The assertion below proves the
    // brake series has entries, so the card must be missing for want of finite values and not for
    // want of samples.
    lap.game = model::GameId::f125;
    ChartFrame frame(ChartFrame::insightsConfig());
    const auto views = viewsOf(lap, frame);
    ASSERT_FALSE(lap.insights->series->samples().brakeTemperature[0].empty());
    EXPECT_FALSE(views.charts->f1BrakeTemp()->available());
    EXPECT_FALSE(views.charts->cards().contains(views.charts->f1BrakeTemp()));
    EXPECT_TRUE(Charts("f1").card("f1BrakeTemp")->available());
}

TEST(LapInsightsCharts, SteeringAndGripFollowTheGame) {
    const Charts forza("forza");
    auto* steering = forza.card("steering");
    EXPECT_EQ(steering->titleKey(), "lapInsightsSteeringTitle");
    EXPECT_EQ(steering->legend().size(), 2);
    // The grip line and its legend entry exist for Forza only; the F1 card further down has one of
    // each.
    EXPECT_EQ(steering->lineList().size(), 2u); // the grip line
    EXPECT_EQ(steering->lineList()[1]->dashPattern(), (QList<qreal>{8.0, 4.0}));
    const Charts f1("f1");
    EXPECT_EQ(f1.card("steering")->titleKey(), "lapInsightsSteering");
    EXPECT_EQ(f1.card("steering")->legend().size(), 1);
    EXPECT_EQ(f1.card("steering")->lineList().size(), 1u);
}

TEST(LapInsightsCharts, TheTelemetryTooltipPutsTheTimeUnderOneItem) {
    const Charts charts("forza", {model::SpeedUnit::miles, model::TempUnit::celsius});
    const auto& samples = charts.lap.insights->series->samples();
    // A stride of 61 visits rows all round the lap without testing every sample.
    for (std::size_t row = 0; row < samples.size(); row += 61) {
        charts.touch("telemetry", static_cast<int>(row));
        const auto items = charts.card("telemetry")->tooltip();
        ASSERT_EQ(items.size(), 3);
        // The same rule as telemetryTimeBlockItem(): item 0 is the throttle and item 1 the brake,
        // and exactly one of them has a time. The line break closing the carrier's text puts that
        // time on a line of its own.
        const bool brakeCarries = samples.throttle[row] >= samples.brake[row];
        EXPECT_EQ(items[0].toMap()["time"].toString().isEmpty(), brakeCarries) << row;
        EXPECT_EQ(items[1].toMap()["time"].toString().isEmpty(), !brakeCarries) << row;
        EXPECT_TRUE(items[2].toMap()["time"].toString().isEmpty());
        EXPECT_TRUE(items[2].toMap()["text"].toString().endsWith(" mph"));
        const QString carrier = items[brakeCarries ? 1 : 0].toMap()["text"].toString();
        EXPECT_TRUE(carrier.endsWith("%\n")) << carrier.toStdString();
        // The hovered sample reaches the frame, and the map zooms onto it.
        EXPECT_EQ(charts.frame.hoverSampleIndex(), static_cast<long long>(row));
        EXPECT_GT(charts.frame.trackMapZoom(), 1.0);
    }
    // A tap without a touched point clears it.
    charts.card("telemetry")->release({-1, -1, -1});
    EXPECT_FALSE(charts.frame.hoverSampleIndex());
    EXPECT_TRUE(charts.card("telemetry")->tooltip().isEmpty());
}

TEST(LapInsightsCharts, TouchesOfTheOtherChartsMarkTheirSample) {
    const Charts charts("f1");
    const auto& view = *charts.lap.insights->series;
    // Lateral g: the sample at the same place of the telemetry.
    charts.touch("lateralG", 100);
    // Lateral g has its own sample count, so row 100 must pass through the mapping tested above
    // before it can name a telemetry sample.
    const auto expected =
        mapLateralSampleToTelemetry(100, view.lateralG().size(), view.samples().speed.size());
    EXPECT_EQ(charts.frame.hoverSampleIndex(), expected);
    ASSERT_EQ(charts.card("lateralG")->tooltip().size(), 1);
    EXPECT_TRUE(charts.card("lateralG")->tooltip()[0].toMap()["text"].toString().endsWith(" g\n"));
    charts.card("lateralG")->release({-1});
    EXPECT_FALSE(charts.frame.hoverSampleIndex());
    // A four-corner chart: its own index, and the map is not zoomed.
    charts.touch("tireTemp", 321);
    EXPECT_EQ(charts.frame.hoverSampleIndex(), 321);
    EXPECT_EQ(charts.frame.trackMapZoom(), 1.0);
    const auto items = charts.card("tireTemp")->tooltip();
    ASSERT_EQ(items.size(), 4);
    EXPECT_TRUE(items[0].toMap()["text"].toString().startsWith("FL: "));
    EXPECT_TRUE(items[3].toMap()["text"].toString().endsWith("°C"));
    // Leaving hides the tooltip only.
    charts.card("tireTemp")->leave();
    EXPECT_TRUE(charts.card("tireTemp")->tooltip().isEmpty());
    EXPECT_EQ(charts.frame.hoverSampleIndex(), 321);
}

TEST(LapInsightsCharts, AZoomWindowWithoutGearSpotsDrawsNoGearLine) {
    auto lap = fixtureLap("f1");
    // The gear spots are edited in a copy of the insights, which must be put back into the lap
    // before viewsOf() builds the cards from it.
    auto insights = std::make_shared<analysis::LapInsights>(*lap.insights);
    // Gears only in the first hundred samples.
    std::erase_if(insights->figures.gearSpots, [](const analysis::GearSpot& s) { return s.sample >= 100; });
    lap.insights = insights;
    ChartFrame frame(ChartFrame::insightsConfig());
    const auto views = viewsOf(lap, frame);
    auto* rpm = views.charts->rpm();
    ASSERT_TRUE(rpm->lineList()[0]->step());
    EXPECT_TRUE(rpm->lineList()[0]->visible());
    // Zoom every chart to the middle of the lap.
    const double width = 3000.0;
    // The selection is given in pixels, so the chart needs its domain first. 1200 to 2100 of 3000
    // px is 40 to 70 % of the lap, which begins past sample 100 as long as the lap has more than
    // 250 samples.
    frame.chart("rpm")->setDomain(rpm->domain());
    frame.startSelection("rpm", width * 0.4, width);
    frame.updateSelection("rpm", width * 0.7, width);
    frame.endSelection("rpm", width, rpm->domain());
    ASSERT_TRUE(frame.anyZoomed());
    EXPECT_FALSE(rpm->lineList()[0]->visible());
    EXPECT_TRUE(rpm->lineList()[1]->visible());
    frame.resetZoom();
    EXPECT_TRUE(rpm->lineList()[0]->visible());
}

// The bound is taken again from the samples inside the window. A part of the lap cannot hold a
// stronger value than the whole, so it may shrink or stay, but not below 1.5.
TEST(LapInsightsCharts, TheLateralBoundFollowsTheZoomWindow) {
    Charts charts("f1");
    auto* lateral = charts.card("lateralG");
    const double whole = lateral->yMax();
    EXPECT_EQ(lateral->yMin(), -whole);
    EXPECT_GE(whole, 1.5);
    const double width = 3000.0;
    charts.frame.chart("lateralG")->setDomain(lateral->domain());
    // A window of a few samples where the car runs straight.
    charts.frame.startSelection("lateralG", 0.0, width);
    // 30 of 3000 px, the first hundredth of the lap.
    charts.frame.updateSelection("lateralG", width * 0.01, width);
    charts.frame.endSelection("lateralG", width, lateral->domain());
    EXPECT_LE(lateral->yMax(), whole);
    EXPECT_GE(lateral->yMax(), 1.5);
}

TEST(LapInsightsCharts, AnotherUnitMakesNewCardsOverTheSameSeries) {
    Charts charts("f1");
    const auto before = charts.card("tireTemp")->yMin();
    const SeriesHandle series = charts.card("tireTemp")->lineList()[0]->series();
    QSignalSpy cards(charts.views.charts.get(), &LapInsightsCharts::cardsChanged);
    charts.views.charts->setUnits({model::SpeedUnit::kilometer, model::TempUnit::fahrenheit});
    EXPECT_EQ(cards.count(), 1);
    // Fetched again, because the change of units has replaced the cards.
    auto* card = charts.card("tireTemp");
    // The margin of 5 is added after the conversion, so it is taken off first and put back last. A
    // lowest value of 80 °C has yMin 75; in Fahrenheit it is 176 - 5 = 171, where converting 75
    // itself would give 167.
    EXPECT_NEAR(card->yMin(), (before + 5.0) * 1.8 + 32.0 - 5.0, 1e-9);
    // The samples are not converted: the new line keeps the same series and carries the factor 1.8
    // as its scale.
    EXPECT_TRUE(card->lineList()[0]->series() == series);
    EXPECT_NEAR(card->lineList()[0]->scale(), 1.8, 1e-12);
    // The same units again must not rebuild the cards, so the count stays at 1.
    charts.views.charts->setUnits({model::SpeedUnit::kilometer, model::TempUnit::fahrenheit});
    EXPECT_EQ(cards.count(), 1);
}

} // namespace
} // namespace halvex::app
