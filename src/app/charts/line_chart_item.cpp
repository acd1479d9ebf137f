/*
 * Paints a line chart into an image the size of the item and puts that image on screen, with the
 * touch indicator drawn over it. Setters and signals from the lines and bands end in redraw(),
 * which marks the image stale; paint() then has renderLayer() draw it again, while changes to the
 * indicator alone keep it. Each line has a cache at the same index, holding its reduced rows, the
 * points last drawn and the shapes made from them. For an animation, startAnimation() copies the
 * drawn points, and renderLayer() blends from that copy to the new points by canvas x.
 */
#include "app/charts/line_chart_item.h"

#include "app/live_views/track_map_paint.h"
#include "app/theme/theme_provider.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QQuickWindow>
#include <QVariantAnimation>

namespace halvex::app {

namespace {

// Beyond this distance from the canvas's origin a point is drawn at it: far
// outside any view, near enough for the raster engine's arithmetic.
constexpr double kCanvasLimit = 1e5;
// Curve pieces narrower than this (device pixels) are drawn straight.
constexpr double kStraightBelowDevicePixels = 1.5;
// A curve is drawn as straight pieces this wide (device pixels).
constexpr double kCurvePieceDevicePixels = 2.0;
// Lines up to this wide (logical pixels) are drawn segment by segment.
constexpr double kSegmentedWidth = 3.0;
constexpr double kIndicatorDotRadius = 6.0;
constexpr double kIndicatorWidth = 1.5;
// The space in logical pixels between the right edge of the left axis labels and the plot.
constexpr double kLabelGap = 6.0;

// Scales the alpha the colour already has instead of replacing it: a colour of alpha 0.5 with
// opacity 0.4 comes out at 0.2. The clamp keeps an opacity outside 0 to 1 from giving an alpha
// that QColor refuses.
QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(std::clamp(color.alphaF() * opacity, 0.0, 1.0)));
    return color;
}

// A dash pattern in logical pixels as QPen wants it, in units of the pen's
// width.
QList<qreal> penDashes(const QList<qreal>& pixels, double width) {
    // Lengths are divided by the width because QPen multiplies them by it again: 8 and 2 px on a
    // 1.5 px pen become about 5.33 and 1.33. A width of zero or less divides by 1 instead, and the
    // floor of 0.01 keeps every entry above zero.
    QList<qreal> dashes;
    const double unit = width > 0.0 ? width : 1.0;
    for (const qreal length : pixels) {
        dashes.append(std::max(length / unit, 0.01));
    }
    // QPen reads the list as pairs of dash and gap, so its size must be even. An odd size is at
    // least 1, so back() has an entry to return; an empty list passes through unchanged.
    if (dashes.size() % 2 != 0) {
        dashes.append(dashes.back());
    }
    return dashes;
}

QList<qreal> toQList(const std::vector<double>& values) {
    return QList<qreal>(values.begin(), values.end());
}

// The y of a horizontal line `width` wide on the middle of a device pixel
// row (an odd width) or between two rows (an even width), so it is sharp;
// the same for a vertical line's x and the pixel columns.
double sharpY(double y, double width, double devicePixelRatio) {
    // At ratio 1, y = 10.3 with a width of 1 gives row = round(9.8) = 10 and a result of 10.5, the
    // middle of a row; a width of 2 gives row 9 and a result of 10, the border between two rows.
    // At ratio 2, a width of 1.5 covers 3 device pixels and y = 10.3 becomes 10.25. A line thinner
    // than a device pixel counts as one.
    const double devicePixels = std::max(1.0, std::round(width * devicePixelRatio));
    const double row = std::round(y * devicePixelRatio - devicePixels / 2.0);
    return (row + devicePixels / 2.0) / devicePixelRatio;
}

QPointF clampedPoint(double x, double y) {
    return {std::clamp(x, -kCanvasLimit, kCanvasLimit), std::clamp(y, -kCanvasLimit, kCanvasLimit)};
}

// The y at `x` of the runs drawn before, when one of them spans x.
bool yBefore(const std::vector<QPolygonF>& runs, double x, double& y) {
    // The first run whose ends enclose x decides, also when lineYAt() then finds no y. An x in a
    // gap or beyond the old ends gives false, and the caller draws that point at its new place
    // without a blend.
    for (const auto& run : runs) {
        if (!run.isEmpty() && x >= run.front().x() && x <= run.back().x()) {
            return lineYAt(std::span<const QPointF>(run.constData(), static_cast<std::size_t>(run.size())), x,
                           y);
        }
    }
    return false;
}

// A view that owns nothing: it holds only while the polygon lives and is not changed.
std::span<const QPointF> spanOf(const QPolygonF& polygon) {
    return {polygon.constData(), static_cast<std::size_t>(polygon.size())};
}

} // namespace

