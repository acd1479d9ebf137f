#include "app/live_views/track_map_paint.h"

#include <cmath>

#include <QPainter>

namespace halvex::app {

void strokePolyline(QPainter& painter, std::span<const Offset> points, QSizeF canvas, const QPen& pen,
                    QPolygonF& buffer) {
    if (points.size() < 2) {
        return;
    }
    buffer.resize(static_cast<qsizetype>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        buffer[static_cast<qsizetype>(i)] = scaled(points[i], canvas);
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(buffer.constData(), static_cast<int>(buffer.size()));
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

bool ensureLayer(QImage& layer, double width, double height, double devicePixelRatio) {
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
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
