/*
 * Builds the paths for arcs and rounded rectangles, converting the callers' clockwise radians to
 * the counter-clockwise degrees that QPainterPath expects. The functions are independent and keep
 * no state.
 */
#include "app/widgets/paint_geometry.h"

#include <algorithm>
#include <numbers>

namespace halvex::app {
namespace {

double degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

} // namespace

QRectF arcSquare(QSizeF box) {
    // The height alone sets the side: a 100 × 40 box gives a square at x = 30, and a box narrower
    // than it is high gives a negative x, so the square overhangs on both sides.
    const double side = box.height();
    return {(box.width() - side) / 2, 0.0, side, side};
}

QPainterPath arcPath(const QRectF& square, double startAngle, double sweepAngle) {
    // QPainterPath counts angles counter-clockwise.
    QPainterPath path;
    // Moving to the arc's start first keeps arcTo from drawing a line from the origin.
    path.arcMoveTo(square, -degrees(startAngle));
    path.arcTo(square, -degrees(startAngle), -degrees(sweepAngle));
    return path;
}

QPainterPath roundedRectPath(const QRectF& rect, CornerRadii radii) {
    const double limit = std::min(rect.width(), rect.height()) / 2;
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // In a 120 × 40 rectangle a radius of 30 becomes 20.
    const auto clamp = [limit](double r) { return std::clamp(r, 0.0, std::max(limit, 0.0)); };
    const double tl = clamp(radii.topLeft);
    const double tr = clamp(radii.topRight);
    const double br = clamp(radii.bottomRight);
    const double bl = clamp(radii.bottomLeft);

    QPainterPath path;
    // The outline runs clockwise from the top edge, each corner turning by -90 degrees; a corner
    // of radius 0 stays a plain line joint.
    path.moveTo(rect.left() + tl, rect.top());
    path.lineTo(rect.right() - tr, rect.top());
    if (tr > 0) {
        path.arcTo(rect.right() - 2 * tr, rect.top(), 2 * tr, 2 * tr, 90, -90);
    }
    path.lineTo(rect.right(), rect.bottom() - br);
    if (br > 0) {
        path.arcTo(rect.right() - 2 * br, rect.bottom() - 2 * br, 2 * br, 2 * br, 0, -90);
    }
    path.lineTo(rect.left() + bl, rect.bottom());
    if (bl > 0) {
        path.arcTo(rect.left(), rect.bottom() - 2 * bl, 2 * bl, 2 * bl, 270, -90);
    }
    path.lineTo(rect.left(), rect.top() + tl);
    if (tl > 0) {
        path.arcTo(rect.left(), rect.top(), 2 * tl, 2 * tl, 180, -90);
    }
    path.closeSubpath();
    return path;
}

} // namespace halvex::app
