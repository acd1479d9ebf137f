#pragma once

// Drawing steps shared by the two track-map painters.

#include "app/live_views/track_map_layout.h"

#include <span>

#include <QImage>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QSizeF>

class QPainter;

namespace halvex::app {

// A unit-square point on a canvas of `canvas` logical pixels.
inline QPointF scaled(Offset point, QSizeF canvas) {
    return {point.dx * canvas.width(), point.dy * canvas.height()};
}

// Fills `buffer` (kept by the caller) with the scaled points and strokes them
// as one open line.
void strokePolyline(QPainter& painter, std::span<const Offset> points, QSizeF canvas, const QPen& pen,
                    QPolygonF& buffer);

// The chequered band: lines 4 wide, white and black.
void drawStartFinishBand(QPainter& painter, const StartFinishBand& band, QSizeF canvas);

// Makes `layer` an image of the canvas at the device pixel ratio; true when
// it had to be made anew (its content is then undefined).
bool ensureLayer(QImage& layer, double width, double height, double devicePixelRatio);

} // namespace halvex::app
