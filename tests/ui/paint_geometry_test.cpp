/*
 * Checks the painters' shared geometry by comparing rectangles and paths with hand-worked numbers;
 * nothing is drawn.
 */
#include "app/widgets/paint_geometry.h"
#include "app/widgets/svg_box.h"

#include <numbers>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

TEST(PaintGeometry, ArcSquareIsCentredWithTheBoxHeightAsSide) {
    // The side is the height, 50, and the rest of the width is split evenly: (110 - 50) / 2 = 30.
    EXPECT_EQ(arcSquare({110, 50}), QRectF(30, 0, 50, 50));
    EXPECT_EQ(arcSquare({50, 50}), QRectF(0, 0, 50, 50));
}

TEST(PaintGeometry, ArcRunsClockwiseFromTheStartAngle) {
    // A quarter from 12 o'clock ends at 3 o'clock on a circle of radius 25.
    const auto path = arcPath(QRectF(0, 0, 50, 50), -std::numbers::pi / 2, std::numbers::pi / 2);
    EXPECT_NEAR(path.elementAt(0).x, 25, 1e-9);
    EXPECT_NEAR(path.elementAt(0).y, 0, 1e-9);
    EXPECT_NEAR(path.currentPosition().x(), 50, 1e-9);
    EXPECT_NEAR(path.currentPosition().y(), 25, 1e-9);
}

TEST(PaintGeometry, CornerRadiiAreClampedToHalfTheShorterSide) {
    const auto path = roundedRectPath(QRectF(0, 0, 100, 20), {50, 0, -4, 0});
    EXPECT_EQ(path.boundingRect(), QRectF(0, 0, 100, 20));
    // The asked radius of 50 is cut to 20 / 2 = 10; (1, 1) is about 12.7 from the arc's centre at
    // (10, 10), so it falls outside.
    EXPECT_FALSE(path.contains(QPointF(1, 1))) << "top-left rounded by 10";
    EXPECT_TRUE(path.contains(QPointF(99, 19))) << "a negative radius is square";
}

TEST(PaintGeometry, ImagesAreCroppedToFillOrFittedInside) {
    // A 4:3 flag in the 45 × 28 box loses a little at the top and bottom.
    const auto cropped = placeImage({640, 480}, QRectF(0, 0, 45, 28), true);
    EXPECT_DOUBLE_EQ(cropped.width(), 45);
    // Filling the width scales the height to 45 × 480 / 640 = 33.75, which is 5.75 more than the
    // box, half of it at either end.
    EXPECT_DOUBLE_EQ(cropped.height(), 33.75);
    EXPECT_DOUBLE_EQ(cropped.center().y(), 14);
    const auto fitted = placeImage({24, 24}, QRectF(4, 4, 37, 20), false);
    // The height of 20 limits the square, and x is 4 + (37 - 20) / 2 = 12.5.
    EXPECT_EQ(fitted, QRectF(12.5, 4, 20, 20));
}

} // namespace
} // namespace halvex::app
