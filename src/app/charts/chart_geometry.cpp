/*
 * Pure functions that turn sample points and axis ranges into what a line chart strokes and fills.
 * Ranges and spacings are made finite and positive first, then label and grid positions come from
 * multiples of the spacing. Line points become a polyline through appendCurve, which gets its
 * inner points from curvePiece, or through appendSteps; dropStraightPoints can thin the result and
 * appendDashes can cut it up. The append functions and zeroCrossingAreas add to the caller's
 * containers without clearing them. Nothing is kept between calls.
 */
#include "app/charts/chart_geometry.h"

#include <algorithm>
#include <cmath>

namespace halvex::app {

// Equal bounds such as (5, 5) give 5 .. 6, so later divisions by the range's height have something
// above 0.
ChartRange drawableRange(double min, double max) {
    const double bottom = std::isfinite(min) ? min : 0.0;
    if (!std::isfinite(max) || !(max > bottom)) {
        return {bottom, bottom + 1.0};
    }
    return {bottom, max};
}

double drawableInterval(double interval) {
    return std::isfinite(interval) && interval > 0.0 ? interval : 1.0;
}

std::vector<double> axisValues(ChartRange range, double interval, AxisEnds ends, double from, double to,
                               std::size_t limit) {
    std::vector<double> values;
    interval = drawableInterval(interval);
    from = std::max(from, range.min);
    to = std::min(to, range.max);
    // Written as a negation so that a NaN bound also ends here.
    if (!(from <= to)) {
        return values;
    }
    // Quotients of decimal spacings can land just under a whole number: 0.3 / 0.1 gives
    // 2.9999999999999996, whose floor would lose the label at 0.3. Widening both bounds by a
    // millionth of a step keeps it.
    const double tolerance = interval * 1e-6;
    if (ends.atMinimum && range.min >= from) {
        values.push_back(range.min);
    }
    const double firstStep = std::ceil((from - tolerance) / interval);
    const double lastStep = std::floor((to + tolerance) / interval);
    // Each value is k × interval rather than a running sum, so rounding errors do not build up. A
    // range of 0 .. 10 with interval 3 and both ends gives 0, 3, 6, 9, 10.
    for (double k = firstStep; k <= lastStep && values.size() < limit; k += 1.0) {
        double value = k * interval;
        if (std::abs(value - range.min) <= tolerance || std::abs(value - range.max) <= tolerance) {
            continue; // an end: labelled only when asked for
        }
        // The ceil of a small negative quotient is -0.0, which text formatting could show as "-0".
        if (std::abs(value) <= tolerance) {
            value = 0.0;
        }
        values.push_back(value);
    }
    // Added last to keep the values ascending; it is left out when the multiples have used up the
    // limit.
    if (ends.atMaximum && range.max <= to && values.size() < limit) {
        values.push_back(range.max);
    }
    return values;
}

std::vector<double> gridValues(ChartRange range, double interval, std::size_t limit) {
    std::vector<double> values;
    interval = drawableInterval(interval);
    const double tolerance = interval * 1e-6;
    const double firstStep = std::ceil((range.min - tolerance) / interval);
    const double lastStep = std::floor((range.max + tolerance) / interval);
    for (double k = firstStep; k <= lastStep && values.size() < limit; k += 1.0) {
        const double value = k * interval;
        values.push_back(std::abs(value) <= tolerance ? 0.0 : value);
    }
    return values;
}

// With smoothness 0.35 and points (0, 0), (10, 0), (20, 10), (30, 10), the middle piece's inner
// points are (17, 3.5) and (13, 6.5). The clamps move an inner point only when a neighbour is far
// away compared with the piece's own width or height.
CurvePiece curvePiece(QPointF before, QPointF from, QPointF to, QPointF after, double smoothness,
                      bool clampOvershoot) {
    QPointF first = from + (to - before) * smoothness;
    QPointF second = to - (after - from) * smoothness;
    const double left = std::min(from.x(), to.x());
    const double right = std::max(from.x(), to.x());
    first.setX(std::clamp(first.x(), left, right));
    second.setX(std::clamp(second.x(), left, right));
    if (clampOvershoot) {
        const double low = std::min(from.y(), to.y());
        const double high = std::max(from.y(), to.y());
        first.setY(std::clamp(first.y(), low, high));
        second.setY(std::clamp(second.y(), low, high));
    }
    return {first, second};
}

void appendCurve(QPolygonF& line, std::span<const QPointF> points, double smoothness, bool clampOvershoot,
                 double straightBelow, double pieceWidth) {
    if (points.empty()) {
        return;
    }
    line.append(points[0]);
    const std::size_t count = points.size();
    for (std::size_t i = 1; i < count; ++i) {
        const QPointF from = points[i - 1];
        const QPointF to = points[i];
        const double width = to.x() - from.x();
        if (width < straightBelow) {
            line.append(to);
            continue;
        }
        // At either end of the run the missing neighbour is the piece's own end point, which
        // shortens the tangent there.
        const QPointF before = i >= 2 ? points[i - 2] : from;
        const QPointF after = i + 1 < count ? points[i + 1] : to;
        const auto piece = curvePiece(before, from, to, after, smoothness, clampOvershoot);
        // A width of 15 with pieceWidth 2 gives 8 steps, equal in t rather than in x. The 1e-3
        // floor avoids a division by zero, and the clamp comes before the cast so that a huge
        // quotient cannot overflow the int.
        const int steps =
            static_cast<int>(std::clamp(std::ceil(width / std::max(pieceWidth, 1e-3)), 2.0, 64.0));
        // Starts at 1 because `from` is already the last point of the line; at k = steps, u is 0
        // and the point is `to` itself.
        for (int k = 1; k <= steps; ++k) {
            const double t = static_cast<double>(k) / steps;
            const double u = 1.0 - t;
            line.append(from * (u * u * u) + piece.first * (3.0 * u * u * t) +
                        piece.second * (3.0 * u * t * t) + to * (t * t * t));
        }
    }
}

// Compacts the polygon in place: kept never passes i, so the points still to be read are intact.
// Each point is compared with the last one kept, not with its old neighbour, and both end points
// stay.
void dropStraightPoints(QPolygonF& line) {
    if (line.size() < 3) {
        return;
    }
    qsizetype kept = 1;
    for (qsizetype i = 1; i + 1 < line.size(); ++i) {
        const QPointF a = line[kept - 1];
        const QPointF b = line[i];
        const QPointF c = line[i + 1];
        const QPointF in = b - a;
        const QPointF out = c - b;
        const double cross = in.x() * out.y() - in.y() * out.x();
        const double dot = QPointF::dotProduct(in, out);
        const double scale = std::hypot(in.x(), in.y()) * std::hypot(out.x(), out.y());
        // Cross over scale is the sine of the turn, so the limit does not depend on segment
        // length. The dot test keeps a point where the line doubles back; a point equal to the one
        // before it gives 0 for all three and is dropped.
        if (dot >= 0.0 && std::abs(cross) <= 1e-9 * scale) {
            continue;
        }
        line[kept++] = b;
    }
    line[kept++] = line.back();
    line.resize(kept);
}

// Points (0, 1) and (5, 3) become (0, 1), (5, 1), (5, 3).
void appendSteps(QPolygonF& line, std::span<const QPointF> points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) {
            line.append(QPointF(points[i].x(), points[i - 1].y()));
        }
        line.append(points[i]);
    }
}