LineChartItem::LineChartItem(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

LineChartItem::~LineChartItem() = default;

// --- Lists.

QQmlListProperty<ChartLine> LineChartItem::lines() {
    // The chart passes itself as the list's object, and the static callbacks cast it back.
    // Additions and clearing from QML thus go through addLine() and clearLines(), which keep the
    // connections and caches in step.
    return {this,
            nullptr,
            &LineChartItem::appendLine,
            &LineChartItem::lineCount,
            &LineChartItem::lineAt,
            &LineChartItem::clearLineList};
}

QQmlListProperty<ChartBand> LineChartItem::bands() {
    return {this,
            nullptr,
            &LineChartItem::appendBand,
            &LineChartItem::bandCount,
            &LineChartItem::bandAt,
            &LineChartItem::clearBandList};
}

void LineChartItem::appendLine(QQmlListProperty<ChartLine>* list, ChartLine* line) {
    static_cast<LineChartItem*>(list->object)->addLine(line);
}

qsizetype LineChartItem::lineCount(QQmlListProperty<ChartLine>* list) {
    return static_cast<qsizetype>(static_cast<LineChartItem*>(list->object)->lines_.size());
}

ChartLine* LineChartItem::lineAt(QQmlListProperty<ChartLine>* list, qsizetype index) {
    // at() throws std::out_of_range for an index outside the list; a negative one turns into a
    // huge unsigned value and fails the same way.
    return static_cast<LineChartItem*>(list->object)->lines_.at(static_cast<std::size_t>(index));
}

void LineChartItem::clearLineList(QQmlListProperty<ChartLine>* list) {
    static_cast<LineChartItem*>(list->object)->clearLines();
}

void LineChartItem::appendBand(QQmlListProperty<ChartBand>* list, ChartBand* band) {
    static_cast<LineChartItem*>(list->object)->addBand(band);
}

qsizetype LineChartItem::bandCount(QQmlListProperty<ChartBand>* list) {
    return static_cast<qsizetype>(static_cast<LineChartItem*>(list->object)->bands_.size());
}

ChartBand* LineChartItem::bandAt(QQmlListProperty<ChartBand>* list, qsizetype index) {
    return static_cast<LineChartItem*>(list->object)->bands_.at(static_cast<std::size_t>(index));
}

void LineChartItem::clearBandList(QQmlListProperty<ChartBand>* list) {
    static_cast<LineChartItem*>(list->object)->clearBands();
}

void LineChartItem::addLine(ChartLine* line) {
    if (line == nullptr) {
        return;
    }
    // lines_ and caches_ are matched by index, so each insertion and removal has to be made in
    // both. The chart stores the pointer without taking ownership.
    lines_.push_back(line);
    caches_.emplace_back();
    connect(line, &ChartLine::seriesChanged, this, [this, line] { seriesChangedAt(line); });
    connect(line, &ChartLine::styleChanged, this, &LineChartItem::redraw);
    // When destroyed is emitted the ChartLine part is already gone, so the pointer is only
    // compared, never used. The loop stops at the first match: a line added twice has two of these
    // connections, and each takes out one entry with its cache.
    connect(line, &QObject::destroyed, this, [this](QObject* gone) {
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (lines_[i] == gone) {
                lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
                caches_.erase(caches_.begin() + static_cast<std::ptrdiff_t>(i));
                emit linesChanged();
                redraw();
                return;
            }
        }
    });
    emit linesChanged();
    redraw();
}

void LineChartItem::clearLines() {
    for (auto* line : lines_) {
        // Cleared lines live on, so their connections to this chart must go; otherwise a later
        // change to such a line would still start animations and redraws here.
        disconnect(line, nullptr, this, nullptr);
    }
    lines_.clear();
    caches_.clear();
    emit linesChanged();
    redraw();
}

void LineChartItem::addBand(ChartBand* band) {
    if (band == nullptr) {
        return;
    }
    bands_.push_back(band);
    connect(band, &ChartBand::changed, this, &LineChartItem::redraw);
    connect(band, &QObject::destroyed, this, [this](QObject* gone) {
        // Removes every entry of the band at once, so for a band added twice the second connection
        // finds nothing left to remove.
        std::erase(bands_, gone);
        emit bandsChanged();
        redraw();
    });
    emit bandsChanged();
    redraw();
}

void LineChartItem::clearBands() {
    for (auto* band : bands_) {
        disconnect(band, nullptr, this, nullptr);
    }
    bands_.clear();
    emit bandsChanged();
    redraw();
}

// --- Properties.

