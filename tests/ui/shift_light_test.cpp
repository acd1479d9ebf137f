/*
 * Checks the shift light in two layers: first the rule functions that turn rpm, redline and widths
 * into counts, positions and colours, then the painters that draw from them. The rules cover an F1
 * style with fifteen lights and a segmented bar, each with dashboard and overlay dimensions. The
 * painter tests render into a transparent image and sample single pixels, so their coordinates
 * depend on the segment and light geometry checked earlier. The last test counts paints in a real
 * window.
 */
#include "app/live_views/shift_light_painter.h"
#include "app/live_views/shift_light_rules.h"

#include <cmath>
#include <limits>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

// NaN compares unequal to everything, itself included, so a rule that uses plain comparisons can
// let it through. The tests pass it wherever a reading may be missing.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct LightCountCase {
    double fraction;
    int lit;
};

// The count is the share of maximum rpm times 15, rounded and kept within 0 to 15. So 0.73 gives
// 10.95 and 11 lights, 0.77 gives 11.55 and 12, while 1.3 and -0.2 end at the limits.
TEST(ShiftLights, F1LightsLitByShareOfMaxRpm) {
    const LightCountCase cases[] = {
        {0.0, 0},   {0.5, 8},   // 7.5 rounds up
        {0.73, 11}, {0.74, 11}, // 11.1 rounds down
        {0.77, 12}, {1.0, 15},  {1.3, 15}, {-0.2, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(f1LitCount(c.fraction * 12000.0, 12000.0), c.lit) << c.fraction;
    }
    // A maximum of zero or below, or NaN on either side, must light nothing instead of giving a
    // meaningless quotient.
    EXPECT_EQ(f1LitCount(5000.0, 0.0), 0);
    EXPECT_EQ(f1LitCount(5000.0, -1.0), 0);
    EXPECT_EQ(f1LitCount(kNaN, 12000.0), 0);
    EXPECT_EQ(f1LitCount(5000.0, kNaN), 0);
}

// The fifteen lights and fourteen gaps must end exactly at the right edge. On the dashboard 356 is
// 15 lights of 20 plus 14 gaps of 4, so light 14 starts at 14 * 24 = 336. On the overlay 171
// leaves 21 for the gaps after 15 lights of 10, or 1.5 each.
TEST(ShiftLights, F1LightsFillTheWidthWithColoursByPosition) {
    const auto dashboard = dashboardShiftLightStyle(1.0);
    EXPECT_DOUBLE_EQ(f1LightWidth(356.0, dashboard), 20.0);
    EXPECT_DOUBLE_EQ(f1LightX(14, 356.0, dashboard), 336.0);
    EXPECT_DOUBLE_EQ(f1LightX(14, 356.0, dashboard) + f1LightWidth(356.0, dashboard), 356.0);

    const auto overlay = overlayShiftLightStyle();
    EXPECT_DOUBLE_EQ(f1LightWidth(171.0, overlay), 10.0);
    EXPECT_DOUBLE_EQ(f1LightX(14, 171.0, overlay) + f1LightWidth(171.0, overlay), 171.0);

    std::vector<std::uint32_t> colours;
    for (int i = 0; i < kF1LightCount; ++i) {
        colours.push_back(f1LightColor(i));
    }
    // Lights 0 to 10 are green, 11 to 13 yellow and 14 red.
    std::vector<std::uint32_t> expected(11, kShiftGreen);
    expected.insert(expected.end(), 3, kShiftYellow);
    expected.push_back(kShiftRed);
    EXPECT_EQ(colours, expected);
}

// A segment counts when its start lies below the width, even if its end does not fit. With a step
// of 14 the starts run 0, 14 and so on to 98, so a width of 100 holds 8. The overlay's step of 5
// gives 20.
TEST(ShiftLights, BarSegmentsStepAcrossTheWidth) {
    const auto style = dashboardShiftLightStyle(1.0);
    ASSERT_EQ(barSegmentCount(100.0, style), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_DOUBLE_EQ(barSegmentX(i, style), 14.0 * static_cast<double>(i));
    }
    EXPECT_EQ(barSegmentCount(98.0, style), 7u); // x = 98 is not below the width
    EXPECT_EQ(barSegmentCount(0.0, style), 0u);
    EXPECT_EQ(barSegmentCount(kNaN, style), 0u);

    const auto large = dashboardShiftLightStyle(2.0);
    EXPECT_DOUBLE_EQ(large.segmentWidth, 18.0);
    EXPECT_EQ(barSegmentCount(100.0, large), 4u);
    EXPECT_EQ(barSegmentCount(100.0, overlayShiftLightStyle()), 20u);
}

TEST(ShiftLights, BarBackgroundTurnsYellowAtTheShiftPointsPlaceOnTheScale) {
    // S / R = 0.5 on W = 100: yellow from x = 50, so from the segment at 56.
    std::vector<std::uint32_t> colours;
    const auto style = dashboardShiftLightStyle(1.0);
    for (std::size_t i = 0; i < barSegmentCount(100.0, style); ++i) {
        colours.push_back(barBackgroundColor(barSegmentX(i, style), 100.0, 4000.0, 8000.0));
    }
    // The colour is chosen by a segment's start: 42 is still below 50 and green, 56 is the first
    // yellow one.
    const std::vector<std::uint32_t> expected{kShiftGreen,  kShiftGreen,  kShiftGreen,  kShiftGreen,
                                              kShiftYellow, kShiftYellow, kShiftYellow, kShiftYellow};
    EXPECT_EQ(colours, expected);
    // A shift point beyond the redline leaves the whole scale green.
    EXPECT_EQ(barBackgroundColor(98.0, 100.0, 9000.0, 8000.0), kShiftGreen);
}

struct LitCase {
    double rpm;
    double shift;
    double litLength;
    std::uint32_t color;
};

// The lit length is rpm over redline times the width, limited to the full width: 7000 of 8000 on
// 100 gives 87.5. The redline decides the colour before the shift point does, so with a shift
// point of 9000 the bar turns from green to red and is never yellow.
TEST(ShiftLights, LitSegmentsShareOneColourByRpm) {
    const double redline = 8000.0;
    const LitCase cases[] = {
        {0.0, 6000.0, 0.0, kShiftGreen},
        {2400.0, 6000.0, 30.0, kShiftGreen},  // 0.3 R: segments at 0, 14, 28
        {6000.0, 6000.0, 75.0, kShiftYellow}, // exactly at the shift point
        {8000.0, 6000.0, 100.0, kShiftRed},   // exactly at the redline
        {9000.0, 6000.0, 100.0, kShiftRed},   // above it: the whole bar
        {7000.0, 9000.0, 87.5, kShiftGreen},  // shift point above the redline
        {8000.0, 9000.0, 100.0, kShiftRed},   // ... green straight to red
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(barLitLength(c.rpm, redline, 100.0), c.litLength) << c.rpm;
        EXPECT_EQ(barLitColor(c.rpm, c.shift, redline), c.color) << c.rpm;
    }
}

// Equal values need no repaint, but NaN after NaN does, because NaN never equals itself.
TEST(ShiftLights, RepaintsOnlyForANewRpm) {
    EXPECT_FALSE(shiftLightNeedsRepaint(5000.0, 5000.0));
    EXPECT_TRUE(shiftLightNeedsRepaint(5000.0, 5001.0));
    EXPECT_TRUE(shiftLightNeedsRepaint(kNaN, kNaN));
    EXPECT_TRUE(shiftLightNeedsRepaint(5000.0, kNaN));
}

// The limit of 600 is inclusive on the small side: there the height is 20 and the unit stays 1
// although 2.0 is passed in. Just above it they become 30 and 2.
TEST(ShiftLights, DashboardSizingFollowsTheWindow) {
    EXPECT_DOUBLE_EQ(dashboardShiftLightHeight(600.0, 2.0), 20.0);
    EXPECT_DOUBLE_EQ(dashboardShiftLightUnit(600.0, 2.0), 1.0);
    EXPECT_DOUBLE_EQ(dashboardShiftLightHeight(601.0, 2.0), 30.0);
    EXPECT_DOUBLE_EQ(dashboardShiftLightUnit(601.0, 2.0), 2.0);
}

TEST(ShiftLights, OverlayDimensionsDiffer) {
    const auto overlay = overlayShiftLightStyle();
    EXPECT_DOUBLE_EQ(overlay.segmentWidth, 3.5);
    EXPECT_DOUBLE_EQ(overlay.segmentStep, 5.0);
    EXPECT_DOUBLE_EQ(overlay.segmentRadius, 1.0);
    EXPECT_DOUBLE_EQ(overlay.backgroundAlpha, 25.0 / 255.0);
    EXPECT_TRUE(overlay.litSegmentGlow);
    // Fifteen lights have fourteen gaps between them. The total must follow f1Gap, or the last
    // light would miss the right edge.
    EXPECT_DOUBLE_EQ(overlay.f1TotalGap, 14 * overlay.f1Gap);
    EXPECT_DOUBLE_EQ(dashboardShiftLightStyle(1.0).f1TotalGap, 14 * dashboardShiftLightStyle(1.0).f1Gap);
}

// --- The painters, drawn into an image as the software renderer does.

QImage render(ShiftLightPainter& painter, int width, int height) {
    // paint() is called directly, without a window, so the size has to be set by hand first.
    painter.setSize(QSizeF(width, height));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. The tests for empty gaps depend on alpha starting at 0.
    image.fill(Qt::transparent);
    QPainter p(&image);
    painter.paint(&p);
    p.end();
    return image;
}

QRgb pixel(const QImage& image, int x, int y) {
    return image.pixel(x, y);
}

// The samples at x = 4, 32, 46 and 60 fall in the segments starting at 0, 28, 42 and 56. The first
// two are lit and the others dim, with an alpha of 0.2 * 255 = 51. Dim colours are compared by the
// relation of their channels, since premultiplied storage rounds them at low alpha.
TEST(ShiftLightPainter, BarDrawsLitSegmentsOpaqueAndTheRestDim) {
    RpmIndicatorPainter painter;
    painter.setMaxRpm(10000.0);
    painter.setRedlineRatio(0.8); // R = 8000
    painter.setShiftRpm(4000.0);  // yellow from x = 50
    painter.setRpm(2400.0);       // lit below x = 30
    const QImage image = render(painter, 100, 20);

    const QRgb green = QColor::fromRgba(kShiftGreen).rgba();
    EXPECT_EQ(pixel(image, 4, 10), green);
    EXPECT_EQ(pixel(image, 32, 10), green);      // the segment at 28 starts before 30
    EXPECT_EQ(qAlpha(pixel(image, 46, 10)), 51); // dim green at 0.2
    EXPECT_GT(qGreen(pixel(image, 46, 10)), qRed(pixel(image, 46, 10)));
    // The dim segment at 56 is yellow: red and green both strong.
    EXPECT_EQ(qAlpha(pixel(image, 60, 10)), 51);
    EXPECT_GT(qRed(pixel(image, 60, 10)), qBlue(pixel(image, 60, 10)) + 20);
    // The gaps stay empty.
    EXPECT_EQ(qAlpha(pixel(image, 11, 10)), 0);
}

// A redline of 1200 and a shift point of 100 would turn a bar red at 6000 rpm. The F1 style must
// still show lights 0 to 7 by position, so light 7 stays green.
TEST(ShiftLightPainter, F1LightsIgnoreShiftPointAndRedline) {
    RpmIndicatorPainter painter;
    painter.setF1Style(true);
    painter.setMaxRpm(12000.0);
    painter.setRedlineRatio(0.1);
    painter.setShiftRpm(100.0);
    painter.setRpm(6000.0); // 8 lit
    const QImage image = render(painter, 356, 20);
    // Light i spans 24 i .. 24 i + 20.
    EXPECT_EQ(pixel(image, 7 * 24 + 10, 10), QColor::fromRgba(kShiftGreen).rgba());
    EXPECT_EQ(qAlpha(pixel(image, 8 * 24 + 10, 10)), 40);
    EXPECT_EQ(qAlpha(pixel(image, 14 * 24 + 10, 10)), 40);
    // A lit light's glow reaches into the gap beside it, the unlit ones' does not.
    EXPECT_GT(qAlpha(pixel(image, 7 * 24 + 21, 10)), 0);
    // Light 9 ends at 236, so x = 237 is just inside its gap, as 189 is for the lit light 7.
    EXPECT_EQ(qAlpha(pixel(image, 9 * 24 + 21, 10)), 0);
}

TEST(ShiftLightPainter, OverlayBarGlowsUnderLitSegments) {
    OverlayRpmIndicatorPainter painter;
    painter.setMaxRpm(8000.0);
    painter.setRedlineRatio(1.0);
    painter.setShiftRpm(7000.0);
    painter.setRpm(9000.0); // all red
    const QImage image = render(painter, 50, 20);
    EXPECT_EQ(pixel(image, 1, 10), QColor::fromRgba(kShiftRed).rgba());
    // Overlay segments are 3.5 wide with a step of 5, so the first gap runs from 3.5 to 5 and
    // pixel 4 lies wholly inside it. Any alpha there comes from the glow.
    EXPECT_GT(qAlpha(pixel(image, 4, 10)), 0); // the 1.5 px gap glows
}

// Counts its paints in a window that renders on demand.
class CountingPainter : public RpmIndicatorPainter {
public:
    using RpmIndicatorPainter::RpmIndicatorPainter;
    // Counts the call and then draws as usual, so the window still gets a real frame.
    void paint(QPainter* painter) override {
        ++paints;
        RpmIndicatorPainter::paint(painter);
    }
    int paints = 0;
};

TEST(ShiftLightPainter, OnlyANewRpmRepaints) {
    QQuickWindow window;
    window.resize(200, 40);
    CountingPainter painter(window.contentItem());
    painter.setSize(QSizeF(200, 20));
    painter.setMaxRpm(9000.0);
    painter.setRedlineRatio(0.9);
    painter.setRpm(5000.0);
    (void)window.grabWindow();
    // The first grab may paint more than once, so later counts are compared with this value and
    // not with 1.
    const int first = painter.paints;
    ASSERT_GE(first, 1);

    // None of these setters may cause a paint by itself, not even the change of style, and setting
    // the same rpm again counts as no change.
    painter.setShiftRpm(6000.0);
    painter.setMaxRpm(10000.0);
    painter.setRedlineRatio(0.8);
    painter.setF1Style(true);
    painter.setRpm(5000.0);
    (void)window.grabWindow();
    EXPECT_EQ(painter.paints, first);

    // A change of a single rpm is enough, and it must cause exactly one paint.
    painter.setRpm(5001.0);
    (void)window.grabWindow();
    EXPECT_EQ(painter.paints, first + 1);
}

} // namespace
} // namespace halvex::app
