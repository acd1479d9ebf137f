/*
 * Ties a group of charts together so that they zoom as one, scroll sideways as one and drive a
 * track map. ChartFrame keeps an entry for each key: its zoom state, domain, scroll controller and
 * the FramedChart that answers for that chart. Pointer events enter through FramedChart and become
 * a selection in pixels, which endSelection turns into ratios of the domain and applies to every
 * configured key. A scroll travels from its controller through onScroll to the linked ones, and
 * isSyncingScroll_ stops the echo. State is stored before the signals go out, so a handler reads
 * the new values.
 */
#include "app/charts/chart_frame.h"

#include <algorithm>
#include <cmath>

#include <QQuickWindow>
#include <QTimer>

namespace halvex::app {

namespace {

// A drag shorter than this, in pixels, is a click: it zooms nothing.
constexpr double kShortestDrag = 12.0;
// Magnification of the map while it follows a telemetry sample; 1.0 is the whole map.
constexpr double kMapZoomed = 4.0;
// Used for the zoom difference and for squared distances between map points, where 1e-6 means
// 0.001 apart.
constexpr double kNear = 1e-6;

} // namespace

// --- ChartScrollController.

ChartScrollController::ChartScrollController(QObject* parent)
    : QObject(parent) {}

// Views are counted, so attachedChanged goes out when the first one arrives and when the last one
// leaves, not for those between.
void ChartScrollController::attachView() {
    if (++views_ == 1) {
        emit attachedChanged();
    }
}

void ChartScrollController::detachView() {
    if (views_ == 0) {
        return;
    }
    if (--views_ == 0) {
        emit attachedChanged();
    }
}

void ChartScrollController::reportOffset(qreal offset) {
    // An offset that is already known ends here, which keeps a view's report and jumpTo's own
    // report of the same position from signalling twice.
    if (!std::isfinite(offset) || offset == offset_) {
        return;
    }
    offset_ = offset;
    emit offsetChanged();
    // The frame links charts through `scrolled`, so a correction made by setMaxExtent changes this
    // chart's offset without moving the others.
    if (!correcting_) {
        emit scrolled();
    }
}

void ChartScrollController::setMaxExtent(qreal extent) {
    // A negative or non-finite extent counts as 0, which leaves nothing to scroll.
    extent = std::isfinite(extent) ? std::max<qreal>(0.0, extent) : 0.0;
    if (extent == maxExtent_) {
        return;
    }
    maxExtent_ = extent;
    emit maxExtentChanged();
    // At offset 900, an extent that shrinks from 1000 to 600 pulls the offset back to 600.
    if (offset_ > maxExtent_) {
        correcting_ = true;
        jumpTo(maxExtent_);
        correcting_ = false;
    }
}

void ChartScrollController::jumpTo(double offset) {
    emit jumpRequested(offset);
    // A view answers at once; without one the position is simply kept.
    reportOffset(offset);
}

// --- FramedChart.

FramedChart::FramedChart(ChartFrame& frame, QString key, ChartScrollController& scroll)
    : QObject(&frame)
    , frame_(frame)
    , key_(std::move(key))
    , scroll_(scroll) {}

qreal FramedChart::domain() const {
    // A chart that has not recorded its domain yet reads as 0.
    return frame_.chartDomain(key_).value_or(0.0);
}

void FramedChart::setDomain(qreal domain) {
    frame_.recordDomain(key_, domain);
}

qreal FramedChart::visibleMinimum() const {
    return frame_.zoomRangeForChart(key_, domain()).minimum;
}

qreal FramedChart::visibleMaximum() const {
    return frame_.zoomRangeForChart(key_, domain()).maximum;
}

bool FramedChart::zoomed() const {
    return frame_.zoomStateFor(key_).zoomed();
}

void FramedChart::setAvailableWidth(qreal width) {
    if (width == availableWidth_) {
        return;
    }
    availableWidth_ = width;
    emit contentWidthChanged();
}

qreal FramedChart::contentWidth() const {
    // A zoomed chart fits its view and has nothing to scroll. Otherwise it is at least as wide as
    // the frame asks: a view of 400 with a chart width of 1500 gets 1500, and a view of 1800 keeps
    // 1800.
    return zoomed() ? availableWidth_ : std::max(availableWidth_, frame_.chartWidth());
}

bool FramedChart::selecting() const {
    const auto& state = frame_.zoomStateFor(key_);
    return state.selectionStartPx.has_value() && state.selectionEndPx.has_value();
}

qreal FramedChart::selectionLeft() const {
    const auto& state = frame_.zoomStateFor(key_);
    // A drag to the left ends before it starts, so the edges are sorted: from 300 to 120 gives a
    // left edge of 120 and a right edge of 300.
    return selecting() ? std::min(*state.selectionStartPx, *state.selectionEndPx) : 0.0;
}

qreal FramedChart::selectionRight() const {
    const auto& state = frame_.zoomStateFor(key_);
    return selecting() ? std::max(*state.selectionStartPx, *state.selectionEndPx) : 0.0;
}

void FramedChart::pointerPressed(qreal px, qreal boxWidth) {
    // Marks a press under way; without it pointerMoved and pointerReleased do nothing, so plain
    // hovering selects nothing.
    frame_.zoomStateFor(key_).isSelecting = true;
    frame_.startSelection(key_, px, boxWidth);
}

void FramedChart::pointerMoved(qreal px, qreal boxWidth) {
    if (frame_.zoomStateFor(key_).isSelecting) {
        frame_.updateSelection(key_, px, boxWidth);
    }
}

void FramedChart::pointerReleased(qreal boxWidth) {
    auto& state = frame_.zoomStateFor(key_);
    if (!state.isSelecting) {
        return;
    }
    // Cleared here because endSelection leaves this flag alone when the drag is too short to zoom.
    state.isSelecting = false;
    frame_.endSelection(key_, boxWidth, domain());
}

void FramedChart::longPressStarted(qreal px, qreal boxWidth) {
    // A long press has a flag of its own and does not set isSelecting, the one pointerMoved and
    // pointerReleased go by.
    if (!longPressing_) {
        longPressing_ = true;
        emit longPressingChanged();
    }
    frame_.startSelection(key_, px, boxWidth);
}

void FramedChart::longPressMoved(qreal px, qreal boxWidth) {
    if (longPressing_) {
        frame_.updateSelection(key_, px, boxWidth);
    }
}

void FramedChart::longPressEnded(qreal boxWidth) {
    if (!longPressing_) {
        return;
    }
    longPressing_ = false;
    emit longPressingChanged();
    frame_.endSelection(key_, boxWidth, domain());
}

void FramedChart::doubleTapped() {
    // The zoom is shared, so a double tap on one chart resets the whole frame.
    frame_.resetZoom();
}

void FramedChart::resetZoom() {
    frame_.resetZoom();
}

// --- ChartFrame: configuration.

ChartFrame::Config ChartFrame::insightsConfig() {
    // The empty second list makes linkedKeys() fall back to the first, so all of these charts also
    // scroll together.
    return {{"telemetry", "suspension", "rpm", "steering", "lateralG", "tireTemp", "tireWear", "f1BrakeTemp",
             "f1TirePressure", "f1EngineTemp"},
            {},
            AutoScrollAtOnce};
}

ChartFrame::Config ChartFrame::comparisonConfig() {
    return {{"throttle", "brake", "speed", "steering", "gear", "delta"},
            {"throttle", "brake", "speed", "delta", "steering", "gear"},
            AutoScrollAfterFrame};
}

ChartFrame::ChartFrame(QObject* parent)
    : QObject(parent) {}

ChartFrame::ChartFrame(Config config, QObject* parent)
    : QObject(parent) {
    configure(std::move(config));
}

// Entries are added but not removed, so a chart or controller handed out earlier stays valid when
// the keys change. The setters for single settings go through here too, so each of them also emits
// `configured`.
void ChartFrame::configure(Config config) {
    config_ = std::move(config);
    // Every key has its state and controller from the start, charted or not.
    for (const auto& key : config_.keys) {
        entry(key);
    }
    for (const auto& key : linkedKeys()) {
        entry(key);
    }
    emit configured();
}

void ChartFrame::setKeys(const QStringList& keys) {
    Config config = config_;
    config.keys = keys;
    configure(std::move(config));
}

QStringList ChartFrame::linkedKeys() const {
    return config_.linkedKeys.isEmpty() ? config_.keys : config_.linkedKeys;
}

void ChartFrame::setLinkedKeys(const QStringList& keys) {
    Config config = config_;
    config.linkedKeys = keys;
    configure(std::move(config));
}

void ChartFrame::setAutoScroll(AutoScroll autoScroll) {
    Config config = config_;
    config.autoScroll = autoScroll;
    configure(std::move(config));
}

ChartFrame::Entry& ChartFrame::entry(const QString& key) {
    auto found = entries_.find(key);
    if (found != entries_.end()) {
        return found->second;
    }
    // The frame is the QObject parent of both objects made here and deletes them with itself.
    Entry& made = entries_[key];
    made.scroll = new ChartScrollController(this);
    connect(made.scroll, &ChartScrollController::scrolled, this,
            [this, scroll = made.scroll] { onScroll(scroll); });
    made.chart = new FramedChart(*this, key, *made.scroll);
    return made;
}

// --- The lap.

void ChartFrame::setLap(Lap lap) {
    lap_ = std::move(lap);
    emit lapChanged();
    // Comes after the lap is stored and announced; a width equal to the old one sends no further
    // signal.
    setChartWidth(insightsChartWidth(lap_.throttleSamples, lap_.lapTime, lap_.lapTimes.yColumn()));
}

void ChartFrame::setComparisonLaps(std::size_t timeSamples1, std::size_t timeSamples2, double lapTime1,
                                   double lapTime2) {
    setChartWidth(comparisonChartWidth(timeSamples1, timeSamples2, lapTime1, lapTime2));
}

void ChartFrame::setChartWidth(double width) {
    if (width == chartWidth_) {
        return;
    }
    chartWidth_ = width;
    emit chartWidthChanged();
    // The content width of an unzoomed chart depends on this value, so every entry is told,
    // whether its key is configured or not.
    for (auto& [key, entry] : entries_) {
        emit entry.chart->contentWidthChanged();
    }
    emit changed();
}

qreal ChartFrame::bottomTitleInterval() const {
    return dynamicBottomTitleInterval(lap_.lapTimes.size());
}

double ChartFrame::axisTimelineValue(const SeriesColumn& timeline, double x) const {
    return halvex::app::axisTimelineValue(timeline, x, lap_.lapTime, lap_.timedRaceFactor);
}

std::size_t ChartFrame::sourceIndexFromSpot(double x) const {
    // The speed samples set the index range; a lap without any falls back to the number of
    // throttle samples.
    const std::size_t samples = lap_.speedSamples > 0 ? lap_.speedSamples : lap_.throttleSamples;
    return halvex::app::sourceIndexFromSpot(x, samples);
}

// --- Zoom states.

FramedChart* ChartFrame::chart(const QString& key) {
    return entry(key).chart;
}

ChartScrollController* ChartFrame::scrollController(const QString& key) {
    return entry(key).scroll;
}

ChartZoomState& ChartFrame::zoomStateFor(const QString& key) {
    // An unknown key gets a fresh entry here, whereas chartDomain looks it up without making one.
    return entry(key).zoom;
}

std::vector<ChartZoomState*> ChartFrame::allZoomStates() {
    std::vector<ChartZoomState*> states;
    for (const auto& key : config_.keys) {
        states.push_back(&zoomStateFor(key));
    }
    return states;
}

std::optional<double> ChartFrame::chartDomain(const QString& key) const {
    const auto found = entries_.find(key);
    return found != entries_.end() ? found->second.domain : std::nullopt;
}

void ChartFrame::recordDomain(const QString& key, double domain) {
    Entry& chartEntry = entry(key);
    if (chartEntry.domain == domain) {
        return;
    }
    chartEntry.domain = domain;
    // The visible range is worked out from the domain, so both are announced.
    emit chartEntry.chart->domainChanged();
    emit chartEntry.chart->rangeChanged();
}

VisibleRange ChartFrame::zoomRangeForChart(const QString& key, double domain) {
    const auto& state = zoomStateFor(key);
    return halvex::app::zoomRangeForChart(state.zoomMinX, state.zoomMaxX, domain);
}

bool ChartFrame::anyZoomed() const {
    return std::any_of(config_.keys.begin(), config_.keys.end(), [this](const QString& key) {
        const auto found = entries_.find(key);
        return found != entries_.end() && (found->second.zoom.zoomMinX || found->second.zoom.zoomMaxX);
    });
}

// --- Selection.

void ChartFrame::startSelection(const QString& key, double px, double boxWidth) {
    auto& state = zoomStateFor(key);
    // A negative box width counts as 0, because std::clamp needs an upper bound that is not below
    // the lower one.
    const double x = std::clamp(px, 0.0, std::max(0.0, boxWidth));
    state.selectionStartPx = x;
    // Both ends start on the same pixel, so a press without a move measures 0 and stays a click.
    state.selectionEndPx = x;
    selectionMoved(key);
}

void ChartFrame::updateSelection(const QString& key, double px, double boxWidth) {
    auto& state = zoomStateFor(key);
    if (!state.selectionStartPx) {
        return;
    }
    state.selectionEndPx = std::clamp(px, 0.0, std::max(0.0, boxWidth));
    selectionMoved(key);
}

void ChartFrame::selectionMoved(const QString& key) {
    emit entry(key).chart->selectionChanged();
    emit selectionChanged(key);
    emit changed();
}

void ChartFrame::endSelection(const QString& key, double boxWidth, double domain) {
    auto& state = zoomStateFor(key);
    const auto start = state.selectionStartPx;
    const auto end = state.selectionEndPx;
    // Read from the zoom in force, so a drag on a zoomed chart selects within what it shows and
    // narrows it further.
    const VisibleRange visible = zoomRangeForChart(key, domain);
    // Cleared before the tests below, so the marked area also disappears when the drag zooms
    // nothing.
    state.selectionStartPx.reset();
    state.selectionEndPx.reset();
    // Written as a negated comparison so that a width that is not a number is refused along with
    // zero and negative ones.
    if (!start || !end || !(boxWidth > 0.0) || std::abs(*start - *end) < kShortestDrag) {
        selectionMoved(key);
        return;
    }
    const double from = pixelToChartX(boxWidth, visible.maximum, visible.minimum, *start);
    const double to = pixelToChartX(boxWidth, visible.maximum, visible.minimum, *end);
    const double a = std::min(from, to);
    const double b = std::max(from, to);
    // A selection narrower than one unit of the x axis zooms nothing, however many pixels it
    // covers.
    if (b - a < 1.0) {
        selectionMoved(key);
        return;
    }
    // Keeps the divisions below away from a domain of zero.
    const double whole = domain > 0.0 ? domain : 1.0;
    // Ratios carry the selection over to charts of other lengths: 250 to 500 in a domain of 1000
    // gives 0.25 and 0.5, and a chart whose domain is 2000 then shows 500 to 1000.
    const double startRatio = std::clamp(a / whole, 0.0, 1.0);
    const double endRatio = std::clamp(b / whole, 0.0, 1.0);

    if (config_.autoScroll == AutoScrollAtOnce) {
        // Runs before the zoom states change, while the controllers still have the extents of the
        // old content widths.
        autoScrollChartsToRatio(startRatio);
    }
    for (const auto& chartKey : config_.keys) {
        Entry& chartEntry = entry(chartKey);
        // A chart that has not recorded a domain takes that of the chart the drag was on.
        const double chartDomain = chartEntry.domain.value_or(domain);
        chartEntry.zoom.zoomMinX = startRatio * chartDomain;
        chartEntry.zoom.zoomMaxX = chartDomain * endRatio;
        chartEntry.zoom.selectionStartPx.reset();
        chartEntry.zoom.selectionEndPx.reset();
        chartEntry.zoom.isSelecting = false;
    }
    // The signals wait for a second loop, so a handler that reads another chart finds it zoomed as
    // well.
    for (const auto& chartKey : config_.keys) {
        FramedChart* framed = entry(chartKey).chart;
        emit framed->rangeChanged();
        emit framed->contentWidthChanged();
        emit framed->selectionChanged();
    }
    // A chart outside the configured keys is not reached by the loop above, though its own
    // selection has been cleared.
    if (!config_.keys.contains(key)) {
        emit entry(key).chart->selectionChanged();
    }
    emit selectionChanged(key);
    emit zoomChanged();
    emit changed();
    if (config_.autoScroll == AutoScrollAfterFrame) {
        // The frame may be destroyed while the task waits, so the task holds a pointer that turns
        // null with it.
        QPointer<ChartFrame> self(this);
        afterNextFrame([self, startRatio] {
            if (self) {
                self->autoScrollChartsToRatio(startRatio);
            }
        });
    }
}

void ChartFrame::resetZoom() {
    // With nothing zoomed this returns without a signal and leaves a selection in progress alone;
    // otherwise that selection is cleared along with the zoom.
    if (!anyZoomed()) {
        return;
    }
    for (auto* state : allZoomStates()) {
        *state = ChartZoomState{};
    }
    for (const auto& key : config_.keys) {
        FramedChart* framed = entry(key).chart;
        emit framed->rangeChanged();
        emit framed->contentWidthChanged();
        emit framed->selectionChanged();
    }
    emit zoomChanged();
    emit changed();
}

// --- Linked scrolling.

std::vector<ChartScrollController*> ChartFrame::linkedChartControllers() {
    std::vector<ChartScrollController*> controllers;
    for (const auto& key : linkedKeys()) {
        controllers.push_back(scrollController(key));
    }
    return controllers;
}

void ChartFrame::autoScrollChartsToRatio(double ratio) {
    // A ratio that is not finite counts as 0, the start of the chart. A ratio of 0.25 with an
    // extent of 800 scrolls to 200.
    ratio = std::clamp(std::isfinite(ratio) ? ratio : 0.0, 0.0, 1.0);
    // Each jump can make its controller emit `scrolled`, which leads back into onScroll; the flag
    // makes those calls return.
    isSyncingScroll_ = true;
    for (auto* controller : linkedChartControllers()) {
        if (controller->attached()) {
            const double extent = controller->maxExtent();
            controller->jumpTo(std::clamp(ratio * extent, 0.0, extent));
        }
    }
    isSyncingScroll_ = false;
}

void ChartFrame::onScroll(ChartScrollController* source) {
    if (isSyncingScroll_) {
        return;
    }
    const auto linked = linkedChartControllers();
    // A chart that is not linked scrolls alone.
    if (std::find(linked.begin(), linked.end(), source) == linked.end()) {
        return;
    }
    isSyncingScroll_ = true;
    const double offset = source->offset();
    for (auto* controller : linked) {
        if (controller != source && controller->attached()) {
            // The offset is copied in pixels, not as a ratio: 700 on the source leaves a chart
            // with an extent of 500 at its end.
            controller->jumpTo(std::clamp(offset, 0.0, static_cast<double>(controller->maxExtent())));
        }
    }
    isSyncingScroll_ = false;
}

void ChartFrame::setAfterNextFrame(std::function<void(FrameTask)> schedule) {
    afterNextFrame_ = std::move(schedule);
}

void ChartFrame::watchWindow(QQuickWindow* window) {
    window_ = window;
}

// Takes the first way there is: the scheduler set from outside, the next frame of the watched
// window, or the next turn of the event loop.
void ChartFrame::afterNextFrame(FrameTask task) {
    if (afterNextFrame_) {
        afterNextFrame_(std::move(task));
        return;
    }
    if (window_) {
        // frameSwapped comes from the render thread under the threaded loop:
        // the task runs on this thread, once.
        connect(window_.data(), &QQuickWindow::frameSwapped, this, std::move(task),
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
        // An idle window draws no frame by itself, and without one the task would keep waiting.
        window_->update();
        return;
    }
    QTimer::singleShot(0, this, std::move(task));
}

// --- The track map.

void ChartFrame::updateZoomFromTelemetry(std::optional<long long> index) {
    if (!index) {
        // No index means the whole map, centred. When that already holds nothing is emitted, so
        // repeated calls cause no redraw.
        const bool whole = !hoverSampleIndex_ && std::abs(trackMapZoom_ - 1.0) < kNear &&
                           trackMapFocus_ == QPointF(0.5, 0.5);
        if (whole) {
            return;
        }
        hoverSampleIndex_.reset();
        trackMapZoom_ = 1.0;
        trackMapFocus_ = QPointF(0.5, 0.5);
        emit mapLinkChanged();
        emit changed();
        return;
    }
    const auto points = lap_.mapLine.points();
    if (points.empty()) {
        return;
    }
    // At least 1, so a lap without speed samples does not pass a count of zero to the mapping.
    const std::size_t samples = std::max<std::size_t>(lap_.speedSamples, 1);
    const auto at = points[sampleToMapIndex(*index, samples, points.size())];
    const QPointF point(at.dx, at.dy);
    const QPointF apart = trackMapFocus_ - point;
    // The same sample at practically the same place is no change: the zoom is compared within the
    // tolerance, and the distance as a square, which saves the root.
    if (hoverSampleIndex_ == index && std::abs(trackMapZoom_ - kMapZoomed) < kNear &&
        QPointF::dotProduct(apart, apart) < kNear) {
        return;
    }
    hoverSampleIndex_ = index;
    trackMapZoom_ = kMapZoomed;
    trackMapFocus_ = point;
    hoverMapPoint_ = point;
    emit mapLinkChanged();
    emit changed();
}

void ChartFrame::setHoverSampleIndex(std::optional<long long> index) {
    if (hoverSampleIndex_ == index) {
        return;
    }
    hoverSampleIndex_ = index;
    emit mapLinkChanged();
    emit changed();
}

void ChartFrame::setMapHover(long long index, QPointF point) {
    // Repeated hovers over the same sample and point are dropped; an earlier telemetry zoom makes
    // the test fail, so the map returns to its whole size.
    if (hoverSampleIndex_ == index && std::abs(trackMapZoom_ - 1.0) < kNear && hoverMapPoint_) {
        const QPointF apart = *hoverMapPoint_ - point;
        if (QPointF::dotProduct(apart, apart) < kNear) {
            return;
        }
    }
    hoverSampleIndex_ = index;
    hoverMapPoint_ = point;
    trackMapZoom_ = 1.0;
    emit mapLinkChanged();
    emit changed();
}

void ChartFrame::clearMapHover() {
    // Zoom and focus are not touched here; only the sample and the point are let go.
    if (!hoverSampleIndex_ && !hoverMapPoint_) {
        return;
    }
    hoverSampleIndex_.reset();
    hoverMapPoint_.reset();
    emit mapLinkChanged();
    emit changed();
}

int ChartFrame::hoverSampleIndexOrNone() const {
    // Minus one stands for no sample, since a plain int has no empty value.
    return hoverSampleIndex_ ? static_cast<int>(*hoverSampleIndex_) : -1;
}

QVariant ChartFrame::hoverMapPointValue() const {
    // An invalid QVariant, which QML reads as undefined, stands for no point.
    return hoverMapPoint_ ? QVariant(*hoverMapPoint_) : QVariant();
}

} // namespace halvex::app
