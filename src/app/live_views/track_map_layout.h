#pragma once

// What the track-map painters place where, as pure functions over
// unit-square point lists (track_map_geometry.h): distances along a line,
// the chequered start/finish band, sector lines and markers, the offset
// polygons of the track band, the zoom window and the lap palette.
//
// The painters' callers may hand in runs and indexes that do not fit their
// lists; every index here is checked, and what does not fit is not drawn.

#include "app/live_views/track_map_geometry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace halvex::app {

// 0.0, then the running sum of the straight distances between consecutive
// points: one entry per point (one 0.0 for an empty list as for a single
// point).
std::vector<double> computeCumulativeDistances(std::span<const Offset> points);
void computeCumulativeDistances(std::span<const Offset> points, std::vector<double>& out);

// The index of the entry closest to `target`; the first wins a tie, a NaN
// difference never wins, an empty list gives 0.
std::size_t findClosestIndex(std::span<const double> distances, double target);

struct LineSegment {
    Offset from;
    Offset to;
};

struct BandCell {
    LineSegment line;
    bool white = true;
};

// The chequered start/finish band around `point`, whose line runs along
// `direction` (any length but 0): two rows 0.005 ahead of and behind the
// point, each 0.06 long across the line, cut into six cells of alternating
// colour, the second row shifted by one cell. Up to eleven cells (the
// shifted row loses its first and last); unit-square coordinates.
struct StartFinishBand {
    std::array<BandCell, 12> cells{};
    std::size_t count = 0;
};
std::optional<StartFinishBand> startFinishBand(Offset point, Offset direction);

// The band on `points` at `index` towards the next point; none when there is
// no next point or the two coincide.
std::optional<StartFinishBand> startFinishBandAt(std::span<const Offset> points, std::size_t index);

// The sector line across `points` at `index`: 0.02 to each side along the
// normal of the step from the previous point. None for index 0, an index past
// the list or a step of length 0.
std::optional<LineSegment> sectorLine(std::span<const Offset> points, std::size_t index);

// The indexes of the two sector lines of the simple map: the points closest
// to one third and two thirds of the line's length.
std::array<std::size_t, 2> simpleSectorIndexes(std::span<const double> distances);

// A coloured run of one point list, both ends inclusive.
struct TrackRun {
    long long startIndex = 0;
    long long endIndex = 0;
};

// The run's ends when it lies inside a list of `pointCount` points and has
// at least two points; a run that reaches outside its list or ends before
// it starts is not drawn.
struct RunRange {
    std::size_t first = 0;
    std::size_t last = 0;
};
std::optional<RunRange> validRun(TrackRun run, std::size_t pointCount);

// The offset polygon of a line (points in pixels) at half-width `w`: left
// edge forward, right edge backward, for a non-zero fill. A line whose ends
// lie within 1 px is closed and the polygon fills the ring between the two
// edges. False, and `out` emptied, for fewer than two points or w <= 0. The
// vertex normals are not lengthened at corners, so the band narrows there.
bool buildOffsetPolygon(std::span<const Offset> points, double w, std::vector<Offset>& out);
// The same with the caller's buffer of vertex normals, kept between calls.
bool buildOffsetPolygon(std::span<const Offset> points, double w, std::vector<Offset>& out,
                        std::vector<Offset>& normals);

// The enhanced map's track line in pixels loses its last point when that
// lies within 0.5 px of the first, before the band is built from it.
void dropRepeatedEnd(std::vector<Offset>& pixels);

// The points of a line (pixels) that drawing it needs: a point is dropped
// when the line through its kept neighbours passes within `tolerance` of it
// (Ramer-Douglas-Peucker, in runs of at most 256 points so that no line costs
// more than a bounded amount). The first and last points are always kept.
// `out` and `stack` are the caller's buffers, kept between calls.
struct SimplifyRange {
    std::size_t first = 0;
    std::size_t last = 0;
};
void simplifyPolyline(std::span<const Offset> points, double tolerance, std::vector<Offset>& out,
                      std::vector<SimplifyRange>& stack, std::vector<char>& keep);

// The map's visible window under the fixed 2× zoom: the half-width,
// half-height square centred on the focus, pushed inside the map near its
// edges. Returns its top-left corner; it is 0.5 wide and high.
inline constexpr double kTrackMapZoom = 2.0;
Offset zoomWindowOrigin(Offset focus);

// A lap's colour: the caller's entry i, else the fixed palette's entry
// i mod 5.
inline constexpr std::array<std::uint32_t, 5> kLapPalette{0xFFFF6B6B, 0xFF4ECDC4, 0xFFFFA500, 0xFF95E1D3,
                                                          0xFFF38181};
std::size_t lapPaletteIndex(std::size_t lap);
std::uint32_t lapColor(std::size_t lap, std::span<const std::uint32_t> lapColors);

// The point index of each sector marker: a sector's start (m) as a share of
// the track's length (km), on the line's cumulative distances. No markers for
// a length that is not above 0 or a line without points.
std::vector<std::size_t> sectorMarkerIndexes(std::span<const double> distances, double lengthKm,
                                             std::span<const double> sectorStartsMetres);

// The highlighted sample: the simple map draws only an index inside its list,
// the enhanced one clamps into the list (none for an empty list).
std::optional<std::size_t> simpleHighlight(std::optional<long long> index, std::size_t pointCount);
std::optional<std::size_t> enhancedHighlight(std::optional<long long> index, std::size_t pointCount);

} // namespace halvex::app