void appendDashes(std::span<const QPointF> line, std::span<const double> pattern, std::vector<QLineF>& out) {
    double total = 0.0;
    for (const double length : pattern) {
        total += std::max(length, 0.0);
    }
    if (line.size() < 2) {
        return;
    }
    // An empty pattern or one without a positive length draws solid. This also guards pattern[0]
    // below and lets the dash loop end, since at least one entry then uses up length.
    if (!(total > 0.0)) {
        for (std::size_t i = 1; i < line.size(); ++i) {
            out.emplace_back(line[i - 1], line[i]);
        }
        return;
    }
    std::size_t dash = 0;
    double left = std::max(pattern[0], 0.0); // of the current dash or gap
    // The entry in use and its remainder carry over from segment to segment. With pattern {4, 2}
    // and a segment 5 long, 0 .. 4 is drawn and the gap's last 1 falls on the next segment.
    for (std::size_t i = 1; i < line.size(); ++i) {
        const QPointF from = line[i - 1];
        const QPointF to = line[i];
        const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
        double at = 0.0;
        while (at < length) {
            const double step = std::min(left, length - at);
            // Even entries are on, odd ones off. With an odd number of entries, the last and the
            // first are both on and follow each other without a gap.
            if (dash % 2 == 0 && step > 0.0) {
                out.emplace_back(from + (to - from) * (at / length),
                                 from + (to - from) * ((at + step) / length));
            }
            at += step;
            left -= step;
            if (left <= 0.0) {
                dash = (dash + 1) % pattern.size();
                left = std::max(pattern[dash], 0.0);
            }
        }
    }
}

