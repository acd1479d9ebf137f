/*
 * Computes where the parts of a track map go, without drawing and without state between calls. The
 * list made by computeCumulativeDistances feeds simpleSectorIndexes and sectorMarkerIndexes, which
 * search it with findClosestIndex; the point indexes they return fit sectorLine. The start/finish
 * band and sector lines use fixed lengths in the unit square, while the polygon and simplifying
 * functions use pixels, so their constants cannot be exchanged. Where there is nothing to draw,
 * the result is an empty optional, an empty list or false.
 */
#include "app/live_views/track_map_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace halvex::app {

std::vector<double> computeCumulativeDistances(std::span<const Offset> points) {
    std::vector<double> out;
    computeCumulativeDistances(points, out);
    return out;
}

void computeCumulativeDistances(std::span<const Offset> points, std::vector<double>& out) {
    // At least one entry, so that writing out[0] is valid for an empty list too. A reused buffer
    // keeps its capacity.
    out.resize(std::max<std::size_t>(points.size(), 1));
    out[0] = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        out[i] = out[i - 1] + length(points[i] - points[i - 1]);
    }
}

std::size_t findClosestIndex(std::span<const double> distances, double target) {
    std::size_t best = 0;
    double bestDifference = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < distances.size(); ++i) {
        const double difference = std::abs(distances[i] - target);
        // The strict test keeps the first of equal entries: for 0, 10, 20 and target 5 the answer
        // is index 0. An infinite target beats nothing and also gives 0.
        if (difference < bestDifference) {
            bestDifference = difference;
            best = i;
        }
    }
    return best;
}

std::optional<StartFinishBand> startFinishBand(Offset point, Offset direction) {
    const double len = length(direction);
    // Written as a negation so that NaN is refused together with 0; the division below needs a
    // finite, positive length.
    if (!(len > 0.0) || !std::isfinite(len)) {
        return std::nullopt;
    }
    // The direction turned by a right angle: (1, 0) gives (0, 1).
    const Offset normal{-direction.dy / len, direction.dx / len};
    const Offset along = normalize(direction);
    StartFinishBand band;
    for (int row = 0; row < 2; ++row) {
        const Offset centre = point + along * (row == 0 ? 0.005 : -0.005);
        const Offset e1 = centre + normal * 0.03;
        const Offset e2 = centre - normal * 0.03;
        for (int j = 0; j < 6; ++j) {
            // Row 1 starts one sixth along, so its cell j = 5 would run from 1 to 7/6; clamping
            // makes both ends 1 and the cell is skipped. Six cells plus five make the eleven.
            // Colour follows j, so the shift sets white beside black across the rows.
            const double t0 = std::clamp((j + row) / 6.0, 0.0, 1.0);
            const double t1 = std::clamp((j + 1 + row) / 6.0, 0.0, 1.0);
            if (t0 == t1) {
                continue;
            }
            band.cells[band.count++] = {{e1 + (e2 - e1) * t0, e1 + (e2 - e1) * t1}, j % 2 == 0};
        }
    }
    return band;
}

std::optional<StartFinishBand> startFinishBandAt(std::span<const Offset> points, std::size_t index) {
    if (index + 1 >= points.size()) {
        return std::nullopt;
    }
    return startFinishBand(points[index], points[index + 1] - points[index]);
}

std::optional<LineSegment> sectorLine(std::span<const Offset> points, std::size_t index) {
    if (index == 0 || index >= points.size()) {
        return std::nullopt;
    }
    const Offset v = points[index] - points[index - 1];
    const double len = length(v);
    if (!(len > 0.0) || !std::isfinite(len)) {
        return std::nullopt;
    }
    const Offset normal{-v.dy / len, v.dx / len};
    return LineSegment{points[index] + normal * 0.02, points[index] - normal * 0.02};
}

std::array<std::size_t, 2> simpleSectorIndexes(std::span<const double> distances) {
    // The last cumulative distance is the line's whole length. For 0, 1, 2, 3 the targets are 1
    // and 2, giving indexes 1 and 2.
    const double total = distances.empty() ? 0.0 : distances.back();
    return {findClosestIndex(distances, total / 3.0), findClosestIndex(distances, total * 2.0 / 3.0)};
}

