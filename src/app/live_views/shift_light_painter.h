#pragma once

// The shift-light strip's painters (shift_light_rules.h): RpmIndicatorPainter
// on the dashboard, OverlayRpmIndicatorPainter in the overlay's mini
// dashboard. The caller sets rpm, shift rpm, max rpm and the redline ratio at
// most once per display frame; the painter repaints only when the rpm
// changed (a new shift point, maximum or redline alone keeps the picture).
//
// The strip fills the item less `bleed` on every side, the room the glows of
// lit lights spill into.

#include "app/live_views/glow_sprites.h"
#include "app/live_views/shift_light_rules.h"

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace halvex::app {

class ShiftLightPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double rpm READ rpm WRITE setRpm NOTIFY rpmChanged)
    Q_PROPERTY(double shiftRpm READ shiftRpm WRITE setShiftRpm NOTIFY inputsChanged)
    Q_PROPERTY(double maxRpm READ maxRpm WRITE setMaxRpm NOTIFY inputsChanged)
    Q_PROPERTY(double redlineRatio READ redlineRatio WRITE setRedlineRatio NOTIFY inputsChanged)
    Q_PROPERTY(bool f1Style READ f1Style WRITE setF1Style NOTIFY inputsChanged)
    Q_PROPERTY(double bleed READ bleed WRITE setBleed NOTIFY bleedChanged)

public:
    double rpm() const { return rpm_; }
    void setRpm(double rpm);
    double shiftRpm() const { return shiftRpm_; }
    void setShiftRpm(double rpm);
    double maxRpm() const { return maxRpm_; }
    void setMaxRpm(double rpm);
    double redlineRatio() const { return redlineRatio_; }
    void setRedlineRatio(double ratio);
    bool f1Style() const { return f1Style_; }
    void setF1Style(bool f1Style);
    double bleed() const { return bleed_; }
    void setBleed(double bleed);

    double redlineRpm() const { return redlineRatio_ * maxRpm_; }

    void paint(QPainter* painter) override;

signals:
    void rpmChanged();
    void inputsChanged();
    void bleedChanged();

protected:
    explicit ShiftLightPainter(QQuickItem* parent);

    virtual ShiftLightStyle style() const = 0;

private:
    void paintBar(QPainter& painter, double width, double height, const ShiftLightStyle& style);
    void paintF1Lights(QPainter& painter, double width, double height, const ShiftLightStyle& style);
    double windowPixelRatio() const;

    double rpm_ = 0.0;
    double shiftRpm_ = 0.0;
    double maxRpm_ = 0.0;
    double redlineRatio_ = 0.0;
    bool f1Style_ = false;
    double bleed_ = 0.0;
    GlowSprites glows_;
};

// The dashboard's strip. Its size unit and height follow the window: on a
// window whose shorter side exceeds 600 the unit is the device pixel ratio
// and the strip 15 × that ratio high, else unit 1 and 20 high.
class RpmIndicatorPainter : public ShiftLightPainter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double windowShortSide READ windowShortSide WRITE setWindowShortSide NOTIFY sizingChanged)
    Q_PROPERTY(double devicePixelRatio READ screenRatio WRITE setScreenRatio NOTIFY sizingChanged)
    Q_PROPERTY(double stripHeight READ stripHeight NOTIFY sizingChanged)

public:
    explicit RpmIndicatorPainter(QQuickItem* parent = nullptr);

    double windowShortSide() const { return windowShortSide_; }
    void setWindowShortSide(double side);
    double screenRatio() const { return screenRatio_; }
    void setScreenRatio(double ratio);
    double stripHeight() const;

signals:
    void sizingChanged();

protected:
    ShiftLightStyle style() const override;

private:
    double windowShortSide_ = 0.0;
    double screenRatio_ = 1.0;
};

// The overlay's strip: fixed sizes, 20 high, glows under lit bar segments.
class OverlayRpmIndicatorPainter : public ShiftLightPainter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double stripHeight READ stripHeight CONSTANT)

public:
    explicit OverlayRpmIndicatorPainter(QQuickItem* parent = nullptr);

    double stripHeight() const { return kOverlayShiftLightHeight; }

protected:
    ShiftLightStyle style() const override;
};

} // namespace halvex::app
