#pragma once

// The line chart of the analysis screens ("LineChartItem" in QML), a painted
// item so that it draws the same on the software renderer.
//
// The chart is a canvas `contentWidth` wide (a 6,000 px lap chart) of which
// the item, as wide as its view, paints the window from `scrollX`: the
// canvas holds the left axis's labels, the plot (the x range xMin..xMax over
// its width, yMin..yMax over its height) and the bottom axis's labels. Each
// line is reduced to the window per device-pixel column (column_reduction.h)
// and reduced again only when its series, the window or the size changes.
//
// What is drawn, bottom to top: the bands, the grid lines (horizontal, and
// vertical where a screen asks for them), each line's area
// fill, the lines in their order, the axes' labels; then the touched-point
// indicator. Everything but the indicator is drawn once per change into an
// image reused at later paints, so moving the touched point costs only the
// indicator.
//
// Ranges that cannot be drawn are made drawable (chart_geometry.h): a top
// not above its bottom becomes bottom + 1, an interval not above 0 reads 1.
//
// Touch: hitTest(x) gives each line's row nearest to an item x along x alone,
// within 120 px; `touchedRows` (one row per line, -1 for none) shows the
// indicator: a dashed guide over the plot's height and a dot of radius 6 on
// each line. Tooltips are QML over the item.
//
// With `animationDuration` above 0, a new series or y range moves each line
// from where it was drawn to its new place over that time, decelerating,
// every point's y interpolated straight between the two.

#include "app/charts/chart_geometry.h"
#include "app/charts/chart_line.h"
#include "app/charts/chart_style.h"
#include "app/charts/column_reduction.h"

#include <memory>
#include <vector>

#include <QFont>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPolygonF>
#include <QQmlListProperty>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class QVariantAnimation;

namespace halvex::app {

class LineChartItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<halvex::app::ChartLine> lines READ lines NOTIFY linesChanged)
    Q_PROPERTY(QQmlListProperty<halvex::app::ChartBand> bands READ bands NOTIFY bandsChanged)
    Q_PROPERTY(qreal xMin READ xMin WRITE setXMin NOTIFY rangeChanged)
    Q_PROPERTY(qreal xMax READ xMax WRITE setXMax NOTIFY rangeChanged)
    Q_PROPERTY(qreal yMin READ yMin WRITE setYMin NOTIFY rangeChanged)
    Q_PROPERTY(qreal yMax READ yMax WRITE setYMax NOTIFY rangeChanged)
    Q_PROPERTY(qreal contentWidth READ contentWidth WRITE setContentWidth NOTIFY viewChanged)
    Q_PROPERTY(qreal scrollX READ scrollX WRITE setScrollX NOTIFY viewChanged)
    Q_PROPERTY(halvex::app::ChartAxis leftAxis READ leftAxis WRITE setLeftAxis NOTIFY axesChanged)
    Q_PROPERTY(halvex::app::ChartAxis bottomAxis READ bottomAxis WRITE setBottomAxis NOTIFY axesChanged)
    Q_PROPERTY(halvex::app::ChartGrid grid READ grid WRITE setGrid NOTIFY axesChanged)
    Q_PROPERTY(halvex::app::ChartGrid verticalGrid READ verticalGrid WRITE setVerticalGrid NOTIFY axesChanged)
    Q_PROPERTY(bool clipToPlot READ clipToPlot WRITE setClipToPlot NOTIFY styleChanged)
    Q_PROPERTY(QColor indicatorColor READ indicatorColor WRITE setIndicatorColor NOTIFY styleChanged)
    Q_PROPERTY(QColor indicatorDotColor READ indicatorDotColor WRITE setIndicatorDotColor NOTIFY styleChanged)
    Q_PROPERTY(QList<int> touchedRows READ touchedRows WRITE setTouchedRows NOTIFY touchedRowsChanged)
    Q_PROPERTY(int animationDuration READ animationDuration WRITE setAnimationDuration NOTIFY styleChanged)

