#pragma once

// Geometry of the painted widgets, kept apart from the painting so tests can
// check it.

#include <QPainterPath>
#include <QRectF>
#include <QSizeF>

namespace halvex::app {

// The square of side h centred in a w × h box, in which an arc is drawn on
// the square's inscribed circle.
QRectF arcSquare(QSizeF box);

// The arc from `startAngle` over `sweepAngle` (radians, 0 at 3 o'clock,
// positive clockwise on screen) on the circle inscribed in `square`.
QPainterPath arcPath(const QRectF& square, double startAngle, double sweepAngle);

struct CornerRadii {
    double topLeft = 0.0;
    double topRight = 0.0;
    double bottomRight = 0.0;
    double bottomLeft = 0.0;
};

// A rectangle with each corner rounded by its own radius; a radius is clamped
// to half the shorter side, and a negative one counts as 0.
QPainterPath roundedRectPath(const QRectF& rect, CornerRadii radii);

} // namespace halvex::app
