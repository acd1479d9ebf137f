/*
 * Prepares the time delta for drawing: the constructor makes the curve and the bottom axis, then
 * calls showRange over the full width. Later showRange calls replace only the y range, the left
 * axis and the grid, and report whether anything changed. When the load holds no points,
 * messageKey gives the reason and the chart parts stay at their defaults.
 */
#include "app/comparison/delta_chart.h"

#include "catalog/display_helpers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace halvex::app {

namespace {

const QColor kAhead(0xF9, 0x17, 0x2B);  // lap 1 ahead
const QColor kBehind(0x00, 0xFF, 0x15); // lap 2 ahead
const QColor kNeutral(0xC4, 0xC4, 0xC4);
// Half-width in seconds of the band treated as zero by the left axis colours and the grid filter.
constexpr double kZero = 0.01;

} // namespace

DeltaChart::DeltaChart(std::shared_ptr<const analysis::ComparisonLoad> load, std::uint64_t revision)
    : load_(std::move(load)) {
    if (!load_ || load_->delta.status != analysis::TimeDelta::Status::points) {
        return;
    }
    const auto& points = load_->delta.points;
    series_ = SeriesHandle::overColumn(load_, SeriesColumn(points.x), SeriesColumn(points.y), revision);

    ChartAxis::Spec bottom;
    bottom.interval = kLabelInterval;
    bottom.atMinimum = false;
    bottom.atMaximum = false;
    bottom.reserved = 32;
    bottom.text = [maxX = load_->delta.maxX](double x) -> std::optional<AxisLabel> {
        // The negated test also rejects NaN, which x < 0.0 would let through.
        if (!(x >= 0.0) || x > maxX) {
            return std::nullopt;
        }
        return AxisLabel{QString::fromStdString(catalog::getLapTimeFormat(std::clamp(x, 0.0, maxX))), {}};
    };
    bottomAxis_ = ChartAxis(std::move(bottom));
    showRange(0.0, load_->delta.maxX);
}

// An empty key means either points to draw or no load at all, so it does not prove that there is a
// curve.
QString DeltaChart::messageKey() const {
    if (!load_) {
        return {};
    }
    switch (load_->delta.status) {
    case analysis::TimeDelta::Status::needBothLaps:
        return QStringLiteral("compareLapsNeedBothLaps");
    case analysis::TimeDelta::Status::notEnoughDataPoints:
        return QStringLiteral("compareLapsNotEnoughDataPoints");
    case analysis::TimeDelta::Status::noDeltaData:
        return QStringLiteral("compareLapsNoDeltaData");
    case analysis::TimeDelta::Status::points:
        break;
    }
    return {};
}

double DeltaChart::maxX() const {
    return load_ ? load_->delta.maxX : 0.0;
}

bool DeltaChart::showRange(double minX, double maxX) {
    if (!load_ || load_->delta.status != analysis::TimeDelta::Status::points) {
        return false;
    }
    analysis::DeltaRange next;
    const bool visible = analysis::deltaRangeIn(load_->delta.points, minX, maxX, next);
    if (!visible) {
        // The old range and axes stay in place. Coming back to the same range still returns true,
        // because the shortcut below also requires visible_.
        const bool changed = visible_;
        visible_ = false;
        return changed;
    }
    if (ranged_ && visible_ && next.minY == range_.minY && next.maxY == range_.maxY) {
        return false;
    }
    visible_ = true;
    ranged_ = true;
    range_ = next;
    // Six steps over the range: from -0.6 to 1.2 the interval is 0.3.
    const double interval = (next.maxY - next.minY) / 6.0;

    ChartAxis::Spec left;
    left.interval = interval;
    left.atMinimum = false;
    left.atMaximum = false;
    left.reserved = 48;
    left.text = [](double value) -> std::optional<AxisLabel> {
        // 0.3 reads "+0.3s" in red, -0.3 reads "-0.3s" in green, and 0.004 reads "+0.0s" in grey.
        const QColor color = value > kZero ? kAhead : (value < -kZero ? kBehind : kNeutral);
        return AxisLabel{(value >= 0.0 ? QStringLiteral("+") : QString()) + QString::number(value, 'f', 1) +
                             QStringLiteral("s"),
                         color};
    };
    leftAxis_ = ChartAxis(std::move(left));

    ChartGrid::Spec grid;
    grid.interval = interval;
    grid.line = {QColor(255, 255, 255, 153), 1.5, {}};
    // Keeps only the zero line: with an interval of 0.3, the lines at 0.3 and -0.3 are dropped.
    // The style is captured by copy because grid is moved from below.
    grid.filter = [line = grid.line](double value) -> std::optional<GridLineStyle> {
        if (std::abs(value) > kZero) {
            return std::nullopt;
        }
        return line;
    };
    grid_ = ChartGrid(std::move(grid));
    return true;
}

QPointF DeltaChart::pointAt(int row) const {
    // The sign is tested before the cast, which would turn -1 into a huge index. A row out of
    // range gives (0, 0), the same as a real point at the origin.
    if (!load_ || row < 0 || static_cast<std::size_t>(row) >= load_->delta.points.size()) {
        return {};
    }
    const auto i = static_cast<std::size_t>(row);
    return {load_->delta.points.x[i], load_->delta.points.y[i]};
}

QString DeltaChart::valueText(double value) {
    return (value >= 0.0 ? QStringLiteral("+") : QString()) + QString::number(value, 'f', 3) +
           QStringLiteral("s");
}

QColor DeltaChart::valueColor(double value) {
    // There is no neutral band here, unlike on the axis: 0.004 is red, and so is exactly 0.
    return value >= 0.0 ? kAhead : kBehind;
}

} // namespace halvex::app
