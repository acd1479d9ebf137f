#pragma once

// A point list of the track maps as QML passes it around: an immutable,
// shared list of unit-square points, cheap to copy. Two lists are equal when
// they are the same list (made by the same call), not when their points
// match: the painters compare identity to decide whether to rebuild, so a
// presenter makes a list once per track or lap and hands the same value on.

#include "app/live_views/track_map_geometry.h"

#include <memory>
#include <span>
#include <vector>

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

namespace halvex::app {

class TrackPointList {
    Q_GADGET
    QML_VALUE_TYPE(trackPointList)
    Q_PROPERTY(int count READ count CONSTANT)

public:
    TrackPointList() = default;
    explicit TrackPointList(std::vector<Offset> points);

    std::span<const Offset> points() const;
    int count() const { return static_cast<int>(points().size()); }
    bool isEmpty() const { return points().empty(); }

    // The point at `index` as (x, y); (0, 0) outside the list.
    Q_INVOKABLE QPointF point(int index) const;

    bool operator==(const TrackPointList& other) const { return points_ == other.points_; }

private:
    std::shared_ptr<const std::vector<Offset>> points_;
};

} // namespace halvex::app
