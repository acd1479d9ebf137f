/*
 * Checks the width, axis, zoom and index rules on plain numbers, then drives a ChartFrame with
 * pointer, scroll and lap input and reads back its charts, scroll controllers and map link. A drag
 * on one chart goes in as pixels, becomes bounds in that chart's own x units, and is spread as a
 * share over the other charts' domains; attached scroll views then follow. Domains therefore have
 * to be recorded before a drag for the shares to be their own. Signal spies count the frame's
 * signals, since several cases are about it staying silent.
 */
#include "app/charts/chart_frame.h"
#include "app/charts/chart_frame_rules.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

// A test like `time <= 0` is false for NaN and for infinity alike, so a rule that tested just that
// would take either as a usable lap time.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// --- Rules.

struct InsightsWidthCase {
    std::size_t throttleSamples;
    double lapTime;
    std::vector<double> timeline;
    double width;
};

// The width is the larger of 40 px a second and 5 px a sample, held between 2,500 and 6,000: 10
// samples and 10 s give max(50, 400), raised to 2,500. With neither samples nor a time it is
// 3,000, not the lower bound.
TEST(ChartFrameRules, InsightsWidth) {
    const std::vector<InsightsWidthCase> cases{
        {0, 0.0, {}, 3000},        // nothing: the default
        {100, 90.0, {}, 3600},     // 40 px a second
        {2000, 30.0, {}, 6000},    // 10,000 px capped
        {600, 0.0, {}, 3000},      // 5 px a sample
        {10, 10.0, {}, 2500},      // at least 2,500
        {10, 0.0, {0, 80}, 3200},  // the timeline's last time stands in
        {10, -5.0, {0, 80}, 3200}, // so for a negative time
        {10, kInfinity, {0, 80}, 3200},
        {10, kNaN, {0, 80}, 3200},
        {0, kNaN, {0, kNaN}, 3000}, // a last time that is no number gives none
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(insightsChartWidth(c.throttleSamples, c.lapTime, SeriesColumn(c.timeline)), c.width)
            << c.throttleSamples << " samples, lap time " << c.lapTime;
    }
}

// Takes the longer lap and the larger sample count, whichever side each comes from: 90 s against
// 60 s gives 90 * 40 = 3,600. In the first case the lap times are not looked at, as 95 s would
// have given 3,800.
TEST(ChartFrameRules, ComparisonWidth) {
    EXPECT_DOUBLE_EQ(comparisonChartWidth(0, 0, 90.0, 95.0), 3000); // no samples at once
    EXPECT_DOUBLE_EQ(comparisonChartWidth(100, 50, 90.0, 60.0), 3600);
    EXPECT_DOUBLE_EQ(comparisonChartWidth(10, 2000, 30.0, 31.0), 6000);
    EXPECT_DOUBLE_EQ(comparisonChartWidth(600, 10, kNaN, 0.0), 3000); // no usable time: the samples
    EXPECT_DOUBLE_EQ(comparisonChartWidth(10, 10, 0.0, 0.0), 2500);
}

// An eighth of the domain: 20 / 8 = 2.5. It stops at 1, as 5 / 8 = 0.625 shows, and a domain of 0
// gives 100, so the interval does not become zero.
TEST(ChartFrameRules, BottomTitleInterval) {
    EXPECT_DOUBLE_EQ(dynamicBottomTitleInterval(0), 100);
    EXPECT_DOUBLE_EQ(dynamicBottomTitleInterval(5), 1);
    EXPECT_DOUBLE_EQ(dynamicBottomTitleInterval(800), 100);
    EXPECT_DOUBLE_EQ(dynamicBottomTitleInterval(20), 2.5);
}