void LineChartItem::setXMin(qreal value) {
    if (value == xMin_) {
        return;
    }
    // No animation starts here, unlike in the y setters: the blend looks up old points by canvas
    // x, and a new x range moves the rows along that very axis.
    xMin_ = value;
    emit rangeChanged();
    redraw();
}

void LineChartItem::setXMax(qreal value) {
    if (value == xMax_) {
        return;
    }
    xMax_ = value;
    emit rangeChanged();
    redraw();
}

void LineChartItem::setYMin(qreal value) {
    if (value == yMin_) {
        return;
    }
    // The start of the blend is a copy of the points on screen, not something worked out from the
    // range. Setting yMin and then yMax before the next paint therefore copies the same points
    // twice, and one animation covers both changes.
    startAnimation();
    yMin_ = value;
    emit rangeChanged();
    redraw();
}

void LineChartItem::setYMax(qreal value) {
    if (value == yMax_) {
        return;
    }
    startAnimation();
    yMax_ = value;
    emit rangeChanged();
    redraw();
}

void LineChartItem::setContentWidth(qreal width) {
    if (width == contentWidth_) {
        return;
    }
    // The content width and the scroll position are both part of the column window, so changing
    // either makes the next render reduce the visible lines again.
    contentWidth_ = width;
    emit viewChanged();
    redraw();
}

void LineChartItem::setScrollX(qreal x) {
    if (x == scrollX_) {
        return;
    }
    scrollX_ = x;
    emit viewChanged();
    redraw();
}

void LineChartItem::setLeftAxis(const ChartAxis& axis) {
    if (axis == leftAxis_) {
        return;
    }
    leftAxis_ = axis;
    emit axesChanged();
    redraw();
}

void LineChartItem::setBottomAxis(const ChartAxis& axis) {
    if (axis == bottomAxis_) {
        return;
    }
    bottomAxis_ = axis;
    emit axesChanged();
    redraw();
}

void LineChartItem::setGrid(const ChartGrid& grid) {
    if (grid == grid_) {
        return;
    }
    grid_ = grid;
    emit axesChanged();
    redraw();
}

void LineChartItem::setVerticalGrid(const ChartGrid& grid) {
    if (grid == verticalGrid_) {
        return;
    }
    verticalGrid_ = grid;
    emit axesChanged();
    redraw();
}

void LineChartItem::setClipToPlot(bool clip) {
    if (clip == clipToPlot_) {
        return;
    }
    clipToPlot_ = clip;
    emit styleChanged();
    redraw();
}

void LineChartItem::setIndicatorColor(const QColor& color) {
    if (color == indicatorColor_) {
        return;
    }
    indicatorColor_ = color;
    emit styleChanged();
    // The indicator is drawn over the finished layer in paint(), so update() is enough; redraw()
    // would render the whole layer again for nothing. The dot colour and the touched rows are
    // handled the same way.
    update();
}

void LineChartItem::setIndicatorDotColor(const QColor& color) {
    if (color == indicatorDotColor_) {
        return;
    }
    indicatorDotColor_ = color;
    emit styleChanged();
    update();
}

void LineChartItem::setTouchedRows(const QList<int>& rows) {
    if (rows == touchedRows_) {
        return;
    }
    touchedRows_ = rows;
    emit touchedRowsChanged();
    update();
}

void LineChartItem::setAnimationDuration(int milliseconds) {
    // Clamped before the comparison, so a negative value on a chart already at 0 counts as no
    // change.
    milliseconds = std::max(0, milliseconds);
    if (milliseconds == animationDuration_) {
        return;
    }
    // A running animation keeps its old duration, as startAnimation() is what hands the value
    // over. With 0, startAnimation() returns at once and later changes show directly.
    animationDuration_ = milliseconds;
    emit styleChanged();
}

void LineChartItem::setAnimationProgress(double progress) {
    // Called for each step of the animation. The points move, so the layer has to be rendered
    // again, but the window and the series stay as they were and the reduced rows are reused.
    progress_ = std::clamp(progress, 0.0, 1.0);
    redraw();
}

void LineChartItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A mere move of the item leaves the layer valid; only a new size changes the plot.
    if (newGeometry.size() != oldGeometry.size()) {
        redraw();
    }
}

void LineChartItem::redraw() {
    // update() only asks for a paint, so several changes before the next frame cost one rendering
    // of the layer.
    layerStale_ = true;
    update();
}

void LineChartItem::seriesChangedAt(ChartLine*) {
    // The copy is taken for every line, not just the one that changed. A line that stays the same
    // blends between equal heights and so appears to stand still.
    startAnimation();
    redraw();
}