std::optional<RunRange> validRun(TrackRun run, std::size_t pointCount) {
    // The signed tests come first: once they pass, endIndex is above 0 and the cast to unsigned
    // cannot wrap.
    if (run.startIndex < 0 || run.endIndex <= run.startIndex ||
        static_cast<unsigned long long>(run.endIndex) >= pointCount) {
        return std::nullopt;
    }
    return RunRange{static_cast<std::size_t>(run.startIndex), static_cast<std::size_t>(run.endIndex)};
}

bool buildOffsetPolygon(std::span<const Offset> points, double w, std::vector<Offset>& out) {
    // A fresh normals buffer for each call; code that builds polygons repeatedly can pass its own
    // to the other overload.
    std::vector<Offset> normals;
    return buildOffsetPolygon(points, w, out, normals);
}

bool buildOffsetPolygon(std::span<const Offset> points, double w, std::vector<Offset>& out,
                        std::vector<Offset>& normals) {
    const std::size_t n = points.size();
    if (n < 2 || !(w > 0.0)) {
        out.clear();
        return false;
    }
    const bool closed = length(points.front() - points.back()) <= 1.0;
    // The number of segments: a closed line has one more, from the last point back to the first,
    // which the modulo in segmentNormal reaches.
    const std::size_t m = closed ? n : n - 1;
    const auto segmentNormal = [&](std::size_t k) {
        const Offset v = points[(k + 1) % n] - points[k];
        const double len = length(v);
        // A segment without length gets a zero normal, so it adds nothing to the sum at its two
        // vertices.
        return len != 0.0 ? Offset{-v.dy / len, v.dx / len} : Offset{};
    };
    normals.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        Offset sum;
        std::size_t fallback = i;
        if (closed) {
            sum = segmentNormal((i + m - 1) % m) + segmentNormal(i % m);
        } else if (i == 0) {
            sum = segmentNormal(0);
        } else if (i == n - 1) {
            sum = segmentNormal(m - 1);
            // The last point of an open line has no segment after it, so the fallback is the one
            // that leads to it.
            fallback = m - 1;
        } else {
            sum = segmentNormal(i - 1) + segmentNormal(i);
        }
        const double len = length(sum);
        // The summed normals are scaled back to length 1. At a right-angle turn, (0, 1) and (-1,
        // 0) give about (-0.71, 0.71). Where the line doubles back on itself the two cancel to 0,
        // and one segment's own normal is used instead.
        normals[i] = len != 0.0 ? Offset{sum.dx / len, sum.dy / len} : segmentNormal(fallback);
    }
    out.resize(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = points[i] + normals[i] * w;
        // The second edge is filled from the end backwards, so the outline runs on without
        // crossing itself at the turn: with three points, entries 2 and 3 both belong to the last
        // point.
        out[2 * n - 1 - i] = points[i] - normals[i] * w;
    }
    return true;
}

void dropRepeatedEnd(std::vector<Offset>& pixels) {
    if (pixels.size() >= 2 && length(pixels.front() - pixels.back()) <= 0.5) {
        pixels.pop_back();
    }
}

namespace {

// The distance from p to the segment a-b (to a when the two coincide).
double distanceToSegment(Offset p, Offset a, Offset b) {
    const Offset ab = b - a;
    const double lengthSquared = ab.dx * ab.dx + ab.dy * ab.dy;
    if (!(lengthSquared > 0.0)) {
        return length(p - a);
    }
    // Clamping measures to the nearer end when p projects outside the segment: for (0, 0) to (10,
    // 0), the point (13, 4) has t = 1.3, cut to 1, and distance 5.
    const double t = std::clamp(((p.dx - a.dx) * ab.dx + (p.dy - a.dy) * ab.dy) / lengthSquared, 0.0, 1.0);
    return length(p - (a + ab * t));
}

constexpr std::size_t kSimplifyRun = 256;

} // namespace

