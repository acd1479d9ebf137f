#pragma once

// The frame every chart of an analysis screen sits in: its width, its
// horizontal scroll view linked to the others', drag-to-zoom applied to
// every chart of the screen, and the link from a touched sample to the
// track map. One ChartFrame per screen, configured with its chart keys (the
// order reset and zoom walk), the keys whose scroll views scroll together
// (in their order) and when a zoom's scroll jump runs.
//
// Each chart is known by its key: frame.chart(key) gives its FramedChart
// (domain, visible range, selection band, scroll controller, the pointer
// input), made on first use; its zoom state lives as long as the frame.
//
// A selection applies as a fraction of the dragged chart's domain, so charts
// of other lengths zoom to the same share of theirs; a chart that has not
// passed its domain yet takes the dragged chart's. Drags under 12 px or
// under one sample zoom nothing.
//
// Every change a screen must draw again for (a selection moved or dropped, a
// zoom applied or reset, the map's focus moved, another width) is signalled,
// and `changed` follows each; nothing is signalled when nothing changed.
//
// Scroll controllers. A chart's scroll view reports where it scrolled to
// (reportOffset) and answers a jump at once (jumpRequested -> its position ->
// reportOffset); each move tells the frame, which copies the offset in pixels
// to the other linked views, each within its own extent. While the frame
// moves views itself their reports are not passed on, so no view scrolls
// back in return.

#include "app/charts/chart_frame_rules.h"
#include "app/charts/series_handle.h"
#include "app/live_views/track_point_list.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace halvex::app {

class ChartFrame;

// One chart's horizontal scroll position, in logical pixels from the left of
// its content.
class ChartScrollController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A chart frame makes one for each chart")
    Q_PROPERTY(qreal offset READ offset NOTIFY offsetChanged)
    Q_PROPERTY(qreal maxExtent READ maxExtent WRITE setMaxExtent NOTIFY maxExtentChanged)
    Q_PROPERTY(bool attached READ attached NOTIFY attachedChanged)

public:
    explicit ChartScrollController(QObject* parent = nullptr);

    qreal offset() const { return offset_; }
    qreal maxExtent() const { return maxExtent_; }
    // True while a view shows it.
    bool attached() const { return views_ > 0; }

    // From the view.
    Q_INVOKABLE void attachView();
    Q_INVOKABLE void detachView();
    // Where the view is now: the user scrolled, or it followed a jump.
    Q_INVOKABLE void reportOffset(qreal offset);
    // The content's width less the view's. A view past its new extent is put
    // back at the end, and that move is not passed on.
    void setMaxExtent(qreal extent);

    // Moves the view to `offset` at once.
    void jumpTo(double offset);

signals:
    // To the view: go there now, and report it.
    void jumpRequested(qreal offset);
    // After every move, from the user or a jump.
    void scrolled();
    void offsetChanged();
    void maxExtentChanged();
    void attachedChanged();

private:
    qreal offset_ = 0.0;
    qreal maxExtent_ = 0.0;
    int views_ = 0;
    bool correcting_ = false;
};

// A drag's and a zoom's state of one chart key.
struct ChartZoomState {
    // Chart x of the applied zoom; both or neither.
    std::optional<double> zoomMinX;
    std::optional<double> zoomMaxX;
    // Pixels in the chart's box where the current drag began and is now.
    std::optional<double> selectionStartPx;
    std::optional<double> selectionEndPx;
    // A mouse drag is in progress.
    bool isSelecting = false;

    bool zoomed() const { return zoomMinX.has_value() && zoomMaxX.has_value(); }
};

// One chart of a frame, as its QML binds to it.
class FramedChart : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Ask a ChartFrame for the chart of a key")
    Q_PROPERTY(QString key READ key CONSTANT)
    Q_PROPERTY(halvex::app::ChartFrame* frame READ frame CONSTANT)
    Q_PROPERTY(halvex::app::ChartScrollController* scroll READ scroll CONSTANT)
    Q_PROPERTY(qreal domain READ domain WRITE setDomain NOTIFY domainChanged)
    Q_PROPERTY(qreal visibleMinimum READ visibleMinimum NOTIFY rangeChanged)
    Q_PROPERTY(qreal visibleMaximum READ visibleMaximum NOTIFY rangeChanged)
    Q_PROPERTY(bool zoomed READ zoomed NOTIFY rangeChanged)
    Q_PROPERTY(qreal availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY contentWidthChanged)
    Q_PROPERTY(qreal contentWidth READ contentWidth NOTIFY contentWidthChanged)
    Q_PROPERTY(bool selecting READ selecting NOTIFY selectionChanged)
    Q_PROPERTY(qreal selectionLeft READ selectionLeft NOTIFY selectionChanged)
    Q_PROPERTY(qreal selectionRight READ selectionRight NOTIFY selectionChanged)
    Q_PROPERTY(bool longPressing READ longPressing NOTIFY longPressingChanged)

