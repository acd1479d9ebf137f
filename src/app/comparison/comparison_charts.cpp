/*
 * Builds the five charts that compare two laps: throttle, brake, speed, steering and gear. The
 * constructor runs make() for each; it turns the series, sample counts and lap records in input_
 * into a card's range, grid, labels, lines and tooltip, and may leave a message that messageKey()
 * returns. The x of a chart is a sample index common to both laps, from 0 to the domain. The Chart
 * value indexes the key, title, series, size, message and card arrays alike, so their orders must
 * agree. The callbacks given to a card capture copies or shared pointers, not this object.
 */
#include "app/comparison/comparison_charts.h"

#include "analysis/lap_alignment.h"
#include "catalog/display_helpers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace halvex::app {

namespace {

using Chart = ComparisonCharts::Chart;

const QColor kLap1(0x00, 0x74, 0xD4);
// Lap 1's line on the steering chart; the legend and the tooltip keep kLap1 there.
const QColor kLap1Steering(0x1E, 0x90, 0xFF);
const QColor kLap2(0xF5, 0xA4, 0x0D);

// The same for all five charts, so their reserved space on the left does not vary with the length
// of the labels.
constexpr double kLeftReserved = 48.0;
constexpr double kBottomReserved = 32.0;
// Values closer than this count as a tie in the tooltip, which gives the footer to lap 2.
constexpr double kEqual = 1e-6;

// In the order of the Chart values, as is kTitles: make() and messageKey() use the position in
// this array as the chart's index.
const std::array<const char*, 5> kKeys{"throttle", "brake", "speed", "steering", "gear"};
const std::array<const char*, 5> kTitles{"lapInsightsAccel", "lapInsightsBrake", "dashboardSpeed",
                                         "lapInsightsSteering", "compareLapsGearChanges"};

GridLineStyle dashedLine(int alphaPercent) {
    GridLineStyle style;
    // Percent to an alpha of 0 to 255 in integer arithmetic, cut rather than rounded: 40 gives
    // 102, 35 gives 89.
    style.color = QColor(0xE0, 0xE0, 0xE0, alphaPercent * 255 / 100);
    style.width = 1.0;
    style.dash = {8.0, 4.0};
    return style;
}

bool near(double a, double b) {
    return std::abs(a - b) < 1e-3;
}

QString whole(double value) {
    QString text = QString::number(value, 'f', 0);
    // A small negative value rounds to "-0": -0.3 would show a minus sign before a zero. The text
    // is tested after rounding, so -0.3 reads "0" while -0.7 keeps its sign as "-1".
    if (text.startsWith(QLatin1Char('-')) && text.toDouble() == 0.0) {
        text.remove(0, 1);
    }
    return text;
}

// Copies every row, gaps included, so that position i here is still row i of the handle. The
// tooltip relies on this when it looks up a touched row. Scaling leaves a non-finite value
// non-finite.
std::vector<double> valuesOf(const SeriesHandle& handle, double scale) {
    std::vector<double> out;
    out.reserve(handle.size());
    for (std::size_t i = 0; i < handle.size(); ++i) {
        out.push_back(handle.y(i) * scale);
    }
    return out;
}

// False for an empty list too, so a lap without samples and a lap of nothing but gaps are treated
// alike.
bool anyFinite(const std::vector<double>& values) {
    return std::any_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The line takes the handle as it is, in unscaled units; make() sets the scale afterwards. A
// hidden line is still created, which keeps lap 1 at position 0 and lap 2 at position 1 in the
// card's list.
ChartLine* makeLine(const SeriesHandle& series, const QColor& color, double width, bool fill, bool shown) {
    auto* line = new ChartLine;
    line->setSeries(series);
    line->setColor(color);
    line->setWidth(width);
    line->setVisible(shown);
    if (fill) {
        line->setAreaFill(ChartLine::GradientFill);
        line->setFillColor(color);
        line->setFillOpacityFrom(0.22);
        line->setFillOpacityTo(0.04);
    }
    return line;
}

} // namespace

// The limit itself is outside the phone layout: 899.5 gives true, 900 gives false.
bool usePhoneLayout(double width) {
    return width < 900.0;
}

// The text depends on both flags, the colour on canAlign alone. With alignment possible but
// switched off, the text is the lap time one in grey; amber appears when alignment is not
// possible.
AlignmentMode alignmentMode(bool canAlign, bool switchedOn) {
    return {.textKey = canAlign && switchedOn ? QStringLiteral("compareLapsTrackPositionDistance")
                                              : QStringLiteral("compareLapsLapTime"),
            .color = canAlign ? QColor(0xC4, 0xC4, 0xC4) : QColor::fromRgba(0xFFF5A40D)};
}

ComparisonCharts::ComparisonCharts(Input input, ChartFrame* frame, QObject* parent)
    : QObject(parent)
    , input_(std::move(input)) {
    // Runs after input_ has been filled, since make() reads it, and in Chart order, so that
    // cards_[c] is the card for kKeys[c].
    for (std::size_t c = 0; c < cards_.size(); ++c) {
        cards_[c] = make(static_cast<Chart>(c), frame);
    }
}

// An unknown key gives an empty string, and so does a chart for which make() set no message.
QString ComparisonCharts::messageKey(const QString& key) const {
    for (std::size_t c = 0; c < kKeys.size(); ++c) {
        if (key == QLatin1String(kKeys[c])) {
            return messages_[c];
        }
    }
    return {};
}

// The lap with more entries in its time list is the reference for time labels. Lap 2 wins a tie
// and is the default without lists, so 900 against 900 gives 2 and 901 against 900 gives 1.
int ComparisonCharts::referenceLap() const {
    if (!input_.times) {
        return 2;
    }
    return (*input_.times)[0].size() > (*input_.times)[1].size() ? 1 : 2;
}

InsightsChartCard* ComparisonCharts::make(Chart chart, ChartFrame* frame) {
    const auto c = static_cast<std::size_t>(chart);
    // The longer lap sets the domain, so its last sample is still inside: 901 and 880 samples give
    // 0 to 900. The test for zero keeps the unsigned n - 1 from wrapping round.
    const std::size_t n = std::max(input_.sourceSizes[c][0], input_.sourceSizes[c][1]);
    const double domain = n > 0 ? static_cast<double>(n - 1) : 0.0;
    const double scale = chart == Chart::speed ? input_.speedScale : 1.0;
    const auto& handles = input_.series[c];
    // The prepared series in shown units, read by the ranges and tooltips.
    auto prepared = std::make_shared<std::array<std::vector<double>, 2>>();
    (*prepared)[0] = valuesOf(handles[0], scale);
    (*prepared)[1] = valuesOf(handles[1], scale);
    const bool has1 = anyFinite((*prepared)[0]);
    const bool has2 = anyFinite((*prepared)[1]);

    InsightsChartCard::Spec spec;
    spec.key = QString::fromLatin1(kKeys[c]);
    spec.titleKey = QString::fromLatin1(kTitles[c]);
    spec.legend = {
        QVariantMap{{QStringLiteral("lapNumber"), input_.lap1.lapNumber}, {QStringLiteral("color"), kLap1}},
        QVariantMap{{QStringLiteral("lapNumber"), input_.lap2.lapNumber}, {QStringLiteral("color"), kLap2}}};
    spec.chartHeight = kChartHeight;
    spec.domain = domain;
    spec.clipToPlot = true;
    spec.available = n > 0;

    // Too little to draw: the message in place of the chart.
    const bool needsTwo = chart == Chart::steering || chart == Chart::gear;
    // No samples at all leaves the message empty and marks the card unavailable instead. The other
    // three charts set no message, whatever their data.
    if (n > 0 && needsTwo) {
        if (n <= 1) {
            messages_[c] = QString::fromLatin1(chart == Chart::steering ? "compareLapsNotEnoughSteeringData"
                                                                        : "compareLapsNotEnoughGearData");
        } else if (!has1 && !has2) {
            messages_[c] = QString::fromLatin1(chart == Chart::steering ? "compareLapsNoSteeringData"
                                                                        : "compareLapsNoGearData");
        }
    }
    // One sample per lap: an empty range, no lines.
    const bool drawable = domain > 0.0;

    // Ranges, grids and left labels.
    ChartGrid::Spec grid;
    ChartAxis::Spec left;
    left.reserved = kLeftReserved;
    // Cuts the fraction instead of rounding, and the label carries no style of its own.
    const auto percent = [](double value) -> std::optional<AxisLabel> {
        return AxisLabel{QString::number(static_cast<long>(value)) + QStringLiteral("%"), {}};
    };
    switch (chart) {
    case Chart::throttle:
    case Chart::brake:
        spec.yMin = 0.0;
        spec.yMax = 100.0;
        grid.interval = 20.0;
        grid.line = dashedLine(40);
        if (chart == Chart::brake) {
            // The interval offers the multiples of 20, but a style comes back for 20 and 80 alone;
            // the left labels keep the full interval of 20.
            grid.filter = [](double value) -> std::optional<GridLineStyle> {
                const auto cut = static_cast<long>(value);
                return cut == 20 || cut == 80 ? std::optional(dashedLine(40)) : std::nullopt;
            };
        }
        left.interval = 20.0;
        left.text = percent;
        break;
    case Chart::speed: {
        // Starting from the two infinities lets the first finite speed replace both. If low is
        // still infinite after the loop, neither lap had a finite speed and the range becomes 0 to
        // 200.
        double low = std::numeric_limits<double>::infinity();
        double high = -low;
        for (const auto& values : *prepared) {
            for (const double v : values) {
                if (std::isfinite(v)) {
                    low = std::min(low, v);
                    high = std::max(high, v);
                }
            }
        }
        if (!std::isfinite(low)) {
            low = 0.0;
            high = 200.0;
            spec.yMin = 0.0;
            spec.yMax = 200.0;
        } else {
            // Leaves a tenth below the slowest and above the fastest speed, then widens to whole
            // numbers. Speeds of 85 to 245 give 76 to 270, hence an interval of 194 / 5 = 38.8.
            spec.yMin = std::floor(0.9 * low);
            spec.yMax = std::ceil(1.1 * high);
        }
        // All speeds alike (0 km/h): the lines still need a spacing.
        const double interval = spec.yMax > spec.yMin ? (spec.yMax - spec.yMin) / 5.0 : 1.0;
        grid.interval = interval;
        grid.line = dashedLine(40);
        left.interval = interval;
        left.atMaximum = false;
        // The interval is seldom whole, so the label drops the fraction: 77.6 reads 77.
        left.text = [](double value) -> std::optional<AxisLabel> {
            return AxisLabel{QString::number(static_cast<long>(value)), {}};
        };
        break;
    }
    case Chart::steering:
        // A fixed range, not read from the data, with a margin of 10 beyond 100 on either side.
        spec.yMin = -110.0;
        spec.yMax = 110.0;
        grid.interval = 50.0;
        grid.line = dashedLine(35);
        // Of the multiples of 50, a style comes back for -100, 0 and 100. The comparisons use a
        // tolerance because the positions are floating-point numbers.
        grid.filter = [](double value) -> std::optional<GridLineStyle> {
            return std::abs(value) < 0.001 || near(std::abs(value), 100.0) ? std::optional(dashedLine(35))
                                                                           : std::nullopt;
        };
        left.interval = 50.0;
        left.atMinimum = false;
        left.atMaximum = false;
        left.text = [](double value) -> std::optional<AxisLabel> {
            return AxisLabel{whole(value) + QStringLiteral("%"), {}};
        };
        break;
    case Chart::gear: {
        const double low = analysis::minSeriesValue((*prepared)[0], (*prepared)[1]);
        const double high = analysis::maxSeriesValue((*prepared)[0], (*prepared)[1]);
        const bool any = has1 || has2;
        // One gear of room on each side: gears 2 to 7 give 1 to 8. With no finite value in either
        // lap, the stand-by bounds 0 and 8 give -1 to 9.
        spec.yMin = std::floor(any ? low : 0.0) - 1.0;
        spec.yMax = std::ceil(any ? high : 8.0) + 1.0;
        if (spec.yMax <= spec.yMin) {
            spec.yMax = spec.yMin + 2.0;
        }
        grid.interval = 1.0;
        grid.line = dashedLine(35);
        left.interval = 1.0;
        left.text = [](double value) -> std::optional<AxisLabel> { return AxisLabel{whole(value), {}}; };
        break;
    }
    }
    spec.grid = ChartGrid(std::move(grid));
    spec.leftAxis = ChartAxis(std::move(left));

    // The bottom labels: the time on the reference lap every 150 samples.
    const int reference = referenceLap();
    // Without time lists a pair of empty ones takes their place, so the callbacks below can
    // dereference the pointer unchecked. They hold it by shared pointer, which keeps the spans
    // they hand out valid.
    auto timeLists =
        input_.times ? input_.times : std::make_shared<const std::array<std::vector<double>, 2>>();
    const auto times = [timeLists](int lap) {
        return std::span<const double>((*timeLists)[lap == 1 ? 0 : 1]);
    };
    const double refLapTime = reference == 1 ? input_.lap1.lapTime : input_.lap2.lapTime;
    {
        ChartAxis::Spec bottom;
        bottom.interval = kLabelInterval;
        bottom.atMinimum = false;
        bottom.atMaximum = false;
        bottom.reserved = kBottomReserved;
        const bool byRatio = chart == Chart::speed;
        // Speed labels are a share of the reference lap's time, taken from x and the domain; the
        // other charts look the time up in the reference lap's list.
        bottom.text = [times, reference, refLapTime, domain, byRatio](double x) -> std::optional<AxisLabel> {
            const double seconds = byRatio ? analysis::ratioFromAxisX(x, domain) * refLapTime
                                           : analysis::timeAtAxisX(times(reference), x, refLapTime, domain);
            return AxisLabel{QString::fromStdString(catalog::getLapTimeFormat(seconds)), {}};
        };
        spec.bottomAxis = ChartAxis(std::move(bottom));
    }

    // Lines.
    const bool fill = chart == Chart::throttle || chart == Chart::brake || chart == Chart::speed;
    const double width = chart == Chart::brake ? 1.5 : chart == Chart::speed ? 1.2 : 2.0;
    const QColor lap1Color = chart == Chart::steering ? kLap1Steering : kLap1;
    std::vector<ChartLine*> lines{makeLine(handles[0], lap1Color, width, fill, drawable && has1),
                                  makeLine(handles[1], kLap2, width, fill, drawable && has2)};
    // The same factor as in the prepared values, so the drawn line matches the range and the
    // tooltip. It is 1 except for speed.
    for (auto* line : lines) {
        line->setScale(scale);
    }

    // Tooltip.
    const LapRecord records[2] = {input_.lap1, input_.lap2};
    const QString unit = input_.speedUnit;
    spec.tooltip = [chart, prepared, times, reference, refLapTime, domain, records,
                    unit](const std::vector<int>& rows) {
        QVariantList items;
        std::optional<long long> index;
        // The first line with a touched row decides the sample for both laps; -1 means no row. If
        // no line has one, the tooltip stays empty.
        for (const int row : rows) {
            if (row >= 0) {
                index = row;
                break;
            }
        }
        if (!index) {
            return items;
        }
        const double a = analysis::clampedValueAt((*prepared)[0], *index);
        const double b = analysis::clampedValueAt((*prepared)[1], *index);
        const bool equal = std::abs(a - b) < kEqual;
        int chosen = 2;
        if (!equal) {
            const bool lap1Lower = a < b;
            // Brake prefers the higher value, the other charts the lower. At 60 against 80 the
            // footer goes to lap 1 on throttle and to lap 2 on brake.
            chosen = (chart == Chart::brake ? !lap1Lower : lap1Lower) ? 1 : 2;
        }
        const bool touched[2] = {rows.size() > 0 && rows[0] >= 0, rows.size() > 1 && rows[1] >= 0};
        // The footer goes with an item that is shown.
        if (!touched[chosen - 1]) {
            chosen = chosen == 1 ? 2 : 1;
        }
        const double idx = static_cast<double>(*index);
        for (int lap = 1; lap <= 2; ++lap) {
            if (!touched[lap - 1]) {
                continue;
            }
            const double value = lap == 1 ? a : b;
            QVariantMap item;
            item[QStringLiteral("color")] = lap == 1 ? kLap1 : kLap2;
            switch (chart) {
            case Chart::throttle:
            case Chart::brake:
                item[QStringLiteral("text")] = whole(value) + QStringLiteral("%");
                break;
            case Chart::speed:
                item[QStringLiteral("text")] = whole(value) + QStringLiteral(" ") + unit;
                break;
            case Chart::steering:
                item[QStringLiteral("prefixKey")] =
                    QString::fromLatin1(value >= 0.0 ? "steeringLeft" : "steeringRight");
                item[QStringLiteral("text")] = whole(std::abs(value)) + QStringLiteral("°");
                break;
            case Chart::gear:
                item[QStringLiteral("prefixKey")] = QStringLiteral("compareLapsGear");
                item[QStringLiteral("text")] = whole(value);
                break;
            }
            // Defaults for an item without the footer; the chosen lap's item overwrites them
            // below.
            item[QStringLiteral("time")] = QString();
            item[QStringLiteral("sector")] = 0;
            item[QStringLiteral("blank")] = false;
            item[QStringLiteral("footer")] = lap == chosen;
            if (lap == chosen) {
                const auto& record = records[lap - 1];
                // The sector comes from the chosen lap's own time at this sample, since its record
                // holds its own sectors. The time shown for throttle and brake is the reference
                // lap's, as on the bottom axis.
                const double own = chart == Chart::speed
                                       ? analysis::ratioFromAxisX(idx, domain) * record.lapTime
                                       : analysis::timeAtAxisX(times(lap), idx, record.lapTime, domain);
                item[QStringLiteral("sector")] = catalog::getCurrentSectorToolTip(record.sectors, own);
                if (chart == Chart::throttle || chart == Chart::brake) {
                    item[QStringLiteral("time")] = QString::fromStdString(catalog::getLapTimeFormat(
                        analysis::timeAtAxisX(times(reference), idx, refLapTime, domain)));
                }
                item[QStringLiteral("blank")] = chart == Chart::steering || chart == Chart::gear;
            }
            items.push_back(item);
        }
        return items;
    };
    auto hover = input_.hover;
    // Passes an empty x on as it is, together with the domain, so that the receiver can relate x
    // to the chart's length. An unset callback is skipped.
    spec.hover = [hover, domain](std::optional<double> x) {
        if (hover) {
            hover(x, domain);
        }
    };
    return new InsightsChartCard(std::move(spec), std::move(lines), frame, this);
}

} // namespace halvex::app
