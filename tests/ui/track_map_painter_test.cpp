/*
 * Checks the track map in two stages: the layout functions, which turn points in map fractions and
 * distances into bands, markers, runs and polygons, and the two painters, which draw the results.
 * Layout results are compared as numbers. Painters are given their data, sized, painted straight
 * into a transparent image and checked by pixel, and one test puts a painter in a window to count
 * its repaints. The expected pixels come from the layout rules, so a change to the band, the zoom
 * window or the clamping shows in both halves.
 */
#include "app/live_views/enhanced_track_map_painter.h"
#include "app/live_views/track_map_data.h"
#include "app/live_views/track_map_layout.h"
#include "app/live_views/track_map_paint.h"
#include "app/live_views/track_map_painter.h"
#include "support/checkout_path.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QUrl>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Map points are fractions of the canvas, and each axis is scaled by its own side, so on a canvas
// that is not square equal fractions are different pixel lengths.
QPointF onCanvas(Offset point, double width, double height) {
    return {point.dx * width, point.dy * height};
}

// --- Placement rules.

TEST(TrackMapLayout, StartFinishBandRowsOnA200By100Canvas) {
    // The line (0, 0.5)-(1, 0.5): rows at x = ±1 px, running from y = 53
    // towards y = 47 in six cells; the second row starts one cell in.
    const std::vector<Offset> line{{0, 0.5}, {1, 0.5}};
    // Index 0 names the point the band stands on. Its direction comes from the step to the next
    // point.
    const auto band = startFinishBandAt(line, 0);
    ASSERT_TRUE(band.has_value());
    ASSERT_EQ(band->count, 11u);
    for (std::size_t i = 0; i < band->count; ++i) {
        const auto& cell = band->cells[i];
        const QPointF from = onCanvas(cell.line.from, 200, 100);
        const QPointF to = onCanvas(cell.line.to, 200, 100);
        // The cells come in drawing order, six for the first row and then five for the second.
        const bool firstRow = i < 6;
        EXPECT_NEAR(from.x(), firstRow ? 1.0 : -1.0, 1e-9) << i;
        EXPECT_NEAR(to.x(), from.x(), 1e-9) << i;
        // Each cell is 1 px long. The second row's first cell, i = 6, starts at 52, level with the
        // first row's second cell, so five cells bring it to the same end at 47.
        const double cellTop = firstRow ? 53.0 - static_cast<double>(i) : 52.0 - static_cast<double>(i - 6);
        EXPECT_NEAR(from.y(), cellTop, 1e-9) << i;
        EXPECT_NEAR(to.y(), cellTop - 1.0, 1e-9) << i;
        // White starts afresh in each row. With the second row one cell in, its white cell at 52
        // sits beside the first row's black one, which makes the chequer.
        EXPECT_EQ(cell.white, (firstRow ? i : i - 6) % 2 == 0) << i;
    }
    EXPECT_NEAR(onCanvas(band->cells[5].line.to, 200, 100).y(), 47.0, 1e-9);
    EXPECT_NEAR(onCanvas(band->cells[10].line.to, 200, 100).y(), 47.0, 1e-9);
}

// The band needs a direction, so a step of length 0 gives none. An index at or past the last
// point, or an empty line, also gives no band instead of reading past the end.
TEST(TrackMapLayout, StartFinishBandNeedsANextPointApart) {
    const std::vector<Offset> line{{0.2, 0.2}, {0.2, 0.2}, {0.4, 0.2}};
    EXPECT_FALSE(startFinishBandAt(line, 0).has_value()); // the two coincide
    EXPECT_TRUE(startFinishBandAt(line, 1).has_value());
    EXPECT_FALSE(startFinishBandAt(line, 2).has_value()); // the last point has no next
    EXPECT_FALSE(startFinishBandAt(line, 99).has_value());
    EXPECT_FALSE(startFinishBandAt({}, 0).has_value());
}

// A distance replaces the best so far only if it is strictly nearer, which is why the first of two
// equals wins. Nothing is nearer to NaN, so a NaN target falls back to 0. An empty list also gives
// 0, which is then not a valid index, so a caller must check for emptiness itself.
TEST(TrackMapLayout, ClosestIndex) {
    const std::vector<double> distances{0, 1, 2, 3};
    EXPECT_EQ(findClosestIndex(distances, 1.5), 1u); // a tie: the first wins
    EXPECT_EQ(findClosestIndex(distances, 2.6), 3u);
    EXPECT_EQ(findClosestIndex(distances, -4.0), 0u);
    EXPECT_EQ(findClosestIndex({}, 1.0), 0u);
    EXPECT_EQ(findClosestIndex(std::vector<double>{kNaN, 5.0}, 4.0), 1u); // NaN never wins
    EXPECT_EQ(findClosestIndex(distances, kNaN), 0u);
}

