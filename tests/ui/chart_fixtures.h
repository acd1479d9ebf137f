#pragma once

// What the chart cases draw ("ChartFixtures" in the QML module
// Halvex.Test.Charts, registered by the screenshot tool and the Qt Quick
// tests): a made-up lap of 5,400 samples (90 s at 60 Hz over eight corners,
// with the throttle, brake, speed, gear, rpm, steering, lateral g and a
// second lap's time delta) as series handles, and the axes and grids a
// presenter would hand its charts, built in C++ as a presenter builds them.

#include "app/charts/chart_frame.h"
#include "app/charts/chart_style.h"
#include "app/charts/series_handle.h"

#include <memory>

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>

namespace halvex::app::testing {

struct SyntheticLap;

class ChartFixtures : public QObject {
    Q_OBJECT

public:
    explicit ChartFixtures(QObject* parent = nullptr);
    ~ChartFixtures() override;

    // A channel of the lap over the sample index: "lapTime" (s), "throttle",
    // "brake" (0..100), "speed" (km/h), "speedShare" (0..100 of the top
    // speed), "gear", "rpm", "rpmThousands", "steering" (-100..100, left
    // positive), "grip", "lateralG", "delta" (s, NaN over one second at 15 s) and
    // "suspensionFL" .. "suspensionRR". `second` gives the other lap's.
    Q_INVOKABLE halvex::app::SeriesHandle lap(const QString& channel, bool second = false) const;
    Q_INVOKABLE int sampleCount() const;
    // The smallest and largest finite value of a channel over both laps.
    Q_INVOKABLE QPointF extent(const QString& channel) const;
    // Gives the frame this lap, as the single-lap screen's presenter does:
    // its width follows (6,000 px for 5,400 samples).
    Q_INVOKABLE void showLapIn(halvex::app::ChartFrame* frame) const;

    // The bottom axis: the lap time at x ("m:ss.mmm") every `interval`
    // samples, none at the ends; 32 px kept.
    Q_INVOKABLE halvex::app::ChartAxis timeAxis(double interval) const;
    // A left axis: the value with `decimals` decimals and `suffix`.
    Q_INVOKABLE halvex::app::ChartAxis numberAxis(double interval, int decimals, const QString& suffix,
                                                  bool atMinimum, bool atMaximum, double reserved = 44) const;
    // The delta's left axis: "+0.3s" red above 0.01, green below -0.01.
    Q_INVOKABLE halvex::app::ChartAxis deltaAxis(double interval) const;
    // Grid lines every `interval`, dashed 8 on 4 off or solid; with `only`,
    // just those values.
    Q_INVOKABLE halvex::app::ChartGrid grid(double interval, const QColor& color, bool dashed,
                                            const QList<double>& only = {}) const;
    // The lateral g grid: a brighter, solid, wider zero line; the others dashed.
    Q_INVOKABLE halvex::app::ChartGrid zeroGrid(double interval) const;

private:
    std::shared_ptr<const SyntheticLap> first_;
    std::shared_ptr<const SyntheticLap> second_;
};

// Registers ChartFixtures in Halvex.Test.Charts 1.0.
void registerChartFixtures();

} // namespace halvex::app::testing
