/*
 * Paints the map in two stages: a cached image holding the band, sector markers, lap lines and
 * start/finish band, and the highlight drawn over it at each paint. The setters store their input,
 * smooth new lines in the unit square and raise stale flags, which paint then works off. A stale
 * geometry means new outlines in canvas pixels and a new image; a stale layer alone means only
 * drawing the image again from the outlines at hand. The outlines don't contain the zoom's
 * position, so moving the focus takes the cheaper way.
 */
#include "app/live_views/enhanced_track_map_painter.h"

#include "app/live_views/argb.h"
#include "app/live_views/track_map_paint.h"
#include "app/theme/theme_provider.h"

#include <algorithm>

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QQuickWindow>

namespace halvex::app {

namespace {

constexpr std::uint32_t kHighlightBlue = 0xFF0074D4;

// The track band's layers, widest first: half-width in pixels and fill.
struct BandLayer {
    double halfWidth;
    std::uint32_t color;
    double alpha;
};
// The order matters because drawTrackBand lets each layer replace the pixels of the one before: a
// wide layer drawn later would wipe out a narrower one. The number of entries must match the
// arrays in Geometry, which are indexed alongside this one.
constexpr std::array<BandLayer, 3> kBandLayers{{
    {14.0, 0xFF1E2B1A, 0.18},
    {11.0, 0xFFD7D7D7, 0.12},
    {8.0, 0xFF2B2B30, 0.9},
}};

constexpr int kTrackSegmentsPerPoint = 8;
constexpr int kLapSegmentsPerPoint = 5;

QColor at(std::uint32_t color, double alpha) {
    return QColor::fromRgba(withAlpha(color, alpha));
}

// A failed conversion returns 0, so without these checks an undefined index would mark sample 0
// instead of clearing the highlight.
std::optional<long long> toIndex(const QVariant& index) {
    bool ok = false;
    const qlonglong value = index.toLongLong(&ok);
    if (!index.isValid() || index.isNull() || !ok) {
        return std::nullopt;
    }
    return value;
}

} // namespace

EnhancedTrackMapPainter::EnhancedTrackMapPainter(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void EnhancedTrackMapPainter::setTrackPoints(const TrackPointList& points) {
    if (points == trackPoints_) {
        return;
    }
    trackPoints_ = points;
    applyCatmullRomSpline(trackPoints_.points(), kTrackSegmentsPerPoint, smoothedTrack_);
    // Measured over the raw points, not the smoothed ones, because drawSectorMarkers uses the
    // indexes found with these distances to pick raw points.
    computeCumulativeDistances(trackPoints_.points(), trackDistances_);
    geometryStale_ = true;
    layerStale_ = true;
    emit trackPointsChanged();
    update();
}

QVariantList EnhancedTrackMapPainter::lapPaths() const {
    QVariantList list;
    for (const auto& path : lapPaths_) {
        list.push_back(QVariant::fromValue(path));
    }
    return list;
}

void EnhancedTrackMapPainter::setLapPaths(const QVariantList& paths) {
    std::vector<TrackPointList> lists;
    lists.reserve(static_cast<std::size_t>(paths.size()));
    for (const auto& entry : paths) {
        // An entry that can't be converted becomes a default-constructed list instead of being
        // left out, so the laps after it keep their index and with it their colour.
        lists.push_back(entry.value<TrackPointList>());
    }
    setLapPaths(std::move(lists));
}

void EnhancedTrackMapPainter::setLapPaths(std::vector<TrackPointList> paths) {
    if (paths == lapPaths_) {
        return;
    }
    lapPaths_ = std::move(paths);
    smoothedLaps_.resize(lapPaths_.size());
    for (std::size_t i = 0; i < lapPaths_.size(); ++i) {
        applyCatmullRomSpline(lapPaths_[i].points(), kLapSegmentsPerPoint, smoothedLaps_[i]);
    }
    geometryStale_ = true;
    layerStale_ = true;
    emit lapPathsChanged();
    update();
}

QVariantList EnhancedTrackMapPainter::lapColors() const {
    QVariantList list;
    for (auto color : lapColors_) {
        list.push_back(QColor::fromRgba(color));
    }
    return list;
}

void EnhancedTrackMapPainter::setLapColors(const QVariantList& colors) {
    std::vector<std::uint32_t> values;
    values.reserve(static_cast<std::size_t>(colors.size()));
    for (const auto& entry : colors) {
        values.push_back(entry.value<QColor>().rgba());
    }
    if (values == lapColors_) {
        return;
    }
    lapColors_ = std::move(values);
    // Colours don't alter any outline, so the geometry stays valid and only the image is drawn
    // again.
    layerStale_ = true;
    emit lapColorsChanged();
}

QVariant EnhancedTrackMapPainter::highlightIndex() const {
    return highlight_ ? QVariant::fromValue(*highlight_) : QVariant();
}

void EnhancedTrackMapPainter::setHighlightIndex(const QVariant& index) {
    setHighlight(toIndex(index));
}

void EnhancedTrackMapPainter::setHighlight(std::optional<long long> index) {
    if (index == highlight_) {
        return;
    }
    // Neither stale flag is raised, since the highlight isn't part of the cached image; moving it
    // costs one image copy and three ellipses.
    highlight_ = index;
    emit highlightIndexChanged();
    update();
}

void EnhancedTrackMapPainter::setHighlightPath(const TrackPointList& path) {
    if (path == highlightPath_) {
        return;
    }
    highlightPath_ = path;
    emit highlightPathChanged();
}

void EnhancedTrackMapPainter::setTrackDefinition(const TrackDefinitionValue& definition) {
    if (definition == definition_) {
        return;
    }
    definition_ = definition;
    layerStale_ = true;
    emit trackDefinitionChanged();
}

void EnhancedTrackMapPainter::setZoomFocus(QPointF focus) {
    if (focus == zoomFocus_) {
        return;
    }
    zoomFocus_ = focus;
    // The geometry is kept in canvas pixels before the zoom, so a new focus leaves it valid.
    layerStale_ = true;
    emit zoomFocusChanged();
    update();
}

// Maps a canvas point p to (p - origin * canvas) * zoom. With a zoom of 2, a canvas 400 wide and
// an origin of 0.25, the shift is -200, so x = 100 lands at 0 and x = 300 at 400. The shift is set
// before the scale and is therefore already multiplied by the zoom.
void EnhancedTrackMapPainter::drawZoomed(QPainter& painter, QSizeF canvas) const {
    const Offset origin = zoomWindowOrigin({zoomFocus_.x(), zoomFocus_.y()});
    painter.translate(-origin.dx * canvas.width() * kTrackMapZoom,
                      -origin.dy * canvas.height() * kTrackMapZoom);
    painter.scale(kTrackMapZoom, kTrackMapZoom);
}

// The inverse of drawZoomed, and it must change with it: in the same example the window starts at
// x = 100 and is 200 wide.
QRectF EnhancedTrackMapPainter::shownWindow(QSizeF canvas) const {
    const Offset origin = zoomWindowOrigin({zoomFocus_.x(), zoomFocus_.y()});
    return QRectF(origin.dx * canvas.width(), origin.dy * canvas.height(), canvas.width() / kTrackMapZoom,
                  canvas.height() / kTrackMapZoom);
}

QRectF EnhancedTrackMapPainter::visibleWindow(QSizeF canvas) const {
    // Wide enough that a stroke ending just outside still draws its edge.
    constexpr double margin = 24.0;
    return shownWindow(canvas).adjusted(-margin, -margin, margin, margin);
}

void EnhancedTrackMapPainter::buildGeometry(QSizeF canvas, double devicePixelRatio) {
    geometry_.canvas = canvas;
    geometry_.devicePixelRatio = devicePixelRatio;
    // The lines are magnified by the zoom and the pixel ratio when drawn, so the tolerance is
    // asked for that final scale. This is why paint rebuilds the geometry when the ratio changes.
    const double tolerance = drawingTolerance(kTrackMapZoom * devicePixelRatio);

    // The band polygons themselves aren't cleared, so for a track of fewer than two points these
    // flags are what keeps drawTrackBand from drawing the previous track's.
    geometry_.bandBuilt = {};
    geometry_.edge.clear();
    if (!trackPoints_.isEmpty()) {
        toCanvas(smoothedTrack_, canvas, lines_.pixels);
        if (lines_.pixels.size() >= 2) {
            dropRepeatedEnd(lines_.pixels);
            // The band follows the line reduced to what drawing needs; its
            // ends stay, so a closed line stays closed.
            simplifyPolyline(lines_.pixels, tolerance, lines_.reduced, lines_.stack, lines_.keep);
            for (std::size_t i = 0; i < kBandLayers.size(); ++i) {
                geometry_.bandBuilt[i] =
                    buildOffsetPolygon(lines_.reduced, kBandLayers[i].halfWidth, polygon_, normals_);
                toPolygon(polygon_, geometry_.band[i]);
            }
            if (lines_.reduced.size() >= 2) {
                toPolygon(lines_.reduced, geometry_.edge);
                geometry_.edge.push_back(geometry_.edge.front());
            }
        }
    }

    // Laps with an empty list get an entry too, so that an index means the same lap here, in
    // lapPaths_ and in the colours.
    geometry_.laps.resize(smoothedLaps_.size());
    for (std::size_t i = 0; i < smoothedLaps_.size(); ++i) {
        toCanvas(smoothedLaps_[i], canvas, lines_.pixels);
        simplifyPolyline(lines_.pixels, tolerance, lines_.reduced, lines_.stack, lines_.keep);
        toPolygon(lines_.reduced, geometry_.laps[i]);
    }
    geometryStale_ = false;
}

void EnhancedTrackMapPainter::drawTrackBand(QPainter& painter, const QRectF& visible) {
    // The layers nest (8 inside 11 inside 14 px) and the image is clear
    // below the widest, so each is drawn in its colour over the ones below
    // with the Source composition: the pixels of drawing each over the last,
    // through Qt's fast path for translucent fills.
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(Qt::NoPen);
    QColor below(0, 0, 0, 0);
    for (std::size_t i = 0; i < kBandLayers.size(); ++i) {
        // Mixed even when the layer's polygon is missing, and before the skip. The running colour
        // holds everything underneath, as Source replaces pixels instead of blending: its alpha
        // grows from 0.18 to about 0.28 and then about 0.93.
        below = over(below, at(kBandLayers[i].color, kBandLayers[i].alpha));
        if (!geometry_.bandBuilt[i]) {
            continue;
        }
        painter.setBrush(below);
        painter.drawPolygon(geometry_.band[i], Qt::WindingFill);
    }
    if (geometry_.edge.size() >= 2) {
        // The line runs along the middle of the narrowest layer, so its colour has to contain all
        // three layers already.
        QPen edge(over(below, at(0xFFFFFFFF, 0.06)), 1.0);
        edge.setCapStyle(Qt::RoundCap);
        edge.setJoinStyle(Qt::RoundJoin);
        painter.setPen(edge);
        painter.setBrush(Qt::NoBrush);
        visibleRuns(geometry_.edge, visible, runs_);
        strokeRuns(painter, geometry_.edge, runs_);
    }
    painter.restore();
}

void EnhancedTrackMapPainter::drawSectorMarkers(QPainter& painter, QSizeF canvas, const QRectF& shown) {
    const auto* definition = definition_.definition();
    if (definition == nullptr || trackPoints_.isEmpty()) {
        return;
    }
    std::vector<double> starts;
    starts.reserve(definition->sectors.size());
    for (const auto& sector : definition->sectors) {
        starts.push_back(sector.start);
    }
    // Read in step with the sectors: the loop below takes indexes[i] as the track point of
    // sectors[i].
    const auto indexes = sectorMarkerIndexes(trackDistances_, definition->length, starts);
    if (indexes.empty()) {
        return;
    }
    QFont font(ThemeProvider::instance()->faceNotoSans());
    // Sizes here are in canvas pixels and grow with the zoom: at 2, the 10 px font shows at 20 px
    // and the ring's radius of 8 at 16.
    font.setPixelSize(10);
    font.setWeight(QFont::Bold);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    const auto points = trackPoints_.points();
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        const QPointF centre = scaled(points[indexes[i]], canvas);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(at(0xFFFFFFFF, 0.6), 3.0));
        painter.drawEllipse(centre, 8.0, 8.0);
        const QString name = QString::fromStdString(definition->sectors[i].name);
        // With 100 to 300 shown and a name 60 wide, a marker at 110 would start its name at 80 and
        // gets 100 instead; one at 290 gets 240.
        const double textWidth = metrics.horizontalAdvance(name);
        // Above the marker, centred; a marker near the map's edge keeps its
        // name whole inside the part that is shown.
        const double left = std::clamp(centre.x() - textWidth / 2, shown.left(),
                                       std::max(shown.left(), shown.right() - textWidth));
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires; a name too large for the window is then pinned to its top or left.
        const double top = std::clamp(centre.y() - 20, shown.top(),
                                      std::max(shown.top(), shown.bottom() - metrics.height()));
        painter.setPen(Qt::white);
        // drawText takes the baseline, so the ascent is added to the top edge.
        painter.drawText(QPointF(left, top + metrics.ascent()), name);
    }
}