// Each entry is the length from the first point up to that one: a 3-4-5 step gives 5 and a further
// 4 gives 9. An empty line still gives one entry of 0, so the result can be longer than its input.
TEST(TrackMapLayout, CumulativeDistances) {
    const std::vector<Offset> points{{0, 0}, {3, 4}, {3, 8}};
    EXPECT_EQ(computeCumulativeDistances(points), (std::vector<double>{0, 5, 9}));
    EXPECT_EQ(computeCumulativeDistances(std::vector<Offset>{{1, 1}}), std::vector<double>{0});
    EXPECT_EQ(computeCumulativeDistances({}), std::vector<double>{0});
}

TEST(TrackMapLayout, SimpleSectorLinesAtThirdsOfTheLength) {
    const std::vector<double> distances{0, 1, 2, 3, 4, 5, 6};
    // The total is 6, so the thirds are 2 and 4, and each takes the index whose distance is
    // closest.
    EXPECT_EQ(simpleSectorIndexes(distances), (std::array<std::size_t, 2>{2, 4}));

    const std::vector<Offset> line{{0, 0}, {0.5, 0}, {0.5, 0}, {1, 0}};
    // A sector line stands across the step that arrives at its index. Index 0 has no such step,
    // and index 4 is past the list.
    EXPECT_FALSE(sectorLine(line, 0).has_value());
    EXPECT_FALSE(sectorLine(line, 2).has_value()); // a step of length 0
    EXPECT_FALSE(sectorLine(line, 4).has_value());
    const auto across = sectorLine(line, 1);
    ASSERT_TRUE(across.has_value());
    // The step runs along x, so the line is centred on point 1 and reaches 0.02 to either side
    // along y, in map fractions.
    EXPECT_EQ(across->from, (Offset{0.5, 0.02}));
    EXPECT_EQ(across->to, (Offset{0.5, -0.02}));
}

// A lap with an entry in the given list uses it. A later one takes the palette entry at its own
// number, wrapping after five: laps 3, 4, 5 and 6 give 3, 4, 0 and 1. The palette is not restarted
// where the list ends.
TEST(TrackMapLayout, LapColoursFallBackToThePalette) {
    const std::vector<std::uint32_t> colours{0xFF000001, 0xFF000002, 0xFF000003};
    std::vector<std::size_t> indexes;
    for (std::size_t lap = 3; lap < 7; ++lap) {
        indexes.push_back(lapPaletteIndex(lap));
        EXPECT_EQ(lapColor(lap, colours), kLapPalette[lapPaletteIndex(lap)]);
    }
    EXPECT_EQ(indexes, (std::vector<std::size_t>{3, 4, 0, 1}));
    // Literal values, since the loop above compares the palette only with itself.
    EXPECT_EQ(lapColor(3, colours), 0xFF95E1D3u);
    EXPECT_EQ(lapColor(6, colours), 0xFF4ECDC4u);
    EXPECT_EQ(lapColor(1, colours), 0xFF000002u);
}

struct ZoomCase {
    Offset focus;
    Offset origin;
};

// The window is half the map wide and high, so its origin is the focus less 0.25, held between 0
// and 0.5. A focus of (0.3, 0.6) gives (0.05, 0.35), while 0.9 would give 0.65 and is held at 0.5.
// A NaN coordinate gives 0 on its own axis and leaves the other alone.
TEST(TrackMapLayout, ZoomWindowCentresOnTheFocusInsideTheMap) {
    const ZoomCase cases[] = {
        {{0.1, 0.9}, {0.0, 0.5}},   {{0.5, 0.5}, {0.25, 0.25}}, {{1.0, 0.0}, {0.5, 0.0}},
        {{0.3, 0.6}, {0.05, 0.35}}, {{kNaN, 0.6}, {0.0, 0.35}},
    };
    for (const auto& c : cases) {
        const Offset origin = zoomWindowOrigin(c.focus);
        EXPECT_NEAR(origin.dx, c.origin.dx, 1e-12);
        EXPECT_NEAR(origin.dy, c.origin.dy, 1e-12);
    }
}

