#pragma once

// What the session screen's two charts draw, made once from one analysis
// (analysis/session_insights.h) and handed to the QML chart items
// (RacePaceChartView.qml, PositionsChartView.qml over the chart core).
//
// Race pace: the stored lap time of every lap in stored order at x = its
// place + 1 (typed laps, laps without packets and laps of 0 s included), one
// straight accent line 2.5 wide; behind it, for each typed lap, a band in
// its type's colour at 40 % from its point's x to one beyond (so a band stays
// over its lap after deletions and merges renumbered the laps); x from 1 to
// the number of laps, y from the smallest to the largest time; faint grid
// lines across at the axis's interval and down at every lap; the left axis
// the short lap-time form ("01:23") at a rounded interval, not at the ends,
// the bottom axis every whole lap. A touched point's tooltip is its lap's
// time in the full form ("01:23.456").
//
// Positions: the start position and each lap's position after it at x = 0,
// 1, ..., y from 1 to 1.2 × the highest position, the same grid, whole
// positions on the left, every lap at the bottom; the tooltip is the
// position, in the line's colour.
//
// Both charts animate a change over 150 ms and scroll together through the
// presenter's chart frame.

#include "app/charts/chart_line.h"
#include "app/charts/chart_style.h"
#include "app/charts/series_handle.h"
#include "model/fm_lap.h"

#include <cstdint>
#include <vector>

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace halvex::app {

inline constexpr int kSessionChartAnimationMs = 150;

// A rounded interval giving about five steps over `range` (1, 2, 2.5 or 5
// times a power of ten); 1 for a range that is not above 0.
double sessionAxisInterval(double range);

class RacePaceChart : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The session insights presenter makes the charts of its analysis")
    Q_PROPERTY(halvex::app::SeriesHandle series READ series CONSTANT)
    Q_PROPERTY(QList<QObject*> bands READ bandObjects CONSTANT)
    Q_PROPERTY(qreal xMin READ xMin CONSTANT)
    Q_PROPERTY(qreal xMax READ xMax CONSTANT)
    Q_PROPERTY(qreal yMin READ yMin CONSTANT)
    Q_PROPERTY(qreal yMax READ yMax CONSTANT)
    Q_PROPERTY(halvex::app::ChartAxis leftAxis READ leftAxis CONSTANT)
    Q_PROPERTY(halvex::app::ChartAxis bottomAxis READ bottomAxis CONSTANT)
    Q_PROPERTY(halvex::app::ChartGrid grid READ grid CONSTANT)
    Q_PROPERTY(halvex::app::ChartGrid verticalGrid READ verticalGrid CONSTANT)
    Q_PROPERTY(QColor lineColor READ lineColor CONSTANT)
    Q_PROPERTY(int animationDuration READ animationDuration CONSTANT)

public:
    static constexpr std::uint32_t kLineColor = 0xFFFF4500;
    static constexpr double kLineWidth = 2.5;
    // The band's alpha: 40 %.
    static constexpr int kBandAlpha = 102;

    // `laps` in stored order, with their types.
    RacePaceChart(const std::vector<model::FMLap>& laps, std::uint64_t revision, QObject* parent = nullptr);

    const SeriesHandle& series() const { return series_; }
    const std::vector<ChartBand*>& bands() const { return bands_; }
    QList<QObject*> bandObjects() const;
    qreal xMin() const { return 1.0; }
    qreal xMax() const { return static_cast<qreal>(times_.size()); }
    qreal yMin() const { return yMin_; }
    qreal yMax() const { return yMax_; }
    const ChartAxis& leftAxis() const { return leftAxis_; }
    const ChartAxis& bottomAxis() const { return bottomAxis_; }
    const ChartGrid& grid() const { return grid_; }
    const ChartGrid& verticalGrid() const { return verticalGrid_; }
    QColor lineColor() const { return QColor::fromRgba(kLineColor); }
    int animationDuration() const { return kSessionChartAnimationMs; }

    // The point of row `row` (its lap's place), (0, 0) outside.
    Q_INVOKABLE QPointF pointAt(int row) const;
    // The lap's time at row `row` in the full form; "" outside.
    Q_INVOKABLE QString tooltipText(int row) const;

private:
    std::vector<double> times_;
    SeriesHandle series_;
    std::vector<ChartBand*> bands_;
    double yMin_ = 0.0;
    double yMax_ = 1.0;
    ChartAxis leftAxis_;
    ChartAxis bottomAxis_;
    ChartGrid grid_;
    ChartGrid verticalGrid_;
};

class PositionsChart : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The session insights presenter makes the charts of its analysis")
    Q_PROPERTY(halvex::app::SeriesHandle series READ series CONSTANT)
    Q_PROPERTY(qreal xMin READ xMin CONSTANT)
    Q_PROPERTY(qreal xMax READ xMax CONSTANT)
    Q_PROPERTY(qreal yMin READ yMin CONSTANT)
    Q_PROPERTY(qreal yMax READ yMax CONSTANT)
    Q_PROPERTY(halvex::app::ChartAxis leftAxis READ leftAxis CONSTANT)
    Q_PROPERTY(halvex::app::ChartAxis bottomAxis READ bottomAxis CONSTANT)
    Q_PROPERTY(halvex::app::ChartGrid grid READ grid CONSTANT)
    Q_PROPERTY(halvex::app::ChartGrid verticalGrid READ verticalGrid CONSTANT)
    Q_PROPERTY(QColor lineColor READ lineColor CONSTANT)
    Q_PROPERTY(int animationDuration READ animationDuration CONSTANT)

public:
    static constexpr std::uint32_t kLineColor = 0xFFFF4500;

    // The start position, then each lap's; `maxPosition` the highest above 0
    // (1 for none).
    PositionsChart(const std::vector<std::int64_t>& positions, double maxPosition, std::uint64_t revision,
                   QObject* parent = nullptr);

    const SeriesHandle& series() const { return series_; }
    qreal xMin() const { return 0.0; }
    qreal xMax() const { return positions_.empty() ? 0.0 : static_cast<qreal>(positions_.size() - 1); }
    qreal yMin() const { return 1.0; }
    qreal yMax() const { return yMax_; }
    const ChartAxis& leftAxis() const { return leftAxis_; }
    const ChartAxis& bottomAxis() const { return bottomAxis_; }
    const ChartGrid& grid() const { return grid_; }
    const ChartGrid& verticalGrid() const { return verticalGrid_; }
    QColor lineColor() const { return QColor::fromRgba(kLineColor); }
    int animationDuration() const { return kSessionChartAnimationMs; }

    Q_INVOKABLE QPointF pointAt(int row) const;
    // The position at row `row`; "" outside.
    Q_INVOKABLE QString tooltipText(int row) const;

private:
    std::vector<std::int64_t> positions_;
    SeriesHandle series_;
    double yMax_ = 1.2;
    ChartAxis leftAxis_;
    ChartAxis bottomAxis_;
    ChartGrid grid_;
    ChartGrid verticalGrid_;
};

} // namespace halvex::app
