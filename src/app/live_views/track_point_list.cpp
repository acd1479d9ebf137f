/*
 * Keeps the points in one constant vector that copies of the list share.
 */
#include "app/live_views/track_point_list.h"

namespace halvex::app {

TrackPointList::TrackPointList(std::vector<Offset> points)
    : points_(std::make_shared<const std::vector<Offset>>(std::move(points))) {}

std::span<const Offset> TrackPointList::points() const {
    // A default-constructed list owns no vector; it reads as empty and equals other lists made
    // that way.
    if (!points_) {
        return {};
    }
    return *points_;
}

QPointF TrackPointList::point(int index) const {
    const auto list = points();
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        return {};
    }
    return {list[static_cast<std::size_t>(index)].dx, list[static_cast<std::size_t>(index)].dy};
}

} // namespace halvex::app
