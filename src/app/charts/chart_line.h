#pragma once

// What a LineChartItem draws, one object per line or band, listed in its
// `lines` and `bands`:
//
//     LineChartItem {
//         lines: [
//             ChartLine { series: presenter.throttle; color: "#1E90FF"; width: 1.5; curved: true },
//             ChartLine { series: presenter.speed; scale: presenter.speedScale; areaFill:
//             ChartLine.GradientFill }
//         ]
//         bands: [ChartBand { from: 120; to: 180; color: "#1AFFFFFF" }]
//     }
//
// A line's values are drawn as value × scale + offset: a presenter turns a
// column's SI units into the user's through these two, so a change of unit
// repaints the line without a new series.

#include "app/charts/series_handle.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace halvex::app {

class ChartLine : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(halvex::app::SeriesHandle series READ series WRITE setSeries NOTIFY seriesChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY styleChanged)
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY styleChanged)
    Q_PROPERTY(bool curved READ curved WRITE setCurved NOTIFY styleChanged)
    Q_PROPERTY(qreal smoothness READ smoothness WRITE setSmoothness NOTIFY styleChanged)
    Q_PROPERTY(bool preventOvershoot READ preventOvershoot WRITE setPreventOvershoot NOTIFY styleChanged)
    Q_PROPERTY(bool step READ step WRITE setStep NOTIFY styleChanged)
    Q_PROPERTY(QList<qreal> dashPattern READ dashPattern WRITE setDashPattern NOTIFY styleChanged)
    Q_PROPERTY(bool roundCap READ roundCap WRITE setRoundCap NOTIFY styleChanged)
    Q_PROPERTY(qreal scale READ scale WRITE setScale NOTIFY styleChanged)
    Q_PROPERTY(qreal offset READ offset WRITE setOffset NOTIFY styleChanged)
    Q_PROPERTY(AreaFill areaFill READ areaFill WRITE setAreaFill NOTIFY styleChanged)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY styleChanged)
    Q_PROPERTY(QColor negativeFillColor READ negativeFillColor WRITE setNegativeFillColor NOTIFY styleChanged)
    Q_PROPERTY(qreal fillOpacityFrom READ fillOpacityFrom WRITE setFillOpacityFrom NOTIFY styleChanged)
    Q_PROPERTY(qreal fillOpacityTo READ fillOpacityTo WRITE setFillOpacityTo NOTIFY styleChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY styleChanged)

public:
    // NoFill: the line alone. GradientFill: the area under the line down to
    // the plot's bottom, in fillColor from fillOpacityFrom at the plot's top
    // to fillOpacityTo at its bottom. AroundZeroFill: the area between the
    // line and y = 0, cut where the line crosses it, fillColor above and
    // negativeFillColor below, each from fillOpacityFrom at the plot's edge
    // to fillOpacityTo at y = 0; it follows the straight line between the
    // drawn points.
    enum AreaFill { NoFill, GradientFill, AroundZeroFill };
    Q_ENUM(AreaFill)

    explicit ChartLine(QObject* parent = nullptr);

    SeriesHandle series() const { return series_; }
    void setSeries(const SeriesHandle& series);

    QColor color() const { return color_; }
    void setColor(const QColor& color) { update(color_, color); }
    // Logical pixels.
    qreal width() const { return width_; }
    void setWidth(qreal width) { update(width_, width); }
    bool curved() const { return curved_; }
    void setCurved(bool curved) { update(curved_, curved); }
    // Each curve tangent is the step between a point's neighbours times this;
    // a curve is drawn as straight pieces 2 device pixels wide.
    qreal smoothness() const { return smoothness_; }
    void setSmoothness(qreal smoothness) { update(smoothness_, smoothness); }
    bool preventOvershoot() const { return preventOvershoot_; }
    void setPreventOvershoot(bool prevent) { update(preventOvershoot_, prevent); }
    bool step() const { return step_; }
    void setStep(bool step) { update(step_, step); }
    // On and off lengths in logical pixels; empty for a solid line.
    QList<qreal> dashPattern() const { return dashPattern_; }
    void setDashPattern(const QList<qreal>& pattern) { update(dashPattern_, pattern); }
    // Round ends and corners where the line is stroked whole (translucent,
    // or wider than 3 px); a thin opaque line's segments meet with square
    // ends, which look the same at that width.
    bool roundCap() const { return roundCap_; }
    void setRoundCap(bool round) { update(roundCap_, round); }
    qreal scale() const { return scale_; }
    void setScale(qreal scale) { update(scale_, scale); }
    qreal offset() const { return offset_; }
    void setOffset(qreal offset) { update(offset_, offset); }
    AreaFill areaFill() const { return areaFill_; }
    void setAreaFill(AreaFill fill) { update(areaFill_, fill); }
    QColor fillColor() const { return fillColor_; }
    void setFillColor(const QColor& color) { update(fillColor_, color); }
    QColor negativeFillColor() const { return negativeFillColor_; }
    void setNegativeFillColor(const QColor& color) { update(negativeFillColor_, color); }
    qreal fillOpacityFrom() const { return fillOpacityFrom_; }
    void setFillOpacityFrom(qreal opacity) { update(fillOpacityFrom_, opacity); }
    qreal fillOpacityTo() const { return fillOpacityTo_; }
    void setFillOpacityTo(qreal opacity) { update(fillOpacityTo_, opacity); }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { update(visible_, visible); }

    // The value drawn for a column's value.
    double shown(double value) const { return value * scale_ + offset_; }

signals:
    void seriesChanged();
    void styleChanged();

private:
    template <typename T>
    void update(T& field, const T& value) {
        if (field == value) {
            return;
        }
        field = value;
        emit styleChanged();
    }

    SeriesHandle series_;
    QColor color_{Qt::white};
    qreal width_ = 2.0;
    bool curved_ = false;
    qreal smoothness_ = 0.35;
    bool preventOvershoot_ = false;
    bool step_ = false;
    QList<qreal> dashPattern_;
    bool roundCap_ = false;
    qreal scale_ = 1.0;
    qreal offset_ = 0.0;
    AreaFill areaFill_ = NoFill;
    QColor fillColor_{Qt::white};
    QColor negativeFillColor_{Qt::white};
    qreal fillOpacityFrom_ = 0.22;
    qreal fillOpacityTo_ = 0.04;
    bool visible_ = true;
};

// A vertical band over the plot's height, from one chart x to another.
class ChartBand : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal from READ from WRITE setFrom NOTIFY changed)
    Q_PROPERTY(qreal to READ to WRITE setTo NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)

public:
    explicit ChartBand(QObject* parent = nullptr)
        : QObject(parent) {}

    qreal from() const { return from_; }
    void setFrom(qreal from);
    qreal to() const { return to_; }
    void setTo(qreal to);
    QColor color() const { return color_; }
    void setColor(const QColor& color);

signals:
    void changed();

private:
    qreal from_ = 0.0;
    qreal to_ = 0.0;
    QColor color_{255, 255, 255, 26};
};

} // namespace halvex::app