// x is taken as a share of the last index and applied to the largest time: 1.5 / 3 * 20 = 10,
// where reading between entries 1 and 2 would give 11.5. An x outside the timeline is held to its
// ends, so 9 counts as 3.
TEST(ChartFrameRules, AxisTimelineValueIsProportionalToX) {
    const std::vector<double> timeline{0.0, 3.0, 20.0, 12.0}; // largest 20, last index 3
    const SeriesColumn column(timeline);
    EXPECT_DOUBLE_EQ(axisTimelineValue(column, 1.5, 90.0, std::nullopt), 10.0); // not the value at 1.5
    EXPECT_DOUBLE_EQ(axisTimelineValue(column, 9.0, 90.0, std::nullopt), 20.0);
    EXPECT_DOUBLE_EQ(axisTimelineValue(column, -1.0, 90.0, std::nullopt), 0.0);
    // No largest time above 0: the lap time, scaled.
    const std::vector<double> zeros{0.0, 0.0, kNaN};
    // 90 * 0.5 * (1 / 2) = 22.5. The NaN is passed over as a largest time but keeps its place, so
    // the last index is 2.
    EXPECT_DOUBLE_EQ(axisTimelineValue(SeriesColumn(zeros), 1.0, 90.0, 0.5), 22.5);
    // One time: its value wherever.
    const std::vector<double> one{7.0};
    EXPECT_DOUBLE_EQ(axisTimelineValue(SeriesColumn(one), 0.0, 90.0, std::nullopt), 7.0);
    // Empty: the scaled lap time right of 0, 0 at and left of it.
    EXPECT_DOUBLE_EQ(axisTimelineValue(SeriesColumn(), 0.5, 90.0, 2.0), 180.0);
    EXPECT_DOUBLE_EQ(axisTimelineValue(SeriesColumn(), 0.0, 90.0, 2.0), 0.0);
    EXPECT_DOUBLE_EQ(axisTimelineValue(SeriesColumn(), -3.0, 90.0, 2.0), 0.0);
}

// VisibleRange lists the maximum first, so {99, 0} is the whole domain. Bounds in the wrong order
// are swapped, a missing one means no zoom, and a domain of zero or less gives an empty range
// whatever the bounds.
TEST(ChartFrameRules, ZoomRange) {
    EXPECT_EQ(zoomRangeForChart(std::nullopt, std::nullopt, 0.0), (VisibleRange{0, 0}));
    EXPECT_EQ(zoomRangeForChart(10.0, 20.0, -1.0), (VisibleRange{0, 0}));
    EXPECT_EQ(zoomRangeForChart(std::nullopt, std::nullopt, 99.0), (VisibleRange{99, 0}));
    EXPECT_EQ(zoomRangeForChart(10.0, std::nullopt, 99.0), (VisibleRange{99, 0}));
    EXPECT_EQ(zoomRangeForChart(40.0, 10.0, 99.0), (VisibleRange{40, 10}));
    EXPECT_EQ(zoomRangeForChart(-5.0, 500.0, 99.0), (VisibleRange{99, 0}));
    // Narrower than one sample: the whole chart.
    EXPECT_EQ(zoomRangeForChart(10.2, 10.8, 99.0), (VisibleRange{99, 0}));
    EXPECT_EQ(zoomRangeForChart(10.0, 11.0, 99.0), (VisibleRange{11, 10}));
}

// The arguments are width, largest x, smallest x and pixel: 100 + 250 / 1000 * (200 - 100) = 125.
// Pixels outside the box stop at its edges, and a width of zero gives the smallest x instead of a
// division by zero.
TEST(ChartFrameRules, PixelToChartX) {
    EXPECT_DOUBLE_EQ(pixelToChartX(1000, 200, 100, 250), 125);
    EXPECT_DOUBLE_EQ(pixelToChartX(1000, 200, 100, -50), 100);
    EXPECT_DOUBLE_EQ(pixelToChartX(1000, 200, 100, 5000), 200);
    EXPECT_DOUBLE_EQ(pixelToChartX(0, 200, 100, 250), 100);
    EXPECT_DOUBLE_EQ(pixelToChartX(1000, 100, 100, 250), 100);
}

// A count of 0 still gives index 0, though there is nothing to read there; clampedValueAt covers
// that by returning 0 for an empty column.
TEST(ChartFrameRules, SourceIndexAndClampedValue) {
    EXPECT_EQ(sourceIndexFromSpot(3.5, 0), 0u);
    EXPECT_EQ(sourceIndexFromSpot(2.5, 10), 3u); // halves away from zero
    EXPECT_EQ(sourceIndexFromSpot(-4.0, 10), 0u);
    EXPECT_EQ(sourceIndexFromSpot(40.0, 10), 9u);
    EXPECT_EQ(sourceIndexFromSpot(kNaN, 10), 0u);

    const std::vector<double> values{4.0, 5.0, 6.0};
    EXPECT_DOUBLE_EQ(clampedValueAt(SeriesColumn(values), -2), 4.0);
    EXPECT_DOUBLE_EQ(clampedValueAt(SeriesColumn(values), 1), 5.0);
    EXPECT_DOUBLE_EQ(clampedValueAt(SeriesColumn(values), 3), 6.0);
    EXPECT_DOUBLE_EQ(clampedValueAt(SeriesColumn(), 1), 0.0);
}

