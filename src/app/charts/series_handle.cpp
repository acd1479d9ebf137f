/*
 * Makes the handles that chart lines read. The factories differ in who owns the numbers, a lap
 * passed in or a block allocated here, but each ends in the private constructor, which puts the
 * owner and its column views into one constant state that copies share.
 */
#include "app/charts/series_handle.h"

#include "series/lap_series.h"

#include <algorithm>
#include <limits>

namespace halvex::app {

namespace {

struct OwnValues {
    std::vector<double> x;
    std::vector<double> y;
};

} // namespace

SeriesHandle::SeriesHandle(std::shared_ptr<const void> owner, SeriesColumn x, SeriesColumn y, bool indexAxis,
                           std::uint64_t revision)
    : state_(std::make_shared<const State>(State{std::move(owner), x, y, indexAxis, revision})) {}

SeriesHandle SeriesHandle::ofLap(std::shared_ptr<const series::LapSeries> lap, series::Channel channel,
                                 LapAxis axis, std::uint64_t revision) {
    if (!lap) {
        return {};
    }
    const auto floats = lap->column(channel);
    // A channel without a float column is read from its clock column; if that is empty too, the
    // handle has no rows.
    const SeriesColumn y = floats.empty() ? SeriesColumn(lap->clockColumn(channel)) : SeriesColumn(floats);
    switch (axis) {
    case LapAxis::time:
        return overColumn(lap, SeriesColumn(lap->time()), y, revision);
    case LapAxis::distance:
        return overColumn(lap, SeriesColumn(lap->distance()), y, revision);
    case LapAxis::index:
        break;
    }
    return overIndex(lap, y, revision);
}

SeriesHandle SeriesHandle::ofValues(std::vector<double> y, std::uint64_t revision) {
    auto owner = std::make_shared<OwnValues>();
    owner->y = std::move(y);
    // The view is taken once the values sit in the owner; moving the shared pointer afterwards
    // leaves their address unchanged.
    const SeriesColumn column(owner->y);
    return overIndex(std::shared_ptr<const OwnValues>(std::move(owner)), column, revision);
}

SeriesHandle SeriesHandle::ofPoints(std::vector<double> x, std::vector<double> y, std::uint64_t revision) {
    auto owner = std::make_shared<OwnValues>();
    owner->x = std::move(x);
    owner->y = std::move(y);
    const SeriesColumn xs(owner->x);
    const SeriesColumn ys(owner->y);
    return overColumn(std::shared_ptr<const OwnValues>(std::move(owner)), xs, ys, revision);
}

std::size_t SeriesHandle::size() const {
    if (!state_) {
        return 0;
    }
    // Over the index the x column is empty, so a minimum would give 0. Otherwise 5 places over 3
    // values count as 3 rows.
    return state_->indexAxis ? state_->y.size() : std::min(state_->x.size(), state_->y.size());
}

int SeriesHandle::count() const {
    // Capped before the cast, so a huge size cannot turn negative.
    return static_cast<int>(std::min<std::size_t>(size(), std::numeric_limits<int>::max()));
}

} // namespace halvex::app