public:
    // The touch reach along x, logical pixels.
    static constexpr double kTouchReach = 120.0;
    // Space kept above the plot and right of it, so the labels at the
    // range's top and right end are not cut.
    static constexpr double kTopPadding = 8.0;
    static constexpr double kRightPadding = 8.0;

    explicit LineChartItem(QQuickItem* parent = nullptr);
    ~LineChartItem() override;

    QQmlListProperty<ChartLine> lines();
    QQmlListProperty<ChartBand> bands();
    // The same lists from C++; the item does not own what it is given.
    void addLine(ChartLine* line);
    void clearLines();
    void addBand(ChartBand* band);
    void clearBands();
    const std::vector<ChartLine*>& lineList() const { return lines_; }

    qreal xMin() const { return xMin_; }
    void setXMin(qreal value);
    qreal xMax() const { return xMax_; }
    void setXMax(qreal value);
    qreal yMin() const { return yMin_; }
    void setYMin(qreal value);
    qreal yMax() const { return yMax_; }
    void setYMax(qreal value);
    // 0: as wide as the item.
    qreal contentWidth() const { return contentWidth_; }
    void setContentWidth(qreal width);
    qreal scrollX() const { return scrollX_; }
    void setScrollX(qreal x);
    ChartAxis leftAxis() const { return leftAxis_; }
    void setLeftAxis(const ChartAxis& axis);
    ChartAxis bottomAxis() const { return bottomAxis_; }
    void setBottomAxis(const ChartAxis& axis);
    ChartGrid grid() const { return grid_; }
    void setGrid(const ChartGrid& grid);
    // Vertical lines at the multiples of its interval within the x range.
    ChartGrid verticalGrid() const { return verticalGrid_; }
    void setVerticalGrid(const ChartGrid& grid);
    bool clipToPlot() const { return clipToPlot_; }
    void setClipToPlot(bool clip);
    QColor indicatorColor() const { return indicatorColor_; }
    void setIndicatorColor(const QColor& color);
    // Transparent: each line's own colour.
    QColor indicatorDotColor() const { return indicatorDotColor_; }
    void setIndicatorDotColor(const QColor& color);
    QList<int> touchedRows() const { return touchedRows_; }
    void setTouchedRows(const QList<int>& rows);
    int animationDuration() const { return animationDuration_; }
    void setAnimationDuration(int milliseconds);

    // Each line's row nearest to item x `x` along x within kTouchReach, among
    // the rows of the x range with a finite value; -1 for a line with none.
    Q_INVOKABLE QList<int> hitTest(qreal x) const;
    // The chart x at item x `x`.
    Q_INVOKABLE qreal chartXAt(qreal x) const;

    // Where the plot lies, and how a line's value maps onto it.
    struct Plot {
        double canvasWidth = 0.0;
        QRectF area; // canvas coordinates
        ChartRange x;
        ChartRange y;

        double canvasX(double chartX) const {
            return area.left() + (chartX - x.min) * area.width() / (x.max - x.min);
        }
        double canvasY(double value) const {
            return area.bottom() - (value - y.min) * area.height() / (y.max - y.min);
        }
    };
    Plot plot() const;

    // How often the lines were reduced and the image drawn anew: what a test
    // reads to see that a change costs only what it must.
    int reductionCount() const { return reductions_; }
    int layerRenderCount() const { return layerRenders_; }
    // The rows the last paint drew of line `line`.
    const ReducedRows* reducedRows(std::size_t line) const;
    // Where the running animation is (0 .. 1); 1 when none runs.
    double animationProgress() const { return progress_; }
    void setAnimationProgress(double progress);

    void paint(QPainter* painter) override;

signals:
    void linesChanged();
    void bandsChanged();
    void rangeChanged();
    void viewChanged();
    void axesChanged();
    void styleChanged();
    void touchedRowsChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    struct LineCache {
        SeriesHandle series;
        qulonglong revision = 0;
        ColumnWindow window;
        bool reduced = false;
        ReducedRows rows;
        // The last drawn runs (canvas coordinates), where an animation starts.
        std::vector<QPolygonF> drawn;
        std::vector<QPolygonF> before;
        // What is drawn of each run: steps, curve or the points themselves.
        std::vector<QPolygonF> shapes;
    };

    static void appendLine(QQmlListProperty<ChartLine>* list, ChartLine* line);
    static qsizetype lineCount(QQmlListProperty<ChartLine>* list);
    static ChartLine* lineAt(QQmlListProperty<ChartLine>* list, qsizetype index);
    static void clearLineList(QQmlListProperty<ChartLine>* list);
    static void appendBand(QQmlListProperty<ChartBand>* list, ChartBand* band);
    static qsizetype bandCount(QQmlListProperty<ChartBand>* list);
    static ChartBand* bandAt(QQmlListProperty<ChartBand>* list, qsizetype index);
    static void clearBandList(QQmlListProperty<ChartBand>* list);

    void redraw();
    void seriesChangedAt(ChartLine* line);
    void startAnimation();
    ColumnWindow columnWindow(const Plot& plot, double devicePixelRatio) const;
    void renderLayer(QPainter& painter, const Plot& plot, double devicePixelRatio);
    void drawBands(QPainter& painter, const Plot& plot);
    void drawGrid(QPainter& painter, const Plot& plot);
    void drawLine(QPainter& painter, const Plot& plot, std::size_t index, double devicePixelRatio);
    void drawAxes(QPainter& painter, const Plot& plot);
    void drawIndicator(QPainter& painter, const Plot& plot);

    std::vector<ChartLine*> lines_;
    std::vector<ChartBand*> bands_;
    std::vector<LineCache> caches_;
    qreal xMin_ = 0.0;
    qreal xMax_ = 1.0;
    qreal yMin_ = 0.0;
    qreal yMax_ = 1.0;
    qreal contentWidth_ = 0.0;
    qreal scrollX_ = 0.0;
    ChartAxis leftAxis_;
    ChartAxis bottomAxis_;
    ChartGrid grid_;
    ChartGrid verticalGrid_;
    bool clipToPlot_ = false;
    QColor indicatorColor_{255, 255, 255, 128};
    QColor indicatorDotColor_{Qt::transparent};
    QList<int> touchedRows_;
    int animationDuration_ = 0;

    QImage layer_;
    bool layerStale_ = true;
    int reductions_ = 0;
    int layerRenders_ = 0;
    bool painted_ = false;
    ChartRange drawnY_;
    double progress_ = 1.0;
    std::unique_ptr<QVariantAnimation> animation_;

    // Buffers kept between renders.
    std::vector<QPointF> points_;
    QPolygonF polygon_;
    std::vector<QPolygonF> above_;
    std::vector<QPolygonF> below_;
    std::vector<QLineF> segments_;
};

} // namespace halvex::app
