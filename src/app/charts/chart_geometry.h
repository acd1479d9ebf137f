#pragma once

// The geometry a line chart draws with: its ranges made drawable, the values
// its labels and grid lines sit at, curved and stepped lines, and the two
// areas between a line and y = 0.

#include <span>
#include <vector>

#include <QLineF>
#include <QPointF>
#include <QPolygonF>

namespace halvex::app {

struct ChartRange {
    double min = 0.0;
    double max = 1.0;

    bool operator==(const ChartRange&) const = default;
};

// A range that can be drawn: a bottom that is not finite reads 0, and a top
// that is not above the bottom (or not finite) becomes bottom + 1. So a chart
// of one value, or a gear chart of a lap without gears, still has a plot.
ChartRange drawableRange(double min, double max);

// A label or grid spacing that can be drawn: one not above 0, or not finite,
// reads 1.
double drawableInterval(double interval);

// The multiples of `interval` in [from, to] (both within [min, max]), at most
// `limit` of them, in order; with `ends`, also min and max themselves (each
// when asked for) where they lie in [from, to]. A multiple within a
// millionth of the interval of an end counts as that end. Values that round
// to 0 are 0 exactly.
struct AxisEnds {
    bool atMinimum = true;
    bool atMaximum = true;
};
std::vector<double> axisValues(ChartRange range, double interval, AxisEnds ends, double from, double to,
                               std::size_t limit = 2000);
// Every multiple of `interval` in the range, its ends included.
std::vector<double> gridValues(ChartRange range, double interval, std::size_t limit = 2000);

// The two inner points of the cubic piece from `from` to `to`, the points
// before and after them giving its tangents (pass `from` and `to` at a run's
// ends): each tangent is the step between its neighbours times `smoothness`.
// The inner points never leave the piece's x span, so the line stays a
// function of x; with `clampOvershoot` they neither leave its y span, so the
// curve never rises above or dips below its two points.
struct CurvePiece {
    QPointF first;
    QPointF second;
};
CurvePiece curvePiece(QPointF before, QPointF from, QPointF to, QPointF after, double smoothness,
                      bool clampOvershoot);

// `points` as a curved line, flattened into straight pieces no wider than
// `pieceWidth` (x distance) appended to `line`; a piece narrower than
// `straightBelow` stays straight, since a curve there cannot be seen.
void appendCurve(QPolygonF& line, std::span<const QPointF> points, double smoothness, bool clampOvershoot,
                 double straightBelow, double pieceWidth);

// Drops every point of `line` that lies on the straight way on from the one
// before it to the one after (a step's or a flat stretch's inner points):
// the drawing is the same, with fewer and longer segments.
void dropStraightPoints(QPolygonF& line);

// `points` as a step line: each value holds until the next point's x, then
// the line rises or falls there.
void appendSteps(QPolygonF& line, std::span<const QPointF> points);

// The "on" stretches of `line` under a dash pattern (on and off lengths,
// along the line), appended to `out`; the pattern runs on across the line's
// corners.
void appendDashes(std::span<const QPointF> line, std::span<const double> pattern, std::vector<QLineF>& out);

// The areas between the line through `points` (canvas coordinates, x
// increasing) and the horizontal at `zeroY`, cut where the line crosses it:
// those above it (canvas y below zeroY) into `above`, those below into
// `below`. Each polygon starts and ends on the horizontal. A stretch that
// only runs along it is neither.
void zeroCrossingAreas(std::span<const QPointF> points, double zeroY, std::vector<QPolygonF>& above,
                       std::vector<QPolygonF>& below);

// The y of the line through `points` (x increasing) at `x`, by straight
// interpolation; false outside its x span.
bool lineYAt(std::span<const QPointF> points, double x, double& y);

} // namespace halvex::app
