#pragma once

// The comparison screen's state: the two laps it was opened with, their one
// load and what the charts, the delta card and the track map read.
//
// Two laps are compared only when they are of one game (ComparisonEntry::
// sameGame); otherwise the body is refused ("compareLapsDifferentGames" with
// the way back) and nothing is decoded. The load is one job on the analysis
// runner (app/analysis/analysis_runner.h): a lap without packets (a picker's
// row) read by id on the job's thread, both laps decoded, the geometry, the
// aligned series of the five input charts and the time delta
// (analysis/comparison_load.h), never on the UI thread. Closing stops the job
// and drops its result. The body is busy while it runs, shown once it has
// succeeded, failed ("errorWidgetMessage" with the way back) when it failed
// (reported once) or a stored lap was deleted (pending deletion, or gone).
//
// Values stay in the load's units (km/h, m, s): a chart line shows speed ×
// speedScale, and the texts are made in the settings' "speedUnits" when
// shown, so a changed unit shows at once without a new load.
//
// Charts. The frame (ChartFrame::comparisonConfig) holds the six chart keys
// "throttle", "brake", "speed", "delta", "steering", "gear" in its linked
// scroll group. lapSeries(key, lap) gives the handle of one lap's series of
// a chart: aligned by track position while useTrackDistanceAlignment holds,
// else in sample order; both were made once by the load, so the switch only
// swaps handles. The delta's points, axes and grid are made once a load; a
// zoom only moves its y range. A touch of any chart sets trackHoverProgress
// (0..1 along the reference line, none when the pointer leaves), which the
// track map follows; listeners hear only real changes.
//
// The lap card and the race insights card (analysis/comparison_cards.h) are
// made once a load has succeeded and again when the speed or temperature
// unit changes; a lap read by id takes the stored record's figures.
//
// The body and the delta's y range reach QML at most once a display frame.

#include "analysis/comparison_cards.h"
#include "analysis/comparison_load.h"
#include "app/analysis/analysis_runner.h"
#include "app/charts/chart_frame.h"
#include "app/charts/chart_style.h"
#include "app/charts/series_handle.h"
#include "app/comparison/comparison_charts.h"
#include "app/comparison/comparison_entry.h"
#include "app/comparison/comparison_ports.h"
#include "app/comparison/comparison_track_map.h"
#include "app/comparison/delta_chart.h"
#include "app/live/live_clock.h"
#include "model/box.h"
#include "model/crash_reporter.h"
#include "model/shared_preferences.h"

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

namespace halvex::app {

class ComparisonPresenter : public QObject {
    Q_OBJECT
    // One of the four is true.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool refused READ refused NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(bool communityLap READ communityLap CONSTANT)
    Q_PROPERTY(int lap1Number READ lap1Number CONSTANT)
    Q_PROPERTY(int lap2Number READ lap2Number CONSTANT)
    Q_PROPERTY(halvex::app::ChartFrame* frame READ frame CONSTANT)

    Q_PROPERTY(bool trackDistanceAlignmentEnabled READ trackDistanceAlignmentEnabled WRITE
                   setTrackDistanceAlignmentEnabled NOTIFY alignmentChanged)
    Q_PROPERTY(bool canAlignByTrackDistance READ canAlignByTrackDistance NOTIFY alignmentChanged)
    Q_PROPERTY(bool useTrackDistanceAlignment READ useTrackDistanceAlignment NOTIFY alignmentChanged)
    // The alignment card's mode line (alignmentMode): its text key and colour.
    Q_PROPERTY(QString alignmentModeKey READ alignmentModeKey NOTIFY alignmentChanged)
    Q_PROPERTY(QColor alignmentModeColor READ alignmentModeColor NOTIFY alignmentChanged)
    // A number 0..1, or undefined.
    Q_PROPERTY(QVariant trackHoverProgress READ trackHoverProgressValue NOTIFY trackHoverProgressChanged)

    // The track card (ComparisonTrackMap) and the five input charts
    // (ComparisonCharts, made again when the alignment or the unit changes);
    // null until a load has succeeded.
    Q_PROPERTY(QObject* trackMap READ trackMapObject NOTIFY changed)
    Q_PROPERTY(QObject* charts READ chartsObject NOTIFY chartsChanged)

    // km/h into the settings' unit, and its name.
    Q_PROPERTY(qreal speedScale READ speedScale NOTIFY changed)
    Q_PROPERTY(QString speedUnitName READ speedUnitName NOTIFY changed)

