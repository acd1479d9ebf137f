#pragma once

// Fitting a track outline to a lap's driven line. The outlines that ship
// with the program are in a geographic frame (metres east and north of their
// first point); a lap's positions are in the game's world frame, turned,
// scaled, perhaps mirrored, starting elsewhere on the track and perhaps
// running the other way. The fit finds the similarity that takes one onto
// the other: rotation, uniform scale, mirror and translation, with the
// outline's start and direction matched to the lap's, by least squares over
// both closed lines resampled by arc length into the same number of points.
//
// A fit whose residual (root mean square distance between the matched
// points) exceeds kOutlineFitTolerance of the fitted outline's size (its
// bounding box's diagonal) means the outline is not this lap's track.

#include "series/track_geometry.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace halvex::analysis {

using series::Offset;

inline constexpr double kOutlineFitTolerance = 0.03;
// Points per line the fit compares.
inline constexpr std::size_t kOutlineFitSamples = 256;

struct OutlineFit {
    // lap ≈ scale · R(rotation) · M · outline + translation, with M the
    // mirror y → −y when `mirrored`.
    double rotation = 0.0; // radians, counter-clockwise
    double scale = 1.0;
    bool mirrored = false;
    Offset translation;
    // Where on the outline the lap starts, as a share of the outline's
    // length from its first point (0 .. 1), and whether the outline runs
    // against the lap.
    double startShare = 0.0;
    bool reversed = false;
    // The residual as a share of the fitted outline's size.
    double residualShare = 0.0;

    // An outline point in the lap's frame.
    Offset apply(Offset outlinePoint) const;
};

// `points` as a closed line (the last point joined to the first) resampled
// into `count` points evenly spaced by arc length, the first at `startShare`
// of the length from the first point, running backwards when `reversed`.
// Fewer than two distinct points, or count 0: empty.
std::vector<Offset> resampleClosedLine(std::span<const Offset> points, std::size_t count,
                                       double startShare = 0.0, bool reversed = false);

// The best fit of `outline` onto `lap`; none when either line has fewer than
// three points or no length. The fit is returned whatever its residual:
// outlineMatches tells whether it passes.
std::optional<OutlineFit> fitOutlineToLap(std::span<const Offset> outline, std::span<const Offset> lap,
                                          std::size_t samples = kOutlineFitSamples);
bool outlineMatches(const OutlineFit& fit);

// The outline in the lap's frame, starting where the lap starts and running
// its way: `count` points by arc length (at least the outline's own count).
std::vector<Offset> fittedOutline(std::span<const Offset> outline, const OutlineFit& fit,
                                  std::size_t count = 0);

} // namespace halvex::analysis

namespace halvex::analysis {

// A track outline laid over a lap's driven line: both in the unit square of
// one common box (each axis on its own, y growing downwards, as
// series::generateTrackMap), mirrored left to right together when `mirror`.
struct FittedTrackMap {
    std::vector<Offset> outline; // from the lap's start, in its direction
    std::vector<Offset> lapLine; // the driven line, one point per position
    // Width over height of the common box in the lap's units.
    double aspectRatio = 1.0;
    OutlineFit fit;
};

// The outline (metres east and north) fitted to the lap's positions (the
// game's ground plane); none when there is nothing to fit or the outline
// does not match the lap.
std::optional<FittedTrackMap> fitTrackMap(std::span<const Offset> outline, std::span<const Offset> positions,
                                          bool mirror);

} // namespace halvex::analysis
