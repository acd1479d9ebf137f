#pragma once

// Drawing steps shared by the two track-map painters.

#include "app/live_views/track_map_layout.h"

#include <span>
#include <utility>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>

class QPainter;

namespace halvex::app {

// A unit-square point on a canvas of `canvas` logical pixels.
inline QPointF scaled(Offset point, QSizeF canvas) {
    return {point.dx * canvas.width(), point.dy * canvas.height()};
}

// The unit-square points on the canvas, into `pixels` (the caller's buffer).
void toCanvas(std::span<const Offset> points, QSizeF canvas, std::vector<Offset>& pixels);

// How far a drawn line may stray from its points: a quarter of a device
// pixel, in the logical pixels the painter draws in at `scale` (zoom × device
// pixel ratio). Dense lines (a smoothed lap has eight points per sample) are
// reduced to what that needs before they are drawn; the stroker's cost grows
// with every point.
double drawingTolerance(double scale);

// The buffers a painter keeps to reduce and draw lines without allocating.
struct LineBuffers {
    std::vector<Offset> pixels;
    std::vector<Offset> reduced;
    std::vector<SimplifyRange> stack;
    std::vector<char> keep;
    QPolygonF polygon;
};

// Strokes the points (in pixels) as one open line, reduced to `tolerance`.
void strokePolyline(QPainter& painter, std::span<const Offset> pixels, double tolerance, const QPen& pen,
                    LineBuffers& buffers);

// Fills `polygon` with the points.
void toPolygon(std::span<const Offset> points, QPolygonF& polygon);

// The chequered band: lines 4 wide, white and black.
void drawStartFinishBand(QPainter& painter, const StartFinishBand& band, QSizeF canvas);

// The runs of a line (index of the first and of the last point) whose
// segments reach into `visible`: only they need stroking. A line of fewer
// than two points has none.
using PointRun = std::pair<qsizetype, qsizetype>;
void visibleRuns(const QPolygonF& line, const QRectF& visible, std::vector<PointRun>& runs);
void strokeRuns(QPainter& painter, const QPolygonF& line, const std::vector<PointRun>& runs);

// `above` drawn over `below` (source over, both with alpha): drawing a shape
// in this colour with the Source composition over a fill of `below` gives
// the same pixels as drawing `above` over it. Qt's raster engine fills
// translucent shapes far faster that way.
QColor over(const QColor& below, const QColor& above);

// Makes `layer` an image of the canvas at the device pixel ratio; true when
// it had to be made anew (its content is then undefined).
bool ensureLayer(QImage& layer, double width, double height, double devicePixelRatio);

} // namespace halvex::app