void LineChartItem::startAnimation() {
    // Before the first render there are no drawn points to start from, so the chart shows its
    // first data without an animation.
    if (animationDuration_ <= 0 || !painted_) {
        return;
    }
    // The drawn points already include any blend under way, so a change in the middle of an
    // animation goes on from what is on screen instead of jumping back to the earlier start or
    // ahead to its end.
    for (auto& cache : caches_) {
        cache.before = cache.drawn;
    }
    if (!animation_) {
        animation_ = std::make_unique<QVariantAnimation>();
        animation_->setStartValue(0.0);
        animation_->setEndValue(1.0);
        animation_->setEasingCurve(QEasingCurve::OutCubic);
        connect(animation_.get(), &QVariantAnimation::valueChanged, this,
                [this](const QVariant& value) { setAnimationProgress(value.toDouble()); });
    }
    // start() does nothing on an animation that is still running, so it is stopped first to begin
    // again from 0.
    animation_->stop();
    animation_->setDuration(animationDuration_);
    // Set before start() so that the next render shows the old points even if no step of the
    // animation has arrived by then.
    progress_ = 0.0;
    animation_->start();
}

// --- Geometry and touch.

LineChartItem::Plot LineChartItem::plot() const {
    // Works in canvas coordinates, which do not move with the scroll position. A content width of
    // 6,000 in an item of 1,280 gives a canvas of 6,000, and a content width of 0 gives one of
    // 1,280. The right and bottom edges are kept from falling below the left and top ones, so in a
    // small item the area shrinks to zero size but never turns negative, and callers that divide
    // by its width test it first.
    Plot plot;
    const double itemWidth = width();
    const double itemHeight = height();
    plot.canvasWidth = std::max(contentWidth_, itemWidth);
    const double left = leftAxis_.spec() != nullptr ? std::max(0.0, leftAxis_.spec()->reserved) : 0.0;
    const double below = bottomAxis_.spec() != nullptr ? std::max(0.0, bottomAxis_.spec()->reserved) : 0.0;
    const double right = std::max(left, plot.canvasWidth - kRightPadding);
    const double bottom = std::max(kTopPadding, itemHeight - below);
    plot.area = QRectF(QPointF(left, kTopPadding), QPointF(right, bottom));
    plot.x = drawableRange(xMin_, xMax_);
    plot.y = drawableRange(yMin_, yMax_);
    return plot;
}

ColumnWindow LineChartItem::columnWindow(const Plot& plot, double devicePixelRatio) const {
    // The values are given by position, so their order must follow the fields of ColumnWindow. The
    // painted part runs from the scroll position over the item's width.
    return {plot.x.min, plot.x.max,         plot.area.left(), plot.area.width(),
            scrollX_,   scrollX_ + width(), devicePixelRatio};
}

// Takes an x of the item and adds the scroll position to reach the canvas. With the plot starting
// at 40, 400 wide and showing 0 to 100, x = 140 unscrolled gives (140 - 40) * 100 / 400 = 25. A
// plot without width gives the lower end of the range instead of dividing by zero.
qreal LineChartItem::chartXAt(qreal x) const {
    const Plot plot = this->plot();
    if (!(plot.area.width() > 0.0)) {
        return plot.x.min;
    }
    return plot.x.min + (x + scrollX_ - plot.area.left()) * (plot.x.max - plot.x.min) / plot.area.width();
}

// Gives one entry per line in the order of lines_, with -1 where no row is near enough; hidden
// lines keep their entry too. drawIndicator() reads touchedRows_ by the same index, so the result
// fits setTouchedRows() as it is.
QList<int> LineChartItem::hitTest(qreal x) const {
    QList<int> rows;
    const Plot plot = this->plot();
    // Turns the touch distance from pixels into chart units, so the reach on screen stays the same
    // however far the x range is stretched: at 400 px for 100 units, one pixel is 0.25 units.
    const double reach =
        plot.area.width() > 0.0 ? kTouchReach * (plot.x.max - plot.x.min) / plot.area.width() : 0.0;
    const double at = chartXAt(x);
    for (const auto* line : lines_) {
        const SeriesHandle series = line->series();
        const RowSpan span = rowsAround(series, plot.x.min, plot.x.max);
        const auto row = nearestRowInX(series, at, span, reach);
        rows.append(row ? static_cast<int>(*row) : -1);
    }
    return rows;
}

// Null for an index past the end or a line not yet reduced. The pointer leads into caches_, so
// adding or removing lines can invalidate it, and a later render can rewrite the rows behind it.
const ReducedRows* LineChartItem::reducedRows(std::size_t line) const {
    return line < caches_.size() && caches_[line].reduced ? &caches_[line].rows : nullptr;
}

// --- Painting.