void EnhancedTrackMapPainter::drawLaps(QPainter& painter, const QRectF& visible) {
    for (std::size_t i = 0; i < geometry_.laps.size(); ++i) {
        // Both lists have the same length here, because a new lap list marks the geometry stale
        // and paint rebuilds it before drawing.
        if (lapPaths_[i].isEmpty()) {
            continue;
        }
        QPen pen(QColor::fromRgba(lapColor(i, lapColors_)), 1.0);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        visibleRuns(geometry_.laps[i], visible, runs_);
        strokeRuns(painter, geometry_.laps[i], runs_);
    }
}

// Expects layer_ to be sized and cleared. The band must come first: its Source composition would
// replace whatever had been drawn beneath it.
void EnhancedTrackMapPainter::renderLayer(QSizeF canvas) {
    const QRectF visible = visibleWindow(canvas);
    QPainter painter(&layer_);
    painter.setRenderHint(QPainter::Antialiasing);
    drawZoomed(painter, canvas);
    drawTrackBand(painter, visible);
    drawSectorMarkers(painter, canvas, shownWindow(canvas));
    drawLaps(painter, visible);
    if (const auto band = startFinishBandAt(trackPoints_.points(), 0)) {
        drawStartFinishBand(painter, *band, canvas);
    }
}