void simplifyPolyline(std::span<const Offset> points, double tolerance, std::vector<Offset>& out,
                      std::vector<SimplifyRange>& stack, std::vector<char>& keep) {
    const std::size_t n = points.size();
    out.clear();
    if (n <= 2 || !(tolerance > 0.0)) {
        out.assign(points.begin(), points.end());
        return;
    }
    keep.assign(n, 0);
    // Neighbouring runs share an end point, which is always kept, so the pieces join up. 600
    // points give the runs 0-256, 256-512 and 512-599.
    for (std::size_t start = 0; start + 1 < n; start += kSimplifyRun) {
        const std::size_t end = std::min(start + kSimplifyRun, n - 1);
        keep[start] = 1;
        keep[end] = 1;
        stack.clear();
        stack.push_back({start, end});
        // An explicit stack takes the place of recursion. The order of the ranges does not matter,
        // since each only marks points in keep.
        while (!stack.empty()) {
            const SimplifyRange range = stack.back();
            stack.pop_back();
            // A range without inner points leaves this at -1, below the tolerance, and is not
            // split. A split point lies strictly inside its range, so the ranges shrink and the
            // loop ends.
            double farthest = -1.0;
            std::size_t index = range.first;
            for (std::size_t i = range.first + 1; i < range.last; ++i) {
                const double d = distanceToSegment(points[i], points[range.first], points[range.last]);
                // NaN points count as far, so that they are kept as they came.
                if (d > farthest || std::isnan(d)) {
                    farthest = std::isnan(d) ? std::numeric_limits<double>::infinity() : d;
                    index = i;
                }
            }
            if (farthest > tolerance) {
                keep[index] = 1;
                stack.push_back({range.first, index});
                stack.push_back({index, range.last});
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (keep[i] != 0) {
            out.push_back(points[i]);
        }
    }
}

Offset zoomWindowOrigin(Offset focus) {
    // With zoom 2 these are 0.25 and 0.5: focus 0.6 gives origin 0.35, while 0.1 is held at 0 and
    // 0.95 at 0.5.
    const double half = 0.5 / kTrackMapZoom;
    const double room = 1.0 - 1.0 / kTrackMapZoom;
    // NaN focus components fall back to the map's top-left window.
    const auto place = [&](double c) { return std::isnan(c) ? 0.0 : std::clamp(c - half, 0.0, room); };
    return {place(focus.dx), place(focus.dy)};
}

std::size_t lapPaletteIndex(std::size_t lap) {
    return lap % kLapPalette.size();
}

std::uint32_t lapColor(std::size_t lap, std::span<const std::uint32_t> lapColors) {
    // Each lap falls back on its own, so a short list colours the first laps and the palette the
    // rest. Lap 7 without an entry takes palette entry 2.
    return lap < lapColors.size() ? lapColors[lap] : kLapPalette[lapPaletteIndex(lap)];
}

std::vector<std::size_t> sectorMarkerIndexes(std::span<const double> distances, double lengthKm,
                                             std::span<const double> sectorStartsMetres) {
    std::vector<std::size_t> indexes;
    if (!(lengthKm > 0.0) || !std::isfinite(lengthKm) || distances.empty()) {
        return indexes;
    }
    const double total = distances.back();
    indexes.reserve(sectorStartsMetres.size());
    for (double start : sectorStartsMetres) {
        // The drawn line's length is in its own units, so the start is carried over as a share:
        // 2000 m of 5 km is 0.4, which on a line of length 2.5 looks for distance 1.0. Each start
        // gives one index, in the order given, and two starts may share a point.
        indexes.push_back(findClosestIndex(distances, start / (lengthKm * 1000.0) * total));
    }
    return indexes;
}

std::optional<std::size_t> simpleHighlight(std::optional<long long> index, std::size_t pointCount) {
    if (!index || *index < 0 || static_cast<unsigned long long>(*index) >= pointCount) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(*index);
}

std::optional<std::size_t> enhancedHighlight(std::optional<long long> index, std::size_t pointCount) {
    // An empty list must leave before the clamp, whose upper bound would be -1. With 10 points, -3
    // gives 0 and 12 gives 9.
    if (!index || pointCount == 0) {
        return std::nullopt;
    }
    const long long last = static_cast<long long>(pointCount) - 1;
    return static_cast<std::size_t>(std::clamp(*index, 0LL, last));
}

} // namespace halvex::app
