#pragma once

// The large track map of the lap insights ("EnhancedTrackMapPainter" in
// QML): a track band of offset polygons around the smoothed track line, the
// sector markers of the track's definition, one smoothed line per lap, the
// chequered start/finish band and a highlighted sample, under a fixed 2×
// zoom around a focus point.
//
// Inputs, set at most once per display frame:
//   trackPoints     TrackPointList, the track line in the unit square
//   lapPaths        list of TrackPointList, one per lap
//   lapColors       list of colours; a lap without one takes the palette's
//   highlightIndex  the sample to mark (clamped into its list), or undefined
//   highlightPath   the list the index refers to; trackPoints when empty
//   trackDefinition TrackDefinitionValue; its length and sectors place the
//                   markers
//   zoomFocus       unit-square point the map is zoomed around
// Only a new track line or lap list (another list, not other points), a new
// highlight index or a new focus repaints; new colours, a new highlight path
// or a new definition show at the next repaint.
//
// The track line is smoothed once per list and the laps once per lap list;
// everything but the highlight is drawn once per change of input or size
// into an image of the item's size that later paints reuse.

#include "app/live_views/track_definition_value.h"
#include "app/live_views/track_map_layout.h"
#include "app/live_views/track_map_paint.h"
#include "app/live_views/track_point_list.h"

#include <cstdint>
#include <optional>
#include <vector>

#include <QImage>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace halvex::app {

class EnhancedTrackMapPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(halvex::app::TrackPointList trackPoints READ trackPoints WRITE setTrackPoints NOTIFY
                   trackPointsChanged)
    Q_PROPERTY(QVariantList lapPaths READ lapPaths WRITE setLapPaths NOTIFY lapPathsChanged)
    Q_PROPERTY(QVariantList lapColors READ lapColors WRITE setLapColors NOTIFY lapColorsChanged)
    Q_PROPERTY(
        QVariant highlightIndex READ highlightIndex WRITE setHighlightIndex NOTIFY highlightIndexChanged)
    Q_PROPERTY(halvex::app::TrackPointList highlightPath READ highlightPath WRITE setHighlightPath NOTIFY
                   highlightPathChanged)
    Q_PROPERTY(halvex::app::TrackDefinitionValue trackDefinition READ trackDefinition WRITE setTrackDefinition
                   NOTIFY trackDefinitionChanged)
    Q_PROPERTY(QPointF zoomFocus READ zoomFocus WRITE setZoomFocus NOTIFY zoomFocusChanged)
    Q_PROPERTY(double zoomLevel READ zoomLevel CONSTANT)

public:
    explicit EnhancedTrackMapPainter(QQuickItem* parent = nullptr);

    TrackPointList trackPoints() const { return trackPoints_; }
    void setTrackPoints(const TrackPointList& points);
    QVariantList lapPaths() const;
    void setLapPaths(const QVariantList& paths);
    void setLapPaths(std::vector<TrackPointList> paths);
    QVariantList lapColors() const;
    void setLapColors(const QVariantList& colors);
    QVariant highlightIndex() const;
    void setHighlightIndex(const QVariant& index);
    void setHighlight(std::optional<long long> index);
    TrackPointList highlightPath() const { return highlightPath_; }
    void setHighlightPath(const TrackPointList& path);
    TrackDefinitionValue trackDefinition() const { return definition_; }
    void setTrackDefinition(const TrackDefinitionValue& definition);
    QPointF zoomFocus() const { return zoomFocus_; }
    void setZoomFocus(QPointF focus);
    double zoomLevel() const { return kTrackMapZoom; }

    void paint(QPainter* painter) override;

signals:
    void trackPointsChanged();
    void lapPathsChanged();
    void lapColorsChanged();
    void highlightIndexChanged();
    void highlightPathChanged();
    void trackDefinitionChanged();
    void zoomFocusChanged();

private:
    // What the layer draws, in canvas pixels before the zoom: made once per
    // track line, lap list, size and device pixel ratio, so that a new focus
    // only draws it again.
    struct Geometry {
        QSizeF canvas;
        double devicePixelRatio = 0.0;
        std::array<QPolygonF, 3> band; // half-widths 14, 11 and 8 px
        std::array<bool, 3> bandBuilt{};
        QPolygonF edge; // the track line, closed by its first point again
        std::vector<QPolygonF> laps;
    };

    void buildGeometry(QSizeF canvas, double devicePixelRatio);
    void renderLayer(QSizeF canvas);
    void drawTrackBand(QPainter& painter, const QRectF& visible);
    // `shown`: the names stay whole inside it.
    void drawSectorMarkers(QPainter& painter, QSizeF canvas, const QRectF& shown);
    void drawLaps(QPainter& painter, const QRectF& visible);
    void drawZoomed(QPainter& painter, QSizeF canvas) const;
    // The part of the zoomed canvas the item shows, in canvas coordinates.
    QRectF shownWindow(QSizeF canvas) const;
    QRectF visibleWindow(QSizeF canvas) const;

    TrackPointList trackPoints_;
    std::vector<TrackPointList> lapPaths_;
    std::vector<std::uint32_t> lapColors_;
    std::optional<long long> highlight_;
    TrackPointList highlightPath_;
    TrackDefinitionValue definition_;
    QPointF zoomFocus_{0.5, 0.5};

    // Derived once per track line and per lap list, in the unit square.
    std::vector<Offset> smoothedTrack_;
    std::vector<double> trackDistances_;
    std::vector<std::vector<Offset>> smoothedLaps_;

    Geometry geometry_;
    bool geometryStale_ = true;
    QImage layer_;
    bool layerStale_ = true;

    // Buffers reused by every build.
    LineBuffers lines_;
    std::vector<Offset> polygon_;
    std::vector<Offset> normals_;
    std::vector<PointRun> runs_;
};

} // namespace halvex::app