    // The delta card: its message key (empty while it has points), the
    // curve (lap 2's time minus lap 1's, s, over the lap time axis 0..maxX),
    // its y range over the visible x range, its axes and grid.
    Q_PROPERTY(QString deltaMessageKey READ deltaMessageKey NOTIFY changed)
    Q_PROPERTY(halvex::app::SeriesHandle deltaSeries READ deltaSeries NOTIFY changed)
    Q_PROPERTY(qreal deltaMaxX READ deltaMaxX NOTIFY changed)
    Q_PROPERTY(bool deltaVisible READ deltaVisible NOTIFY changed)
    Q_PROPERTY(qreal deltaYMin READ deltaYMin NOTIFY changed)
    Q_PROPERTY(qreal deltaYMax READ deltaYMax NOTIFY changed)
    Q_PROPERTY(halvex::app::ChartAxis deltaLeftAxis READ deltaLeftAxis NOTIFY changed)
    Q_PROPERTY(halvex::app::ChartAxis deltaBottomAxis READ deltaBottomAxis NOTIFY changed)
    Q_PROPERTY(halvex::app::ChartGrid deltaGrid READ deltaGrid NOTIFY changed)

    // The lap card: {trackOrdinal, trackGame, gap, laps: [{number, time,
    // carOrdinal, carClass, carPerformanceIndex, game}, ...]} (lap 1, then
    // lap 2); the sector rows {number, time1, time2, delta ("" for none),
    // deltaColor, deltaUp, time1Color, time2Color}; the insight rows
    // {titleKey, value1, value2, chip ("" for none), chipUnitKey}. Empty
    // until shown.
    Q_PROPERTY(QVariantMap lapCard READ lapCard NOTIFY changed)
    Q_PROPERTY(bool hasSectors READ hasSectors NOTIFY changed)
    Q_PROPERTY(QVariantList sectorRows READ sectorRows NOTIFY changed)
    Q_PROPERTY(QVariantList insightRows READ insightRows NOTIFY changed)

public:
    using Load = std::function<std::optional<analysis::ComparisonLoad>(
        const analysis::ComparisonLoadInput& input, std::stop_token stop)>;

    struct Dependencies {
        AnalysisRunner* runner = nullptr;               // required
        model::SharedPreferences* settings = nullptr;   // required
        std::shared_ptr<LiveClock> clock;               // required: the display frame
        std::shared_ptr<model::CrashReporter> reporter; // required
        // Stored laps: read with their packets, and their deletion; null: a
        // lap without packets has none, and no deletion is heard.
        ComparisonLapStore* store = nullptr;
        // What a load does; empty: analysis::loadComparison.
        Load load{};
    };

    // The chart keys, in the order of the frame's linked scroll group.
    static const QStringList& chartKeys();

    static constexpr std::chrono::milliseconds kFrame{16};

    // Opens the comparison on `entry`: a refused pair shows at once, else the
    // load starts.
    ComparisonPresenter(Dependencies dependencies, ComparisonEntry entry, QObject* parent = nullptr);
    ~ComparisonPresenter() override;

    // The screen closes: its load is stopped and nothing more is shown.
    Q_INVOKABLE void close();

    bool busy() const { return published_ == Body::busy; }
    bool shown() const { return published_ == Body::shown; }
    bool refused() const { return published_ == Body::refused; }
    bool failed() const { return published_ == Body::failed; }
    bool communityLap() const { return entry_.sharedLapMetadata.has_value(); }
    int lap1Number() const { return static_cast<int>(entry_.lap1.lapNumber); }
    int lap2Number() const { return static_cast<int>(entry_.lap2.lapNumber); }
    ChartFrame* frame() { return &frame_; }

    bool trackDistanceAlignmentEnabled() const { return trackDistanceAlignmentEnabled_; }
    void setTrackDistanceAlignmentEnabled(bool enabled);
    bool canAlignByTrackDistance() const { return load_ && load_->canAlignByTrackDistance; }
    bool useTrackDistanceAlignment() const {
        return trackDistanceAlignmentEnabled_ && canAlignByTrackDistance();
    }
    QString alignmentModeKey() const {
        return alignmentMode(canAlignByTrackDistance(), trackDistanceAlignmentEnabled_).textKey;
    }
    QColor alignmentModeColor() const {
        return alignmentMode(canAlignByTrackDistance(), trackDistanceAlignmentEnabled_).color;
    }
    std::optional<double> trackHoverProgress() const { return trackHoverProgress_; }
    QVariant trackHoverProgressValue() const;

    qreal speedScale() const;
    QString speedUnitName() const;

    ComparisonTrackMap* trackMap() const { return trackMap_; }
    ComparisonCharts* charts() const { return charts_; }
    QObject* trackMapObject() const { return trackMap(); }
    QObject* chartsObject() const { return charts(); }
    // Below 900 logical pixels the screen takes the phone layout.
    Q_INVOKABLE static bool phoneLayout(qreal width) { return usePhoneLayout(width); }