// With zeroY 50, the points (0, 40) and (10, 60) cross at x = 5: above gets (0, 50), (0, 40), (5,
// 50) and below gets (5, 50), (10, 60), (10, 50).
void zeroCrossingAreas(std::span<const QPointF> points, double zeroY, std::vector<QPolygonF>& above,
                       std::vector<QPolygonF>& below) {
    // side: +1 above the horizontal, -1 below, 0 on it.
    const auto sideOf = [zeroY](QPointF point) {
        return point.y() < zeroY ? 1 : (point.y() > zeroY ? -1 : 0);
    };
    QPolygonF area;
    int side = 0;
    const auto close = [&](double x) {
        area.append(QPointF(x, zeroY));
        if (side > 0) {
            above.push_back(area);
        } else if (side < 0) {
            below.push_back(area);
        }
        area.clear();
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPointF point = points[i];
        const int pointSide = sideOf(point);
        if (area.isEmpty()) {
            area.append(QPointF(point.x(), zeroY));
            area.append(point);
            side = pointSide;
            continue;
        }
        // A point on the horizontal does not end an area, so a line that touches it and turns back
        // stays one polygon. An area that began on the horizontal takes the side of its first
        // point off it.
        if (pointSide == 0 || side == 0 || pointSide == side) {
            area.append(point);
            if (side == 0) {
                side = pointSide;
            }
            continue;
        }
        // The line crosses the horizontal between the previous point and this one.
        const QPointF previous = points[i - 1];
        // This point lies strictly off the horizontal and the previous one is on it or beyond it,
        // so the divisor is not 0. A previous point on the horizontal gives its own x.
        const double crossing =
            previous.x() + (zeroY - previous.y()) * (point.x() - previous.x()) / (point.y() - previous.y());
        close(crossing);
        area.append(QPointF(crossing, zeroY));
        area.append(point);
        side = pointSide;
    }
    if (!area.isEmpty()) {
        close(points.back().x());
    }
}

bool lineYAt(std::span<const QPointF> points, double x, double& y) {
    if (points.empty() || x < points.front().x() || x > points.back().x()) {
        return false;
    }
    // The range check above means a point at or after x exists, so next is not the end. Where
    // several points share an x, the first of them gives the y.
    const auto next = std::lower_bound(points.begin(), points.end(), x,
                                       [](const QPointF& point, double at) { return point.x() < at; });
    if (next == points.begin()) {
        y = next->y();
        return true;
    }
    const QPointF to = *next;
    const QPointF from = *(next - 1);
    const double span = to.x() - from.x();
    y = span > 0.0 ? from.y() + (to.y() - from.y()) * (x - from.x()) / span : to.y();
    return true;
}

} // namespace halvex::app
