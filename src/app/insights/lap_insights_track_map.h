#pragma once

// The lap insights screen's track map: which map the lap gets and what it
// draws, made once per load, and the link with the charts through the
// frame's hovered sample.
//
//   enhanced     an F1 lap (an F1 25 session, or F1 packets) whose track's
//                outline was fitted to the lap's line in the load: the
//                outline, the lap's line over it and the hovered sample,
//                under the painter's fixed 2× zoom about the frame's focus;
//                the pointer over it marks the sample under it.
//   simple       every other lap with a line of two points or more: the map
//                polyline (the centre line, else the driven line) drawn as a
//                road with the driven line over it, and the hovered sample.
//   placeholder  no line to draw.
//
// The point lists are TrackPointList values made here once, so the painters
// keep their cached images while only the highlight moves. The marker and
// the pointer's sample use the chart core's one pair of index mappings
// (chart_frame_rules.h) over the lap's sample count (speed samples, else
// throttle samples).

#include "analysis/lap_insights_load.h"
#include "app/charts/chart_frame.h"
#include "app/live_views/track_definition_value.h"
#include "app/live_views/track_point_list.h"
#include "model/enums.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace halvex::app {

// The drawing's width over its height: the points' x span over their y span
// within [0.6, 2.4]; 1 without a y span or without finite points.
double trackMapAspectRatio(std::span<const Offset> points);
double clampTrackMapAspectRatio(double ratio);

// The point of a line of `points` points that a lap sample marks; none for
// no sample, 0 for a line of one point or a lap of one sample.
std::optional<std::size_t> mapTelemetryIndexToPolyline(std::optional<long long> sample, std::size_t points,
                                                       std::size_t samples);

// Where a drawing `drawing` big (centred in its area) shows the unit point
// of the map under the enhanced painter's zoom about `focus`, and back: the
// unit point under a position in the drawing, clamped into the unit square.
QPointF enhancedMapPosition(QPointF unitPoint, QSizeF drawing, QPointF focus);
QPointF enhancedMapPoint(QPointF position, QSizeF drawing, QPointF focus);

class LapInsightsTrackMap : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The lap insights presenter makes the map of each load")
    Q_PROPERTY(Kind kind READ kind CONSTANT)
    Q_PROPERTY(bool enhanced READ enhanced CONSTANT)
    Q_PROPERTY(bool simple READ simple CONSTANT)
    Q_PROPERTY(qreal aspectRatio READ aspectRatio CONSTANT)
    // The simple map: its two lines and their runs (TrackMapPainter).
    Q_PROPERTY(QVariantList paths READ paths CONSTANT)
    Q_PROPERTY(QVariantList segments READ segments CONSTANT)
    // The enhanced map (EnhancedTrackMapPainter).
    Q_PROPERTY(halvex::app::TrackPointList outline READ outline CONSTANT)
    Q_PROPERTY(QVariantList lapPaths READ lapPaths CONSTANT)
    Q_PROPERTY(QVariantList lapColors READ lapColors CONSTANT)
    Q_PROPERTY(halvex::app::TrackPointList lapLine READ lapLine CONSTANT)
    Q_PROPERTY(halvex::app::TrackDefinitionValue trackDefinition READ trackDefinition CONSTANT)
    // The hovered sample's point, undefined for none; the zoom's focus.
    Q_PROPERTY(QVariant highlightIndex READ highlightIndex NOTIFY highlightChanged)
    Q_PROPERTY(QPointF focus READ focus NOTIFY highlightChanged)

public:
    enum Kind { Placeholder, Simple, Enhanced };
    Q_ENUM(Kind)

    struct Lap {
        std::shared_ptr<const analysis::LapInsights> insights; // required
        model::GameId game = model::GameId::forzaMotorsport;
    };

    // `frame` holds the hovered sample and the focus; it must outlive the map.
    LapInsightsTrackMap(const Lap& lap, ChartFrame* frame, QObject* parent = nullptr);

    Kind kind() const { return kind_; }
    bool enhanced() const { return kind_ == Enhanced; }
    bool simple() const { return kind_ == Simple; }
    qreal aspectRatio() const { return aspectRatio_; }
    QVariantList paths() const { return paths_; }
    QVariantList segments() const { return segments_; }
    TrackPointList outline() const { return outline_; }
    QVariantList lapPaths() const;
    QVariantList lapColors() const;
    TrackPointList lapLine() const { return lapLine_; }
    TrackDefinitionValue trackDefinition() const { return definition_; }
    QVariant highlightIndex() const;
    QPointF focus() const;

    // The line a touched chart sample zooms the map onto: the lap line the
    // map draws its marker on.
    TrackPointList mapLine() const { return markerLine_; }
    std::size_t sampleCount() const { return samples_; }

    // The pointer at `position` in the enhanced drawing of `drawing` size:
    // the sample of the lap line's point nearest to it is marked. Nothing on
    // the other maps.
    Q_INVOKABLE void hover(QPointF position, QSizeF drawing);
    // The pointer left the enhanced map: nothing is marked.
    Q_INVOKABLE void leave();

signals:
    void highlightChanged();

private:
    Kind kind_ = Placeholder;
    qreal aspectRatio_ = 1.0;
    QVariantList paths_;
    QVariantList segments_;
    TrackPointList outline_;
    TrackPointList lapLine_;
    TrackPointList markerLine_;
    TrackDefinitionValue definition_;
    std::size_t samples_ = 0;
    QPointer<ChartFrame> frame_;
};

} // namespace halvex::app