void LineChartItem::paint(QPainter* painter) {
    const double itemWidth = width();
    const double itemHeight = height();
    // Returns without clearing layerStale_, so a chart that has no size yet is rendered once it
    // gets one.
    if (itemWidth <= 0.0 || itemHeight <= 0.0) {
        return;
    }
    const double ratio = window() != nullptr ? window()->effectiveDevicePixelRatio() : 1.0;
    const Plot plot = this->plot();
    // ensureLayer() must stand first: with the operands swapped, a stale layer would skip the call
    // and be rendered into an image that may not fit the item's size or pixel ratio.
    if (ensureLayer(layer_, itemWidth, itemHeight, ratio) || layerStale_) {
        layer_.fill(Qt::transparent);
        QPainter layerPainter(&layer_);
        layerPainter.setRenderHint(QPainter::Antialiasing);
        renderLayer(layerPainter, plot, ratio);
        layerStale_ = false;
        painted_ = true;
        ++layerRenders_;
    }
    painter->drawImage(QRectF(0, 0, itemWidth, itemHeight), layer_);
    drawIndicator(*painter, plot);
}

void LineChartItem::renderLayer(QPainter& painter, const Plot& plot, double devicePixelRatio) {
    // From here on everything is drawn in canvas coordinates, axes included, and the shift brings
    // the painted part to the layer's left edge.
    painter.translate(-scrollX_, 0.0);
    drawBands(painter, plot);
    drawGrid(painter, plot);

    if (caches_.size() != lines_.size()) {
        caches_.resize(lines_.size());
    }
    const ColumnWindow window = columnWindow(plot, devicePixelRatio);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const ChartLine& line = *lines_[i];
        LineCache& cache = caches_[i];
        // Cleared before the visibility test, so a hidden line leaves no points behind. When it is
        // shown again it has nothing to blend from and appears in its final place.
        cache.drawn.clear();
        cache.shapes.clear();
        if (!line.visible()) {
            continue;
        }
        const SeriesHandle series = line.series();
        // An animation step, a new y range or a new colour changes none of these keys and reuses
        // the rows, while a scroll or a new width changes the window. The rows of a hidden line
        // are left alone and are checked here again once it is visible.
        if (!cache.reduced || !(cache.series == series) || cache.revision != series.revision() ||
            !(cache.window == window)) {
            reduceToColumns(series, window, cache.rows);
            cache.series = series;
            cache.revision = series.revision();
            cache.window = window;
            cache.reduced = true;
            ++reductions_;
        }
        const bool blend = progress_ < 1.0 && !cache.before.empty();
        std::uint32_t start = 0;
        // runEnds holds end positions, so each run starts where the one before stopped: ends 3 and
        // 7 mean positions 0 to 2 and 3 to 6.
        for (const std::uint32_t end : cache.rows.runEnds) {
            QPolygonF run;
            run.reserve(end - start);
            for (std::uint32_t k = start; k < end; ++k) {
                const std::size_t row = cache.rows.rows[k];
                const double x = plot.canvasX(series.x(row));
                double y = plot.canvasY(line.shown(series.y(row)));
                double from = 0.0;
                if (blend && yBefore(cache.before, x, from)) {
                    // With an old height of 100, a new one of 40 and a progress of 0.25, the point
                    // is drawn at 100 - 60 * 0.25 = 85. The old height is read off the old line at
                    // this x, so the old and new rows need not be the same or equal in number.
                    y = from + (y - from) * progress_;
                }
                run.append(clampedPoint(x, y));
            }
            cache.drawn.push_back(std::move(run));
            start = end;
        }
        // What is drawn of each run: its steps, its curve or its points.
        cache.shapes.resize(cache.drawn.size());
        // Shapes are built from the blended points and kept apart from them, as the next animation
        // needs the plain points, not the corners of steps or the pieces of curves. A line set to
        // both step and curved is drawn in steps.
        for (std::size_t r = 0; r < cache.drawn.size(); ++r) {
            QPolygonF& shape = cache.shapes[r];
            shape.clear();
            const auto points = spanOf(cache.drawn[r]);
            if (line.step()) {
                appendSteps(shape, points);
            } else if (line.curved()) {
                appendCurve(shape, points, line.smoothness(), line.preventOvershoot(),
                            kStraightBelowDevicePixels / devicePixelRatio,
                            kCurvePieceDevicePixels / devicePixelRatio);
            } else {
                shape = cache.drawn[r];
            }
            dropStraightPoints(shape);
        }
    }
    // The copies are of no more use once the blend is over; startAnimation() takes new ones.
    if (progress_ >= 1.0) {
        for (auto& cache : caches_) {
            cache.before.clear();
        }
    }

    painter.save();
    if (clipToPlot_) {
        // The rectangle is in canvas coordinates. Sideways it follows the view with one pixel to
        // spare rather than the plot's edges; up and down it keeps lines and fills inside the
        // plot.
        painter.setClipRect(QRectF(scrollX_ - 1.0, plot.area.top(), width() + 2.0, plot.area.height()));
    }
    // All fills come before all strokes, so the fill of a later line cannot cover the stroke of an
    // earlier one.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const ChartLine& line = *lines_[i];
        if (!line.visible() || line.areaFill() == ChartLine::NoFill) {
            continue;
        }
        painter.setPen(Qt::NoPen);
        for (const auto& shape : caches_[i].shapes) {
            if (shape.size() < 2) {
                continue;
            }
            if (line.areaFill() == ChartLine::GradientFill) {
                QLinearGradient gradient(0.0, plot.area.top(), 0.0, plot.area.bottom());
                gradient.setColorAt(0.0, withOpacity(line.fillColor(), line.fillOpacityFrom()));
                gradient.setColorAt(1.0, withOpacity(line.fillColor(), line.fillOpacityTo()));
                painter.setBrush(gradient);
                // The run is closed along the bottom of the plot: from its last point straight
                // down, back along the bottom and up to its first point. polygon_ is a member, so
                // its memory can be reused between runs.
                polygon_ = shape;
                polygon_.append(QPointF(shape.back().x(), plot.area.bottom()));
                polygon_.append(QPointF(shape.front().x(), plot.area.bottom()));
                painter.drawPolygon(polygon_);
                continue;
            }
            const double zeroY = plot.canvasY(0.0);
            above_.clear();
            below_.clear();
            zeroCrossingAreas(spanOf(shape), zeroY, above_, below_);
            const auto fillAreas = [&](const std::vector<QPolygonF>& areas, const QColor& color,
                                       double edge) {
                if (areas.empty()) {
                    return;
                }
                // With the plot's edge less than a pixel from the zero line the gradient would
                // have next to no length, so a flat colour is used. Otherwise the fill goes from
                // the first opacity at the edge to the second at zero.
                if (std::abs(edge - zeroY) < 1.0) {
                    painter.setBrush(withOpacity(color, line.fillOpacityFrom()));
                } else {
                    QLinearGradient gradient(0.0, edge, 0.0, zeroY);
                    gradient.setColorAt(0.0, withOpacity(color, line.fillOpacityFrom()));
                    gradient.setColorAt(1.0, withOpacity(color, line.fillOpacityTo()));
                    painter.setBrush(gradient);
                }
                for (const auto& area : areas) {
                    painter.drawPolygon(area);
                }
            };
            fillAreas(above_, line.fillColor(), plot.area.top());
            fillAreas(below_, line.negativeFillColor(), plot.area.bottom());
        }
    }
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        drawLine(painter, plot, i, devicePixelRatio);
    }
    // Lifts the clip but keeps the shift, which was set before save(). The axis labels lie outside
    // the plot and would be cut off under the clip.
    painter.restore();
    drawAxes(painter, plot);
}

