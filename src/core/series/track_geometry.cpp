/*
 * Computes the point lists for track maps from recorded positions. One shared helper scales both
 * paths and centre lines into the unit square, the centre line is found by shifting each path
 * point sideways, and the spline adds points between the given ones. The functions keep no state,
 * so they can be combined in whatever order a caller needs.
 */
#include "series/track_geometry.h"

#include <cmath>

namespace halvex::series {

double length(Offset offset) {
    return std::sqrt(offset.dx * offset.dx + offset.dy * offset.dy);
}

Offset normalize(Offset offset) {
    const double len = length(offset);
    if (len == 0.0) {
        return offset;
    }
    return {offset.dx / len, offset.dy / len};
}

namespace {

std::vector<Offset> unitSquare(std::span<const Offset> points) {
    std::vector<Offset> result;
    if (points.empty()) {
        return result;
    }
    double minX = points.front().dx;
    double maxX = minX;
    double minY = points.front().dy;
    double maxY = minY;
    for (const auto& point : points) {
        // Written so that a NaN coordinate compares false and never replaces a bound.
        if (point.dx < minX) {
            minX = point.dx;
        }
        if (point.dx > maxX) {
            maxX = point.dx;
        }
        if (point.dy < minY) {
            minY = point.dy;
        }
        if (point.dy > maxY) {
            maxY = point.dy;
        }
    }
    const double width = maxX - minX;
    const double height = maxY - minY;
    result.reserve(points.size());
    // Prevents a division by zero when either axis has no extent.
    if (width == 0.0 || height == 0.0) {
        result.assign(points.size(), Offset{0.5, 0.5});
        return result;
    }
    for (const auto& point : points) {
        // Each axis is scaled by its own extent, so proportions are not kept. With x from 10 to 30
        // and y from 0 to 50, the point (20, 50) becomes (0.5, 0).
        result.push_back({(point.dx - minX) / width, 1.0 - (point.dy - minY) / height});
    }
    return result;
}

// Blends four neighbours with weights that add up to 1. At t = 0 the result is p1 and at t = 1 it
// is p2; p0 and p3 only shape the bend.
Offset catmullRom(Offset p0, Offset p1, Offset p2, Offset p3, double t) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double c0 = -0.5 * t3 + t2 - 0.5 * t;
    const double c1 = 1.5 * t3 - 2.5 * t2 + 1.0;
    const double c2 = -1.5 * t3 + 2.0 * t2 + 0.5 * t;
    const double c3 = 0.5 * t3 - 0.5 * t2;
    return {c0 * p0.dx + c1 * p1.dx + c2 * p2.dx + c3 * p3.dx,
            c0 * p0.dy + c1 * p1.dy + c2 * p2.dy + c3 * p3.dy};
}

} // namespace

std::vector<Offset> generateTrackMap(std::span<const Offset> path) {
    return unitSquare(path);
}

std::vector<Offset> normalizeOffsets(std::span<const Offset> points) {
    return unitSquare(points);
}

std::vector<Offset> generateCenterLine(std::span<const double> drivingLine, std::span<const Offset> path) {
    std::vector<Offset> result;
    const std::size_t n = path.size();
    if (n == 0 || drivingLine.size() != n) {
        return result;
    }
    result.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Offset p = path[i];
        const Offset q = path[(i + 1) % n];
        const double len = length(q - p);
        double tx = 1.0;
        double ty = 0.0;
        if (len > 1e-6) {
            tx = (q.dx - p.dx) / len;
            ty = (q.dy - p.dy) / len;
        }
        // For p = (0, 0), q = (10, 0) and a driving line of 0.5, the shift is 3.75 and the point
        // moves to (0, -3.75).
        const double shift = drivingLine[i] * 15.0 / 2.0;
        result.push_back({p.dx + ty * shift, p.dy - tx * shift});
    }
    return result;
}

std::vector<Offset> applyCatmullRomSpline(std::span<const Offset> points, int segmentsPerPoint) {
    std::vector<Offset> out;
    applyCatmullRomSpline(points, segmentsPerPoint, out);
    return out;
}

// The input must not view the storage of `out`, since resizing it may move or overwrite the points
// still being read.
void applyCatmullRomSpline(std::span<const Offset> points, int segmentsPerPoint, std::vector<Offset>& out) {
    const std::size_t n = points.size();
    if (n < 3) {
        out.assign(points.begin(), points.end());
        return;
    }
    const std::size_t perSpan = segmentsPerPoint > 0 ? static_cast<std::size_t>(segmentsPerPoint) : 0;
    out.resize((n - 1) * perSpan + 1);
    const bool closed = n >= 4 && length(points.front() - points.back()) < 0.01;
    std::size_t k = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // An open path has no neighbour beyond its ends, so the end point is used twice. On a
        // closed path points[n - 1] repeats the start, so the real neighbour is points[n - 2].
        const Offset p0 = i >= 1 ? points[i - 1] : (closed ? points[n - 2] : points[0]);
        const Offset p1 = points[i];
        const Offset p2 = points[i + 1];
        const Offset p3 = i + 2 < n ? points[i + 2] : (closed ? points[1] : points[i + 1]);
        // Each span writes its start but not its end, which the next span writes, so no point is
        // doubled. The last point is added after the loops.
        for (std::size_t j = 0; j < perSpan; ++j) {
            out[k++] = catmullRom(p0, p1, p2, p3, static_cast<double>(j) / static_cast<double>(perSpan));
        }
    }
    out[k] = points.back();
}

} // namespace halvex::series
