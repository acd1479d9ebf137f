// The lap insights' track map: which map a lap gets, the marker of the
// hovered sample, the pointer over the enhanced map, and the link with the
// charts both ways.

#include "analysis/outline_fit.h"
#include "app/charts/chart_frame_rules.h"
#include "app/insights/lap_insights_track_map.h"
#include "insights_fixtures.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using testing::fixtureLap;
using testing::viewsOf;

TEST(InsightsTrackMapRules, SamplesMapOntoTheLine) {
    EXPECT_EQ(mapTelemetryIndexToPolyline(999, 501, 1000), 500u);
    EXPECT_EQ(mapTelemetryIndexToPolyline(500, 501, 1000), 250u);
    EXPECT_EQ(mapTelemetryIndexToPolyline(0, 501, 1000), 0u);
    EXPECT_EQ(mapTelemetryIndexToPolyline(5000, 501, 1000), 500u);
    EXPECT_EQ(mapTelemetryIndexToPolyline(-3, 501, 1000), 0u);
    EXPECT_FALSE(mapTelemetryIndexToPolyline(std::nullopt, 501, 1000));
    EXPECT_EQ(mapTelemetryIndexToPolyline(7, 1, 1000), 0u);
    EXPECT_EQ(mapTelemetryIndexToPolyline(7, 501, 1), 0u);
}

TEST(InsightsTrackMapRules, AspectRatioIsClamped) {
    const std::vector<Offset> wide{{0, 0}, {10, 1}};
    const std::vector<Offset> tall{{0, 0}, {1, 10}};
    const std::vector<Offset> flat{{0, 3}, {10, 3}};
    const std::vector<Offset> even{{0, 0}, {3, 2}};
    const std::vector<Offset> broken{{NAN, NAN}};
    EXPECT_EQ(trackMapAspectRatio(wide), 2.4);
    EXPECT_EQ(trackMapAspectRatio(tall), 0.6);
    EXPECT_EQ(trackMapAspectRatio(flat), 1.0);
    EXPECT_EQ(trackMapAspectRatio(even), 1.5);
    EXPECT_EQ(trackMapAspectRatio(broken), 1.0);
    EXPECT_EQ(clampTrackMapAspectRatio(NAN), 1.0);
}

TEST(InsightsTrackMapRules, TheEnhancedTransformInvertsThePainters) {
    const QSizeF drawing(300, 180);
    for (const QPointF focus : {QPointF(0.5, 0.5), QPointF(0.1, 0.9), QPointF(0.8, 0.3)}) {
        for (const QPointF unit : {QPointF(0.3, 0.6), QPointF(0.55, 0.45), QPointF(0.7, 0.2)}) {
            const QPointF back = enhancedMapPoint(enhancedMapPosition(unit, drawing, focus), drawing, focus);
            EXPECT_NEAR(back.x(), unit.x(), 1e-12);
            EXPECT_NEAR(back.y(), unit.y(), 1e-12);
        }
    }
    // Past the right edge, the pointer stays on the map at x = 1.
    EXPECT_EQ(enhancedMapPoint({5000, 90}, drawing, {0.5, 0.5}).x(), 1.0);
    // Before the top-left corner of the default window (0.25, 0.25 under
    // the 2× zoom), the pointer reads back past it.
    const QPointF before = enhancedMapPoint({-30, -18}, drawing, {0.5, 0.5});
    EXPECT_NEAR(before.x(), 0.25 - 30.0 / 300.0 / 2.0, 1e-12);
    EXPECT_NEAR(before.y(), 0.25 - 18.0 / 180.0 / 2.0, 1e-12);
}

struct Map {
    explicit Map(const std::string& name, model::GameId game)
        : lap(fixtureLap(name))
        , frame(ChartFrame::insightsConfig()) {
        lap.game = game;
        views = viewsOf(lap, frame);
    }
    explicit Map(testing::FixtureLap fixture)
        : lap(std::move(fixture))
        , frame(ChartFrame::insightsConfig())
        , views(viewsOf(lap, frame)) {}

    LapInsightsTrackMap& map() const { return *views.map; }

    testing::FixtureLap lap;
    ChartFrame frame;
    testing::FixtureViews views;
};

