#pragma once

// The comparison's five input charts (throttle, brake, speed, steering,
// gear) as InsightsChartCard objects over the comparison's chart frame:
// both laps' lines over the load's series (track-aligned or in sample
// order, as the presenter hands them), the y ranges, grids and axes of
// each chart, the legend of the two laps and the tooltip of a touched
// sample. Made again when the alignment or the speed unit changes, from the
// handles the load made; nothing is computed per hover but the tooltip.
//
// Tooltip: one item per lap with a line, in that lap's colour. One item
// gets the footer (the time, the sector; which depends on the chart): the
// lap with the lower value (the higher for the brake; lap 2 on a tie), or
// the other lap's item when that lap has no line.

#include "app/charts/chart_frame.h"
#include "app/charts/series_handle.h"
#include "app/insights/insights_chart_card.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include <QColor>
#include <QObject>
#include <QString>

namespace halvex::app {

class ComparisonCharts : public QObject {
    Q_OBJECT
    Q_PROPERTY(halvex::app::InsightsChartCard* throttle READ throttle CONSTANT)
    Q_PROPERTY(halvex::app::InsightsChartCard* brake READ brake CONSTANT)
    Q_PROPERTY(halvex::app::InsightsChartCard* speed READ speed CONSTANT)
    Q_PROPERTY(halvex::app::InsightsChartCard* steering READ steering CONSTANT)
    Q_PROPERTY(halvex::app::InsightsChartCard* gear READ gear CONSTANT)

public:
    static constexpr double kLabelInterval = 150.0;
    static constexpr int kChartHeight = 240;

    enum class Chart { throttle, brake, speed, steering, gear };

    struct LapRecord {
        int lapNumber = 0;
        double lapTime = 0.0;
        std::vector<double> sectors;
    };

    struct Input {
        // Per chart (Chart order) and lap: the series drawn (aligned or in
        // sample order), and how many samples the lap has of it.
        std::array<std::array<SeriesHandle, 2>, 5> series;
        std::array<std::array<std::size_t, 2>, 5> sourceSizes{};
        // Each lap's time series (s from the lap's start).
        std::shared_ptr<const std::array<std::vector<double>, 2>> times;
        LapRecord lap1;
        LapRecord lap2;
        // km/h into the shown unit, and its name.
        double speedScale = 1.0;
        QString speedUnit = QStringLiteral("km/h");
        // A touched x (none: the touch ended) with the chart's largest x.
        std::function<void(std::optional<double> x, double maxX)> hover;
    };

    // `frame` keeps the zoom; it must outlive the charts.
    ComparisonCharts(Input input, ChartFrame* frame, QObject* parent = nullptr);

    InsightsChartCard* throttle() const { return cards_[0]; }
    InsightsChartCard* brake() const { return cards_[1]; }
    InsightsChartCard* speed() const { return cards_[2]; }
    InsightsChartCard* steering() const { return cards_[3]; }
    InsightsChartCard* gear() const { return cards_[4]; }
    InsightsChartCard* card(Chart chart) const { return cards_[static_cast<std::size_t>(chart)]; }

    // The text key shown in place of a chart ("" for none).
    Q_INVOKABLE QString messageKey(const QString& key) const;
    QString messageKey(Chart chart) const { return messages_[static_cast<std::size_t>(chart)]; }

    // The lap (1 or 2) whose time series the bottom labels read: the one
    // with more entries, lap 2 on a tie.
    int referenceLap() const;

private:
    InsightsChartCard* make(Chart chart, ChartFrame* frame);

    Input input_;
    std::array<InsightsChartCard*, 5> cards_{};
    std::array<QString, 5> messages_;
};

// Whether a window `width` logical pixels wide shows the phone layout.
bool usePhoneLayout(double width);

// The alignment card's mode line: "Track position (distance)" while the
// distance alignment is in use (possible and switched on), else "Lap time";
// grey while the alignment is possible, orange when it is not (the switch is
// then disabled).
struct AlignmentMode {
    QString textKey;
    QColor color;
};
AlignmentMode alignmentMode(bool canAlign, bool switchedOn);

} // namespace halvex::app
