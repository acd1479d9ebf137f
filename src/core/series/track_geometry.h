#pragma once

// The point lists the track maps draw, live and in the analysis screens, as
// pure functions: a recorded path scaled into the unit square, the track's
// centre line rebuilt from the path and the car's lateral offset, and
// Catmull-Rom smoothing. Nothing is cached; every function leaves its input
// untouched.
//
// Unit-square points run x from 0 (left) to 1 (right) and y from 0 (top) to
// 1 (bottom): the largest input y lands at the top. Inputs are game
// coordinates on the ground plane (for Forza its world x and z, metres).

#include <cstddef>
#include <span>
#include <vector>

namespace halvex::series {

struct Offset {
    double dx = 0.0;
    double dy = 0.0;

    bool operator==(const Offset&) const = default;
};

inline Offset operator+(Offset a, Offset b) {
    return {a.dx + b.dx, a.dy + b.dy};
}
inline Offset operator-(Offset a, Offset b) {
    return {a.dx - b.dx, a.dy - b.dy};
}
inline Offset operator*(Offset a, double k) {
    return {a.dx * k, a.dy * k};
}
double length(Offset offset);

// The point scaled to unit length; a point of length 0 is returned as it is
// (a NaN length counts as non-zero).
Offset normalize(Offset offset);

// Each point scaled into the unit square by the list's bounding box, y
// flipped. A list with no extent on either axis (one point, or all points on
// one line parallel to an axis) gives (0.5, 0.5) for every point, so it draws
// as a dot in the centre; an empty list gives an empty list.
std::vector<Offset> generateTrackMap(std::span<const Offset> path);
// The same scaling for a rebuilt centre line, with the same rule for a list
// without extent.
std::vector<Offset> normalizeOffsets(std::span<const Offset> points);

// The centre line of a closed lap: each path point moved by drivingLine[i] ×
// 7.5 (path units) along the tangent to the next point (the last pairs with
// the first) turned a quarter turn clockwise in an x-right, y-up frame. A
// duplicated sample has no tangent and moves towards -y. The driving line is
// the car's lateral position as a fraction -1..1; an empty path or a driving
// line of another length gives an empty list.
std::vector<Offset> generateCenterLine(std::span<const double> drivingLine, std::span<const Offset> path);

// A uniform Catmull-Rom spline (tension 0.5) through every point:
// (n - 1) × segmentsPerPoint + 1 points, the last input point last. With
// fewer than three points the input comes back unchanged; with
// segmentsPerPoint <= 0 only the last point. A path of at least four points
// whose first and last lie closer than 0.01 is closed: its first span bends
// from the point before the repeated start, its last span toward the point
// after it.
std::vector<Offset> applyCatmullRomSpline(std::span<const Offset> points, int segmentsPerPoint = 5);
// The same into `out`, which keeps its capacity between calls.
void applyCatmullRomSpline(std::span<const Offset> points, int segmentsPerPoint, std::vector<Offset>& out);

} // namespace halvex::series