TEST(LapInsightsTrackMap, EachLapGetsItsMap) {
    // An F1 lap at a track whose outline fits: the enhanced map.
    Map f1(fixtureLap("f1"));
    ASSERT_TRUE(f1.lap.insights->trackMap);
    EXPECT_EQ(f1.map().kind(), LapInsightsTrackMap::Enhanced);
    EXPECT_EQ(f1.map().lapColors().size(), 1);
    // Without the track's asset: the simple map of its own line.
    Map noTrack(fixtureLap("f1NoTrack"));
    EXPECT_EQ(noTrack.map().kind(), LapInsightsTrackMap::Simple);
    // A Forza lap never, even with a fitted track map beside it.
    auto forza = fixtureLap("forza");
    auto insights = std::make_shared<analysis::LapInsights>(*forza.insights);
    insights->track = testing::spaDefinition();
    insights->trackMap = fixtureLap("f1").insights->trackMap;
    forza.insights = insights;
    Map withMap(forza);
    EXPECT_EQ(withMap.map().kind(), LapInsightsTrackMap::Simple);
    // The simple map draws the centre line as the road and the driven line on it.
    const auto& lines = forza.insights->series->trackLines();
    ASSERT_FALSE(lines.centre.empty());
    ASSERT_EQ(withMap.map().paths().size(), 2);
    EXPECT_EQ(withMap.map().paths()[0].value<TrackPointList>().count(),
              static_cast<int>(lines.centre.size()));
    EXPECT_EQ(withMap.map().segments()[0].toList().size(), 3);
    EXPECT_EQ(withMap.map().segments()[1].toList().size(), 1);
    // No line with two points: the placeholder.
    EXPECT_EQ(Map(fixtureLap("empty")).map().kind(), LapInsightsTrackMap::Placeholder);
}

TEST(LapInsightsTrackMap, TheMarkerFollowsTheHoveredSample) {
    Map forza(fixtureLap("forza"));
    QSignalSpy highlight(&forza.map(), &LapInsightsTrackMap::highlightChanged);
    EXPECT_FALSE(forza.map().highlightIndex().isValid());
    const auto samples = forza.map().sampleCount();
    const auto points = static_cast<std::size_t>(forza.map().mapLine().count());
    forza.frame.setHoverSampleIndex(900);
    EXPECT_GE(highlight.count(), 1);
    EXPECT_EQ(forza.map().highlightIndex().toInt(), static_cast<int>(sampleToMapIndex(900, samples, points)));
    // The simple map takes no pointer.
    forza.map().hover({10, 10}, {200, 200});
    EXPECT_EQ(forza.frame.hoverSampleIndex(), 900);
}

TEST(LapInsightsTrackMap, TheEnhancedMapPicksTheSampleUnderThePointer) {
    Map f1(fixtureLap("f1"));
    auto& map = f1.map();
    const auto line = map.lapLine().points();
    const auto samples = map.sampleCount();
    const QSizeF drawing(320, 200);
    for (const std::size_t point : {std::size_t{40}, std::size_t{150}, std::size_t{260}}) {
        const QPointF unit(line[point].dx, line[point].dy);
        const QPointF position = enhancedMapPosition(unit, drawing, f1.frame.trackMapFocus());
        map.hover(position, drawing);
        const auto sample = f1.frame.hoverSampleIndex();
        ASSERT_TRUE(sample);
        EXPECT_EQ(*sample, static_cast<long long>(
                               mapToSampleIndex(static_cast<long long>(point), line.size(), samples)));
        // The marker lands on the point under the pointer.
        EXPECT_EQ(map.highlightIndex().toInt(), static_cast<int>(point));
        ASSERT_TRUE(f1.frame.hoverMapPoint());
        EXPECT_NEAR(f1.frame.hoverMapPoint()->x(), unit.x(), 1e-9);
        EXPECT_EQ(f1.frame.trackMapZoom(), 1.0);
    }
    // Past the right edge: x = 1.
    map.hover({drawing.width() * 5, drawing.height() / 2}, drawing);
    EXPECT_EQ(f1.frame.hoverMapPoint()->x(), 1.0);
    // Leaving clears the highlight.
    map.leave();
    EXPECT_FALSE(f1.frame.hoverSampleIndex());
    EXPECT_FALSE(f1.frame.hoverMapPoint());
    EXPECT_FALSE(map.highlightIndex().isValid());
}

TEST(LapInsightsTrackMap, AChartTouchMarksTheSameSampleOnTheMapAndBack) {
    Map f1(fixtureLap("f1"));
    auto* telemetry = f1.views.charts->telemetry();
    const int row = 700;
    telemetry->touch(QList<int>(static_cast<qsizetype>(telemetry->lineList().size()), row));
    ASSERT_EQ(f1.frame.hoverSampleIndex(), row);
    const int marker = f1.map().highlightIndex().toInt();
    const auto line = f1.map().lapLine().points();
    EXPECT_EQ(marker, static_cast<int>(sampleToMapIndex(row, f1.map().sampleCount(), line.size())));
    // The map zoomed onto that point.
    EXPECT_NEAR(f1.frame.trackMapFocus().x(), line[static_cast<std::size_t>(marker)].dx, 1e-12);
    // The pointer on that point of the map marks the same point again.
    const QSizeF drawing(320, 200);
    const QPointF unit(line[static_cast<std::size_t>(marker)].dx, line[static_cast<std::size_t>(marker)].dy);
    f1.map().hover(enhancedMapPosition(unit, drawing, f1.frame.trackMapFocus()), drawing);
    EXPECT_EQ(f1.map().highlightIndex().toInt(), marker);
    const auto back = f1.frame.hoverSampleIndex();
    ASSERT_TRUE(back);
    EXPECT_EQ(sampleToMapIndex(*back, f1.map().sampleCount(), line.size()), static_cast<std::size_t>(marker));
}

} // namespace
} // namespace halvex::app
