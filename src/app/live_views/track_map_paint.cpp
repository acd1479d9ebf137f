/*
 * Turns unit-square points into canvas pixels, thins them and strokes them through buffers that
 * the caller owns and reuses. A line goes from toCanvas into strokePolyline, which simplifies it
 * into one buffer, copies that into a polygon and draws the polygon. visibleRuns and strokeRuns
 * form a pair: the first finds index ranges and the second draws them, so both need the same
 * polygon. No state is kept here between calls.
 */
#include "app/live_views/track_map_paint.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

namespace halvex::app {

void toCanvas(std::span<const Offset> points, QSizeF canvas, std::vector<Offset>& pixels) {
    pixels.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        pixels[i] = {points[i].dx * canvas.width(), points[i].dy * canvas.height()};
    }
}

double drawingTolerance(double scale) {
    // A scale of 2 gives 0.125 logical pixels; a zero, negative or NaN scale counts as 1 and gives
    // 0.25.
    return 0.25 / (scale > 0.0 ? scale : 1.0);
}

void toPolygon(std::span<const Offset> points, QPolygonF& polygon) {
    polygon.resize(static_cast<qsizetype>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        polygon[static_cast<qsizetype>(i)] = QPointF(points[i].dx, points[i].dy);
    }
}

void strokePolyline(QPainter& painter, std::span<const Offset> pixels, double tolerance, const QPen& pen,
                    LineBuffers& buffers) {
    if (pixels.size() < 2) {
        return;
    }
    // `pixels` may be a view of buffers.pixels, as in TrackMapPainter's calls, so the reduction
    // has to write to the other buffers.
    simplifyPolyline(pixels, tolerance, buffers.reduced, buffers.stack, buffers.keep);
    toPolygon(buffers.reduced, buffers.polygon);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(buffers.polygon.constData(), static_cast<int>(buffers.polygon.size()));
}

void drawStartFinishBand(QPainter& painter, const StartFinishBand& band, QSizeF canvas) {
    QPen white(Qt::white, 4.0);
    white.setCapStyle(Qt::FlatCap);
    QPen black(Qt::black, 4.0);
    black.setCapStyle(Qt::FlatCap);
    for (std::size_t i = 0; i < band.count; ++i) {
        const auto& cell = band.cells[i];
        painter.setPen(cell.white ? white : black);
        painter.drawLine(scaled(cell.line.from, canvas), scaled(cell.line.to, canvas));
    }
}

void visibleRuns(const QPolygonF& line, const QRectF& visible, std::vector<PointRun>& runs) {
    runs.clear();
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        const QPointF a = line[i];
        const QPointF b = line[i + 1];
        // Tests the segment's bounding box, edges included, so a diagonal that passes just outside
        // a corner of `visible` is still kept.
        const bool reaches =
            std::max(a.x(), b.x()) >= visible.left() && std::min(a.x(), b.x()) <= visible.right() &&
            std::max(a.y(), b.y()) >= visible.top() && std::min(a.y(), b.y()) <= visible.bottom();
        if (!reaches) {
            continue;
        }
        // The last run ends at point i only if segment i - 1 was kept, so the run grows. With
        // segments 0, 1 and 4 kept, the runs are (0, 2) and (4, 5).
        if (!runs.empty() && runs.back().second == i) {
            runs.back().second = i + 1;
        } else {
            runs.emplace_back(i, i + 1);
        }
    }
}

void strokeRuns(QPainter& painter, const QPolygonF& line, const std::vector<PointRun>& runs) {
    for (const auto& [first, last] : runs) {
        painter.drawPolyline(line.constData() + first, static_cast<int>(last - first + 1));
    }
}

QColor over(const QColor& below, const QColor& above) {
    const double a = above.alphaF();
    const double b = below.alphaF();
    const double alpha = a + b * (1.0 - a);
    // Two fully transparent colours would make the division below a division by zero.
    if (alpha <= 0.0) {
        return QColor(0, 0, 0, 0);
    }
    // The weighted sum is premultiplied while QColor holds straight channels, hence the division.
    // White at alpha 0.5 over black at 0.5 gives alpha 0.75 and channels of 0.5 / 0.75, about
    // 0.67.
    const auto channel = [&](double top, double bottom) {
        return (top * a + bottom * b * (1.0 - a)) / alpha;
    };
    return QColor::fromRgbF(static_cast<float>(channel(above.redF(), below.redF())),
                            static_cast<float>(channel(above.greenF(), below.greenF())),
                            static_cast<float>(channel(above.blueF(), below.blueF())),
                            static_cast<float>(alpha));
}

bool ensureLayer(QImage& layer, double width, double height, double devicePixelRatio) {
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // Rounds up so that a fractional edge still gets a pixel: a width of 100.5 at ratio 1.5 is
    // 150.75 and becomes 151.
    const QSize pixels(static_cast<int>(std::ceil(width * ratio)),
                       static_cast<int>(std::ceil(height * ratio)));
    if (layer.size() == pixels && layer.devicePixelRatio() == ratio) {
        return false;
    }
    layer = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    return true;
}

} // namespace halvex::app
