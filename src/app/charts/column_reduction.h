#pragma once

// The reduction of a chart line to what its pixels can show.
//
// A chart maps its x range onto the plot's width on a canvas that may be far
// wider than what is painted (a 6,000 px chart in a 1,280 px view). Only the
// rows that fall into the painted window are read: from the last row at or
// before its left edge to the first row at or after its right edge (on the
// row index, floor and ceil of the window's x), within the chart's x range.
// Those rows are grouped by the device-pixel column their x falls into, and
// each column keeps its first, lowest, highest and last row, in row order.
// So every column shows its full extent, a one-row spike survives, the
// window's first and last rows are always drawn, and the line is never more
// than four points a device pixel, whatever the series' length.
//
// A row whose x or y is not finite ends the run of rows before it: the next
// finite row starts a new run, so a gap is never bridged.
//
// The rows kept do not depend on how y is drawn (the range, a unit's scale
// and offset): the lowest and highest stay the lowest and highest under any
// such mapping. A chart therefore reduces again only when the handle, its
// revision, the window or the size changes.

#include "app/charts/series_handle.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace halvex::app {

struct ColumnWindow {
    // The chart's x range, mapped onto plotLeft .. plotLeft + plotWidth of the
    // canvas (logical pixels).
    double xMin = 0.0;
    double xMax = 1.0;
    double plotLeft = 0.0;
    double plotWidth = 0.0;
    // The painted part of the canvas (logical pixels).
    double visibleLeft = 0.0;
    double visibleRight = 0.0;
    double devicePixelRatio = 1.0;

    bool operator==(const ColumnWindow&) const = default;

    // The canvas x of a chart x.
    double canvasX(double x) const { return plotLeft + (x - xMin) * plotWidth / (xMax - xMin); }
    // The chart x of a canvas x.
    double chartX(double canvas) const { return xMin + (canvas - plotLeft) * (xMax - xMin) / plotWidth; }
};

struct ReducedRows {
    // The rows to draw, in order.
    std::vector<std::uint32_t> rows;
    // The end (one past the last position in `rows`) of each run without a
    // gap, in order; the first run starts at 0.
    std::vector<std::uint32_t> runEnds;

    void clear() {
        rows.clear();
        runEnds.clear();
    }
};

// The rows of `series` to draw in `window`, into `out` (the caller's buffers,
// kept between calls). Nothing for an empty series, a window of no width or
// an x range whose top is not above its bottom.
void reduceToColumns(const SeriesHandle& series, const ColumnWindow& window, ReducedRows& out);

// The rows of `series` whose x lies in [lo, hi], widened by one row each side
// (the row at or before lo, the row at or after hi): first and last row, or
// none when the series has no row there.
struct RowSpan {
    std::size_t first = 0;
    std::size_t last = 0;
    bool empty = true;
};
RowSpan rowsAround(const SeriesHandle& series, double lo, double hi);

// The row of `span` nearest to `x` along x alone, no further than `reach`
// (chart units), among rows whose x and y are finite; the earlier row on a
// tie. None when no row is that near.
std::optional<std::size_t> nearestRowInX(const SeriesHandle& series, double x, RowSpan span, double reach);

} // namespace halvex::app