// An index is scaled by the ratio of the last indexes, not of the counts: 50 / 100 * 10 = 5. A
// side with one entry or none has no such ratio and gives 0.
TEST(ChartFrameRules, OneIndexMappingEachWay) {
    // 101 samples over 11 map points: sample 50 is the middle point, and the
    // two ends meet.
    EXPECT_EQ(sampleToMapIndex(50, 101, 11), 5u);
    EXPECT_EQ(sampleToMapIndex(0, 101, 11), 0u);
    EXPECT_EQ(sampleToMapIndex(100, 101, 11), 10u);
    EXPECT_EQ(sampleToMapIndex(500, 101, 11), 10u);
    EXPECT_EQ(sampleToMapIndex(-3, 101, 11), 0u);
    EXPECT_EQ(sampleToMapIndex(4, 1, 11), 0u);
    EXPECT_EQ(sampleToMapIndex(4, 101, 1), 0u);
    EXPECT_EQ(mapToSampleIndex(5, 11, 101), 50u);
    EXPECT_EQ(mapToSampleIndex(10, 11, 101), 100u);
    EXPECT_EQ(mapToSampleIndex(3, 11, 0), 0u);
    // Halves away from zero: 1 of 3 samples onto 4 points is 1.5.
    EXPECT_EQ(sampleToMapIndex(1, 3, 4), 2u);

    // The denser side's index comes back from the other.
    for (const auto& [samples, points] : std::vector<std::pair<std::size_t, std::size_t>>{
             {5400, 600}, {601, 600}, {1234, 97}, {2, 2}, {3, 1000}}) {
        // Going from the sparser side to the denser and back loses nothing: rounding is off by at
        // most half a step on the denser side, which is too little to reach a neighbour on the
        // sparser one. The other way several samples share a point, so it is not asserted.
        for (std::size_t i = 0; i < points; ++i) {
            const auto sample = mapToSampleIndex(static_cast<long long>(i), points, samples);
            if (samples >= points) {
                ASSERT_EQ(sampleToMapIndex(static_cast<long long>(sample), samples, points), i)
                    << samples << " samples, " << points << " points, point " << i;
            }
        }
        for (std::size_t s = 0; s < samples; ++s) {
            const auto point = sampleToMapIndex(static_cast<long long>(s), samples, points);
            if (points >= samples) {
                ASSERT_EQ(mapToSampleIndex(static_cast<long long>(point), points, samples), s)
                    << samples << " samples, " << points << " points, sample " << s;
            }
        }
    }
}

// --- The frame.

// A scroll view: answers jumps at once, within nothing but what it is told.
struct FakeView {
    // Attaching makes the controller take part in linked jumps. The lambda holds `this` while the
    // connection lives as long as the controller, so a view must not be moved, nor be gone when a
    // jump is asked for.
    FakeView(ChartScrollController& scroll, double extent)
        : controller(scroll) {
        scroll.attachView();
        scroll.setMaxExtent(extent);
        QObject::connect(&scroll, &ChartScrollController::jumpRequested, &scroll, [this](qreal offset) {
            ++jumps;
            // Reports from inside the jump itself: a controller that took this for a user's scroll
            // would set the other views moving again.
            controller.reportOffset(offset);
        });
    }

    ChartScrollController& controller;
    int jumps = 0;
};

class ChartFrameTest : public ::testing::Test {
protected:
    ChartFrameTest() {
        // `frame` is already built here, by its member initializer. The two domains differ so that
        // equal shares and equal x values can be told apart.
        frame->recordDomain("telemetry", 999);
        frame->recordDomain("rpm", 499);
    }

    FramedChart& telemetry() { return *frame->chart("telemetry"); }

