/*
 * These tests pin down the pure geometry behind the track map: scaling an outline into the unit
 * square, shifting it sideways to a centre line, and smoothing it with a Catmull-Rom spline. Small
 * hand-computed paths fix the exact formulas, while the recorded circuit checks that the same
 * rules hold on real data. The circuit is loaded through the catalogue's own JSON reader, so those
 * cases also depend on the fixture file. Exact equality is used where results must match bit for
 * bit, and a tolerance where square roots or interpolation may round.
 */
#include "catalog/track_definition.h"
#include "series/track_geometry.h"
#include "support/checkout_path.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::series {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Compares each component on its own, so a failure shows which axis is off. The tight default only
// absorbs floating-point rounding.
void expectNear(Offset actual, Offset expected, double tolerance = 1e-12) {
    EXPECT_NEAR(actual.dx, expected.dx, tolerance);
    EXPECT_NEAR(actual.dy, expected.dy, tolerance);
}

// The outline of Spa-Francorchamps in metres east and north (a real circuit,
// see tests/fixtures/tracks/README.md).
std::vector<Offset> spaOutline() {
    // If the file cannot be opened the text stays empty, and the JSON parser throws, which fails
    // the calling test.
    std::ifstream file(test_support::fixturePath("tracks/spa_francorchamps.json"));
    std::stringstream text;
    text << file.rdbuf();
    const auto definition = catalog::TrackDefinition::fromJson(nlohmann::ordered_json::parse(text.str()));
    std::vector<Offset> points;
    for (const auto& point : definition.outline) {
        points.push_back({point.x, point.y});
    }
    return points;
}

// Each axis is divided by its own extent, so proportions are not kept: x spans 10 and y spans 20,
// yet both fill 0 to 1. The flip turns (10, 20) into (1, 1 - 20/20) = (1, 0).
TEST(TrackMapGeometry, NormalisesIntoTheUnitSquareWithYFlipped) {
    const std::vector<Offset> path{{0, 0}, {10, 0}, {10, 20}};
    const std::vector<Offset> expected{{0, 1}, {1, 1}, {1, 0}};
    EXPECT_EQ(generateTrackMap(path), expected);
    EXPECT_EQ(normalizeOffsets(path), expected);
}

// Zero extent on one axis is enough to collapse the whole list: {5, 0}, {5, 1}, {5, 9} varies in y
// but still becomes three centred points. The point count is kept, and an empty list stays empty.
TEST(TrackMapGeometry, ListsWithoutExtentDrawAsACentredDot) {
    const std::vector<std::vector<Offset>> degenerate{
        {{3, 4}},
        {{5, 0}, {5, 1}, {5, 9}}, // one x
        {{0, 2}, {7, 2}},         // one y
    };
    for (const auto& path : degenerate) {
        const std::vector<Offset> dots(path.size(), Offset{0.5, 0.5});
        EXPECT_EQ(generateTrackMap(path), dots);
        EXPECT_EQ(normalizeOffsets(path), dots); // no division by the zero extent
    }
    EXPECT_TRUE(generateTrackMap({}).empty());
    EXPECT_TRUE(normalizeOffsets({}).empty());
}

TEST(TrackMapGeometry, RealOutlineFillsTheSquareLikeTheCatalogue) {
    const auto outline = spaOutline();
    ASSERT_EQ(outline.size(), 153u);
    const auto map = generateTrackMap(outline);
    ASSERT_EQ(map.size(), outline.size());
    // The minima start at 1 and the maxima at 0, so the checks below pass only if some point
    // really reaches each edge.
    double minX = 1;
    double maxX = 0;
    double minY = 1;
    double maxY = 0;
    std::size_t north = 0;
    for (std::size_t i = 0; i < map.size(); ++i) {
        minX = std::min(minX, map[i].dx);
        maxX = std::max(maxX, map[i].dx);
        minY = std::min(minY, map[i].dy);
        maxY = std::max(maxY, map[i].dy);
        // The strict comparison keeps the first of several equally northern points.
        if (outline[i].dy > outline[north].dy) {
            north = i;
        }
    }
    EXPECT_EQ(minX, 0.0);
    EXPECT_EQ(maxX, 1.0);
    EXPECT_EQ(minY, 0.0);
    EXPECT_EQ(maxY, 1.0);
    EXPECT_EQ(map[north].dy, 0.0); // the northernmost point is at the top

    // The catalogue's own outline normalisation agrees point for point.
    catalog::TrackDefinition definition;
    for (const auto& point : outline) {
        definition.outline.push_back({point.dx, point.dy, 0.0});
    }
    const auto catalogue = definition.getNormalizedOutline();
    for (std::size_t i = 0; i < map.size(); ++i) {
        EXPECT_EQ(map[i], (Offset{catalogue[i].dx, catalogue[i].dy})) << i;
    }
}

// The shift is 7.5 times the line value along (ty, -tx), where (tx, ty) is the unit tangent
// towards the next point. For the second point the tangent is (0, 1), so it moves by (7.5, 0) from
// (10, 0) to (17.5, 0).
TEST(TrackMapGeometry, CentreLineShiftsAcrossTheDirectionOfTravel) {
    // Along +x a value of 1 moves the point 7.5 towards -y; along +y towards
    // +x; the last point pairs with the first.
    const std::vector<Offset> path{{0, 0}, {10, 0}, {10, 10}};
    const std::vector<double> line{1.0, 1.0, -0.5};
    const auto centre = generateCenterLine(line, path);
    ASSERT_EQ(centre.size(), 3u);
    expectNear(centre[0], {0, -7.5});
    expectNear(centre[1], {17.5, 0});
    // From (10, 10) back to (0, 0): tangent (-1, -1) / √2, shifted by -3.75.
    const double k = 3.75 / std::sqrt(2.0);
    expectNear(centre[2], {10 + k, 10 - k});
}

