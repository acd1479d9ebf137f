/*
 * Paints the shift-light strip, either as a segmented bar or as a row of F1-style lights. The
 * setters store the inputs and signal QML; paint() then reads them all together, takes its
 * dimensions from the subclass's style() and hands over to paintBar or paintF1Lights. Positions,
 * colours and lit counts come from the pure rule functions, so the painter holds only the inputs
 * and the glow images kept between paints.
 */
#include "app/live_views/shift_light_painter.h"

#include "app/live_views/argb.h"

#include <algorithm>

#include <QPainter>
#include <QQuickWindow>

namespace halvex::app {

namespace {

QColor argb(std::uint32_t color) {
    return QColor::fromRgba(color);
}

// Keeps the colour's red, green and blue and sets its alpha from a fraction in 0..1.
QColor argbAt(std::uint32_t color, double alpha) {
    return QColor::fromRgba(withAlpha(color, alpha));
}

} // namespace

ShiftLightPainter::ShiftLightPainter(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void ShiftLightPainter::setRpm(double rpm) {
    // Compared before rpm_ is overwritten, since the rule needs both the old and the new value.
    const bool repaint = shiftLightNeedsRepaint(rpm_, rpm);
    rpm_ = rpm;
    if (repaint) {
        emit rpmChanged();
        update();
    }
}

void ShiftLightPainter::setShiftRpm(double rpm) {
    if (rpm != shiftRpm_) {
        shiftRpm_ = rpm;
        // No update() here or in the next three setters: the new value is stored and shows at the
        // next paint, whatever triggers it.
        emit inputsChanged();
    }
}

void ShiftLightPainter::setMaxRpm(double rpm) {
    if (rpm != maxRpm_) {
        maxRpm_ = rpm;
        emit inputsChanged();
    }
}

void ShiftLightPainter::setRedlineRatio(double ratio) {
    if (ratio != redlineRatio_) {
        redlineRatio_ = ratio;
        emit inputsChanged();
    }
}

void ShiftLightPainter::setF1Style(bool f1Style) {
    if (f1Style != f1Style_) {
        f1Style_ = f1Style;
        emit inputsChanged();
    }
}

void ShiftLightPainter::setBleed(double bleed) {
    // Clamped before the comparison, so a negative value counts as 0 and signals nothing when the
    // bleed is already 0.
    bleed = std::max(bleed, 0.0);
    if (bleed != bleed_) {
        bleed_ = bleed;
        emit bleedChanged();
        update();
    }
}

double ShiftLightPainter::windowPixelRatio() const {
    // An item has no window until it is placed in a scene; 1.0 serves until then.
    return window() != nullptr ? window()->effectiveDevicePixelRatio() : 1.0;
}

void ShiftLightPainter::paint(QPainter* painter) {
    const QRectF strip = boundingRect().adjusted(bleed_, bleed_, -bleed_, -bleed_);
    if (strip.width() <= 0 || strip.height() <= 0) {
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    // Moves the origin to the strip's corner, so both drawing methods count x and y from 0 and
    // ignore the bleed.
    painter->translate(strip.topLeft());
    const ShiftLightStyle look = style();
    if (f1Style_) {
        paintF1Lights(*painter, strip.width(), strip.height(), look);
    } else {
        paintBar(*painter, strip.width(), strip.height(), look);
    }
    painter->restore();
}

void ShiftLightPainter::paintBar(QPainter& painter, double width, double height,
                                 const ShiftLightStyle& look) {
    const double redline = redlineRpm();
    const std::size_t count = barSegmentCount(width, look);
    const double radius = look.segmentRadius;
    // The dim segments are laid down over the whole width first; the lit ones then go on top in a
    // second pass.
    for (std::size_t i = 0; i < count; ++i) {
        const double x = barSegmentX(i, look);
        painter.setBrush(argbAt(barBackgroundColor(x, width, shiftRpm_, redline), look.backgroundAlpha));
        painter.drawRoundedRect(QRectF(x, 0, look.segmentWidth, height), radius, radius);
    }
    const double lit = barLitLength(rpm_, redline, width);
    const std::uint32_t color = barLitColor(rpm_, shiftRpm_, redline);
    painter.setBrush(argb(color));
    // Lit segments share one size and colour, so a single look, and thus one glow image, serves
    // the whole loop.
    const GlowLook glow{QSizeF(look.segmentWidth, height), radius, look.segmentGlowSigma, windowPixelRatio(),
                        withAlpha(color, look.segmentGlowAlpha)};
    for (std::size_t i = 0; i < count; ++i) {
        const double x = barSegmentX(i, look);
        // x grows with i, so the first segment past the lit length ends the loop. A NaN length
        // fails the test at once and lights nothing.
        if (!(x < lit)) {
            break;
        }
        if (look.litSegmentGlow) {
            // The brush was set once before the loop, so the segment drawn next relies on this
            // call leaving the painter's brush as it was.
            glows_.draw(painter, QPointF(x, 0), glow);
        }
        painter.drawRoundedRect(QRectF(x, 0, look.segmentWidth, height), radius, radius);
    }
}

void ShiftLightPainter::paintF1Lights(QPainter& painter, double width, double height,
                                      const ShiftLightStyle& look) {
    const int lit = f1LitCount(rpm_, maxRpm_);
    const double lightWidth = f1LightWidth(width, look);
    // The gaps alone take up the strip at this width: with a total gap of 56, a strip 56 wide or
    // less draws no lights.
    if (lightWidth <= 0) {
        return;
    }
    const double radius = look.f1Radius;
    const double ratio = windowPixelRatio();
    for (int i = 0; i < kF1LightCount; ++i) {
        const std::uint32_t color = f1LightColor(i);
        const QRectF light(f1LightX(i, width, look), 0, lightWidth, height);
        if (i < lit) {
            painter.setBrush(argb(color));
            painter.drawRoundedRect(light, radius, radius);
            // Only the colour varies between the lit lights of one paint, so they need at most
            // three glow looks.
            glows_.draw(painter, light.topLeft(),
                        {light.size(), radius, look.f1GlowSigma, ratio, withAlpha(color, look.f1GlowAlpha)});
        } else {
            painter.setBrush(argbAt(color, look.f1UnlitAlpha));
            painter.drawRoundedRect(light, radius, radius);
        }
    }
}

RpmIndicatorPainter::RpmIndicatorPainter(QQuickItem* parent)
    : ShiftLightPainter(parent) {}

void RpmIndicatorPainter::setWindowShortSide(double side) {
    if (side != windowShortSide_) {
        windowShortSide_ = side;
        emit sizingChanged();
        // Unlike a new shift point or maximum, a sizing change repaints, because style() derives
        // the segment sizes from it.
        update();
    }
}

void RpmIndicatorPainter::setScreenRatio(double ratio) {
    if (ratio != screenRatio_) {
        screenRatio_ = ratio;
        emit sizingChanged();
        update();
    }
}

double RpmIndicatorPainter::stripHeight() const {
    return dashboardShiftLightHeight(windowShortSide_, screenRatio_);
}

ShiftLightStyle RpmIndicatorPainter::style() const {
    // Worked out afresh at each call: a short side of 800 with ratio 2 gives unit 2, hence
    // segments 18 wide, 28 apart.
    return dashboardShiftLightStyle(dashboardShiftLightUnit(windowShortSide_, screenRatio_));
}

OverlayRpmIndicatorPainter::OverlayRpmIndicatorPainter(QQuickItem* parent)
    : ShiftLightPainter(parent) {}

ShiftLightStyle OverlayRpmIndicatorPainter::style() const {
    return overlayShiftLightStyle();
}

} // namespace halvex::app