    // A mouse drag across the telemetry chart's box of `boxWidth` pixels.
    void drag(double from, double to, double boxWidth = 1200) {
        // The release carries no position, so the last move sets the band's end.
        telemetry().pointerPressed(from, boxWidth);
        telemetry().pointerMoved((from + to) / 2, boxWidth);
        telemetry().pointerMoved(to, boxWidth);
        telemetry().pointerReleased(boxWidth);
    }

    std::unique_ptr<ChartFrame> frame = std::make_unique<ChartFrame>(ChartFrame::insightsConfig());
};

// 11 px is one short of the limit. The band shows while the pointer is down all the same, as the
// limit is applied at release.
TEST_F(ChartFrameTest, ADragShorterThan12PixelsZoomsNothingAndDropsTheBand) {
    QSignalSpy zoom(frame.get(), &ChartFrame::zoomChanged);
    telemetry().pointerPressed(100, 1200);
    telemetry().pointerMoved(111, 1200);
    EXPECT_TRUE(telemetry().selecting());
    EXPECT_DOUBLE_EQ(telemetry().selectionLeft(), 100);
    EXPECT_DOUBLE_EQ(telemetry().selectionRight(), 111);
    telemetry().pointerReleased(1200);
    EXPECT_FALSE(telemetry().selecting());
    EXPECT_EQ(zoom.count(), 0);
    EXPECT_FALSE(frame->anyZoomed());
}

// 100 to 112 px of 1,200 is x 83.25 to 93.24 on telemetry's 999; the same share of rpm's 499 is
// about 41.58 to 46.57.
TEST_F(ChartFrameTest, A12PixelDragZoomsEveryChartToTheSameShareOfItsDomain) {
    QSignalSpy zoom(frame.get(), &ChartFrame::zoomChanged);
    drag(100, 112);
    ASSERT_EQ(zoom.count(), 1);
    const double startRatio = 999.0 * 100.0 / 1200.0 / 999.0;
    const double endRatio = 999.0 * 112.0 / 1200.0 / 999.0;
    const auto telemetryRange = frame->zoomRangeForChart("telemetry", 999);
    EXPECT_NEAR(telemetryRange.minimum, startRatio * 999, 1e-9);
    EXPECT_NEAR(telemetryRange.maximum, endRatio * 999, 1e-9);
    const auto rpm = frame->chart("rpm");
    EXPECT_TRUE(rpm->zoomed());
    EXPECT_NEAR(rpm->visibleMinimum(), startRatio * 499, 1e-9);
    EXPECT_NEAR(rpm->visibleMaximum(), endRatio * 499, 1e-9);
    // All ten keys, those without a chart among them, with the dragged
    // chart's domain where they have none of their own.
    for (const auto* state : frame->allZoomStates()) {
        EXPECT_TRUE(state->zoomed());
        EXPECT_FALSE(state->selectionStartPx.has_value());
        EXPECT_FALSE(state->isSelecting);
    }
    EXPECT_NEAR(*frame->zoomStateFor("f1EngineTemp").zoomMaxX, endRatio * 999, 1e-9);
}

// Compared with EXPECT_EQ, to the last bit, so putting the ends in order must not change the
// arithmetic.
TEST_F(ChartFrameTest, RightToLeftZoomsAsLeftToRight) {
    drag(700, 300);
    ChartFrame other(ChartFrame::insightsConfig());
    other.recordDomain("telemetry", 999);
    other.recordDomain("rpm", 499);
    auto* chart = other.chart("telemetry");
    chart->pointerPressed(300, 1200);
    chart->pointerMoved(700, 1200);
    chart->pointerReleased(1200);
    for (const auto* key : {"telemetry", "rpm", "lateralG"}) {
        EXPECT_EQ(frame->zoomStateFor(key).zoomMinX, other.zoomStateFor(key).zoomMinX) << key;
        EXPECT_EQ(frame->zoomStateFor(key).zoomMaxX, other.zoomStateFor(key).zoomMaxX) << key;
    }
}

// Pixels are read against the visible range: half of 999, then half of 499.5. Read against the
// whole domain, the second drag would give 499.5 again.
TEST_F(ChartFrameTest, ADragInsideAZoomZoomsFurtherWithinIt) {
    drag(0, 600); // 0 .. 499.5
    const auto first = frame->zoomRangeForChart("telemetry", 999);
    EXPECT_NEAR(first.maximum, 499.5, 1e-9);
    // Zoomed, the box is the view's width; the half of it is a quarter of the lap.
    drag(0, 600, 1200);
    const auto second = frame->zoomRangeForChart("telemetry", 999);
    EXPECT_NEAR(second.minimum, 0, 1e-9);
    EXPECT_NEAR(second.maximum, 249.75, 1e-9);
}

