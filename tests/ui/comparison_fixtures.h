#pragma once

// What the comparison cases draw ("DeltaFixture" in the QML module
// Halvex.Test.Comparison, registered by the screenshot tool): two laps
// driven round Spa (tests/support/driven_laps.h) stored as Forza Motorsport
// datagrams, decoded and compared as the comparison's load does, in which
// lap 1 is ahead first and then behind; and the delta card's properties as
// the presenter gives them (app/comparison/delta_chart.h), over the
// comparison's chart frame.

#include "analysis/comparison_load.h"
#include "app/charts/chart_frame.h"
#include "app/comparison/delta_chart.h"

#include <memory>

#include <QObject>
#include <QPointF>

namespace halvex::app::testing {

class DeltaFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(halvex::app::ChartFrame* frame READ frame CONSTANT)
    Q_PROPERTY(QString deltaMessageKey READ deltaMessageKey CONSTANT)
    Q_PROPERTY(halvex::app::SeriesHandle deltaSeries READ deltaSeries CONSTANT)
    Q_PROPERTY(qreal deltaMaxX READ deltaMaxX CONSTANT)
    Q_PROPERTY(bool deltaVisible READ deltaVisible NOTIFY changed)
    Q_PROPERTY(qreal deltaYMin READ deltaYMin NOTIFY changed)
    Q_PROPERTY(qreal deltaYMax READ deltaYMax NOTIFY changed)
    Q_PROPERTY(halvex::app::ChartAxis deltaLeftAxis READ deltaLeftAxis NOTIFY changed)
    Q_PROPERTY(halvex::app::ChartAxis deltaBottomAxis READ deltaBottomAxis CONSTANT)
    Q_PROPERTY(halvex::app::ChartGrid deltaGrid READ deltaGrid NOTIFY changed)

public:
    explicit DeltaFixture(QObject* parent = nullptr);

    ChartFrame* frame() { return &frame_; }
    QString deltaMessageKey() const { return delta_.messageKey(); }
    SeriesHandle deltaSeries() const { return delta_.series(); }
    qreal deltaMaxX() const { return delta_.maxX(); }
    bool deltaVisible() const { return delta_.visible(); }
    qreal deltaYMin() const { return delta_.minY(); }
    qreal deltaYMax() const { return delta_.maxY(); }
    ChartAxis deltaLeftAxis() const { return delta_.leftAxis(); }
    ChartAxis deltaBottomAxis() const { return delta_.bottomAxis(); }
    ChartGrid deltaGrid() const { return delta_.grid(); }

    Q_INVOKABLE QPointF deltaPointAt(int row) const { return delta_.pointAt(row); }
    Q_INVOKABLE QString deltaValueText(qreal value) const { return DeltaChart::valueText(value); }
    Q_INVOKABLE QColor deltaValueColor(qreal value) const { return DeltaChart::valueColor(value); }
    Q_INVOKABLE void touchChart(int, qreal, int, qreal) {}
    // Zooms every chart onto x (s) from..to, as a drag over the delta chart
    // of `boxWidth` px does.
    Q_INVOKABLE void zoomDelta(qreal from, qreal to, qreal boxWidth);

signals:
    void changed();

private:
    ChartFrame frame_;
    std::shared_ptr<const analysis::ComparisonLoad> load_;
    DeltaChart delta_;
};

// Registers DeltaFixture in Halvex.Test.Comparison 1.0.
void registerComparisonFixtures();

} // namespace halvex::app::testing

#include "app/comparison/comparison_charts.h"
#include "app/comparison/comparison_track_map.h"

