/*
 * Turns one session's laps or positions into what a chart draws: the points, the value range, the
 * labelled axes and the grids. Each constructor does all the work in one pass, first the points,
 * then the range, and only then the interval, since the interval is derived from the range and
 * shared by the left axis and the horizontal grid. Afterwards the objects are only read: the row
 * lookups index the vector kept from construction, so a row is the same index in the series and in
 * that vector.
 */
#include "app/session_insights/session_charts.h"

#include "analysis/session_insights.h"
#include "catalog/display_helpers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace halvex::app {

namespace {

constexpr double kLeftReserved = 78.0;
constexpr double kBottomReserved = 32.0;
constexpr int kLabelPixels = 11;

// Faint light lines, 10 % of white.
ChartGrid gridEvery(double interval) {
    return ChartGrid({.interval = interval,
                      .line = {.color = QColor(255, 255, 255, 26), .width = 1.0, .dash = {}},
                      .filter = {}});
}

// The tolerance accepts a value a rounding error away from an integer, such as 2.9999999999. NaN
// fails the comparison and counts as not whole.
bool whole(double value) {
    return std::abs(value - std::round(value)) < 1e-9;
}

// Every whole x, the ends included.
ChartAxis lapAxis() {
    return ChartAxis({.interval = 1.0,
                      .atMinimum = true,
                      .atMaximum = true,
                      .reserved = kBottomReserved,
                      .text = [](double value) -> std::optional<AxisLabel> {
                          if (!whole(value)) {
                              return std::nullopt;
                          }
                          return AxisLabel{QString::number(std::lround(value)), QColor()};
                      },
                      .color = Qt::white,
                      .pixelSize = kLabelPixels});
}

} // namespace

// Splits the range into five raw steps and rounds that step up to a listed multiple. A range of
// 7.5 gives raw 1.5, magnitude 1 and interval 2; a range of 40 gives raw 8, above 5, and so falls
// through to 10.
double sessionAxisInterval(double range) {
    // A range of 0, as when the times are all equal, would otherwise reach log10(0) and end in an
    // interval of 0.
    if (!std::isfinite(range) || !(range > 0.0)) {
        return 1.0;
    }
    const double raw = range / 5.0;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double step : {1.0, 2.0, 2.5, 5.0}) {
        // The slack keeps a raw step that rounding left just above a multiple from jumping to the
        // next larger one.
        if (step * magnitude >= raw * (1.0 - 1e-9)) {
            return step * magnitude;
        }
    }
    return 10.0 * magnitude;
}

// --- Race pace.

RacePaceChart::RacePaceChart(const std::vector<model::FMLap>& laps, std::uint64_t revision, QObject* parent)
    : QObject(parent) {
    std::vector<double> x;
    for (std::size_t i = 0; i < laps.size(); ++i) {
        const double time = laps[i].lapTime;
        x.push_back(static_cast<double>(i + 1));
        times_.push_back(time);
        if (const auto type = laps[i].lapType()) {
            // The chart is the band's QObject parent and deletes it; bands_ only refers to it.
            // Untyped laps add no band, so an index in bands_ is not a lap's row.
            auto* band = new ChartBand(this);
            band->setFrom(static_cast<double>(i + 1));
            band->setTo(static_cast<double>(i + 2));
            QColor color = QColor::fromRgba(analysis::sessionLapTypeColor(*type));
            color.setAlpha(kBandAlpha);
            band->setColor(color);
            bands_.push_back(band);
        }
    }
    // Only the range skips non-finite times, because a NaN breaks the ordering min_element and
    // max_element need. times_ keeps them, so rows still match laps. With no finite time the range
    // stays at its defaults, 0 to 1.
    std::vector<double> finite;
    std::copy_if(times_.begin(), times_.end(), std::back_inserter(finite),
                 [](double t) { return std::isfinite(t); });
    if (!finite.empty()) {
        yMin_ = *std::min_element(finite.begin(), finite.end());
        yMax_ = *std::max_element(finite.begin(), finite.end());
    }
    // x is given away, but times_ is not moved: pointAt, tooltipText and xMax still read it.
    series_ = SeriesHandle::ofPoints(std::move(x), times_, revision);
    const double interval = sessionAxisInterval(yMax_ - yMin_);
    leftAxis_ = ChartAxis(
        {.interval = interval,
         .atMinimum = false,
         .atMaximum = false,
         .reserved = kLeftReserved,
         .text = [](double value) -> std::optional<AxisLabel> {
             return AxisLabel{QString::fromStdString(catalog::getLapTimeFormat(value, true)), QColor()};
         },
         .color = Qt::white,
         .pixelSize = kLabelPixels});
    bottomAxis_ = lapAxis();
    grid_ = gridEvery(interval);
    verticalGrid_ = gridEvery(1.0);
}

QList<QObject*> RacePaceChart::bandObjects() const {
    return QList<QObject*>(bands_.begin(), bands_.end());
}

QPointF RacePaceChart::pointAt(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= times_.size()) {
        return {};
    }
    // Adds the same 1 as the constructor, so row 0 lies at x = 1.
    return {static_cast<double>(row + 1), times_[static_cast<std::size_t>(row)]};
}

QString RacePaceChart::tooltipText(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= times_.size()) {
        return {};
    }
    return QString::fromStdString(catalog::getLapTimeFormat(times_[static_cast<std::size_t>(row)]));
}

// --- Positions.

PositionsChart::PositionsChart(const std::vector<std::int64_t>& positions, double maxPosition,
                               std::uint64_t revision, QObject* parent)
    : QObject(parent)
    , positions_(positions) {
    std::vector<double> x;
    std::vector<double> y;
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        x.push_back(static_cast<double>(i));
        y.push_back(static_cast<double>(positions_[i]));
    }
    series_ = SeriesHandle::ofPoints(std::move(x), std::move(y), revision);
    // The range follows the given maximum, not the positions themselves. A maximum of 20 gives a
    // top of 24.
    yMax_ = 1.2 * (std::isfinite(maxPosition) && maxPosition > 0.0 ? maxPosition : 1.0);
    // Positions are whole, so the interval is too: a maximum of 10 gives a top of 12, a step of
    // 2.5 and an interval of 3. A maximum of 1 gives a step of 0.05, which rounds to 0; the lower
    // bound lifts it to 1.
    const double interval = std::max(1.0, std::round(sessionAxisInterval(yMax_ - 1.0)));
    // Position 1 labelled at the bottom only when the labels step by one,
    // so it never crowds the first label above it.
    leftAxis_ = ChartAxis({.interval = interval,
                           .atMinimum = interval <= 1.0,
                           .atMaximum = false,
                           .reserved = 40.0,
                           .text = [](double value) -> std::optional<AxisLabel> {
                               if (!whole(value)) {
                                   return std::nullopt;
                               }
                               return AxisLabel{QString::number(std::lround(value)), QColor()};
                           },
                           .color = Qt::white,
                           .pixelSize = kLabelPixels});
    bottomAxis_ = lapAxis();
    grid_ = gridEvery(interval);
    verticalGrid_ = gridEvery(1.0);
}

QPointF PositionsChart::pointAt(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= positions_.size()) {
        return {};
    }
    // No offset here, unlike race pace: row 0 is the start position at x = 0, so row 3 is the
    // position after the third lap.
    return {static_cast<double>(row), static_cast<double>(positions_[static_cast<std::size_t>(row)])};
}

QString PositionsChart::tooltipText(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= positions_.size()) {
        return {};
    }
    return QString::number(positions_[static_cast<std::size_t>(row)]);
}

} // namespace halvex::app