// Long enough in pixels, yet too short in samples: a drag has to pass both limits. The domain
// recorded here replaces the fixture's 999.
TEST_F(ChartFrameTest, ADragUnderOneSampleZoomsNothing) {
    frame->recordDomain("telemetry", 10);
    QSignalSpy zoom(frame.get(), &ChartFrame::zoomChanged);
    drag(100, 600, 6000); // 500 px of 6,000 over 10 samples: 0.83 samples
    EXPECT_EQ(zoom.count(), 0);
    EXPECT_FALSE(frame->anyZoomed());
}

// Bounds stay as x values when a domain arrives later: 83.25 to 249.75 is kept on the domain of
// 400, not rescaled to 33.3 to 100.
TEST_F(ChartFrameTest, AChartBuiltAfterTheZoomIsStillZoomed) {
    drag(100, 300);
    EXPECT_FALSE(frame->chartDomain("lateralG").has_value());
    frame->chart("lateralG")->setDomain(400);
    const auto range = frame->zoomRangeForChart("lateralG", 400);
    EXPECT_TRUE(frame->chart("lateralG")->zoomed());
    EXPECT_LT(range.maximum - range.minimum, 400);
    // Its bounds were given with the dragged chart's domain.
    EXPECT_NEAR(range.minimum, 999.0 * 100 / 1200, 1e-9);
}

