/*
 * Keeps the fixed parts of the map in a cached image and draws just the highlight afresh at each
 * paint. The inputs are held twice, as the QVariant lists that QML reads back and as the typed
 * paths_ and runs_ used for drawing, and the setters keep both in step. New paths or segments go
 * through inputsChanged, which derives the sector indexes again and marks the layer stale; the
 * next paint then redraws it with renderLayer. A moved highlight leaves the layer valid.
 */
#include "app/live_views/track_map_painter.h"

#include <QPainter>
#include <QQuickWindow>
#include <QVariantMap>

namespace halvex::app {

namespace {

constexpr std::uint32_t kHighlightOrange = 0xFFFF4500;

// An entry without startIndex or endIndex reads as index 0, and one without strokeWidth gets 1.0,
// the same default as Run has.
std::vector<TrackMapPainter::Run> toRuns(const QVariant& value) {
    std::vector<TrackMapPainter::Run> runs;
    for (const auto& entry : value.toList()) {
        const QVariantMap map = entry.toMap();
        TrackMapPainter::Run run;
        run.range.startIndex = map.value(QStringLiteral("startIndex")).toLongLong();
        run.range.endIndex = map.value(QStringLiteral("endIndex")).toLongLong();
        run.strokeWidth = map.value(QStringLiteral("strokeWidth"), 1.0).toDouble();
        run.color = map.value(QStringLiteral("color")).value<QColor>().rgba();
        runs.push_back(run);
    }
    return runs;
}

} // namespace

TrackMapPainter::TrackMapPainter(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void TrackMapPainter::setPaths(const QVariantList& paths) {
    pathsValue_ = paths;
    paths_.clear();
    for (const auto& entry : paths) {
        // An entry of another type becomes an empty list instead of being dropped, so later paths
        // keep their position beside segments.
        paths_.push_back(entry.value<TrackPointList>());
    }
    inputsChanged();
    emit pathsChanged();
}

void TrackMapPainter::setSegments(const QVariantList& segments) {
    segmentsValue_ = segments;
    runs_.clear();
    for (const auto& entry : segments) {
        runs_.push_back(toRuns(entry));
    }
    inputsChanged();
    emit segmentsChanged();
}

QVariant TrackMapPainter::highlightIndex() const {
    return highlight_ ? QVariant::fromValue(*highlight_) : QVariant();
}

void TrackMapPainter::setHighlightIndex(const QVariant& index) {
    bool ok = false;
    const qlonglong value = index.toLongLong(&ok);
    // toLongLong gives 0 when it fails, so `ok` is needed to keep an unusable value from marking
    // sample 0; such a value clears the highlight.
    setHighlight(index.isValid() && !index.isNull() && ok ? std::optional<long long>(value) : std::nullopt);
}

void TrackMapPainter::setSectorLines(bool shown) {
    if (shown == sectorLines_) {
        return;
    }
    sectorLines_ = shown;
    // The sector lines are part of the cached layer, so a repaint alone would show the old state.
    // Their indexes depend on the paths and need no new calculation.
    layerStale_ = true;
    update();
    emit sectorLinesChanged();
}

void TrackMapPainter::setHighlight(std::optional<long long> index) {
    if (index == highlight_) {
        return;
    }
    highlight_ = index;
    emit highlightIndexChanged();
    update();
}

// Rebuilds the QVariant copies under the same keys that toRuns reads, so segments read back and
// set again give the same runs. Both inputs are replaced before either signal goes out, so a slot
// does not meet new paths beside old runs.
void TrackMapPainter::setData(std::vector<TrackPointList> paths, std::vector<std::vector<Run>> segments) {
    paths_ = std::move(paths);
    runs_ = std::move(segments);
    pathsValue_.clear();
    for (const auto& path : paths_) {
        pathsValue_.push_back(QVariant::fromValue(path));
    }
    segmentsValue_.clear();
    for (const auto& runs : runs_) {
        QVariantList list;
        for (const auto& run : runs) {
            list.push_back(QVariantMap{{QStringLiteral("startIndex"), run.range.startIndex},
                                       {QStringLiteral("endIndex"), run.range.endIndex},
                                       {QStringLiteral("strokeWidth"), run.strokeWidth},
                                       {QStringLiteral("color"), QColor::fromRgba(run.color)}});
        }
        segmentsValue_.push_back(list);
    }
    inputsChanged();
    emit pathsChanged();
    emit segmentsChanged();
}

void TrackMapPainter::inputsChanged() {
    const auto reference = paths_.empty() ? std::span<const Offset>() : paths_.front().points();
    // The distances must come first, since the sector indexes are found from them. With no paths
    // the empty span still goes through, so no values of an earlier track stay behind.
    computeCumulativeDistances(reference, distances_);
    sectorIndexes_ = simpleSectorIndexes(distances_);
    layerStale_ = true;
    update();
}

void TrackMapPainter::renderLayer(double width, double height, double devicePixelRatio) {
    QPainter painter(&layer_);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF canvas(width, height);

    // Runs: list i styled by segments[i]; a list without runs is not drawn.
    for (std::size_t i = 0; i < paths_.size() && i < runs_.size(); ++i) {
        const auto points = paths_[i].points();
        for (const auto& run : runs_[i]) {
            // A run that does not fit is skipped by itself; the other runs of the list are still
            // drawn.
            const auto range = validRun(run.range, points.size());
            if (!range) {
                continue;
            }
            QPen pen(QColor::fromRgba(run.color), run.strokeWidth);
            // Flat caps stop the stroke at its end points, so a run does not spread lengthwise
            // over its neighbour.
            pen.setCapStyle(Qt::FlatCap);
            pen.setJoinStyle(Qt::MiterJoin);
            // Both ends belong to the run, so a range from 10 to 12 takes 12 - 10 + 1 = 3 points.
            toCanvas(points.subspan(range->first, range->last - range->first + 1), canvas, lines_.pixels);
            // The layer carries the device pixel ratio and its painter works in logical pixels, so
            // that ratio is the whole scale here.
            strokePolyline(painter, lines_.pixels, drawingTolerance(devicePixelRatio), pen, lines_);
        }
    }

    if (paths_.empty()) {
        return;
    }
    const auto reference = paths_.front().points();
    // The band sits at the first run of the first list; it needs the point
    // after that run's start.
    if (!runs_.empty() && !runs_.front().empty() && runs_.front().front().range.startIndex >= 0) {
        // The check for a negative start has to come before this cast, which would turn -1 into a
        // huge index.
        const auto start = static_cast<std::size_t>(runs_.front().front().range.startIndex);
        if (const auto band = startFinishBandAt(reference, start)) {
            drawStartFinishBand(painter, *band, canvas);
        }
    }
    for (std::size_t index : sectorIndexes_) {
        if (!sectorLines_) {
            break;
        }
        if (const auto line = sectorLine(reference, index)) {
            QPen pen(Qt::white, 5.0);
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(scaled(line->from, canvas), scaled(line->to, canvas));
        }
    }
}

void TrackMapPainter::paint(QPainter* painter) {
    const double width = this->width();
    const double height = this->height();
    // A layer without width or height would be a null image, on which a painter cannot begin.
    if (width <= 0 || height <= 0) {
        return;
    }
    const double ratio = window() != nullptr ? window()->effectiveDevicePixelRatio() : 1.0;
    // ensureLayer has to stand on the left: with layerStale_ first, a stale layer would skip the
    // call and be drawn at its old size, or with no image at all at the first paint.
    if (ensureLayer(layer_, width, height, ratio) || layerStale_) {
        // A new image has undefined content and a reused one still holds the last drawing, so both
        // need clearing.
        layer_.fill(Qt::transparent);
        renderLayer(width, height, ratio);
        layerStale_ = false;
    }
    painter->drawImage(QRectF(0, 0, width, height), layer_);

    const auto reference = paths_.empty() ? std::span<const Offset>() : paths_.front().points();
    if (const auto index = simpleHighlight(highlight_, reference.size())) {
        const QPointF centre = scaled(reference[*index], QSizeF(width, height));
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor::fromRgba(kHighlightOrange));
        painter->drawEllipse(centre, 8.0, 8.0);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(Qt::white, 2.0));
        // The ring's pen is centred on radius 8, so the mark reaches 9 logical pixels from its
        // centre.
        painter->drawEllipse(centre, 8.0, 8.0);
    }
}

} // namespace halvex::app