public:
    FramedChart(ChartFrame& frame, QString key, ChartScrollController& scroll);

    QString key() const { return key_; }
    ChartFrame* frame() const { return &frame_; }
    ChartScrollController* scroll() const { return &scroll_; }

    // The chart's largest x (its sample count − 1 on an index axis), passed
    // at every build of the chart; 0 until then.
    qreal domain() const;
    void setDomain(qreal domain);
    qreal visibleMinimum() const;
    qreal visibleMaximum() const;
    bool zoomed() const;
    // The width the layout offers the chart; the content is that wide when
    // zoomed, else at least the frame's chart width.
    qreal availableWidth() const { return availableWidth_; }
    void setAvailableWidth(qreal width);
    qreal contentWidth() const;
    // The band of the drag in progress, pixels in the chart's box.
    bool selecting() const;
    qreal selectionLeft() const;
    qreal selectionRight() const;
    bool longPressing() const { return longPressing_; }

    // Pointer input, `px` in the chart's box of `boxWidth` (the content).
    // A mouse press with the primary or secondary button, its moves and its
    // release or cancel:
    Q_INVOKABLE void pointerPressed(qreal px, qreal boxWidth);
    Q_INVOKABLE void pointerMoved(qreal px, qreal boxWidth);
    Q_INVOKABLE void pointerReleased(qreal boxWidth);
    // The long-press gesture of any pointer (touch selects only this way):
    Q_INVOKABLE void longPressStarted(qreal px, qreal boxWidth);
    Q_INVOKABLE void longPressMoved(qreal px, qreal boxWidth);
    Q_INVOKABLE void longPressEnded(qreal boxWidth);
    Q_INVOKABLE void doubleTapped();
    // The Reset control.
    Q_INVOKABLE void resetZoom();

signals:
    void domainChanged();
    void rangeChanged();
    void contentWidthChanged();
    void selectionChanged();
    void longPressingChanged();

private:
    friend class ChartFrame;

    ChartFrame& frame_;
    QString key_;
    ChartScrollController& scroll_;
    qreal availableWidth_ = 0.0;
    bool longPressing_ = false;
};

class ChartFrame : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList keys READ keys WRITE setKeys NOTIFY configured)
    Q_PROPERTY(QStringList linkedKeys READ linkedKeys WRITE setLinkedKeys NOTIFY configured)
    Q_PROPERTY(AutoScroll autoScroll READ autoScroll WRITE setAutoScroll NOTIFY configured)
    Q_PROPERTY(qreal chartWidth READ chartWidth NOTIFY chartWidthChanged)
    Q_PROPERTY(qreal bottomTitleInterval READ bottomTitleInterval NOTIFY lapChanged)
    Q_PROPERTY(bool zoomed READ anyZoomed NOTIFY zoomChanged)
    Q_PROPERTY(int hoverSampleIndex READ hoverSampleIndexOrNone NOTIFY mapLinkChanged)
    Q_PROPERTY(QVariant hoverMapPoint READ hoverMapPointValue NOTIFY mapLinkChanged)
    Q_PROPERTY(qreal trackMapZoom READ trackMapZoom NOTIFY mapLinkChanged)
    Q_PROPERTY(QPointF trackMapFocus READ trackMapFocus NOTIFY mapLinkChanged)

