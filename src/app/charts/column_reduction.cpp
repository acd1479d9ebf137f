/*
 * Thins a series to the rows that matter at device resolution, and finds the row nearest to a
 * chart x. reduceToColumns works out the visible x window, has rowsAround pick the rows that cover
 * it, and feeds them to a Reducer, which keeps at most four rows per device pixel column and
 * splits the output into runs at gaps. Only row numbers are written, so the caller reads the
 * values from the series. The searches rely on finite x values that do not decrease from row to
 * row.
 */
#include "app/charts/column_reduction.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace halvex::app {

namespace {

// Far beyond any canvas, inside what a 64-bit column number holds.
constexpr double kColumnLimit = 1e15;

// The rows seen so far in one device column: first, last, lowest and highest are row numbers, low
// and high the values at the latter two.
struct Column {
    std::size_t first = 0;
    std::size_t last = 0;
    std::size_t lowest = 0;
    std::size_t highest = 0;
    double low = 0.0;
    double high = 0.0;
    long long number = 0;
};

// Collects one column at a time: open_ says whether column_ holds rows not yet written, and
// runStart_ is the output size at which the current run began. It starts at 0, so the output must
// be empty when a Reducer is made.
class Reducer {
public:
    explicit Reducer(ReducedRows& out)
        : out_(out) {}

    template <typename XAt, typename Y>
    void run(XAt xAt, std::span<const Y> ys, RowSpan span, double origin, double scale) {
        for (std::size_t row = span.first; row <= span.last; ++row) {
            const double x = xAt(row);
            const double y = static_cast<double>(ys[row]);
            // A row without a finite x or y breaks the line: the open column is written and the
            // next finite row starts a new run.
            if (!std::isfinite(x) || !std::isfinite(y)) {
                endRun();
                continue;
            }
            // Clamped before the cast, because converting a double outside the range of long long
            // is undefined.
            const double px = std::clamp(origin + x * scale, -kColumnLimit, kColumnLimit);
            const auto number = static_cast<long long>(std::floor(px));
            if (open_ && number == column_.number) {
                // Strict comparisons keep the earliest row among equal values.
                if (y < column_.low) {
                    column_.low = y;
                    column_.lowest = row;
                }
                if (y > column_.high) {
                    column_.high = y;
                    column_.highest = row;
                }
                column_.last = row;
                continue;
            }
            if (open_) {
                flush();
            }
            column_ = Column{row, row, row, row, y, y, number};
            open_ = true;
        }
        endRun();
    }

private:
    void push(std::size_t row) { out_.rows.push_back(static_cast<std::uint32_t>(row)); }

    // Writes the column's rows in ascending order and without repeats, so the line enters and
    // leaves the column where the full data does and still reaches both extremes. For rows 10 ..
    // 19 with the lowest at 17 and the highest at 12 it writes 10, 12, 17, 19; a flat column gives
    // just its first and last.
    void flush() {
        push(column_.first);
        auto a = column_.lowest;
        auto b = column_.highest;
        if (a > b) {
            std::swap(a, b);
        }
        if (a != column_.first && a != column_.last) {
            push(a);
        }
        if (b != column_.first && b != column_.last && b != a) {
            push(b);
        }
        if (column_.last != column_.first) {
            push(column_.last);
        }
        open_ = false;
    }

    // A run's end is the output size after its last row, so it is exclusive. Several gap rows in a
    // row add no empty runs.
    void endRun() {
        if (open_) {
            flush();
        }
        const auto end = static_cast<std::uint32_t>(out_.rows.size());
        if (end > runStart_) {
            out_.runEnds.push_back(end);
        }
        runStart_ = end;
    }