// The two painters treat a highlight past the list differently. The simple rule drops it, and the
// enhanced one moves it to the nearest end, so 4 of 4 points becomes 3 and -7 becomes 0. Neither
// gives an index for an empty list or when none is set.
TEST(TrackMapLayout, HighlightInsideOrClamped) {
    EXPECT_FALSE(simpleHighlight(4, 4).has_value());
    EXPECT_FALSE(simpleHighlight(-1, 4).has_value());
    EXPECT_FALSE(simpleHighlight(std::nullopt, 4).has_value());
    EXPECT_EQ(simpleHighlight(3, 4), std::optional<std::size_t>(3));
    EXPECT_EQ(enhancedHighlight(4, 4), std::optional<std::size_t>(3));
    EXPECT_EQ(enhancedHighlight(-7, 4), std::optional<std::size_t>(0));
    EXPECT_FALSE(enhancedHighlight(0, 0).has_value());
    EXPECT_FALSE(enhancedHighlight(std::nullopt, 4).has_value());
}

struct RunCase {
    TrackRun run;
    bool drawn;
};

// Both ends of a run are point indexes and are included, so 0..9 is the longest run in ten points.
// It needs at least two points in ascending order. A run reaching outside is dropped whole, not
// cut to fit: 0..10 draws nothing.
TEST(TrackMapLayout, RunsOutsideTheirListAreNotDrawn) {
    const RunCase cases[] = {
        {{0, 9}, true},  {{3, 5}, true},  {{0, 10}, false}, {{-1, 4}, false},
        {{5, 5}, false}, {{6, 2}, false}, {{9, 12}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(validRun(c.run, 10).has_value(), c.drawn) << c.run.startIndex << ".." << c.run.endIndex;
    }
}

TEST(TrackMapLayout, SectorMarkersNeedATrackLength) {
    const std::vector<double> distances{0, 1, 2, 3, 4};
    const std::vector<double> starts{0, 3500, 7000};
    // The length is in thousands of the starts' unit. A start of 3500 on a length of 7.0 is half
    // the lap, so it lands at distance 2 of 4. Without a positive length there is no such
    // fraction, and no marker is placed.
    EXPECT_EQ(sectorMarkerIndexes(distances, 7.0, starts), (std::vector<std::size_t>{0, 2, 4}));
    EXPECT_TRUE(sectorMarkerIndexes(distances, 0.0, starts).empty());
    EXPECT_TRUE(sectorMarkerIndexes(distances, -2.0, starts).empty());
    EXPECT_TRUE(sectorMarkerIndexes(distances, kNaN, starts).empty());
}

TEST(TrackMapLayout, OffsetPolygonOfAnOpenLine) {
    const std::vector<Offset> line{{0, 0}, {10, 0}, {20, 0}};
    std::vector<Offset> polygon;
    // The width argument is the offset to each side, so 2.0 makes a band 4 across. The polygon has
    // two corners for each point of the line.
    ASSERT_TRUE(buildOffsetPolygon(line, 2.0, polygon));
    // Left edge forward on the normal (0, 1), right edge backward.
    const std::vector<Offset> expected{{0, 2}, {10, 2}, {20, 2}, {20, -2}, {10, -2}, {0, -2}};
    EXPECT_EQ(polygon, expected);
    EXPECT_FALSE(buildOffsetPolygon(line, 0.0, polygon));
    // A failed call empties the output, so a reused buffer cannot leave the previous shape to be
    // drawn.
    EXPECT_TRUE(polygon.empty());
    EXPECT_FALSE(buildOffsetPolygon(std::vector<Offset>{{1, 1}}, 2.0, polygon));
}

TEST(TrackMapLayout, OffsetPolygonOfAClosedLineNarrowsAtCorners) {
    // A square whose last point is within 1 px of its first: closed, so every
    // corner's normal is the unit mean of its two sides (not lengthened).
    const std::vector<Offset> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0.5}};
    std::vector<Offset> polygon;
    ASSERT_TRUE(buildOffsetPolygon(square, 1.0, polygon));
    // Five points give ten corners. The last point, 0.5 px from the first, is kept and counted.
    ASSERT_EQ(polygon.size(), 10u);
    const double k = std::sqrt(0.5);
    // The sides meeting at (10, 0) have normals (0, 1) and (-1, 0). Their mean scaled to length 1
    // is (-k, k) with k about 0.707. A full mitre would reach (9, 1) instead, 1.41 from the
    // corner.
    EXPECT_NEAR(polygon[1].dx, 10 - k, 1e-12); // (10, 0) moved by (-k, k)
    EXPECT_NEAR(polygon[1].dy, k, 1e-12);
}

// The first end is 0.42 px from the start and is dropped. The second is 0.57 px away and stays.
// Left in, a repeated end would add a tiny side whose direction means little.
TEST(TrackMapLayout, RepeatedEndIsDroppedWithinHalfAPixel) {
    std::vector<Offset> near{{0, 0}, {5, 5}, {0.3, 0.3}};
    dropRepeatedEnd(near);
    EXPECT_EQ(near.size(), 2u);
    std::vector<Offset> apart{{0, 0}, {5, 5}, {0.4, 0.4}};
    dropRepeatedEnd(apart);
    EXPECT_EQ(apart.size(), 3u);
}

