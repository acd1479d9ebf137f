#pragma once

// What a chart line draws: one column of values (y) over one column of
// places (x), read in place from whatever owns them: a decoded lap
// (series::LapSeries), one of its views (analysis/insights_series.h,
// analysis/comparison_lap_series.h) or an analysis result. The handle holds a
// shared reference to that owner, so the columns live as long as any chart
// draws them; nothing is copied.
//
// A handle is immutable and cheap to copy. Two handles are equal when they
// are the same handle (made by the same call, or copies of it), not when
// their numbers match: a chart compares identity to decide whether to reduce
// its line again, so a presenter makes a handle once per load and hands the
// same value on. The revision names that load (the presenter's own count);
// the chart reduces again when the handle or its revision differs.
//
// x is either the row index (0, 1, 2, ...) or a column of the owner (the
// time axis in s, the distance axis in m, a result's own unit) that does not
// decrease where it is finite. A row whose x or y is not finite is a gap:
// the line stops there and starts again after it.

#include "series/channel_table.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace halvex::series {
class LapSeries;
}

namespace halvex::app {

// A column of numbers read in place: doubles, floats (the lap series'
// channels) or integers (gears). It does not own its numbers.
class SeriesColumn {
public:
    SeriesColumn() = default;
    SeriesColumn(std::span<const double> values)
        : kind_(Kind::f64)
        , data_(values.data())
        , size_(values.size()) {}
    SeriesColumn(std::span<const float> values)
        : kind_(Kind::f32)
        , data_(values.data())
        , size_(values.size()) {}
    SeriesColumn(std::span<const int> values)
        : kind_(Kind::i32)
        , data_(values.data())
        , size_(values.size()) {}
    template <typename T>
    requires std::is_same_v<T, double> || std::is_same_v<T, float> || std::is_same_v<T, int>
    SeriesColumn(const std::vector<T>& values)
        : SeriesColumn(std::span<const T>(values)) {}

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    double operator[](std::size_t index) const {
        switch (kind_) {
        case Kind::f32:
            return static_cast<const float*>(data_)[index];
        case Kind::i32:
            return static_cast<const int*>(data_)[index];
        case Kind::f64:
            break;
        }
        return static_cast<const double*>(data_)[index];
    }

    // Calls `visitor` with the column as a span of its own element type, so
    // that a loop over many rows is compiled once per type.
    template <typename Visitor>
    decltype(auto) visit(Visitor&& visitor) const {
        switch (kind_) {
        case Kind::f32:
            return visitor(std::span<const float>(static_cast<const float*>(data_), size_));
        case Kind::i32:
            return visitor(std::span<const int>(static_cast<const int*>(data_), size_));
        case Kind::f64:
            break;
        }
        return visitor(std::span<const double>(static_cast<const double*>(data_), size_));
    }

private:
    enum class Kind : std::uint8_t { f64, f32, i32 };
    Kind kind_ = Kind::f64;
    const void* data_ = nullptr;
    std::size_t size_ = 0;
};

class SeriesHandle {
    Q_GADGET
    QML_VALUE_TYPE(seriesHandle)
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(qulonglong revision READ revision CONSTANT)

public:
    // The x of a lap series' channel.
    enum class LapAxis { index, time, distance };

    // A handle of no series: it draws nothing.
    SeriesHandle() = default;

    // `y` over the row index. The column must point into `owner`.
    template <typename Owner>
    static SeriesHandle overIndex(std::shared_ptr<const Owner> owner, SeriesColumn y,
                                  std::uint64_t revision = 0) {
        return SeriesHandle(std::move(owner), {}, y, true, revision);
    }
    // `y` over `x`, both pointing into `owner`; as many rows as the shorter.
    template <typename Owner>
    static SeriesHandle overColumn(std::shared_ptr<const Owner> owner, SeriesColumn x, SeriesColumn y,
                                   std::uint64_t revision = 0) {
        return SeriesHandle(std::move(owner), x, y, false, revision);
    }
    // A channel of a decoded lap over one of its axes; a channel the decode
    // skipped has no rows.
    static SeriesHandle ofLap(std::shared_ptr<const series::LapSeries> lap, series::Channel channel,
                              LapAxis axis = LapAxis::index, std::uint64_t revision = 0);
    // Numbers the handle keeps itself: a result made for the chart.
    static SeriesHandle ofValues(std::vector<double> y, std::uint64_t revision = 0);
    static SeriesHandle ofPoints(std::vector<double> x, std::vector<double> y, std::uint64_t revision = 0);

    bool isNull() const { return !state_; }
    std::size_t size() const;
    int count() const;
    qulonglong revision() const { return state_ ? state_->revision : 0; }

    // True when x is the row index.
    bool indexAxis() const { return !state_ || state_->indexAxis; }
    double x(std::size_t row) const { return state_->indexAxis ? static_cast<double>(row) : state_->x[row]; }
    double y(std::size_t row) const { return state_->y[row]; }
    // Empty for a handle over the row index.
    SeriesColumn xColumn() const { return state_ ? state_->x : SeriesColumn(); }
    SeriesColumn yColumn() const { return state_ ? state_->y : SeriesColumn(); }

    bool operator==(const SeriesHandle& other) const { return state_ == other.state_; }

private:
    struct State {
        std::shared_ptr<const void> owner;
        SeriesColumn x;
        SeriesColumn y;
        bool indexAxis = true;
        std::uint64_t revision = 0;
    };

    SeriesHandle(std::shared_ptr<const void> owner, SeriesColumn x, SeriesColumn y, bool indexAxis,
                 std::uint64_t revision);

    std::shared_ptr<const State> state_;
};

} // namespace halvex::app