    ReducedRows& out_;
    Column column_;
    bool open_ = false;
    std::uint32_t runStart_ = 0;
};

// The place of row `row` for a search: its x, or for a row without a finite
// x the last finite x before it (-inf when none), so that a gap keeps the
// column in order.
template <typename X>
double placeOf(std::span<const X> xs, std::size_t row) {
    // The test comes before the decrement, so the unsigned counter stops after row 0 without
    // wrapping.
    for (std::size_t i = row + 1; i-- > 0;) {
        const auto x = static_cast<double>(xs[i]);
        if (std::isfinite(x)) {
            return x;
        }
    }
    return -std::numeric_limits<double>::infinity();
}

// The number of rows at the start whose place meets `before`.
template <typename X, typename Before>
std::size_t countBefore(std::span<const X> xs, std::size_t rows, Before before) {
    // Bisection, which needs `before` to hold for a leading stretch of rows and for none after it.
    // Leading rows without a finite x count as -inf and so fall into that stretch.
    std::size_t low = 0;
    std::size_t high = rows;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (before(placeOf(xs, middle))) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

// Takes one row beyond the window on each side where there is one, so the line runs on to the
// plot's edges. For x values 0, 10, 20, 30, 40 and a window of 12 .. 28, the counts are 2 and 3
// and the span is rows 1 .. 3. At least one row is required, as rows - 1 would wrap.
template <typename X>
RowSpan spanOver(std::span<const X> xs, std::size_t rows, double lo, double hi) {
    const std::size_t atOrBeforeLo = countBefore(xs, rows, [lo](double x) { return x <= lo; });
    const std::size_t beforeHi = countBefore(xs, rows, [hi](double x) { return x < hi; });
    RowSpan span;
    span.first = atOrBeforeLo > 0 ? atOrBeforeLo - 1 : 0;
    span.last = std::min(beforeHi, rows - 1);
    // Every row beyond the window on one side: nothing to draw.
    span.empty = span.first > span.last || placeOf(xs, span.first) > hi || placeOf(xs, span.last) < lo;
    return span;
}

} // namespace

RowSpan rowsAround(const SeriesHandle& series, double lo, double hi) {
    const std::size_t rows = series.size();
    if (rows == 0 || !(lo <= hi)) {
        return {};
    }
    // Here x is the row number, so rounding outwards replaces the search: 2.3 .. 5.1 gives rows 2
    // .. 6. The limits are applied as doubles, before the cast to an unsigned type.
    if (series.indexAxis()) {
        const double first = std::floor(lo);
        const double last = std::ceil(hi);
        const auto top = static_cast<double>(rows - 1);
        if (last < 0.0 || first > top) {
            return {};
        }
        return {static_cast<std::size_t>(std::max(first, 0.0)), static_cast<std::size_t>(std::min(last, top)),
                false};
    }
    return series.xColumn().visit([&](auto xs) { return spanOver(xs, rows, lo, hi); });
}

// Finds where x falls within the span, then walks outwards on both sides until it meets a row with
// finite x and y. The result can therefore be farther away than the nearest row when that one has
// no value, but not beyond the reach.
std::optional<std::size_t> nearestRowInX(const SeriesHandle& series, double x, RowSpan span, double reach) {
    if (span.empty || span.last >= series.size() || !std::isfinite(x) || !(reach >= 0.0)) {
        return std::nullopt;
    }
    // The first row of the span at or after x: rows before it lie left of x.
    std::size_t right = span.first;
    if (series.indexAxis()) {
        const double at = std::ceil(x);
        right = at <= static_cast<double>(span.first)
                    ? span.first
                    : static_cast<std::size_t>(std::min(at, static_cast<double>(span.last) + 1.0));
    } else {
        right = series.xColumn().visit([&](auto xs) {
            // Starts at row 0 rather than at the span's first row, so that a gap at the span's
            // start still takes its place from the finite x before it. A result of last + 1 means
            // that no row lies to the right.
            const auto inSpan = xs.subspan(0, span.last + 1);
            return std::max(span.first,
                            countBefore(inSpan, inSpan.size(), [x](double at) { return at < x; }));
        });
    }
    const auto usable = [&](std::size_t row) {
        return std::isfinite(series.x(row)) && std::isfinite(series.y(row));
    };
    // Walk outwards from x, the nearer side first, until beyond the reach.
    std::ptrdiff_t left = static_cast<std::ptrdiff_t>(right) - 1;
    const auto first = static_cast<std::ptrdiff_t>(span.first);
    while (left >= first || right <= span.last) {
        // A side that has run out counts as infinitely far, which leaves the choice to the other
        // side.
        const double toLeft = left >= first ? x - series.x(static_cast<std::size_t>(left))
                                            : std::numeric_limits<double>::infinity();
        const double toRight =
            right <= span.last ? series.x(right) - x : std::numeric_limits<double>::infinity();
        if (std::isnan(toLeft)) {
            --left;
            continue;
        }
        if (std::isnan(toRight)) {
            ++right;
            continue;
        }
        // Distances only grow on the way out, so once the nearer side is past the reach no later
        // row can be within it.
        if (std::min(toLeft, toRight) > reach) {
            break;
        }
        // A tie goes to the left row.
        if (toLeft <= toRight) {
            if (usable(static_cast<std::size_t>(left))) {
                return static_cast<std::size_t>(left);
            }
            --left;
        } else {
            if (usable(right)) {
                return right;
            }
            ++right;
        }
    }
    return std::nullopt;
}

void reduceToColumns(const SeriesHandle& series, const ColumnWindow& window, ReducedRows& out) {
    out.clear();
    // The negated comparisons turn away NaN as well as empty or reversed ranges, so the divisions
    // below have a divisor above 0.
    if (series.size() == 0 || !(window.xMax > window.xMin) || !(window.plotWidth > 0.0) ||
        !(window.visibleRight > window.visibleLeft) || !(window.devicePixelRatio > 0.0)) {
        return;
    }
    const double lo = std::max(window.xMin, window.chartX(window.visibleLeft));
    const double hi = std::min(window.xMax, window.chartX(window.visibleRight));
    const RowSpan span = rowsAround(series, lo, hi);
    if (span.empty) {
        return;
    }
    // Device column of x: floor(origin + x × scale).
    const double unit = window.plotWidth / (window.xMax - window.xMin);
    const double scale = unit * window.devicePixelRatio;
    const double origin = (window.plotLeft - window.xMin * unit) * window.devicePixelRatio;

    Reducer reducer(out);
    const SeriesColumn ys = series.yColumn();
    if (series.indexAxis()) {
        ys.visit([&](auto y) {
            reducer.run([](std::size_t row) { return static_cast<double>(row); }, y, span, origin, scale);
        });
        return;
    }
    const SeriesColumn xs = series.xColumn();
    // The nested visits settle both element types before the loop over the rows, so run is
    // instantiated for each pair and reads the values directly.
    xs.visit([&](auto x) {
        ys.visit([&](auto y) {
            reducer.run([x](std::size_t row) { return static_cast<double>(x[row]); }, y, span, origin, scale);
        });
    });
}

} // namespace halvex::app
