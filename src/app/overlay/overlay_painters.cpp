/*
 * Draws four instruments as painted Qt Quick items: a tyre-wear ring, a radar of nearby cars, a
 * dot on accelerometer rings and a vertical telemetry bar. A setter that sees a new value stores
 * it, emits its change signal and calls update(), which schedules a repaint. Each paint() then
 * works everything out again from the stored values and the item's current size. The radar and the
 * bar draw their glows through glows_ before the shape that lies on top.
 */
#include "app/overlay/overlay_painters.h"

#include "overlay/overlay_instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QRadialGradient>

namespace halvex::app {

namespace {

// The value is 0xAARRGGBB. fromRgba keeps the alpha, which QColor's constructor from a QRgb would
// ignore: 0x1FFFFFFF is white at alpha 31 of 255.
QColor argb(std::uint32_t value) {
    return QColor::fromRgba(value);
}

double degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

// Flutter-style blur radius to a Gaussian's sigma.
double blurSigma(double radius) {
    // A radius of 3 gives 3 * 0.57735 + 0.5, about 2.23; a radius of 0 still gives 0.5.
    return radius * 0.57735 + 0.5;
}

constexpr std::uint32_t kGridColor = 0x1FFFFFFF;
constexpr std::uint32_t kRingColor = 0x61FFFFFF;
constexpr std::uint32_t kTrackColor = 0xFF2E2A2A;
constexpr double kCarCorner = 4.0;

} // namespace

// --- TireWearCirclePainter

TireWearCirclePainter::TireWearCirclePainter(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void TireWearCirclePainter::setFraction(double fraction) {
    // NaN never equals itself, so without the second test a NaN set again and again would signal
    // and repaint each time.
    if (fraction_ == fraction || (std::isnan(fraction) && std::isnan(fraction_))) {
        return;
    }
    fraction_ = fraction;
    emit lookChanged();
    update();
}

void TireWearCirclePainter::setColor(const QColor& color) {
    if (color_ == color) {
        return;
    }
    color_ = color;
    emit lookChanged();
    update();
}

void TireWearCirclePainter::paint(QPainter* painter) {
    ++paintCount_;
    // NaN and both infinities count as 0 and draw nothing, while a finite 1.3 is cut to a full
    // circle.
    const double share = std::isfinite(fraction_) ? std::clamp(fraction_, 0.0, 1.0) : 0.0;
    if (share <= 0.0) {
        return;
    }
    const double side = std::min(width(), height());
    // The pen straddles the circle, half a stroke on each side, so one stroke is taken off the
    // side to keep the ring inside the item.
    const double diameter = side - kStroke;
    if (diameter <= 0.0) {
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(color_, kStroke);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // Centred, so the ring stays round in an item that is not square. A share of 0.25 sweeps 0.25
    // * 5760 = 1440 sixteenths, or 90 degrees, from 12 to 3 o'clock.
    const QRectF circle(width() / 2.0 - diameter / 2.0, height() / 2.0 - diameter / 2.0, diameter, diameter);
    // From 12 o'clock, clockwise (Qt counts anticlockwise in 1/16 degrees).
    painter->drawArc(circle, 90 * 16, -static_cast<int>(std::lround(share * 360.0 * 16.0)));
}

// --- RadarVehicleList and RadarPainter

const std::vector<overlay::RadarVehicle>& RadarVehicleList::vehicles() const {
    // Lets a list without data return a valid reference to an empty vector, so callers can loop
    // without a null test.
    static const std::vector<overlay::RadarVehicle> none;
    return vehicles_ ? *vehicles_ : none;
}

RadarPainter::RadarPainter(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void RadarPainter::setVehicles(const RadarVehicleList& vehicles) {
    if (vehicles_ == vehicles) {
        return;
    }
    vehicles_ = vehicles;
    emit vehiclesChanged();
    update();
}

// Later layers cover earlier ones: cones, grid, other cars, then the player, who is left out of
// both loops over the cars.
void RadarPainter::paint(QPainter* painter) {
    ++paintCount_;
    painter->setRenderHint(QPainter::Antialiasing);
    const auto g = overlay::radarGeometry(width(), height());
    const QPointF centre(g.centerX, g.centerY);
    const auto& cars = vehicles_.vehicles();

    // Highlights: a cone towards each neighbour.
    for (const auto& vehicle : cars) {
        if (vehicle.isPlayer) {
            continue;
        }
        const auto cone = overlay::radarCone(vehicle);
        const QColor color = argb(cone.color());
        QColor half = color;
        half.setAlphaF(color.alphaF() / 2.0);
        QColor clear = color;
        clear.setAlpha(0);
        // The gradient reaches further than the pie, which ends at 0.9 of the radius. The pie's
        // rim lies at 0.9 / 1.7, about 0.53 of the gradient, so a cone fades to a little under
        // half its alpha there and not to nothing.
        QRadialGradient gradient(centre, 1.7 * g.radius);
        gradient.setColorAt(0.0, color);
        gradient.setColorAt(0.5, half);
        gradient.setColorAt(1.0, clear);
        const double r = 0.9 * g.radius;
        QPainterPath pie;
        pie.moveTo(centre);
        // arcTo counts angles anticlockwise in degrees, hence the conversion and the minus on both
        // start and width. It also draws the line from the centre to the arc's start.
        pie.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), -degrees(cone.startAngle),
                  -degrees(cone.width));
        pie.closeSubpath();
        painter->fillPath(pie, gradient);
    }

    // Grid: two inner circles and eight spokes.
    QPen grid(argb(kGridColor), 0.5);
    painter->setPen(grid);
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(centre, g.radius / 3.0, g.radius / 3.0);
    painter->drawEllipse(centre, 2.0 * g.radius / 3.0, 2.0 * g.radius / 3.0);
    for (int i = 0; i < 8; ++i) {
        // Steps of 45 degrees. As y grows downwards, i = 2 points straight down.
        const double a = i * std::numbers::pi / 4.0;
        painter->drawLine(centre, centre + QPointF(std::cos(a) * g.radius, std::sin(a) * g.radius));
    }

    // Centred on the origin, so that the rotation below turns a car about its own middle.
    const QRectF car(-g.carWidth / 2.0, -g.carHeight / 2.0, g.carWidth, g.carHeight);
    QPen outline(argb(overlay::kRadarOutlineColor), 1.0);

    // Other cars.
    for (const auto& vehicle : cars) {
        if (vehicle.isPlayer) {
            continue;
        }
        const auto marker = overlay::radarMarker(vehicle, g);
        // A car without a marker is not drawn, though its cone above has been.
        if (!marker) {
            continue;
        }
        // Without save and restore each car's shift and turn would add to the next one's and
        // displace the player too.
        painter->save();
        painter->translate(marker->x, marker->y);
        painter->rotate(degrees(marker->rotation));
        painter->setPen(outline);
        painter->setBrush(QColor(255, 255, 255, 230));
        painter->drawRoundedRect(car, kCarCorner, kCarCorner);
        painter->restore();
    }

    // The player, never turned, over a glow.
    const QRectF player = car.translated(centre);
    QColor glow = argb(overlay::kRadarPlayerColor);
    glow.setAlphaF(0.3);
    // 3 units out on every side: the corner moves by 3 and the size grows by 6, which keeps the
    // glow centred. The pixel ratio is 1 while the item is in no window.
    glows_.draw(*painter, player.topLeft() - QPointF(3.0, 3.0),
                {.shape = player.size() + QSizeF(6.0, 6.0),
                 .radius = kCarCorner,
                 .sigma = 4.0,
                 .devicePixelRatio = window() ? window()->effectiveDevicePixelRatio() : 1.0,
                 .color = glow.rgba()});
    // Set again because restore() brought back the grid's pen after each car.
    painter->setPen(outline);
    painter->setBrush(argb(overlay::kRadarPlayerColor));
    painter->drawRoundedRect(player, kCarCorner, kCarCorner);
}

// --- AccelerometerOverlay

AccelerometerOverlay::AccelerometerOverlay(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void AccelerometerOverlay::setLongitudinal(double value) {
    if (longitudinal_ == value) {
        return;
    }
    longitudinal_ = value;
    emit valuesChanged();
    update();
}

void AccelerometerOverlay::setLateral(double value) {
    if (lateral_ == value) {
        return;
    }
    lateral_ = value;
    emit valuesChanged();
    update();
}

QPointF AccelerometerOverlay::dotTopLeft() const {
    // In the instrument's own units of kAccelerometerSize, not in item pixels; paint() scales the
    // painter before using it.
    return {overlay::accelerometerLeft(lateral_), overlay::accelerometerTop(longitudinal_)};
}

void AccelerometerOverlay::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    // The shorter side decides, so the drawing keeps its proportions, and borders and dot grow
    // along with the rings.
    const double factor = std::min(width(), height()) / overlay::kAccelerometerSize;
    painter->scale(factor, factor);
    const QPointF centre(overlay::kAccelerometerSize / 2.0, overlay::kAccelerometerSize / 2.0);
    constexpr double kBorder = 1.5;
    painter->setPen(QPen(argb(kRingColor), kBorder));
    painter->setBrush(Qt::NoBrush);
    for (const double diameter : {overlay::kAccelerometerSize, overlay::kAccelerometerSize * 2.0 / 3.0,
                                  overlay::kAccelerometerSize / 3.0}) {
        // The border lies inside each ring's box.
        const double r = diameter / 2.0 - kBorder / 2.0;
        painter->drawEllipse(centre, r, r);
    }
    // Without a pen the dot has exactly the size of its rectangle.
    painter->setPen(Qt::NoPen);
    painter->setBrush(argb(overlay::kRadarPlayerColor));
    painter->drawEllipse(
        QRectF(dotTopLeft(), QSizeF(overlay::kAccelerometerDot, overlay::kAccelerometerDot)));
}

// --- TelemetryBar

TelemetryBar::TelemetryBar(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    // The glow spills past the track, and what falls outside a painted item's bounds is lost, so
    // room is added on every side.
    setImplicitSize(kTrackWidth + 2 * kGlowRoom, kTrackHeight + 2 * kGlowRoom);
}

void TelemetryBar::setValue(double value) {
    if (value_ == value) {
        return;
    }
    value_ = value;
    emit lookChanged();
    update();
}

void TelemetryBar::setColor(const QColor& color) {
    if (color_ == color) {
        return;
    }
    color_ = color;
    emit lookChanged();
    update();
}

double TelemetryBar::fillHeight() const {
    // Read as a percentage: 25 fills a quarter of the track, 140 all of it, and NaN or an infinity
    // none.
    const double v = std::isfinite(value_) ? std::clamp(value_, 0.0, 100.0) : 0.0;
    return v / 100.0 * kTrackHeight;
}

void TelemetryBar::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF track((width() - kTrackWidth) / 2.0, (height() - kTrackHeight) / 2.0, kTrackWidth,
                       kTrackHeight);
    constexpr double kCorner = 2.0;
    painter->setPen(Qt::NoPen);
    painter->setBrush(argb(kTrackColor));
    painter->drawRoundedRect(track, kCorner, kCorner);
    const double fill = fillHeight();
    // An empty bar leaves the bare track; otherwise the glow's added margin would still show.
    if (fill <= 0.0) {
        return;
    }
    // Measured up from the track's bottom edge, since y grows downwards, so the bar rises with the
    // value.
    const QRectF bar(track.left(), track.bottom() - fill, kTrackWidth, fill);
    QColor glow = color_;
    // Replaces the alpha of color_ with about half, whatever it was; the bar itself keeps its own.
    glow.setAlpha(128);
    // Spread 1 around the bar, blur 3.
    glows_.draw(*painter, bar.topLeft() - QPointF(1.0, 1.0),
                {.shape = bar.size() + QSizeF(2.0, 2.0),
                 .radius = kCorner,
                 .sigma = blurSigma(3.0),
                 .devicePixelRatio = window() ? window()->effectiveDevicePixelRatio() : 1.0,
                 .color = glow.rgba()});
    painter->setBrush(color_);
    painter->drawRoundedRect(bar, kCorner, kCorner);
}

} // namespace halvex::app
