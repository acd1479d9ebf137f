/*
 * Paints the gradient box and the arc from their properties, leaving the outlines to the geometry
 * helpers. Each item connects its own change signal to update(), so a property change schedules a
 * repaint and paint reads the current values when it runs.
 */
#include "app/widgets/painted_shapes.h"

#include "app/widgets/paint_geometry.h"

#include <algorithm>

#include <QLinearGradient>
#include <QPainter>

namespace halvex::app {

GradientBox::GradientBox(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    // Most properties are written directly to their members, so the signal is the one place where
    // every change can ask for a repaint.
    connect(this, &GradientBox::lookChanged, this, [this] { update(); });
}

void GradientBox::setStops(const QVariantList& stops) {
    if (stops == stops_) {
        return;
    }
    stops_ = stops;
    emit lookChanged();
}

void GradientBox::paint(QPainter* painter) {
    const QRectF box = boundingRect();
    if (box.isEmpty()) {
        return;
    }
    // Each corner is resolved on its own: with radius 8 and a top-left value of 0, only the
    // top-left corner is square.
    const auto corner = [this](double own) { return own >= 0 ? own : radius_; };
    const CornerRadii radii{corner(topLeftRadius_), corner(topRightRadius_), corner(bottomRightRadius_),
                            corner(bottomLeftRadius_)};
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);

    const QPainterPath shape = roundedRectPath(box, radii);
    // Painted before the gradient on the same path, so it is visible only where the fill is
    // translucent.
    if (shadowColor_.alpha() > 0) {
        painter->fillPath(shape, shadowColor_);
    }

    QLinearGradient gradient(box.topLeft(), box.bottomRight());
    for (const auto& entry : stops_) {
        const auto stop = entry.toMap();
        gradient.setColorAt(std::clamp(stop.value("position").toDouble(), 0.0, 1.0),
                            stop.value("color").value<QColor>());
    }
    painter->fillPath(shape, gradient);

    if (borderWidth_ > 0 && borderColor_.alpha() > 0) {
        // The line lies inside the box, as a border does.
        const double half = borderWidth_ / 2;
        // The pen is centred on its path, so the path moves in by half the width and the radii
        // shrink with it: width 2 and radius 8 give an inset of 1 and a radius of 7, which puts
        // the line's outer edge on the fill's outline.
        const CornerRadii inner{std::max(radii.topLeft - half, 0.0), std::max(radii.topRight - half, 0.0),
                                std::max(radii.bottomRight - half, 0.0),
                                std::max(radii.bottomLeft - half, 0.0)};
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(borderColor_, borderWidth_));
        painter->drawPath(roundedRectPath(box.adjusted(half, half, -half, -half), inner));
    }
}

ArcPainter::ArcPainter(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &ArcPainter::arcChanged, this, [this] { update(); });
}

void ArcPainter::paint(QPainter* painter) {
    const QRectF box = boundingRect().adjusted(inset_, inset_, -inset_, -inset_);
    // An inset of half the height or more leaves no circle to draw on.
    if (box.height() <= 0 || strokeWidth_ <= 0) {
        return;
    }
    // arcSquare works from a box at the origin, so its result is moved by the box's corner, which
    // includes the inset.
    const QRectF square = arcSquare(box.size()).translated(box.topLeft());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    QPen pen(color_, strokeWidth_);
    // The round cap is what turns a tiny sweep into a visible dot as wide as the stroke.
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    painter->drawPath(arcPath(square, startAngle_, sweepAngle_));
}

} // namespace halvex::app