void LineChartItem::drawBands(QPainter& painter, const Plot& plot) {
    const double visibleLeft = std::max(plot.area.left(), scrollX_);
    const double visibleRight = std::min(plot.area.right(), scrollX_ + width());
    for (const auto* band : bands_) {
        // The ends of a band may come in either order. With the plot starting at 40 and an
        // unscrolled view, a band from canvas x 20 to 100 is painted from 40 to 100; one wholly
        // out of view ends up with right not above left and is skipped.
        const double from = plot.canvasX(std::min(band->from(), band->to()));
        const double to = plot.canvasX(std::max(band->from(), band->to()));
        const double left = std::max(from, visibleLeft);
        const double right = std::min(to, visibleRight);
        if (!(right > left)) {
            continue;
        }
        painter.fillRect(QRectF(left, plot.area.top(), right - left, plot.area.height()), band->color());
    }
}

void LineChartItem::drawGrid(QPainter& painter, const Plot& plot) {
    const auto* spec = grid_.spec();
    if (spec == nullptr) {
        return;
    }
    const double left = std::max(plot.area.left(), scrollX_);
    const double right = std::min(plot.area.right(), scrollX_ + width());
    if (!(right > left)) {
        return;
    }
    const double ratio = layer_.devicePixelRatio();
    for (const double value : gridValues(plot.y, spec->interval)) {
        // A filter decides for each value: it may return a style of its own, or none to leave the
        // line out. The width is tested because Qt draws a pen of width 0 as a one-pixel line, not
        // as nothing.
        const auto style = spec->filter ? spec->filter(value) : std::optional<GridLineStyle>(spec->line);
        if (!style || !(style->width > 0.0)) {
            continue;
        }
        QPen pen(style->color, style->width);
        pen.setCapStyle(Qt::FlatCap);
        // The line starts at the edge of the view, not of the plot, so the part scrolled away has
        // to be counted into the pattern. QPen takes the offset in pen widths too: 30 px hidden on
        // a 2 px line is an offset of 15.
        if (!style->dash.empty()) {
            pen.setDashPattern(penDashes(toQList(style->dash), style->width));
            // The dashes keep their places on the canvas while the view scrolls.
            pen.setDashOffset((left - plot.area.left()) / style->width);
        }
        painter.setPen(pen);
        const double y = sharpY(plot.canvasY(value), style->width, ratio);
        painter.drawLine(QPointF(left, y), QPointF(right, y));
    }
    const auto* vertical = verticalGrid_.spec();
    if (vertical == nullptr) {
        return;
    }
    for (const double value : gridValues(plot.x, vertical->interval)) {
        const auto style =
            vertical->filter ? vertical->filter(value) : std::optional<GridLineStyle>(vertical->line);
        // The position is worked out before the style is known to exist, hence the stand-by width
        // of 0. A line just outside the view is still drawn within one line width, as part of its
        // stroke may reach in.
        const double x = sharpY(plot.canvasX(value), style ? style->width : 0.0, ratio);
        if (!style || !(style->width > 0.0) || x < left - style->width || x > right + style->width) {
            continue;
        }
        QPen pen(style->color, style->width);
        pen.setCapStyle(Qt::FlatCap);
        if (!style->dash.empty()) {
            pen.setDashPattern(penDashes(toQList(style->dash), style->width));
        }
        painter.setPen(pen);
        painter.drawLine(QPointF(x, plot.area.top()), QPointF(x, plot.area.bottom()));
    }
}

