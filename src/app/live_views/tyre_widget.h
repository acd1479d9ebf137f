#pragma once

// One tyre ("TyreWidget" in QML): an outline filled by the remaining tread,
// coloured by temperature (or wear), with a suspension-travel bar toward the
// car's centre. The look is tire_colors.h's tyreWidgetLook; the row is
// centred in the item and scaled down to fit it, never up.
//
// tireTemp and suspensionTravel are optional: undefined (or null) means the
// value is not known.

#include "app/live_views/tire_colors.h"

#include <optional>

#include <QQuickPaintedItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace halvex::app {

class TyreWidget : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double tireWear READ tireWear WRITE setTireWear NOTIFY lookChanged)
    Q_PROPERTY(bool isLeft READ isLeft WRITE setIsLeft NOTIFY lookChanged)
    Q_PROPERTY(QVariant tireTemp READ tireTemp WRITE setTireTemp NOTIFY lookChanged)
    Q_PROPERTY(QVariant suspensionTravel READ suspensionTravel WRITE setSuspensionTravel NOTIFY lookChanged)
    // The size factor (the item's own `scale` would scale the whole item).
    Q_PROPERTY(double tyreScale READ tyreScale WRITE setTyreScale NOTIFY lookChanged)
    Q_PROPERTY(bool isCelsius READ isCelsius WRITE setIsCelsius NOTIFY lookChanged)

public:
    explicit TyreWidget(QQuickItem* parent = nullptr);

    double tireWear() const { return input_.tireWear; }
    void setTireWear(double wear);
    bool isLeft() const { return input_.isLeft; }
    void setIsLeft(bool left);
    QVariant tireTemp() const;
    void setTireTemp(const QVariant& temperature);
    QVariant suspensionTravel() const;
    void setSuspensionTravel(const QVariant& travel);
    double tyreScale() const { return input_.scale; }
    void setTyreScale(double scale);
    bool isCelsius() const { return input_.isCelsius; }
    void setIsCelsius(bool celsius);

    const TyreWidgetInput& input() const { return input_; }

    void paint(QPainter* painter) override;

signals:
    void lookChanged();

private:
    void changed();

    TyreWidgetInput input_;
};

} // namespace halvex::app
