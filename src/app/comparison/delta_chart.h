#pragma once

// What the delta card draws of one load's time delta (analysis/time_delta.h):
// the curve as a series handle over the load, the left axis ("+0.3s", red
// above 0.01, green below -0.01, grey between, every sixth of the y range,
// not at the ends), the bottom axis (the lap time every 2.0837 s, none at
// the ends or outside 0..maxX), the grid (only the zero line, emphasised)
// and the y range over the visible x range (one second beyond the lowest and
// highest visible value). Made once a load; a zoom moves only the y range
// and the axes that follow it.

#include "analysis/comparison_load.h"
#include "app/charts/chart_style.h"
#include "app/charts/series_handle.h"

#include <cstdint>
#include <memory>

#include <QColor>
#include <QPointF>
#include <QString>

namespace halvex::app {

class DeltaChart {
public:
    static constexpr double kLabelInterval = 2.0837;
    static constexpr int kAnimationMs = 450;

    DeltaChart() = default;
    DeltaChart(std::shared_ptr<const analysis::ComparisonLoad> load, std::uint64_t revision);

    // The text key of the message shown in place of the chart; empty while
    // there are points.
    QString messageKey() const;
    const SeriesHandle& series() const { return series_; }
    double maxX() const;
    // Changes the range for the visible x range; true when it changed.
    bool showRange(double minX, double maxX);
    bool visible() const { return visible_; }
    double minY() const { return range_.minY; }
    double maxY() const { return range_.maxY; }
    const ChartAxis& leftAxis() const { return leftAxis_; }
    const ChartAxis& bottomAxis() const { return bottomAxis_; }
    const ChartGrid& grid() const { return grid_; }
    // Point `row` of the series; (0, 0) outside it.
    QPointF pointAt(int row) const;

    // The tooltip's value: "+0.123s", red from 0, green below.
    static QString valueText(double value);
    static QColor valueColor(double value);

private:
    std::shared_ptr<const analysis::ComparisonLoad> load_;
    SeriesHandle series_;
    ChartAxis leftAxis_;
    ChartAxis bottomAxis_;
    ChartGrid grid_;
    analysis::DeltaRange range_;
    bool visible_ = false;
    bool ranged_ = false;
};

} // namespace halvex::app
