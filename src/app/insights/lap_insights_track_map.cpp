/*
 * Turns a lap's lines into one of three maps and keeps one marked sample in step between the map
 * and the charts. The constructor picks the map and fixes its lines, colours and aspect ratio;
 * afterwards only the mark and the zoom's focus change, and both live in the shared frame. A
 * pointer position goes through the inverse of the zoom to a unit point, then to the nearest line
 * point and its lap sample, which is handed to the frame. The frame's change signal comes back as
 * highlightChanged, and reading the highlight maps the sample to a line point again.
 */
#include "app/insights/lap_insights_track_map.h"

#include "app/charts/chart_frame_rules.h"
#include "app/insights/lap_insights_chart_rules.h"
#include "app/live_views/track_map_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QColor>
#include <QVariantMap>

namespace halvex::app {

namespace {

// One stroke over the points 0 to `last`; callers pass the point count less one.
QVariantMap run(int last, double width, const QColor& color) {
    return {{QStringLiteral("startIndex"), 0},
            {QStringLiteral("endIndex"), last},
            {QStringLiteral("strokeWidth"), width},
            {QStringLiteral("color"), color}};
}

const QColor kEnhancedLap(0xFF, 0x66, 0x00);

} // namespace

// NaN, infinite, zero and negative ratios become 1 before the clamp, which would let a NaN
// through.
double clampTrackMapAspectRatio(double ratio) {
    if (!std::isfinite(ratio) || ratio <= 0.0) {
        return 1.0;
    }
    return std::clamp(ratio, 0.6, 2.4);
}

// Points 300 wide and 100 high give 3, clamped to 2.4. A point with one non-finite coordinate is
// left out whole, so it can't stretch either span.
double trackMapAspectRatio(std::span<const Offset> points) {
    double minX = std::numeric_limits<double>::infinity();
    double minY = minX;
    double maxX = -minX;
    double maxY = -minX;
    for (const auto& p : points) {
        if (!std::isfinite(p.dx) || !std::isfinite(p.dy)) {
            continue;
        }
        minX = std::min(minX, p.dx);
        maxX = std::max(maxX, p.dx);
        minY = std::min(minY, p.dy);
        maxY = std::max(maxY, p.dy);
    }
    // With no finite point the bounds are still infinite and reversed, so this returns before they
    // are subtracted. A vertical line passes with an x span of 0, and the clamp turns its ratio of
    // 0 into 1.
    if (!(maxY > minY) || !(maxX >= minX)) {
        return 1.0;
    }
    return clampTrackMapAspectRatio((maxX - minX) / (maxY - minY));
}

std::optional<std::size_t> mapTelemetryIndexToPolyline(std::optional<long long> sample, std::size_t points,
                                                       std::size_t samples) {
    if (!sample) {
        return std::nullopt;
    }
    if (points <= 1 || samples <= 1) {
        return 0;
    }
    return sampleToMapIndex(*sample, samples, points);
}

// With the window starting at 0.25, a 2× zoom and a drawing 400 wide, unit x 0.5 lands at (0.5 -
// 0.25) * 2 * 400 = 200. enhancedMapPoint takes 200 back to 0.5, so the two must change together.
QPointF enhancedMapPosition(QPointF unitPoint, QSizeF drawing, QPointF focus) {
    const Offset origin = zoomWindowOrigin({focus.x(), focus.y()});
    return {(unitPoint.x() - origin.dx) * kTrackMapZoom * drawing.width(),
            (unitPoint.y() - origin.dy) * kTrackMapZoom * drawing.height()};
}

QPointF enhancedMapPoint(QPointF position, QSizeF drawing, QPointF focus) {
    const Offset origin = zoomWindowOrigin({focus.x(), focus.y()});
    const auto axis = [](double at, double size, double start) {
        // A drawing without a size yet, or a non-finite position, yields the window's start
        // instead of a division by zero.
        if (!(size > 0.0) || !std::isfinite(at)) {
            return std::clamp(start, 0.0, 1.0);
        }
        return std::clamp(start + at / size / kTrackMapZoom, 0.0, 1.0);
    };
    return {axis(position.x(), drawing.width(), origin.dx), axis(position.y(), drawing.height(), origin.dy)};
}

LapInsightsTrackMap::LapInsightsTrackMap(const Lap& lap, ChartFrame* frame, QObject* parent)
    : QObject(parent)
    , frame_(frame) {
    const auto& insights = *lap.insights;
    const auto& view = *insights.series;
    const auto& samples = view.samples();
    samples_ = lapSampleCount(samples.speed.size(), samples.throttle.size());
    const auto& lines = view.trackLines();
    const bool f1 = lap.game == model::GameId::f125 || view.hasF1Telemetry();

    // An F1 lap missing the track, the fitted map or a usable outline still gets the simple map if
    // it has a line.
    if (f1 && insights.track && insights.trackMap && insights.trackMap->outline.size() >= 2) {
        kind_ = Enhanced;
        outline_ = TrackPointList(insights.trackMap->outline);
        if (!insights.trackMap->lapLine.empty()) {
            lapLine_ = TrackPointList(insights.trackMap->lapLine);
        }
        // Without a lap line the mark sits on the outline, though hover() then does nothing.
        markerLine_ = lapLine_.isEmpty() ? outline_ : lapLine_;
        definition_ = TrackDefinitionValue(insights.track);
        aspectRatio_ = clampTrackMapAspectRatio(insights.trackMap->aspectRatio);
    } else {
        const auto& polyline = lines.centre.empty() ? lines.driven : lines.centre;
        if (polyline.size() < 2) {
            kind_ = Placeholder;
        } else {
            kind_ = Simple;
            const TrackPointList first(polyline);
            // When only one of the two lines exists, it serves as both the road and the line over
            // it.
            const TrackPointList second =
                lines.centre.empty() || lines.driven.empty() ? first : TrackPointList(lines.driven);
            markerLine_ = first;
            const int firstLast = first.count() - 1;
            const int secondLast = second.count() - 1;
            paths_ = {QVariant::fromValue(first), QVariant::fromValue(second)};
            // One list of runs per path, in the order of `paths_`: three strokes from wide to
            // narrow for the road, one thin stroke for the second line.
            segments_ = {QVariantList{run(firstLast, 16.0, QColor(255, 255, 255, 38)),
                                      run(firstLast, 14.0, QColor(0x20, 0x20, 0x24)),
                                      run(firstLast, 5.0, QColor(0xFF, 0x45, 0x00, 153))},
                         QVariantList{run(secondLast, 2.0, QColor(0xF5, 0xA4, 0x0D))}};
            // The lap's own extent in the game's units: the unit square has
            // lost it.
            const auto positions = view.positions();
            aspectRatio_ =
                positions.size() >= 2 ? trackMapAspectRatio(positions) : trackMapAspectRatio(polyline);
        }
    }
    if (frame_) {
        connect(frame_, &ChartFrame::mapLinkChanged, this, &LapInsightsTrackMap::highlightChanged);
    }
}

QVariantList LapInsightsTrackMap::lapPaths() const {
    if (lapLine_.isEmpty()) {
        return {};
    }
    return {QVariant::fromValue(lapLine_)};
}

QVariantList LapInsightsTrackMap::lapColors() const {
    if (lapLine_.isEmpty()) {
        return {};
    }
    return {kEnhancedLap};
}

// An empty QVariant reaches QML as undefined, which means no mark.
QVariant LapInsightsTrackMap::highlightIndex() const {
    if (!frame_ || kind_ == Placeholder) {
        return {};
    }
    const auto index = mapTelemetryIndexToPolyline(frame_->hoverSampleIndex(),
                                                   static_cast<std::size_t>(markerLine_.count()), samples_);
    return index ? QVariant(static_cast<int>(*index)) : QVariant();
}

QPointF LapInsightsTrackMap::focus() const {
    return frame_ ? frame_->trackMapFocus() : QPointF(0.5, 0.5);
}

void LapInsightsTrackMap::hover(QPointF position, QSizeF drawing) {
    if (kind_ != Enhanced || !frame_ || lapLine_.isEmpty() || samples_ == 0) {
        return;
    }
    // The focus in force now is the one the map is drawn with, so the position is undone with the
    // same window.
    const QPointF p = enhancedMapPoint(position, drawing, frame_->trackMapFocus());
    const auto points = markerLine_.points();
    std::size_t nearest = 0;
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double dx = points[i].dx - p.x();
        const double dy = points[i].dy - p.y();
        const double d = dx * dx + dy * dy;
        // Squared distances are enough to compare. The strict test keeps the first of equally near
        // points, and a NaN distance never wins.
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    const auto sample = mapToSampleIndex(static_cast<long long>(nearest), points.size(), samples_);
    frame_->setMapHover(static_cast<long long>(sample), p);
}

void LapInsightsTrackMap::leave() {
    // Only the enhanced map sets a map hover, so only it clears one.
    if (kind_ == Enhanced && frame_) {
        frame_->clearMapHover();
    }
}

} // namespace halvex::app