// The spy is on `changed`, so even a redraw without a zoom would fail this.
TEST_F(ChartFrameTest, PointerMovesAndReleasesWithoutAPressDoNothing) {
    QSignalSpy changed(frame.get(), &ChartFrame::changed);
    telemetry().pointerMoved(400, 1200);
    telemetry().pointerReleased(1200);
    telemetry().longPressMoved(400, 1200);
    telemetry().longPressEnded(1200);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(ChartFrameTest, ALongPressDragZoomsAsAMouseDragDoes) {
    telemetry().longPressStarted(100, 1200);
    EXPECT_TRUE(telemetry().longPressing());
    telemetry().longPressMoved(400, 1200);
    telemetry().longPressEnded(1200);
    EXPECT_FALSE(telemetry().longPressing());
    EXPECT_TRUE(telemetry().zoomed());
    EXPECT_NEAR(telemetry().visibleMinimum(), 999.0 * 100 / 1200, 1e-9);
}

// A double tap on rpm clears the zoom dragged on telemetry, with one signal for the whole frame;
// the reset after it finds nothing zoomed and is silent again.
TEST_F(ChartFrameTest, ADoubleTapWithNothingZoomedChangesNothing) {
    QSignalSpy changed(frame.get(), &ChartFrame::changed);
    telemetry().doubleTapped();
    frame->chart("rpm")->resetZoom();
    EXPECT_EQ(changed.count(), 0);

    drag(100, 300);
    QSignalSpy zoom(frame.get(), &ChartFrame::zoomChanged);
    frame->chart("rpm")->doubleTapped();
    EXPECT_EQ(zoom.count(), 1);
    EXPECT_FALSE(frame->anyZoomed());
    EXPECT_DOUBLE_EQ(telemetry().visibleMaximum(), 999);
    frame->resetZoom();
    EXPECT_EQ(zoom.count(), 1);
}

// Unzoomed, the content is the larger of the lap's width and the view's: 1,000 * 5 = 5,000 against
// 1,280, later against 8,000. Zoomed, it is the view's width.
TEST_F(ChartFrameTest, ContentWidthFollowsTheZoom) {
    ChartFrame::Lap lap;
    lap.throttleSamples = 1000;
    frame->setLap(lap);
    EXPECT_DOUBLE_EQ(frame->chartWidth(), 5000);
    telemetry().setAvailableWidth(1280);
    EXPECT_DOUBLE_EQ(telemetry().contentWidth(), 5000);
    drag(100, 300, 5000);
    EXPECT_DOUBLE_EQ(telemetry().contentWidth(), 1280);
    frame->resetZoom();
    telemetry().setAvailableWidth(8000);
    EXPECT_DOUBLE_EQ(telemetry().contentWidth(), 8000);
}

// The extents differ to show that a passed-on offset is cut to each view's own: 800 becomes 500 on
// rpm and stays 800 on steering.
TEST_F(ChartFrameTest, ScrollingOneChartMovesTheOthersWithoutEcho) {
    FakeView telemetryView(*frame->scrollController("telemetry"), 1000);
    FakeView rpmView(*frame->scrollController("rpm"), 500);
    FakeView steeringView(*frame->scrollController("steering"), 2000);
    ChartScrollController* detached = frame->scrollController("lateralG");

    frame->scrollController("telemetry")->reportOffset(800);         // the user scrolled
    EXPECT_DOUBLE_EQ(frame->scrollController("rpm")->offset(), 500); // within its own extent
    EXPECT_DOUBLE_EQ(frame->scrollController("steering")->offset(), 800);
    EXPECT_DOUBLE_EQ(detached->offset(), 0);
    EXPECT_DOUBLE_EQ(frame->scrollController("telemetry")->offset(), 800); // nothing came back
    EXPECT_EQ(telemetryView.jumps, 0);
    EXPECT_EQ(rpmView.jumps, 1);
    EXPECT_EQ(steeringView.jumps, 1);
}

// The first scroll brings rpm to 800 as well. Cutting its extent then forces it to 0, and if that
// counted as a user's scroll, telemetry would lose its place.
TEST_F(ChartFrameTest, AShrunkExtentPutsItsViewBackWithoutMovingTheOthers) {
    FakeView telemetryView(*frame->scrollController("telemetry"), 1000);
    FakeView rpmView(*frame->scrollController("rpm"), 1000);
    frame->scrollController("telemetry")->reportOffset(800);
    frame->scrollController("rpm")->setMaxExtent(0);
    EXPECT_DOUBLE_EQ(frame->scrollController("rpm")->offset(), 0);
    EXPECT_DOUBLE_EQ(frame->scrollController("telemetry")->offset(), 800);
}

// Each view jumps to the zoom's start share of its own extent: 300 / 1,200 = 0.25, so 4,000 gives
// 1,000 and 2,000 gives 500.
TEST_F(ChartFrameTest, TheSingleLapScreenJumpsTheViewsToTheZoomAtOnce) {
    FakeView telemetryView(*frame->scrollController("telemetry"), 4000);
    FakeView rpmView(*frame->scrollController("rpm"), 2000);
    drag(300, 600, 1200); // from a quarter of the lap
    EXPECT_DOUBLE_EQ(frame->scrollController("telemetry")->offset(), 1000);
    EXPECT_DOUBLE_EQ(frame->scrollController("rpm")->offset(), 500);
}

TEST(ChartFrameComparison, TheScrollJumpWaitsForTheNextFrameAndNotForAClosedScreen) {
    std::vector<ChartFrame::FrameTask> pending;
    auto frame = std::make_unique<ChartFrame>(ChartFrame::comparisonConfig());
    // Collects the tasks instead of running them, so the test decides when the next frame comes.
    frame->setAfterNextFrame([&](ChartFrame::FrameTask task) { pending.push_back(std::move(task)); });
    frame->recordDomain("speed", 999);
    FakeView speedView(*frame->scrollController("speed"), 4000);
    FakeView deltaView(*frame->scrollController("delta"), 4000);
    QSignalSpy zoom(frame.get(), &ChartFrame::zoomChanged);

    auto* speed = frame->chart("speed");
    speed->pointerPressed(300, 1200);
    speed->pointerMoved(600, 1200);
    speed->pointerReleased(1200);
    EXPECT_EQ(zoom.count(), 1); // the zoom first
    EXPECT_TRUE(frame->chart("delta")->zoomed());
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_DOUBLE_EQ(frame->scrollController("delta")->offset(), 0);
    // Run but not taken out of the list, which is why the second drag brings the count to 2; the
    // reset between them queues nothing.
    pending.front()();
    EXPECT_DOUBLE_EQ(frame->scrollController("delta")->offset(), 1000);
    EXPECT_EQ(speedView.jumps, 1);

    frame->resetZoom();
    speed->pointerPressed(0, 1200);
    speed->pointerMoved(600, 1200);
    speed->pointerReleased(1200);
    ASSERT_EQ(pending.size(), 2u);
    frame.reset(); // the screen closed before the frame was drawn
    // The frame and its controllers are gone, so a task that reached for them would use freed
    // memory. The two views refer to destroyed controllers by now and must not be used either.
    pending.back()();
}

// The controllers come back as bare pointers, so each is looked up among the frame's keys to give
// it a name.
TEST(ChartFrameComparison, LinksItsSixViewsInItsOwnOrder) {
    ChartFrame frame(ChartFrame::comparisonConfig());
    std::vector<QString> keys;
    for (auto* controller : frame.linkedChartControllers()) {
        for (const auto& key : frame.keys()) {
            if (frame.scrollController(key) == controller) {
                keys.push_back(key);
            }
        }
    }
    EXPECT_EQ(keys, (std::vector<QString>{"throttle", "brake", "speed", "delta", "steering", "gear"}));
    frame.setComparisonLaps(100, 50, 90.0, 60.0);
    EXPECT_DOUBLE_EQ(frame.chartWidth(), 3600);
}

// Sample 50 of 101 falls on point 5 of 11, (0.5, 0.5), which is also the resting focus; it takes
// sample 100, at (1, 0), to show the focus moving.
TEST(ChartFrameMapLink, ATouchedSampleZoomsTheMapOntoItAndNoneZoomsOut) {
    ChartFrame frame(ChartFrame::insightsConfig());
    std::vector<Offset> line;
    for (int i = 0; i <= 10; ++i) {
        line.push_back({i / 10.0, 1.0 - i / 10.0});
    }
    ChartFrame::Lap lap;
    lap.speedSamples = 101;
    lap.mapLine = TrackPointList(line);
    frame.setLap(lap);
    QSignalSpy changes(&frame, &ChartFrame::mapLinkChanged);

    frame.updateZoomFromTelemetry(50);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_DOUBLE_EQ(frame.trackMapZoom(), 4.0);
    EXPECT_EQ(frame.trackMapFocus(), QPointF(0.5, 0.5));
    EXPECT_EQ(frame.hoverSampleIndex(), 50);
    EXPECT_EQ(frame.hoverMapPoint(), QPointF(0.5, 0.5));
    frame.updateZoomFromTelemetry(50);
    EXPECT_EQ(changes.count(), 1); // the same sample again: nothing to draw
    frame.updateZoomFromTelemetry(100);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(frame.trackMapFocus(), QPointF(1.0, 0.0));

    frame.updateZoomFromTelemetry(std::nullopt);
    EXPECT_EQ(changes.count(), 3);
    EXPECT_DOUBLE_EQ(frame.trackMapZoom(), 1.0);
    EXPECT_EQ(frame.trackMapFocus(), QPointF(0.5, 0.5));
    EXPECT_FALSE(frame.hoverSampleIndex().has_value());
    EXPECT_EQ(frame.hoverMapPoint(), QPointF(1.0, 0.0)); // kept
    frame.updateZoomFromTelemetry(std::nullopt);
    EXPECT_EQ(changes.count(), 3);
}

TEST(ChartFrameMapLink, WithoutAMapLineNothingMoves) {
    ChartFrame frame(ChartFrame::insightsConfig());
    QSignalSpy changes(&frame, &ChartFrame::mapLinkChanged);
    frame.updateZoomFromTelemetry(3);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_DOUBLE_EQ(frame.trackMapZoom(), 1.0);
}

TEST(ChartFrameLap, TimeLabelsAndTouchedSamplesFollowTheLap) {
    ChartFrame frame(ChartFrame::insightsConfig());
    ChartFrame::Lap lap;
    lap.throttleSamples = 40;
    lap.lapTimes = SeriesHandle::ofValues({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    lap.lapTime = 15.0;
    frame.setLap(lap);
    // 2.0 is 16 / 8, from the number of lap times; the 40 throttle samples would give 5, and the
    // last time, 15, would give 1.875.
    EXPECT_DOUBLE_EQ(frame.bottomTitleInterval(), 2.0);
    EXPECT_DOUBLE_EQ(frame.axisTimelineValue(lap.lapTimes.yColumn(), 7.5), 7.5);
    // Without speed samples the throttle's count.
    EXPECT_EQ(frame.sourceIndexFromSpot(100.0), 39u);
}

} // namespace
} // namespace halvex::app