void EnhancedTrackMapPainter::paint(QPainter* painter) {
    const double width = this->width();
    const double height = this->height();
    if (width <= 0 || height <= 0) {
        return;
    }
    const QSizeF canvas(width, height);
    const double ratio = window() != nullptr ? window()->effectiveDevicePixelRatio() : 1.0;
    if (geometryStale_ || geometry_.canvas != canvas || geometry_.devicePixelRatio != ratio) {
        buildGeometry(canvas, ratio);
        // The image was drawn from the old outlines, so it has to follow even if no setter marked
        // it.
        layerStale_ = true;
    }
    // ensureLayer stands first so that it runs at every paint; the other way round, a stale layer
    // would skip it and might be drawn at the old size.
    if (ensureLayer(layer_, width, height, ratio) || layerStale_) {
        layer_.fill(Qt::transparent);
        renderLayer(canvas);
        layerStale_ = false;
    }
    painter->drawImage(QRectF(0, 0, width, height), layer_);

    const auto list = highlightPath_.isEmpty() ? trackPoints_.points() : highlightPath_.points();
    const auto index = enhancedHighlight(highlight_, list.size());
    if (!index) {
        return;
    }
    painter->save();
    // Set before the zoom, so that the rectangle is in item coordinates. The highlight goes
    // straight to the item's painter and isn't cut off by the image's edge as the rest is.
    painter->setClipRect(QRectF(0, 0, width, height));
    drawZoomed(*painter, canvas);
    painter->setRenderHint(QPainter::Antialiasing);
    const QPointF centre = scaled(list[*index], canvas);
    painter->setPen(Qt::NoPen);
    painter->setBrush(at(kHighlightBlue, 0.3));
    painter->drawEllipse(centre, 12.0, 12.0);
    painter->setBrush(QColor::fromRgba(kHighlightBlue));
    painter->drawEllipse(centre, 6.0, 6.0);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(Qt::white, 2.0));
    painter->drawEllipse(centre, 6.0, 6.0);
    painter->restore();
}

} // namespace halvex::app
