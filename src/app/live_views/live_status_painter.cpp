/*
 * Draws concentric discs whose diameters and alphas liveStatusDiscs works out from the size and
 * progress. Each setter that sees a new value calls changed(), which resizes the item, signals QML
 * and schedules paint().
 */
#include "app/live_views/live_status_painter.h"

#include "app/live_views/status_view_rules.h"

#include <algorithm>

#include <QPainter>

namespace halvex::app {

LiveStatusPainter::LiveStatusPainter(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    changed();
}

void LiveStatusPainter::changed() {
    // The last disc is the widest, so its diameter bounds the drawing: size 1 gives a side of 20.
    // A negative size gives 0.
    const double side = std::max(0.0, liveStatusDiscs(size_, progress_).back().diameter);
    setImplicitSize(side, side);
    emit lookChanged();
    update();
}

void LiveStatusPainter::setColor(const QColor& color) {
    if (color != color_) {
        color_ = color;
        changed();
    }
}

void LiveStatusPainter::setStatusSize(double size) {
    if (size != size_) {
        size_ = size;
        changed();
    }
}

void LiveStatusPainter::setProgress(double progress) {
    if (progress != progress_) {
        progress_ = progress;
        changed();
    }
}

void LiveStatusPainter::paint(QPainter* painter) {
    const QPointF centre = boundingRect().center();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    for (const auto& disc : liveStatusDiscs(size_, progress_)) {
        // Written as a negation so that a NaN diameter is skipped too.
        if (!(disc.diameter > 0)) {
            continue;
        }
        QColor fill = color_;
        // Replaces the alpha of color_, it does not multiply it.
        fill.setAlphaF(static_cast<float>(disc.alpha));
        painter->setBrush(fill);
        painter->drawEllipse(centre, disc.diameter / 2, disc.diameter / 2);
    }
}

} // namespace halvex::app