public:
    // When a drag's zoom jumps the scroll views to its start: at once, before
    // the zoom (the single-lap screen), or after the next frame is drawn,
    // once the zoom is applied, and not at all if the frame is gone by then
    // (the comparison).
    enum AutoScroll { AutoScrollAtOnce, AutoScrollAfterFrame };
    Q_ENUM(AutoScroll)

    struct Config {
        QStringList keys;
        // Empty: the keys, in their order.
        QStringList linkedKeys;
        AutoScroll autoScroll = AutoScrollAtOnce;
    };
    // The single-lap screen's ten keys, and the comparison's six with its
    // own scroll order.
    static Config insightsConfig();
    static Config comparisonConfig();

    // What the frame reads of the single-lap screen's lap.
    struct Lap {
        std::size_t throttleSamples = 0; // the width's samples
        std::size_t speedSamples = 0;    // the index mappings' samples; the throttle's stand in for none
        SeriesHandle lapTimes;           // seconds from the lap's start, the time axis
        double lapTime = 0.0;            // the stored lap time, s
        std::optional<double> timedRaceFactor;
        TrackPointList mapLine; // the map polyline touched samples zoom onto
    };

    explicit ChartFrame(QObject* parent = nullptr);
    ChartFrame(Config config, QObject* parent = nullptr);

    void configure(Config config);
    QStringList keys() const { return config_.keys; }
    void setKeys(const QStringList& keys);
    QStringList linkedKeys() const;
    void setLinkedKeys(const QStringList& keys);
    AutoScroll autoScroll() const { return config_.autoScroll; }
    void setAutoScroll(AutoScroll autoScroll);

    // The single-lap screen's lap (its width rule), or the comparison's two
    // laps (theirs).
    void setLap(Lap lap);
    void setComparisonLaps(std::size_t timeSamples1, std::size_t timeSamples2, double lapTime1,
                           double lapTime2);
    qreal chartWidth() const { return chartWidth_; }
    // A screen's own width rule (the session screen's laps × 32 + 100); 0:
    // every chart fills its view.
    void setChartWidth(double width);
    qreal bottomTitleInterval() const;
    // Seconds into the lap at chart x on `timeline` (the lap's times, or a
    // chart's own, as the lateral g chart's).
    double axisTimelineValue(const SeriesColumn& timeline, double x) const;
    // The lap's sample of a touched point's x.
    std::size_t sourceIndexFromSpot(double x) const;

    Q_INVOKABLE halvex::app::FramedChart* chart(const QString& key);
    ChartScrollController* scrollController(const QString& key);
    ChartZoomState& zoomStateFor(const QString& key);
    // The states of the keys in order, each made if missing.
    std::vector<ChartZoomState*> allZoomStates();
    std::optional<double> chartDomain(const QString& key) const;
    void recordDomain(const QString& key, double domain);
    VisibleRange zoomRangeForChart(const QString& key, double domain);
    bool anyZoomed() const;

    void startSelection(const QString& key, double px, double boxWidth);
    void updateSelection(const QString& key, double px, double boxWidth);
    void endSelection(const QString& key, double boxWidth, double domain);
    Q_INVOKABLE void resetZoom();

    void autoScrollChartsToRatio(double ratio);
    std::vector<ChartScrollController*> linkedChartControllers();
    void onScroll(ChartScrollController* source);

    // Zooms the track map onto the lap's sample `index`, or back to the whole
    // map for none.
    void updateZoomFromTelemetry(std::optional<long long> index);
    // Marks the lap's sample `index` (none: no sample) without moving the map.
    void setHoverSampleIndex(std::optional<long long> index);
    // The pointer over the map at unit point `point` picked sample `index`:
    // the map shows it whole (zoom 1), its focus stays. clearMapHover: the
    // pointer left the map, nothing is marked.
    void setMapHover(long long index, QPointF point);
    void clearMapHover();
    std::optional<long long> hoverSampleIndex() const { return hoverSampleIndex_; }
    std::optional<QPointF> hoverMapPoint() const { return hoverMapPoint_; }
    qreal trackMapZoom() const { return trackMapZoom_; }
    QPointF trackMapFocus() const { return trackMapFocus_; }

    // What runs the comparison's scroll jump after the next frame; by default
    // the window given to watchWindow's next frame, else the event loop.
    using FrameTask = std::function<void()>;
    void setAfterNextFrame(std::function<void(FrameTask)> schedule);
    Q_INVOKABLE void watchWindow(QQuickWindow* window);

signals:
    void configured();
    void lapChanged();
    void chartWidthChanged();
    void zoomChanged();
    void selectionChanged(const QString& key);
    void mapLinkChanged();
    void changed();

private:
    struct Entry {
        ChartZoomState zoom;
        std::optional<double> domain;
        ChartScrollController* scroll = nullptr;
        FramedChart* chart = nullptr;
    };

    Entry& entry(const QString& key);
    void selectionMoved(const QString& key);
    void afterNextFrame(FrameTask task);
    int hoverSampleIndexOrNone() const;
    QVariant hoverMapPointValue() const;

    Config config_;
    std::map<QString, Entry> entries_;
    bool isSyncingScroll_ = false;
    qreal chartWidth_ = kDefaultChartWidth;
    Lap lap_;

    std::optional<long long> hoverSampleIndex_;
    std::optional<QPointF> hoverMapPoint_;
    qreal trackMapZoom_ = 1.0;
    QPointF trackMapFocus_{0.5, 0.5};

    std::function<void(FrameTask)> afterNextFrame_;
    QPointer<QQuickWindow> window_;
};

} // namespace halvex::app
