/*
 * Draws one tyre from a single record, input_, out of which tyreWidgetLook works out sizes, boxes
 * and colours. A setter that receives a different value stores it and calls changed(), which
 * updates the implicit size, signals and asks for a repaint. paint derives the look again from
 * input_ instead of keeping it, so there is no stored look to fall out of step. It draws from back
 * to front: tread fill, outline, track, travel bar.
 */
#include "app/live_views/tyre_widget.h"

#include <QPainter>

namespace halvex::app {

namespace {

// A value that does not convert to a number counts as not known, the same as undefined or null,
// and not as 0.
std::optional<double> toOptional(const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        return std::nullopt;
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

// An invalid QVariant reaches QML as undefined, so a value that is not known reads back as it was
// set.
QVariant fromOptional(std::optional<double> value) {
    return value ? QVariant(*value) : QVariant();
}

QRectF toRect(const Box& box) {
    return {box.x, box.y, box.width, box.height};
}

} // namespace

TyreWidget::TyreWidget(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    // Gives the item its implicit size from the default input, before a property has been set.
    changed();
}

void TyreWidget::changed() {
    const auto look = tyreWidgetLook(input_);
    setImplicitSize(look.rowWidth, look.rowHeight);
    emit lookChanged();
    update();
}

void TyreWidget::setTireWear(double wear) {
    if (wear != input_.tireWear) {
        input_.tireWear = wear;
        changed();
    }
}

void TyreWidget::setIsLeft(bool left) {
    if (left != input_.isLeft) {
        input_.isLeft = left;
        changed();
    }
}

QVariant TyreWidget::tireTemp() const {
    return fromOptional(input_.tireTemp);
}

void TyreWidget::setTireTemp(const QVariant& temperature) {
    const auto value = toOptional(temperature);
    // Compares after the conversion, so going from undefined to null changes nothing and sends no
    // signal.
    if (value != input_.tireTemp) {
        input_.tireTemp = value;
        changed();
    }
}

QVariant TyreWidget::suspensionTravel() const {
    return fromOptional(input_.suspensionTravel);
}

void TyreWidget::setSuspensionTravel(const QVariant& travel) {
    const auto value = toOptional(travel);
    if (value != input_.suspensionTravel) {
        input_.suspensionTravel = value;
        changed();
    }
}

void TyreWidget::setTyreScale(double scale) {
    if (scale != input_.scale) {
        input_.scale = scale;
        changed();
    }
}

void TyreWidget::setIsCelsius(bool celsius) {
    if (celsius != input_.isCelsius) {
        input_.isCelsius = celsius;
        changed();
    }
}

void TyreWidget::paint(QPainter* painter) {
    const auto look = tyreWidgetLook(input_);
    const double fit = tyreWidgetFit(look, width(), height());
    // Returning before save() keeps the save and restore calls paired.
    if (look.rowWidth <= 0 || look.rowHeight <= 0) {
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // A row 100 wide at fit 0.5 in an item 80 wide starts at (80 - 50) / 2 = 15. The translation
    // comes before the scaling so that this offset stays in item units.
    painter->translate((width() - look.rowWidth * fit) / 2, (height() - look.rowHeight * fit) / 2);
    painter->scale(fit, fit);

    painter->setPen(Qt::NoPen);
    if (look.fill.height > 0) {
        painter->setBrush(QColor::fromRgba(look.fillColor));
        painter->drawRoundedRect(toRect(look.fill), TyreWidgetLook::kFillRadius, TyreWidgetLook::kFillRadius);
    }
    // The border lies inside the outline's box.
    const double half = TyreWidgetLook::kOutlineBorder / 2;
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QColor::fromRgba(look.wearColor), TyreWidgetLook::kOutlineBorder));
    // A pen is centred on its path, so the path moves in by half the border and the radius shrinks
    // by as much, which leaves the outer edge with kOutlineRadius.
    painter->drawRoundedRect(toRect(look.outline).adjusted(half, half, -half, -half),
                             TyreWidgetLook::kOutlineRadius - half, TyreWidgetLook::kOutlineRadius - half);

    // The outline's pen is still set and would draw a border around the track.
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor::fromRgba(kTireTrackGrey));
    painter->drawRoundedRect(toRect(look.track), TyreWidgetLook::kBarRadius, TyreWidgetLook::kBarRadius);
    // Without a bar height just the grey track shows; the inward adjustment below would give such
    // a box a negative height.
    if (look.bar.height > 0) {
        const double border = TyreWidgetLook::kBarBorder / 2;
        painter->setBrush(QColor::fromRgba(look.barColor));
        painter->setPen(QPen(Qt::white, TyreWidgetLook::kBarBorder));
        painter->drawRoundedRect(toRect(look.bar).adjusted(border, border, -border, -border),
                                 TyreWidgetLook::kBarRadius - border, TyreWidgetLook::kBarRadius - border);
    }
    painter->restore();
}

} // namespace halvex::app