void LineChartItem::drawLine(QPainter& painter, const Plot&, std::size_t index, double) {
    const ChartLine& line = *lines_[index];
    // A line of width 0 keeps its area fill, which was painted earlier, and just loses its stroke.
    if (!line.visible() || !(line.width() > 0.0)) {
        return;
    }
    const auto& shapes = caches_[index].shapes;
    // An opaque, thin line is drawn as its separate segments with square
    // caps, which meet at every corner: Qt's raster engine draws those five
    // times faster than the same points stroked as one path (a 1.5 px line
    // of 1,200 points: 0.45 ms against 2.4 ms). A translucent or wide line
    // would show where its segments overlap, so it is stroked whole.
    if (line.color().alpha() == 255 && line.width() <= kSegmentedWidth) {
        // Collects the segments of all runs so that one drawLines() call paints them. Runs are
        // never joined to each other, so gaps stay open.
        segments_.clear();
        const auto dashes = line.dashPattern();
        std::vector<double> pattern(dashes.begin(), dashes.end());
        if (pattern.size() % 2 != 0) {
            pattern.insert(pattern.end(), dashes.begin(), dashes.end());
        }
        for (const auto& shape : shapes) {
            if (shape.size() < 2) {
                continue;
            }
            if (pattern.empty()) {
                for (qsizetype k = 1; k < shape.size(); ++k) {
                    segments_.emplace_back(shape[k - 1], shape[k]);
                }
            } else {
                appendDashes(spanOf(shape), pattern, segments_);
            }
        }
        QPen pen(line.color(), line.width());
        // Square caps would lengthen each dash by half the pen width at both ends: on a 1.5 px
        // line a gap of 4 px would shrink to 2.5 px. Dashes therefore get flat caps.
        pen.setCapStyle(pattern.empty() ? Qt::SquareCap : Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLines(segments_.data(), static_cast<int>(segments_.size()));
        return;
    }
    QPen pen(line.color(), line.width());
    pen.setCapStyle(line.roundCap() ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(line.roundCap() ? Qt::RoundJoin : Qt::BevelJoin);
    if (!line.dashPattern().isEmpty()) {
        pen.setDashPattern(penDashes(line.dashPattern(), line.width()));
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const auto& shape : shapes) {
        if (shape.size() >= 2) {
            painter.drawPolyline(shape);
        }
    }
}

void LineChartItem::drawAxes(QPainter& painter, const Plot& plot) {
    const double itemHeight = height();
    const auto* left = leftAxis_.spec();
    // The labels stand on the canvas left of the plot and scroll away with it, so once the view
    // starts at or past the plot's edge none of them can be seen.
    if (left != nullptr && left->text && scrollX_ < plot.area.left()) {
        QFont font(ThemeProvider::instance()->faceNotoSans());
        // Qt does not accept a pixel size of 0 or less, hence the floor of 1.
        font.setPixelSize(std::max(1, left->pixelSize));
        painter.setFont(font);
        const double lineHeight = QFontMetricsF(font).height();
        const double labelWidth = std::max(0.0, plot.area.left() - kLabelGap);
        for (const double value :
             axisValues(plot.y, left->interval, {left->atMinimum, left->atMaximum}, plot.y.min, plot.y.max)) {
            const auto label = left->text(value);
            if (!label || label->text.isEmpty()) {
                continue;
            }
            // Centres the label on its value but keeps it inside the item: at a height of 100 and
            // a line height of 14, top stays between 0 and 86. The inner max() keeps the upper
            // bound from falling below 0, which std::clamp requires, when the item is lower than
            // one line.
            const double top = std::clamp(plot.canvasY(value) - lineHeight / 2.0, 0.0,
                                          std::max(0.0, itemHeight - lineHeight));
            painter.setPen(label->color.isValid() ? label->color : left->color);
            painter.drawText(QRectF(0.0, top, labelWidth, lineHeight), Qt::AlignRight | Qt::AlignVCenter,
                             label->text);
        }
    }
    const auto* bottom = bottomAxis_.spec();
    if (bottom != nullptr && bottom->text && plot.area.width() > 0.0) {
        QFont font(ThemeProvider::instance()->faceNotoSans());
        font.setPixelSize(std::max(1, bottom->pixelSize));
        painter.setFont(font);
        const double lineHeight = QFontMetricsF(font).height();
        constexpr double kLabelWidth = 120.0;
        const auto chartX = [&](double canvas) {
            return plot.x.min + (canvas - plot.area.left()) * (plot.x.max - plot.x.min) / plot.area.width();
        };
        // Labels are centred on their value, so one whose value lies just outside the view may
        // still reach into it. The range asked for is widened by a whole label width on each side,
        // and the layer's edge cuts off the rest.
        const double from = chartX(scrollX_ - kLabelWidth);
        const double to = chartX(scrollX_ + width() + kLabelWidth);
        for (const double value :
             axisValues(plot.x, bottom->interval, {bottom->atMinimum, bottom->atMaximum}, from, to)) {
            const auto label = bottom->text(value);
            if (!label || label->text.isEmpty()) {
                continue;
            }
            painter.setPen(label->color.isValid() ? label->color : bottom->color);
            painter.drawText(QRectF(plot.canvasX(value) - kLabelWidth / 2.0, plot.area.bottom() + 4.0,
                                    kLabelWidth, lineHeight),
                             Qt::AlignHCenter | Qt::AlignTop, label->text);
        }
    }
}

void LineChartItem::drawIndicator(QPainter& painter, const Plot& plot) {
    if (touchedRows_.isEmpty()) {
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    std::vector<double> guides;
    struct Dot {
        QPointF at;
        QColor color;
    };
    std::vector<Dot> dots;
    // Stops at the shorter of the two lists. A row past the end of its series is skipped, as the
    // series may have become shorter since the row was touched.
    for (std::size_t i = 0; i < lines_.size() && i < static_cast<std::size_t>(touchedRows_.size()); ++i) {
        const ChartLine& line = *lines_[i];
        const int row = touchedRows_[static_cast<qsizetype>(i)];
        const SeriesHandle series = line.series();
        if (!line.visible() || row < 0 || static_cast<std::size_t>(row) >= series.size()) {
            continue;
        }
        const auto at = static_cast<std::size_t>(row);
        const double value = line.shown(series.y(at));
        // This painter is not shifted, unlike the one of the layer, so the scroll position is
        // taken off here.
        const double x = plot.canvasX(series.x(at)) - scrollX_;
        if (!std::isfinite(value) || !std::isfinite(x)) {
            continue;
        }
        // Lines touched at the same x share one guide: after one at 100.0, an x of 100.3 adds none
        // while 100.6 does. Guides drawn on top of each other would look darker in a translucent
        // colour.
        if (std::none_of(guides.begin(), guides.end(), [x](double g) { return std::abs(g - x) < 0.5; })) {
            guides.push_back(x);
        }
        // A fully transparent dot colour means that each dot takes the colour of its line.
        const QColor color = indicatorDotColor_.alpha() > 0 ? indicatorDotColor_ : line.color();
        dots.push_back({clampedPoint(x, plot.canvasY(value)), color});
    }
    QPen pen(indicatorColor_, kIndicatorWidth);
    pen.setDashPattern(penDashes({8.0, 2.0}, kIndicatorWidth));
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    for (const double x : guides) {
        painter.drawLine(QPointF(x, plot.area.top()), QPointF(x, plot.area.bottom()));
    }
    // The dots come after the guides, so no guide runs across a dot.
    painter.setPen(Qt::NoPen);
    for (const auto& dot : dots) {
        painter.setBrush(dot.color);
        painter.drawEllipse(dot.at, kIndicatorDotRadius, kIndicatorDotRadius);
    }
}

} // namespace halvex::app
