#pragma once

// The overlay's painted instruments, each taking its inputs as plain
// properties and repainting only when they change:
//   - TireWearCirclePainter: the tyre page's wear ring (the tread left);
//   - RadarPainter: the radar's cones, grid, other cars and the player's car,
//     over a RadarVehicleList (repainted whenever it is another list);
//   - AccelerometerOverlay: the g-circle with its dot;
//   - TelemetryBar: one of the graph panel's throttle, brake and clutch bars.
// Glows come from live_views/glow_sprites.h, made once per look. The rules
// (geometry, colours) are core/overlay/overlay_instruments.h.

#include "app/live_views/glow_sprites.h"
#include "overlay/overlay_state.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace halvex::app {

class TireWearCirclePainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double fraction READ fraction WRITE setFraction NOTIFY lookChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY lookChanged)

public:
    static constexpr double kStroke = 5.0;

    explicit TireWearCirclePainter(QQuickItem* parent = nullptr);

    double fraction() const { return fraction_; }
    void setFraction(double fraction);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    // How often the ring was drawn; a look set again unchanged draws nothing.
    int paintCount() const { return paintCount_; }

    void paint(QPainter* painter) override;

signals:
    void lookChanged();

private:
    double fraction_ = 0.0;
    QColor color_{Qt::white};
    int paintCount_ = 0;
};

// The cars a radar draws: an immutable, shared list, equal only to its copies.
class RadarVehicleList {
    Q_GADGET
    QML_VALUE_TYPE(radarVehicleList)
    Q_PROPERTY(int count READ count CONSTANT)

public:
    RadarVehicleList() = default;
    explicit RadarVehicleList(std::vector<overlay::RadarVehicle> vehicles)
        : vehicles_(std::make_shared<const std::vector<overlay::RadarVehicle>>(std::move(vehicles))) {}

    const std::vector<overlay::RadarVehicle>& vehicles() const;
    int count() const { return static_cast<int>(vehicles().size()); }

    bool operator==(const RadarVehicleList& other) const { return vehicles_ == other.vehicles_; }

private:
    std::shared_ptr<const std::vector<overlay::RadarVehicle>> vehicles_;
};

class RadarPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(halvex::app::RadarVehicleList vehicles READ vehicles WRITE setVehicles NOTIFY vehiclesChanged)

public:
    explicit RadarPainter(QQuickItem* parent = nullptr);

    const RadarVehicleList& vehicles() const { return vehicles_; }
    void setVehicles(const RadarVehicleList& vehicles);
    int paintCount() const { return paintCount_; }

    void paint(QPainter* painter) override;

signals:
    void vehiclesChanged();

private:
    RadarVehicleList vehicles_;
    GlowSprites glows_;
    int paintCount_ = 0;
};

class AccelerometerOverlay : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double longitudinal READ longitudinal WRITE setLongitudinal NOTIFY valuesChanged)
    Q_PROPERTY(double lateral READ lateral WRITE setLateral NOTIFY valuesChanged)

public:
    explicit AccelerometerOverlay(QQuickItem* parent = nullptr);

    double longitudinal() const { return longitudinal_; }
    void setLongitudinal(double value);
    double lateral() const { return lateral_; }
    void setLateral(double value);
    // The dot's top-left corner in the item's 140 x 140 design frame.
    QPointF dotTopLeft() const;

    void paint(QPainter* painter) override;

signals:
    void valuesChanged();

private:
    double longitudinal_ = 0.0;
    double lateral_ = 0.0;
};

// One bar of the graph panel: a 12 x 75 track in 0xFF2E2A2A filled from the
// bottom to value / 100 of its height in `color`, with a glow of the colour
// at half alpha while the value is above 0. The item is the track with
// kGlowRoom on every side for the glow (20 x 83); the track stands centred.
class TelemetryBar : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY lookChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY lookChanged)

public:
    static constexpr double kTrackWidth = 12.0;
    static constexpr double kTrackHeight = 75.0;
    // Room for the glow on every side of the track.
    static constexpr double kGlowRoom = 4.0;

    explicit TelemetryBar(QQuickItem* parent = nullptr);

    double value() const { return value_; }
    void setValue(double value);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    // The filled height of the track.
    double fillHeight() const;

    void paint(QPainter* painter) override;

signals:
    void lookChanged();

private:
    double value_ = 0.0;
    QColor color_{Qt::white};
    GlowSprites glows_;
};

} // namespace halvex::app