// Two equal points give no direction of travel, so the shift falls back to -y: 0.4 * 7.5 = 3 takes
// y from 4 to 1.
TEST(TrackMapGeometry, CentreLineOfADuplicatedSampleMovesTowardsMinusY) {
    const std::vector<Offset> path{{4, 4}, {4, 4}, {9, 4}};
    const auto centre = generateCenterLine(std::vector<double>{0.4, 0.0, 0.0}, path);
    ASSERT_EQ(centre.size(), 3u);
    expectNear(centre[0], {4, 4 - 3.0});
}

// There must be one line value per path point. Too few or too many give an empty result rather
// than a partly shifted path.
TEST(TrackMapGeometry, CentreLineOfMismatchedInputIsEmpty) {
    const std::vector<Offset> path{{0, 0}, {1, 0}, {1, 1}};
    EXPECT_TRUE(generateCenterLine(std::vector<double>{0.1, 0.2}, path).empty());
    EXPECT_TRUE(generateCenterLine(std::vector<double>{0.1, 0.2, 0.3, 0.4}, path).empty());
    EXPECT_TRUE(generateCenterLine({}, {}).empty());
}

TEST(TrackMapGeometry, NormalizeScalesToUnitLength) {
    expectNear(normalize({3, 4}), {0.6, 0.8});
    // A zero vector comes back unchanged instead of being divided by its length, whereas a NaN is
    // passed on and not mistaken for zero length.
    EXPECT_EQ(normalize({0, 0}), (Offset{0, 0}));
    EXPECT_TRUE(std::isnan(normalize({kNaN, 1}).dx));
}

struct SplineCountCase {
    const char* name;
    std::size_t points;
    // When set, the case uses kClosedSquare and the points field does not choose the input.
    bool closedSquare;
    int segmentsPerPoint;
    std::size_t expected;
};

// x grows with every point, so the first and last points never coincide and the path is not taken
// as closed.
std::vector<Offset> openPath(std::size_t n) {
    std::vector<Offset> points;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i);
        points.push_back({t / 10.0, std::sin(t / 7.0)});
    }
    return points;
}

const std::vector<Offset> kClosedSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};

TEST(TrackMapSmoothing, PointCounts) {
    // From three points on, the count is (points - 1) * segments + 1, for example 99 * 8 + 1 =
    // 793. Two points come back as they are, and zero or negative segments leave a single point.
    const SplineCountCase cases[] = {
        {"three points", 3, false, 5, 11},
        {"closed square", 5, true, 5, 21},
        {"hundred open points", 100, false, 8, 793},
        {"two points", 2, false, 5, 2},
        {"no segments", 10, false, 0, 1},
        {"negative segments", 10, false, -3, 1},
    };
    for (const auto& c : cases) {
        const auto input = c.closedSquare ? kClosedSquare : openPath(c.points);
        EXPECT_EQ(applyCatmullRomSpline(input, c.segmentsPerPoint).size(), c.expected) << c.name;
    }
}

TEST(TrackMapSmoothing, PassesThroughEveryPoint) {
    const auto input = openPath(20);
    const auto smooth = applyCatmullRomSpline(input, 4);
    // Each span contributes four samples starting at its first point, so input point i sits at
    // index 4 * i.
    for (std::size_t i = 0; i < input.size(); ++i) {
        expectNear(smooth[4 * i], input[i]);
    }
    const std::vector<Offset> two{{0, 0}, {1, 1}};
    EXPECT_EQ(applyCatmullRomSpline(two), two);
    EXPECT_TRUE(applyCatmullRomSpline({}).empty());
}

TEST(TrackMapSmoothing, ClosedPathBendsFromThePointBeforeTheRepeatedStart) {
    // Span 0 runs (0, 0) -> (1, 0). Closed, it takes p0 = (0, 1) (the fourth
    // point) and p3 = (1, 1): at t = 0.5 the curve bulges out to y = -0.125.
    // Open (three points with equal ends are never closed), p0 = (0, 0).
    const auto closed = applyCatmullRomSpline(kClosedSquare, 2);
    // At t = 0.5 the spline is (-p0 + 9 p1 + 9 p2 - p3) / 16, so y = (-1 - 1) / 16 = -0.125. Index
    // 1 is the middle of span 0, index 7 that of span 3.
    expectNear(closed[1], {0.5, -0.125});
    // The last span mirrors it, bending toward the point after the start.
    expectNear(closed[7], {-0.125, 0.5});

    // The last point does not repeat the start, so only p3 pulls on the first span and the bulge
    // halves to -1/16 = -0.0625.
    const std::vector<Offset> open{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0.5}};
    expectNear(applyCatmullRomSpline(open, 2)[1], {0.5, -0.0625});
    const std::vector<Offset> triangle{{0, 0}, {1, 0}, {0, 0}};
    EXPECT_EQ(applyCatmullRomSpline(triangle, 5).size(), 11u);
}

TEST(TrackMapSmoothing, RealOutlineKeepsItsPoints) {
    const auto map = generateTrackMap(spaOutline());
    std::vector<Offset> smooth;
    applyCatmullRomSpline(map, 8, smooth);
    ASSERT_EQ(smooth.size(), (map.size() - 1) * 8 + 1);
    for (std::size_t i = 0; i < map.size(); ++i) {
        expectNear(smooth[8 * i], map[i]);
    }
    // A second call into the same buffer gives the same points.
    const auto first = smooth;
    // The buffer already holds a full result here, so this fails if the overload appends instead
    // of replacing the contents.
    applyCatmullRomSpline(map, 8, smooth);
    EXPECT_EQ(smooth, first);
}

} // namespace
} // namespace halvex::series