namespace halvex::app::testing {

// The comparison's map card and telemetry column over the driven laps, as
// the presenter gives them ("ComparisonFixture"). `variant`: "forza" (the
// mini-sectors), "f1" (the laps' lines turned as an F1 25 session's),
// "lines" (no mini-sectors), "placeholder" (no line), "unalignable" (lap
// 1's distances all equal). Set it and `aligned` before `ready`.
class ComparisonFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString variant MEMBER variant_)
    Q_PROPERTY(qreal hoverProgress MEMBER hoverProgress_)
    Q_PROPERTY(halvex::app::ChartFrame* frame READ frame CONSTANT)
    Q_PROPERTY(QObject* charts READ charts NOTIFY changed)
    Q_PROPERTY(QObject* trackMap READ trackMap NOTIFY changed)
    Q_PROPERTY(
        bool trackDistanceAlignmentEnabled READ alignmentEnabled WRITE setAlignmentEnabled NOTIFY changed)
    Q_PROPERTY(bool canAlignByTrackDistance READ canAlign NOTIFY changed)
    Q_PROPERTY(bool useTrackDistanceAlignment READ useAlignment NOTIFY changed)
    Q_PROPERTY(QString alignmentModeKey READ alignmentModeKey NOTIFY changed)
    Q_PROPERTY(QColor alignmentModeColor READ alignmentModeColor NOTIFY changed)
    Q_PROPERTY(QString deltaMessageKey READ deltaMessageKey NOTIFY changed)
    Q_PROPERTY(halvex::app::SeriesHandle deltaSeries READ deltaSeries NOTIFY changed)
    Q_PROPERTY(qreal deltaMaxX READ deltaMaxX NOTIFY changed)
    Q_PROPERTY(bool deltaVisible READ deltaVisible NOTIFY changed)
    Q_PROPERTY(qreal deltaYMin READ deltaYMin NOTIFY changed)
    Q_PROPERTY(qreal deltaYMax READ deltaYMax NOTIFY changed)
    Q_PROPERTY(halvex::app::ChartAxis deltaLeftAxis READ deltaLeftAxis NOTIFY changed)
    Q_PROPERTY(halvex::app::ChartAxis deltaBottomAxis READ deltaBottomAxis NOTIFY changed)
    Q_PROPERTY(halvex::app::ChartGrid deltaGrid READ deltaGrid NOTIFY changed)

public:
    explicit ComparisonFixture(QObject* parent = nullptr);

    ChartFrame* frame() { return &frame_; }
    QObject* charts() const { return charts_; }
    QObject* trackMap() const { return map_; }
    bool alignmentEnabled() const { return enabled_; }
    void setAlignmentEnabled(bool enabled);
    bool canAlign() const { return load_ && load_->canAlignByTrackDistance; }
    bool useAlignment() const { return enabled_ && canAlign(); }
    QString alignmentModeKey() const { return alignmentMode(canAlign(), enabled_).textKey; }
    QColor alignmentModeColor() const { return alignmentMode(canAlign(), enabled_).color; }
    QString deltaMessageKey() const { return delta_.messageKey(); }
    SeriesHandle deltaSeries() const { return delta_.series(); }
    qreal deltaMaxX() const { return delta_.maxX(); }
    bool deltaVisible() const { return delta_.visible(); }
    qreal deltaYMin() const { return delta_.minY(); }
    qreal deltaYMax() const { return delta_.maxY(); }
    ChartAxis deltaLeftAxis() const { return delta_.leftAxis(); }
    ChartAxis deltaBottomAxis() const { return delta_.bottomAxis(); }
    ChartGrid deltaGrid() const { return delta_.grid(); }
    Q_INVOKABLE QPointF deltaPointAt(int row) const { return delta_.pointAt(row); }
    Q_INVOKABLE QString deltaValueText(qreal value) const { return DeltaChart::valueText(value); }
    Q_INVOKABLE QColor deltaValueColor(qreal value) const { return DeltaChart::valueColor(value); }
    Q_INVOKABLE void touchChart(int, qreal, int, qreal) {}

    // Loads the variant.
    Q_INVOKABLE void ready();
    // Touches the chart `key` at sample x, as a hover there does.
    Q_INVOKABLE void touch(const QString& key, qreal x);

signals:
    void changed();

private:
    void makeCharts();

    QString variant_ = QStringLiteral("forza");
    qreal hoverProgress_ = -1.0;
    bool enabled_ = true;
    ChartFrame frame_;
    std::shared_ptr<const analysis::ComparisonLoad> load_;
    DeltaChart delta_;
    std::array<std::array<SeriesHandle, 2>, 5> aligned_{};
    std::array<std::array<SeriesHandle, 2>, 5> raw_{};
    std::shared_ptr<const std::array<std::vector<double>, 2>> times_;
    ComparisonTrackMap* map_ = nullptr;
    ComparisonCharts* charts_ = nullptr;
};

} // namespace halvex::app::testing