    // One lap's (1 or 2) series of the chart `key` ("throttle", "brake",
    // "speed", "steering", "gear"); a null handle for another key or before
    // the load. Speeds in km/h.
    Q_INVOKABLE halvex::app::SeriesHandle lapSeries(const QString& key, int lap) const;
    // The chart's largest x: its sample count - 1 (the larger lap's), or the
    // delta's maxX.
    Q_INVOKABLE qreal chartDomain(const QString& key) const;

    // A touch of a chart: its kind (analysis::ChartTouchKind), the x of the
    // touched point (NaN for none) and its line (0: lap 1), on a chart of
    // largest x `maxX`.
    Q_INVOKABLE void touchChart(int kind, qreal x, int lineIndex, qreal maxX);

    QString deltaMessageKey() const { return delta_.messageKey(); }
    SeriesHandle deltaSeries() const { return delta_.series(); }
    qreal deltaMaxX() const { return delta_.maxX(); }
    bool deltaVisible() const { return delta_.visible(); }
    qreal deltaYMin() const { return delta_.minY(); }
    qreal deltaYMax() const { return delta_.maxY(); }
    ChartAxis deltaLeftAxis() const { return delta_.leftAxis(); }
    ChartAxis deltaBottomAxis() const { return delta_.bottomAxis(); }
    ChartGrid deltaGrid() const { return delta_.grid(); }
    // The delta's point `row` of deltaSeries (x, y).
    Q_INVOKABLE QPointF deltaPointAt(int row) const { return delta_.pointAt(row); }
    // The tooltip's value: "+0.123s", and its colour (red from 0, green
    // below).
    Q_INVOKABLE QString deltaValueText(qreal value) const { return DeltaChart::valueText(value); }
    Q_INVOKABLE QColor deltaValueColor(qreal value) const { return DeltaChart::valueColor(value); }

    QVariantMap lapCard() const { return lapCard_; }
    bool hasSectors() const { return cards_.hasSectors; }
    QVariantList sectorRows() const { return sectorRows_; }
    QVariantList insightRows() const { return insightRows_; }
    // The cards' texts as made (empty until shown).
    const analysis::ComparisonCards& cards() const { return cards_; }
    // The colours of the sector deltas and the laps.
    static QColor sectorToneColor(analysis::SectorDeltaTone tone);

    // The load shown; null unless shown.
    const analysis::ComparisonLoad* comparison() const { return shown() ? load_.get() : nullptr; }
    const ComparisonEntry& entry() const { return entry_; }
    int loadsStarted() const { return loadsStarted_; }
    bool loadRunning() const { return job_.running(); }

signals:
    // Published at most once a frame.
    void changed();
    void alignmentChanged();
    void trackHoverProgressChanged();
    void chartsChanged();
    // The load's outcome (its result, its failure) was taken, before it shows.
    void loadEnded();

private:
    enum class Body { busy, shown, refused, failed };

    struct JobResult {
        std::optional<analysis::ComparisonLoad> load;
        // A lap read by id was gone.
        bool lapGone = false;
        // The laps read by id, without their packets.
        std::optional<model::FMLap> read1{};
        std::optional<model::FMLap> read2{};
    };

    void startLoad();
    void loaded(JobResult result);
    void loadFailed(std::exception_ptr error);
    void deletionsChanged();
    void makeHandles();
    void makeCharts();
    void makeCards();
    void updateDeltaRange();
    void setBody(Body body);
    void schedulePublish();
    void publish();

    Dependencies deps_;
    ComparisonEntry entry_;
    ChartFrame frame_;
    AnalysisJob job_;
    std::shared_ptr<const analysis::ComparisonLoad> load_;
    Body body_ = Body::busy;
    Body published_ = Body::busy;
    bool closed_ = false;
    bool ended_ = false; // refused, failed or deleted: nothing loads any more
    bool reported_ = false;
    int loadsStarted_ = 0;
    std::uint64_t revision_ = 0;

    bool trackDistanceAlignmentEnabled_ = true;
    std::optional<double> trackHoverProgress_;

    // Per chart and lap: aligned and in sample order.
    std::array<std::array<SeriesHandle, 2>, analysis::kComparisonChannels> aligned_{};
    std::array<std::array<SeriesHandle, 2>, analysis::kComparisonChannels> raw_{};
    DeltaChart delta_;
    ComparisonTrackMap* trackMap_ = nullptr;
    ComparisonCharts* charts_ = nullptr;
    std::shared_ptr<const std::array<std::vector<double>, 2>> times_;

    std::shared_ptr<void> deletionsWatch_;
    std::unique_ptr<OneShotTimer> publishTimer_;
    model::Box::Subscription speedUnitsWatch_;
    model::Box::Subscription tempUnitsWatch_;
    analysis::ComparisonCards cards_;
    QVariantMap lapCard_;
    QVariantList sectorRows_;
    QVariantList insightRows_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace halvex::app
