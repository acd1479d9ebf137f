/*
 * Holds a chart card's state for QML and passes its events to the callbacks in its spec. Range or
 * domain changes of the frame reach the spec's follow rule, which may call back into the setters.
 * Touched rows, matched to lines_ by index, go through firstTouchedX(), which decides whether a
 * touch counts, and then on to the tooltip and the hover rule.
 */
#include "app/insights/insights_chart_card.h"

#include <utility>

namespace halvex::app {

namespace {

// The list property carries no data pointer; the card is found again through `object`, which
// lines() sets to this.
qsizetype lineCount(QQmlListProperty<ChartLine>* list) {
    return static_cast<qsizetype>(static_cast<InsightsChartCard*>(list->object)->lineList().size());
}

ChartLine* lineAt(QQmlListProperty<ChartLine>* list, qsizetype index) {
    return static_cast<InsightsChartCard*>(list->object)->lineList().at(static_cast<std::size_t>(index));
}

} // namespace

QVariantMap tooltipItem(const QString& text, const QColor& color, const QString& time, int sector) {
    return {{QStringLiteral("text"), text},
            {QStringLiteral("color"), color},
            {QStringLiteral("time"), time},
            {QStringLiteral("sector"), sector}};
}

InsightsChartCard::InsightsChartCard(Spec spec, std::vector<ChartLine*> lines, ChartFrame* frame,
                                     QObject* parent)
    : QObject(parent)
    , spec_(std::move(spec))
    , lines_(std::move(lines))
    , frame_(frame) {
    for (auto* line : lines_) {
        line->setParent(this);
    }
    if (frame_ && spec_.follow) {
        FramedChart* chart = frame_->chart(spec_.key);
        connect(chart, &FramedChart::rangeChanged, this, [this] { follow(); });
        connect(chart, &FramedChart::domainChanged, this, [this] { follow(); });
    }
    // Runs once even without a frame, so the rule has shaped the card before any frame signal
    // arrives.
    follow();
}

QQmlListProperty<ChartLine> InsightsChartCard::lines() {
    return {this, nullptr, &lineCount, &lineAt};
}

void InsightsChartCard::setYRange(double yMin, double yMax) {
    // A follow rule that works out the same bounds again causes no signal.
    if (yMin == spec_.yMin && yMax == spec_.yMax) {
        return;
    }
    spec_.yMin = yMin;
    spec_.yMax = yMax;
    emit rangeChanged();
}

void InsightsChartCard::setAxes(ChartAxis left, ChartAxis bottom, ChartGrid grid) {
    spec_.leftAxis = std::move(left);
    spec_.bottomAxis = std::move(bottom);
    spec_.grid = std::move(grid);
    emit axesChanged();
}

VisibleRange InsightsChartCard::visibleRange() const {
    // frame_ is a QPointer, so this also covers a frame destroyed before the card.
    if (!frame_) {
        return {spec_.domain, 0.0};
    }
    return frame_->zoomRangeForChart(spec_.key, spec_.domain);
}

void InsightsChartCard::follow() {
    if (spec_.follow) {
        spec_.follow(*this, visibleRange());
    }
}

std::optional<double> InsightsChartCard::firstTouchedX(const std::vector<int>& rows) const {
    for (std::size_t i = 0; i < rows.size() && i < lines_.size(); ++i) {
        const SeriesHandle series = lines_[i]->series();
        if (rows[i] >= 0 && lines_[i]->visible() && static_cast<std::size_t>(rows[i]) < series.size()) {
            return series.x(static_cast<std::size_t>(rows[i]));
        }
    }
    return std::nullopt;
}

void InsightsChartCard::touch(const QList<int>& rows) {
    std::vector<int> touched(rows.begin(), rows.end());
    // One row per line from here on: with three lines, {4} becomes {4, -1, -1}.
    touched.resize(lines_.size(), -1);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (!lines_[i]->visible()) {
            touched[i] = -1;
        }
    }
    const auto x = firstTouchedX(touched);
    if (!x) {
        // Nothing under the pointer: what was shown stays.
        return;
    }
    tooltip_ = spec_.tooltip ? spec_.tooltip(touched) : QVariantList{};
    touchedRows_ = QList<int>(touched.begin(), touched.end());
    emit touchChanged();
    if (spec_.hover) {
        spec_.hover(x);
    }
}

void InsightsChartCard::release(const QList<int>& rows) {
    std::vector<int> touched(rows.begin(), rows.end());
    touched.resize(lines_.size(), -1);
    // A release on a point counts as a touch, so its tooltip stays.
    if (firstTouchedX(touched)) {
        touch(rows);
        return;
    }
    leave();
    // Called even if leave() found nothing to hide, since the hovered point may outlast the
    // tooltip.
    if (spec_.hover) {
        spec_.hover(std::nullopt);
    }
}

void InsightsChartCard::leave() {
    if (tooltip_.isEmpty() && touchedRows_.isEmpty()) {
        return;
    }
    tooltip_.clear();
    touchedRows_.clear();
    emit touchChanged();
}

} // namespace halvex::app
