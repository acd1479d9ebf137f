#pragma once

// One chart card of the lap insights screen as its QML binds it: the title
// and legend, the lines (ChartLine objects the card owns, made once per load
// over the load's series handles), the y range, axes and grid, and what a
// touch shows and where it points the track map.
//
// The chart's frame (ChartFrame) keeps the card's zoom under its key; the
// card follows the frame's visible range where its range or its lines
// depend on it (the lateral g bound, the gear line).
//
// Touch. The QML hit-tests the plot (LineChartItem::hitTest, one row per
// line, −1 for none) and hands the rows to touch(): the card shows the
// tooltip items and the touched points, and hands the first touched point's
// x to its hover rule (which writes the frame's hovered sample). A tap or a
// pan that ends without a touched point clears it (release()); the pointer
// leaving only hides the tooltip (leave()).

#include "app/charts/chart_frame.h"
#include "app/charts/chart_line.h"
#include "app/charts/chart_style.h"

#include <functional>
#include <optional>
#include <vector>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace halvex::app {

class InsightsChartCard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The lap insights charts make their cards")
    Q_PROPERTY(QString key READ key CONSTANT)
    Q_PROPERTY(QString titleKey READ titleKey CONSTANT)
    // {labelKey, color} or, untranslated, {label, color}.
    Q_PROPERTY(QVariantList legend READ legend CONSTANT)
    // False: the card is left out (nothing to draw).
    Q_PROPERTY(bool available READ available CONSTANT)
    Q_PROPERTY(int chartHeight READ chartHeight CONSTANT)
    Q_PROPERTY(qreal domain READ domain CONSTANT)
    Q_PROPERTY(QQmlListProperty<halvex::app::ChartLine> lines READ lines CONSTANT)
    Q_PROPERTY(qreal yMin READ yMin NOTIFY rangeChanged)
    Q_PROPERTY(qreal yMax READ yMax NOTIFY rangeChanged)
    Q_PROPERTY(halvex::app::ChartAxis leftAxis READ leftAxis NOTIFY axesChanged)
    Q_PROPERTY(halvex::app::ChartAxis bottomAxis READ bottomAxis NOTIFY axesChanged)
    Q_PROPERTY(halvex::app::ChartGrid grid READ grid NOTIFY axesChanged)
    Q_PROPERTY(bool clipToPlot READ clipToPlot CONSTANT)
    // {text, color, time, sector}: time empty without a time block; sector
    // the 1-based sector of the time.
    Q_PROPERTY(QVariantList tooltip READ tooltip NOTIFY touchChanged)
    Q_PROPERTY(QList<int> touchedRows READ touchedRows NOTIFY touchChanged)

public:
    // The tooltip of the touched rows (one per line, −1 for none).
    using Tooltip = std::function<QVariantList(const std::vector<int>& rows)>;
    // The first touched point's x, or none when a touch ended without one.
    using Hover = std::function<void(std::optional<double> x)>;
    // The visible range changed: the card may change its y range or lines.
    using RangeFollow = std::function<void(InsightsChartCard& card, VisibleRange range)>;

    struct Spec {
        QString key;
        QString titleKey;
        QVariantList legend;
        bool available = true;
        int chartHeight = 220;
        double domain = 0.0;
        double yMin = 0.0;
        double yMax = 1.0;
        ChartAxis leftAxis;
        ChartAxis bottomAxis;
        ChartGrid grid;
        bool clipToPlot = false;
        Tooltip tooltip;
        Hover hover;
        RangeFollow follow;
    };

    // `lines` become the card's children. `frame` may be null (no zoom, no
    // map link).
    InsightsChartCard(Spec spec, std::vector<ChartLine*> lines, ChartFrame* frame, QObject* parent = nullptr);

    QString key() const { return spec_.key; }
    QString titleKey() const { return spec_.titleKey; }
    QVariantList legend() const { return spec_.legend; }
    bool available() const { return spec_.available; }
    int chartHeight() const { return spec_.chartHeight; }
    qreal domain() const { return spec_.domain; }
    QQmlListProperty<ChartLine> lines();
    const std::vector<ChartLine*>& lineList() const { return lines_; }
    qreal yMin() const { return spec_.yMin; }
    qreal yMax() const { return spec_.yMax; }
    ChartAxis leftAxis() const { return spec_.leftAxis; }
    ChartAxis bottomAxis() const { return spec_.bottomAxis; }
    ChartGrid grid() const { return spec_.grid; }
    bool clipToPlot() const { return spec_.clipToPlot; }
    QVariantList tooltip() const { return tooltip_; }
    QList<int> touchedRows() const { return touchedRows_; }

    void setYRange(double yMin, double yMax);
    // New axes and grid (another unit).
    void setAxes(ChartAxis left, ChartAxis bottom, ChartGrid grid);

    Q_INVOKABLE void touch(const QList<int>& rows);
    Q_INVOKABLE void release(const QList<int>& rows);
    Q_INVOKABLE void leave();

    // The range the frame shows the card's chart at now.
    VisibleRange visibleRange() const;

signals:
    void rangeChanged();
    void axesChanged();
    void touchChanged();

private:
    std::optional<double> firstTouchedX(const std::vector<int>& rows) const;
    void follow();

    Spec spec_;
    std::vector<ChartLine*> lines_;
    QPointer<ChartFrame> frame_;
    QVariantList tooltip_;
    QList<int> touchedRows_;
};

// A tooltip item; `time` and `sector` only where the item carries the time.
QVariantMap tooltipItem(const QString& text, const QColor& color, const QString& time = {}, int sector = 0);

} // namespace halvex::app