TEST(TrackMapLayout, SimplifiedLineStaysWithinTheTolerance) {
    // A circle of radius 100 px in 4,000 points.
    std::vector<Offset> circle;
    // The <= brings the last point back onto the first, so the line joining the two ends has
    // almost no length. This is the hard case for a method that measures distances from such a
    // line.
    for (int i = 0; i <= 4000; ++i) {
        const double a = 2 * 3.141592653589793 * i / 4000.0;
        circle.push_back({200 + 100 * std::cos(a), 200 + 100 * std::sin(a)});
    }
    std::vector<Offset> reduced;
    std::vector<SimplifyRange> stack;
    std::vector<char> keep;
    // The last two arguments are working buffers owned by the caller. The calls below pass them
    // and the output again, so each call must also cope with what the previous one left.
    simplifyPolyline(circle, 0.25, reduced, stack, keep);
    // A chord that sags 0.25 from an arc of radius 100 spans about 0.14 radians, so some 45 points
    // could do. The limit of 400 only shows that most points went.
    EXPECT_LT(reduced.size(), 400u);
    EXPECT_EQ(reduced.front(), circle.front());
    EXPECT_EQ(reduced.back(), circle.back());
    // Every point lies within the tolerance of the reduced line.
    double worst = 0.0;
    for (const auto& point : circle) {
        double nearest = 1e9;
        for (std::size_t i = 0; i + 1 < reduced.size(); ++i) {
            const Offset ab = reduced[i + 1] - reduced[i];
            // t is where the point falls along the segment, held to 0..1 so that the distance is
            // to the segment itself and not to the endless line through it.
            const double t =
                std::clamp(((point.dx - reduced[i].dx) * ab.dx + (point.dy - reduced[i].dy) * ab.dy) /
                               (ab.dx * ab.dx + ab.dy * ab.dy),
                           0.0, 1.0);
            nearest = std::min(nearest, length(point - (reduced[i] + ab * t)));
        }
        worst = std::max(worst, nearest);
    }
    EXPECT_LE(worst, 0.25);

    const std::vector<Offset> straight{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    simplifyPolyline(straight, 0.25, reduced, stack, keep);
    EXPECT_EQ(reduced, (std::vector<Offset>{{0, 0}, {3, 0}}));
    const std::vector<Offset> withNaN{{0, 0}, {kNaN, 1}, {2, 0}};
    // A distance to a NaN point cannot be compared with the tolerance, so no point is dropped on
    // the strength of it.
    simplifyPolyline(withNaN, 0.25, reduced, stack, keep);
    EXPECT_EQ(reduced.size(), 3u);
}

// --- The painters, drawn into an image as the software renderer does.

TEST(TrackMapPaint, VisibleRunsKeepTheSegmentsReachingTheWindow) {
    QPolygonF line;
    for (double x : {-50.0, -10.0, 20.0, 60.0, 150.0, 200.0, 90.0}) {
        line << QPointF(x, 50);
    }
    std::vector<PointRun> runs;
    // A run gives its first and last point, both included: {1, 4} covers the three segments from
    // point 1 to point 4. Neighbouring visible segments join, and the hidden one from 150 to 200
    // starts a new run.
    visibleRuns(line, QRectF(0, 0, 100, 100), runs);
    // -10..20, 20..60, 60..150 reach in; 150..200 does not; 200..90 does.
    EXPECT_EQ(runs, (std::vector<PointRun>{{1, 4}, {5, 6}}));
    // One point makes no segment. The vector still holds the runs found above, so this also shows
    // that it is cleared first.
    visibleRuns(QPolygonF({QPointF(1, 1)}), QRectF(0, 0, 100, 100), runs);
    EXPECT_TRUE(runs.empty());
}

// The first colour lies below the second. For two halves the alpha is 0.5 + 0.5 × 0.5 = 0.75. The
// upper blue then weighs 0.5 / 0.75 = 2/3 and the red below it 0.25 / 0.75 = 1/3, since QColor
// keeps its channels unmultiplied.
TEST(TrackMapPaint, ColourOverColour) {
    const QColor clear(0, 0, 0, 0);
    const QColor half = QColor::fromRgbF(1, 0, 0, 0.5);
    EXPECT_EQ(over(clear, half).rgba(), half.rgba());
    const QColor both = over(half, QColor::fromRgbF(0, 0, 1, 0.5));
    EXPECT_NEAR(both.alphaF(), 0.75, 1e-3);
    EXPECT_NEAR(both.redF(), 1.0 / 3.0, 2e-3);
    EXPECT_NEAR(both.blueF(), 2.0 / 3.0, 2e-3);
}

// Paints an item that is in no window: it is given a size, and paint is called directly on a
// transparent image. Pixels with alpha 0 afterwards are those nothing was drawn on. The template
// serves both painter classes.
template <typename Painter>
QImage render(Painter& painter, int width, int height) {
    painter.setSize(QSizeF(width, height));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    painter.paint(&p);
    p.end();
    return image;
}

// The indexes are signed so that a test can also ask for runs starting before the list.
TrackMapPainter::Run run(long long from, long long to, QRgb color = 0xFF808080) {
    return {{from, to}, 2.0, color};
}

TEST(TrackMapPainter, DrawsTheChequeredBandAtTheFirstRunsStart) {
    TrackMapPainter painter;
    painter.setData({TrackPointList({{0, 0.5}, {1, 0.5}})}, {{run(0, 1)}});
    const QImage image = render(painter, 200, 100);
    // Row 0 alone at x = 2..3; row 1 over it at x < 1.
    EXPECT_EQ(image.pixel(2, 52), qRgb(255, 255, 255)); // y 53..52: white
    // Pixel row 51 covers y from 51 to 52, the first row's second cell. At x = 0 the second row is
    // drawn over it, and its own first cell there is white.
    EXPECT_EQ(image.pixel(2, 51), qRgb(0, 0, 0));       // y 52..51: black
    EXPECT_EQ(image.pixel(0, 51), qRgb(255, 255, 255)); // row 1's first cell
    EXPECT_EQ(qAlpha(image.pixel(2, 54)), 0);
}

// Lines, run lists and the highlight are set separately and may not agree. A run that does not fit
// its line is skipped without stopping the good runs after it, and nothing may be drawn beyond the
// line.
TEST(TrackMapPainter, InputsBeyondTheContractDrawWhatFits) {
    const TrackPointList line({{0.1, 0.5}, {0.5, 0.5}, {0.9, 0.5}});
    struct Case {
        const char* name;
        std::vector<std::vector<TrackMapPainter::Run>> segments;
        bool lineDrawn;
    };
    const Case cases[] = {
        {"no segment lists", {}, false},
        {"an empty first list", {{}}, false},
        {"a first run at the last point", {{run(2, 2)}}, false},
        {"runs past the list", {{run(0, 5), run(-3, 1), run(7, 9)}}, false},
        {"a bad run before a good one", {{run(0, 5), run(0, 2)}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TrackMapPainter painter;
        painter.setData({line}, c.segments);
        painter.setHighlight(3); // one past the last point: not drawn
        const QImage image = render(painter, 200, 100);
        // The line runs from x = 20 to x = 180. Pixel 60 lies on its first segment, clear of the
        // start band, and pixel 195 lies past its end.
        EXPECT_EQ(qAlpha(image.pixel(60, 50)) > 0, c.lineDrawn);
        EXPECT_EQ(qAlpha(image.pixel(195, 50)), 0);
    }
}

TEST(TrackMapPainter, LaterRunsPaintOverEarlierOnes) {
    TrackMapPainter painter;
    const TrackPointList line({{0.0, 0.5}, {0.5, 0.5}, {1.0, 0.5}});
    // The second line has no runs of its own. On the first, the red run repeats the half from x =
    // 100 on, so the blue must show only before it.
    painter.setData({line, line}, {{run(0, 2, 0xFF0000FF), run(1, 2, 0xFFFF0000)}, {}});
    painter.setHighlight(0);
    const QImage image = render(painter, 200, 100);
    EXPECT_EQ(image.pixel(50, 50), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(150, 50), qRgb(255, 0, 0));
    // The highlight: an orange disc ringed in white at the first point.
    EXPECT_EQ(image.pixel(3, 50), qRgb(0xFF, 0x45, 0x00));
}

TEST(TrackMapPainter, SectorLinesCanBeLeftOut) {
    std::vector<Offset> points;
    // Evenly spaced points put the thirds of the length on points 10 and 20, at x of about 67 and
    // 133.
    for (int i = 0; i <= 30; ++i) {
        points.push_back({i / 30.0, 0.5});
    }
    const TrackPointList line(points);
    // White away from the start band: only the sector lines are white.
    const auto whitePixels = [](const QImage& image) {
        int white = 0;
        for (int y = 0; y < image.height(); ++y) {
            // Starting at x = 20 leaves out the start band, whose white cells would be counted
            // otherwise.
            for (int x = 20; x < image.width(); ++x) {
                white += image.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
            }
        }
        return white;
    };
    TrackMapPainter shown;
    shown.setData({line}, {{run(0, 30, 0xFF0000FF)}});
    EXPECT_TRUE(shown.sectorLines());
    EXPECT_GT(whitePixels(render(shown, 200, 100)), 0);
    TrackMapPainter hidden;
    hidden.setSectorLines(false);
    hidden.setData({line}, {{run(0, 30, 0xFF0000FF)}});
    EXPECT_EQ(whitePixels(render(hidden, 200, 100)), 0);
}

// Reads the fixture anew on each call. The value is not valid if the file cannot be read, so a
// test should check that before relying on it.
TrackDefinitionValue spa() {
    return TrackMapData().loadDefinition(QUrl::fromLocalFile(
        QString::fromStdString(test_support::fixturePath("tracks/spa_francorchamps.json").string())));
}

TEST(EnhancedTrackMapPainter, BandLiesAlongTheRealOutline) {
    const auto definition = spa();
    ASSERT_TRUE(definition.valid());
    ASSERT_EQ(definition.outline().count(), 153);
    EnhancedTrackMapPainter painter;
    painter.setTrackPoints(definition.outline());
    painter.setZoomFocus({0.5, 0.5});
    const QImage image = render(painter, 400, 400);

    // Under the 2× zoom the window (0.25, 0.25)-(0.75, 0.75) fills the canvas.
    int onBand = 0;
    int visible = 0;
    for (const auto& point : definition.outline().points()) {
        // The 400 px canvas shows half the map, so a whole map side is 800 px and the window's
        // corner at 0.25 becomes 0.
        const QPointF at((point.dx - 0.25) * 800, (point.dy - 0.25) * 800);
        if (at.x() < 0 || at.y() < 0 || at.x() >= 400 || at.y() >= 400) {
            continue;
        }
        ++visible;
        // The band's top layer has alpha 230, as referenceBand below draws it. The two wider
        // layers under it come to only about 71 together, so a limit of 200 tells the track itself
        // from its edges.
        onBand += qAlpha(image.pixel(at.toPoint())) > 200 ? 1 : 0;
    }
    // With no point in the window, the next comparison would hold for an empty image too.
    ASSERT_GT(visible, 20);
    EXPECT_EQ(onBand, visible);
    // The map's corner lies far from the track.
    EXPECT_EQ(qAlpha(image.pixel(2, 398)), 0);
}

TEST(EnhancedTrackMapPainter, SectorMarkersOnlyWithATrackLength) {
    // Zoomed onto the start, where the first sector begins.
    const auto definition = spa();
    const Offset start = definition.outline().points().front();
    // Draws the same outline and focus each time, so two images can differ only through the
    // definition. A null pointer leaves the definition unset.
    const auto map = [&](const TrackDefinitionValue* value) {
        EnhancedTrackMapPainter painter;
        painter.setTrackPoints(definition.outline());
        painter.setZoomFocus({start.dx, start.dy});
        if (value != nullptr) {
            painter.setTrackDefinition(*value);
        }
        return render(painter, 300, 300);
    };
    const QImage without = map(nullptr);
    EXPECT_TRUE(map(&definition) != without);

    // The copy keeps its sectors and loses only its length. Drawing it must give the same pixels
    // as having no definition, because the markers cannot be placed.
    catalog::TrackDefinition zeroLength = *definition.definition();
    zeroLength.length = 0.0;
    const TrackDefinitionValue unplaced(std::make_shared<const catalog::TrackDefinition>(zeroLength));
    EXPECT_TRUE(map(&unplaced) == without);
}

TEST(EnhancedTrackMapPainter, NewColoursShowAtTheNextPaint) {
    const TrackPointList lap({{0.1, 0.5}, {0.5, 0.5}, {0.9, 0.5}});
    EnhancedTrackMapPainter painter;
    painter.setLapPaths(std::vector<TrackPointList>{lap});
    painter.setZoomFocus({0.5, 0.5});
    const QImage palette = render(painter, 200, 200);
    // The point (0.5, 0.5) lands at (0.5 − 0.25) × 400 = 100 on both axes, so the middle pixel
    // lies on the lap.
    EXPECT_EQ(palette.pixel(100, 100), QColor::fromRgba(kLapPalette[0]).rgb());
    // Only the colours change between the two paints. A painter that kept the finished lap drawing
    // with its old colour would fail here.
    painter.setLapColors({QColor(Qt::blue)});
    const QImage blue = render(painter, 200, 200);
    EXPECT_EQ(blue.pixel(100, 100), qRgb(0, 0, 255));
}

TEST(EnhancedTrackMapPainter, HighlightClampsIntoItsList) {
    const TrackPointList track({{0.3, 0.5}, {0.5, 0.5}, {0.7, 0.5}});
    EnhancedTrackMapPainter painter;
    painter.setTrackPoints(track);
    painter.setZoomFocus({0.5, 0.5});
    painter.setHighlight(3); // the point count: the last point
    const QImage image = render(painter, 200, 200);
    // (0.7, 0.5) under the zoom: (0.45 × 400, 0.25 × 400).
    EXPECT_EQ(image.pixel(180, 100), qRgb(0x00, 0x74, 0xD4));
}

// The map as the rules describe it, drawn step by step with each layer over
// the last and nothing reduced: the reference for the painter's faster way.
QImage referenceBand(std::span<const Offset> track, QSizeF canvas, Offset focus) {
    // Returns a null image if a layer has no polygon, which the caller checks before comparing.
    QImage image(canvas.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const Offset origin = zoomWindowOrigin(focus);
    // QPainter applies the latest transform first, so points are doubled and then moved. The move
    // is therefore given in zoomed pixels, with its own factor of 2. In the other order the zoom
    // would double it again.
    p.translate(-origin.dx * canvas.width() * 2, -origin.dy * canvas.height() * 2);
    p.scale(2, 2);
    std::vector<Offset> pixels;
    for (const auto& point : applyCatmullRomSpline(track, 8)) {
        // The offsets below are in pixels, so the curve is scaled to the canvas first. On a canvas
        // of 400 by 300, normals taken in map fractions would lean the wrong way.
        pixels.push_back({point.dx * canvas.width(), point.dy * canvas.height()});
    }
    dropRepeatedEnd(pixels);
    const struct {
        double w;
        QColor color;
    } layers[] = {{14, QColor(0x1E, 0x2B, 0x1A, 46)},
                  {11, QColor(0xD7, 0xD7, 0xD7, 31)},
                  {8, QColor(0x2B, 0x2B, 0x30, 230)}};
    QPolygonF polygon;
    p.setPen(Qt::NoPen);
    // Widest first, so that each narrower layer lies on top and leaves a rim of the one below. The
    // widths are offsets to each side: 14 makes a band 28 across, or 56 after the zoom.
    for (const auto& layer : layers) {
        std::vector<Offset> ring;
        if (!buildOffsetPolygon(pixels, layer.w, ring)) {
            return {};
        }
        toPolygon(ring, polygon);
        p.setBrush(layer.color);
        // The outline crosses itself in tight bends. The winding rule keeps those overlaps filled
        // where the even-odd rule would leave holes.
        p.drawPolygon(polygon, Qt::WindingFill);
    }
    QPen edge(QColor(255, 255, 255, 15), 1.0);
    edge.setCapStyle(Qt::RoundCap);
    edge.setJoinStyle(Qt::RoundJoin);
    p.setPen(edge);
    p.setBrush(Qt::NoBrush);
    toPolygon(pixels, polygon);
    p.drawPolygon(polygon);
    // The band is placed from the original points in map fractions, not from the smoothed curve,
    // and is drawn last so that it covers the track.
    if (const auto band = startFinishBandAt(track, 0)) {
        drawStartFinishBand(p, *band, canvas);
    }
    return image;
}

TEST(EnhancedTrackMapPainter, BandMatchesLayerOverLayerDrawing) {
    const auto definition = spa();
    // The second focus is held at the map's corner, so the comparison covers a clamped window as
    // well as a centred one.
    for (const Offset focus : {Offset{0.5, 0.5}, Offset{0.1, 0.1}}) {
        EnhancedTrackMapPainter painter;
        painter.setTrackPoints(definition.outline());
        painter.setZoomFocus({focus.dx, focus.dy});
        const QImage drawn = render(painter, 400, 300);
        const QImage reference = referenceBand(definition.outline().points(), QSizeF(400, 300), focus);
        ASSERT_FALSE(reference.isNull());
        long long total = 0;
        int far = 0;
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 400; ++x) {
                const QRgb a = drawn.pixel(x, y);
                const QRgb b = reference.pixel(x, y);
                // The largest difference in any one channel, so a pixel that is wrong only in
                // alpha counts as much as one with a wrong colour.
                const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                        std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
                total += d;
                far += d > 64 ? 1 : 0;
            }
        }
        SCOPED_TRACE(testing::Message() << "focus " << focus.dx << ", " << focus.dy);
        // The reduced line moves edges by under a quarter of a device pixel
        // and changes the band's folds in hairpins; a wrong colour or shape
        // would differ over the whole band (about a fifth of the image).
        EXPECT_LT(static_cast<double>(total) / (400.0 * 300.0), 1.5);
        // The mean above lets many small differences pass. This limits the large ones: fewer than
        // 1,200 of the 120,000 pixels may differ by more than 64.
        EXPECT_LT(far, 400 * 300 / 100);
    }
}

// Counts the scene graph's calls to paint and passes them on, so that a window grab shows whether
// a setter asked for a repaint.
class CountingEnhancedPainter : public EnhancedTrackMapPainter {
public:
    using EnhancedTrackMapPainter::EnhancedTrackMapPainter;
    void paint(QPainter* painter) override {
        ++paints;
        EnhancedTrackMapPainter::paint(painter);
    }
    int paints = 0;
};

TEST(EnhancedTrackMapPainter, RepaintsForANewLineLapsHighlightOrFocusOnly) {
    QQuickWindow window;
    window.resize(200, 200);
    // Declared after the window so that it is destroyed first. The window's content item is its
    // parent and would otherwise delete an object that lives on the stack.
    CountingEnhancedPainter painter(window.contentItem());
    painter.setSize(QSizeF(200, 200));
    const TrackPointList track({{0.3, 0.5}, {0.5, 0.5}, {0.7, 0.5}});
    painter.setTrackPoints(track);
    (void)window.grabWindow();
    int paints = painter.paints;
    ASSERT_GE(paints, 1);

    // Renders the window, compares the paints since the last check and takes the new count as the
    // base, so that each call covers just the setters before it.
    const auto expectPaints = [&](int added, const char* what) {
        (void)window.grabWindow();
        EXPECT_EQ(painter.paints, paints + added) << what;
        paints = painter.paints;
    };
    // None of these may ask for a repaint, alone or together. The colours wait for the next paint
    // that something else causes, and the last three calls set what the painter already has.
    painter.setLapColors({QColor(Qt::red)});
    painter.setHighlightPath(TrackPointList({{0.1, 0.1}}));
    painter.setTrackDefinition(spa());
    painter.setTrackPoints(track);
    painter.setHighlight(std::nullopt);
    painter.setZoomFocus({0.5, 0.5});
    expectPaints(0, "colours, highlight path, definition, same line, index and focus");
    // Lists are compared by identity, not by their points, so a newly built list counts as a new
    // line and repaints even though the picture stays the same.
    painter.setTrackPoints(TrackPointList({{0.3, 0.5}, {0.5, 0.5}, {0.7, 0.5}}));
    expectPaints(1, "another line with the same points");
    painter.setLapPaths(std::vector<TrackPointList>{track});
    expectPaints(1, "laps");
    painter.setHighlight(1);
    expectPaints(1, "highlight");
    painter.setZoomFocus({0.4, 0.5});
    expectPaints(1, "focus");
}

TEST(TrackMapData, BuildsListsFromQmlValues) {
    TrackMapData data;
    // A point may come as a QPointF or as a map with x and y, and one list may mix the two.
    const auto unit = data.points({QPointF(0.1, 0.2), QVariantMap{{"x", 0.3}, {"y", 0.4}}});
    ASSERT_EQ(unit.count(), 2);
    EXPECT_EQ(unit.points()[1], (Offset{0.3, 0.4}));
    const auto map = data.trackMap({QVariantMap{{"x", 0}, {"y", 0}}, QVariantMap{{"x", 10}, {"y", 0}},
                                    QVariantMap{{"x", 10}, {"y", 20}}});
    // Each axis is stretched over its own range, 0..10 and 0..20, and y is turned over because it
    // grows downwards on a canvas: y = 0 becomes 1 and y = 20 becomes 0.
    EXPECT_EQ(std::vector<Offset>(map.points().begin(), map.points().end()),
              (std::vector<Offset>{{0, 1}, {1, 1}, {1, 0}}));
    EXPECT_TRUE(data.points({QVariantMap{{"x", 1}}}).isEmpty()); // no y
    // A file that is missing or cut short gives a value that is not valid, so callers test valid()
    // and have no exception to catch.
    EXPECT_FALSE(data.loadDefinition(QUrl::fromLocalFile("/no/such/track.json")).valid());
    EXPECT_FALSE(data.loadDefinition(QUrl::fromLocalFile(QString::fromStdString(
                                         test_support::fixturePath("tracks/truncated.json").string())))
                     .valid());
    // Equal lists are the same list, not the same points.
    EXPECT_EQ(unit, unit);
    EXPECT_FALSE(TrackPointList({{0.1, 0.2}}) == TrackPointList({{0.1, 0.2}}));
}

} // namespace
} // namespace halvex::app
