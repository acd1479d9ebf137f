/*
 * Turns one loaded lap into the chart cards of the lap insights body. The constructor wraps the
 * lap's columns in series handles once; build() then fills a shared context with the lap and the
 * units, and the make functions turn handles and context into card specs with ranges, grids, axes,
 * tooltips and hover callbacks. A change of units runs build() again over the same handles.
 * Four-corner cards share one builder and differ only in the values they hand to it. Hovering
 * reports to the common chart frame, either as a zoom, as a marked sample, or as both.
 */
#include "app/insights/lap_insights_charts.h"

#include "app/charts/chart_frame_rules.h"
#include "app/insights/lap_insights_chart_rules.h"
#include "catalog/display_helpers.h"
#include "series/display_units.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace halvex::app {

namespace {

using analysis::InsightsSeries;
using analysis::LapInsights;

// The corners' colours, FL, FR, RL, RR.
const std::array<QColor, 4> kCornerColors{QColor(0x1E, 0x90, 0xFF), QColor(0x0D, 0x86, 0x40),
                                          QColor(0xF5, 0xA4, 0x0D), QColor(0xF9, 0x17, 0x2B)};
const std::array<QString, 4> kCornerNames{QStringLiteral("FL"), QStringLiteral("FR"), QStringLiteral("RL"),
                                          QStringLiteral("RR")};

const QColor kThrottle(0x1E, 0x90, 0xFF);
// The throttle's tooltip item takes this colour, while its line and legend entry keep kThrottle.
const QColor kThrottleTip(0x00, 0x74, 0xD4);
const QColor kBrake(0xF9, 0x17, 0x2B);
const QColor kSpeed(0xB3, 0xEC, 0x65);
const QColor kSteering(0x1E, 0x90, 0xFF);
const QColor kGrip(0xBB, 0x7A, 0x00);
const QColor kRpm(0x1E, 0x90, 0xFF);
const QColor kGear(0xBB, 0x7A, 0x00);
const QColor kLateral(0x00, 0x74, 0xD4);

constexpr double kLeftReserved = 48.0;
constexpr double kBottomReserved = 28.0;
const QList<qreal> kDash{8.0, 4.0};

// The faint grid lines.
GridLineStyle faintLine(bool dashed) {
    GridLineStyle style;
    style.color = QColor(255, 255, 255, 28);
    style.width = 1.0;
    if (dashed) {
        style.dash = {8.0, 4.0};
    }
    return style;
}

bool near(double a, double b) {
    // Grid values are computed doubles, so an exact comparison could miss a line; 19.9999999 still
    // counts as 20.
    return std::abs(a - b) < 1e-6;
}

// The sign is judged on the printed text, not on the value: −0.3 at 0 decimals prints "-0" and
// becomes "0", while −0.7 prints "-1" and keeps its sign.
QString fixed(double value, int decimals) {
    QString text = QString::number(value, 'f', decimals);
    // No "-0" for a value that rounds to 0.
    if (text.startsWith(QLatin1Char('-')) && text.toDouble() == 0.0) {
        text.remove(0, 1);
    }
    return text;
}

// Carries a text key under labelKey, whereas plainLegendEntry puts a finished text under label, so
// a reader of the map can tell the two apart.
QVariantMap legendEntry(const char* labelKey, const QColor& color) {
    return {{QStringLiteral("labelKey"), QString::fromLatin1(labelKey)}, {QStringLiteral("color"), color}};
}

QVariantMap plainLegendEntry(const QString& label, const QColor& color) {
    return {{QStringLiteral("label"), label}, {QStringLiteral("color"), color}};
}

bool isForza(model::GameId game) {
    return game == model::GameId::forzaMotorsport || game == model::GameId::forzaHorizon5;
}

double lastIndex(std::size_t count) {
    // The count is unsigned, so subtracting 1 from 0 would wrap to a huge number. 500 samples end
    // at x = 499, and an empty series gives 0.
    return count > 0 ? static_cast<double>(count - 1) : 0.0;
}

bool anyFinite(std::span<const double> values) {
    // An empty column and one filled with NaN both count as no data, which is why callers ask this
    // instead of checking the size.
    return std::any_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The curved flag also decides the round cap and the overshoot guard. Callers that need another
// mix, such as the lateral g line, set it after this returns. The line is created without a parent
// and goes on to the card in its list of lines.
ChartLine* makeLine(const SeriesHandle& series, const QColor& color, double width, double smoothness,
                    bool curved = true) {
    auto* line = new ChartLine;
    line->setSeries(series);
    line->setColor(color);
    line->setWidth(width);
    line->setCurved(curved);
    line->setSmoothness(smoothness);
    line->setRoundCap(curved);
    line->setPreventOvershoot(curved);
    return line;
}

// A label spacing of about four labels over the span: 1, 2 or 5 times a power of ten.
double automaticInterval(double span) {
    // log10 below needs a positive finite number, so a flat or broken range gets a spacing of 1.
    if (!std::isfinite(span) || span <= 0.0) {
        return 1.0;
    }
    // A span of 12 gives raw 3 and power 1, so 5 is the first step that fits. A span of 0.5 gives
    // raw 0.125 and power 0.1, hence 0.2.
    const double raw = span / 4.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double step : {1.0, 2.0, 5.0, 10.0}) {
        if (raw <= step * power) {
            return step * power;
        }
    }
    // By its making, raw lies between 1 and 10 times power, so the loop normally returns; this
    // line covers rounding in the logarithm or the power.
    return 10.0 * power;
}

} // namespace

// What every card's rules read: the load and the units.
struct LapInsightsCharts::Context {
    std::shared_ptr<const LapInsights> insights;
    model::GameId game = model::GameId::forzaMotorsport;
    std::vector<double> sectors;
    double lapTime = 0.0;
    std::optional<double> timedRaceFactor;
    Units units;
    // Becomes null when the frame is destroyed, so a tooltip or hover that arrives later can
    // notice it instead of using a dead object.
    QPointer<ChartFrame> frame;

    const analysis::InsightsSamples& samples() const { return insights->series->samples(); }

    // Lines draw value × scale + offset, so the unit conversion is reduced to two numbers by
    // probing it at 0 and 1. From Celsius to Fahrenheit that is 33.8 − 32 = 1.8 here and 32 as the
    // offset, and 100 draws at 212. This works only while the conversion is linear.
    double temperatureScale() const {
        return series::temperatureInUnit(1.0, units.temperature) -
               series::temperatureInUnit(0.0, units.temperature);
    }
    double temperatureOffset() const { return series::temperatureInUnit(0.0, units.temperature); }
    QString temperatureUnit() const {
        return units.temperature == model::TempUnit::celsius ? QStringLiteral("°C") : QStringLiteral("°F");
    }

    // The time at chart x of a timeline, as the bottom axis labels it.
    QString timeText(double seconds) const {
        return QString::fromStdString(catalog::getLapTimeFormat(seconds, false, timedRaceFactor));
    }
    int sectorOf(double seconds) const {
        return catalog::getCurrentSectorToolTip(sectors, seconds, timedRaceFactor);
    }

    // The bottom axis over `timeline` at `interval` samples; no label at the ends.
    ChartAxis timeAxis(SeriesHandle timeline, double interval) const {
        ChartAxis::Spec spec;
        spec.interval = interval;
        spec.atMinimum = false;
        spec.atMaximum = false;
        spec.reserved = kBottomReserved;
        // The label callback gets copies of the lap time and the factor rather than this object,
        // so an axis does not depend on how long the Context lives.
        const double time = lapTime;
        const auto factor = timedRaceFactor;
        spec.text = [timeline, time, factor](double x) -> std::optional<AxisLabel> {
            const double seconds = axisTimelineValue(timeline.yColumn(), x, time, factor);
            return AxisLabel{QString::fromStdString(catalog::getLapTimeFormat(seconds, false, factor)), {}};
        };
        return ChartAxis(std::move(spec));
    }

    // The telemetry sample of a touched point's x.
    std::size_t sampleAt(double x) const {
        // Once the frame is gone, the free function does the mapping from the sample count alone.
        return frame ? frame->sourceIndexFromSpot(x) : sourceIndexFromSpot(x, samples().size());
    }

    // The hover of the charts over the telemetry samples: the map zooms onto it.
    InsightsChartCard::Hover telemetryHover() const {
        QPointer<ChartFrame> target = frame;
        return [target](std::optional<double> x) {
            if (!target) {
                return;
            }
            if (!x) {
                // No x means that the pointer left the chart, and the empty value ends the zoom
                // that the hover began.
                target->updateZoomFromTelemetry(std::nullopt);
                return;
            }
            target->updateZoomFromTelemetry(static_cast<long long>(target->sourceIndexFromSpot(*x)));
        };
    }
};

LapInsightsCharts::LapInsightsCharts(Lap lap, Units units, ChartFrame* frame, QObject* parent)
    : QObject(parent)
    , lap_(std::move(lap))
    , units_(units)
    , frame_(frame) {
    // The lap must arrive with its insights and their series, since both are read here without a
    // check.
    const auto& insights = lap_.insights;
    const std::shared_ptr<const InsightsSeries> view = insights->series;
    const auto& s = view->samples();
    const auto& f = insights->figures;
    const auto revision = lap_.revision;
    auto& h = handles_;
    // Handles get the object that holds their column along with the column: the series for the
    // samples, the insights for the figures. The revision goes into all of them. A new column must
    // be paired with its real holder in the same way.
    h.lapTime = SeriesHandle::overIndex(view, s.lapTime, revision);
    h.throttle = SeriesHandle::overIndex(view, s.throttle, revision);
    h.brake = SeriesHandle::overIndex(view, s.brake, revision);
    h.speed = SeriesHandle::overIndex(view, s.speed, revision);
    h.steering = SeriesHandle::overIndex(view, s.steering, revision);
    h.grip = SeriesHandle::overIndex(view, s.combinedSlip, revision);
    h.rpm = SeriesHandle::overIndex(view, s.rpm, revision);
    h.lateralG = SeriesHandle::overIndex(view, SeriesColumn(view->lateralG()), revision);
    // Gear changes are sparse points, not one value per sample. Their x is the sample number, so a
    // spot at sample 120 lands at x = 120, in line with the curves drawn over the index.
    std::vector<double> gearX;
    std::vector<double> gearY;
    gearX.reserve(f.gearSpots.size());
    gearY.reserve(f.gearSpots.size());
    for (const auto& spot : f.gearSpots) {
        gearX.push_back(static_cast<double>(spot.sample));
        gearY.push_back(spot.gear);
    }
    h.gear = SeriesHandle::ofPoints(std::move(gearX), std::move(gearY), revision);
    // Index 0 to 3 means FL, FR, RL, RR here and in the colour and name tables; the legends rely
    // on the same order.
    for (std::size_t i = 0; i < 4; ++i) {
        h.suspension[i] = SeriesHandle::overIndex(view, s.suspensionTravel[i], revision);
        h.tyreTemperature[i] = SeriesHandle::overIndex(insights, f.tyreTemperatures[i], revision);
        h.tyreWear[i] = SeriesHandle::overIndex(insights, f.tyreWear[i], revision);
        h.brakeTemperature[i] = SeriesHandle::overIndex(view, s.brakeTemperature[i], revision);
    }
    // Must stay last, because the make functions copy the handles filled above into their lines.
    build();
}

LapInsightsCharts::~LapInsightsCharts() = default;

void LapInsightsCharts::setUnits(Units units) {
    // Rebuilding replaces the card objects, so equal units leave the ones on show untouched.
    if (units == units_) {
        return;
    }
    // Stored before the rebuild, because build() copies the member into the new context.
    units_ = units;
    build();
}

QList<QObject*> LapInsightsCharts::cards() const {
    QList<QObject*> shown;
    // This list sets the order on screen, which differs from the order in which build() makes the
    // cards. Cards without data are created as well and are only left out here.
    for (auto* card :
         {telemetry_, suspension_, lateralG_, steering_, rpm_, tireWear_, tireTemp_, f1BrakeTemp_}) {
        if (card != nullptr && card->available()) {
            shown.append(card);
        }
    }
    return shown;
}

void LapInsightsCharts::build() {
    // A new context is made instead of changing the old one: callbacks of the previous cards still
    // hold theirs and go on reading the units they were built with.
    auto context = std::make_shared<Context>();
    context->insights = lap_.insights;
    context->game = lap_.game;
    context->sectors = lap_.sectors;
    context->lapTime = lap_.lapTime;
    context->timedRaceFactor = lap_.insights->figures.timedRaceFactor;
    context->units = units_;
    context->frame = frame_;
    // Has to be in place before the first make function runs, since they read their data through
    // it.
    context_ = std::move(context);

    // Remembers the previous cards before the members are overwritten, as they would otherwise be
    // out of reach for the deletion below.
    const std::array<InsightsChartCard*, 8> old{telemetry_,  steering_, rpm_,      lateralG_,
                                                suspension_, tireTemp_, tireWear_, f1BrakeTemp_};
    telemetry_ = makeTelemetry();
    steering_ = makeSteering();
    rpm_ = makeRpm();
    lateralG_ = makeLateralG();
    suspension_ = makeSuspension();
    tireTemp_ = makeTyreTemperature();
    tireWear_ = makeTyreWear();
    f1BrakeTemp_ = makeBrakeTemperature();
    // Listeners are told while the old cards still exist, so they can move to the new ones first.
    // deleteLater() then frees the old cards once control is back in the event loop.
    emit cardsChanged();
    for (auto* card : old) {
        // On the first build there are no earlier cards to remove.
        if (card != nullptr) {
            card->deleteLater();
        }
    }
}

InsightsChartCard* LapInsightsCharts::makeTelemetry() {
    const auto context = context_;
    const auto& s = context->samples();
    const auto& h = handles_;
    // Decides the legend entry and the third line together, so tooltip row 2 exists only for a lap
    // with a finite speed.
    const bool hasSpeed = anyFinite(s.speed);

    InsightsChartCard::Spec spec;
    spec.key = QStringLiteral("telemetry");
    spec.titleKey = QStringLiteral("lapInsightsTelemetryTitle");
    spec.legend = {legendEntry("lapInsightsAccel", kThrottle), legendEntry("lapInsightsBrake", kBrake)};
    if (hasSpeed) {
        spec.legend.append(legendEntry("lapInsightsSpeedTrap", kSpeed));
    }
    spec.chartHeight = kTelemetryHeight;
    // The longest column sets the width, so a shorter one ends early instead of cutting the others
    // off.
    spec.domain = lastIndex(std::max({s.lapTime.size(), s.throttle.size(), s.brake.size(), s.speed.size()}));
    spec.yMin = 0.0;
    spec.yMax = 100.0;
    spec.clipToPlot = true;
    {
        ChartGrid::Spec grid;
        grid.interval = 20.0;
        grid.line = faintLine(true);
        // Of the values at the 20 step, only 20 and 80 get a line style, while the axis beside it
        // is labelled at the full step.
        grid.filter = [](double value) -> std::optional<GridLineStyle> {
            if (near(value, 20.0) || near(value, 80.0)) {
                return faintLine(true);
            }
            return std::nullopt;
        };
        ChartAxis::Spec left;
        left.interval = 20.0;
        left.atMinimum = false;
        left.reserved = kLeftReserved;
        left.text = [](double value) -> std::optional<AxisLabel> {
            return AxisLabel{QString::number(std::lround(value)) + QStringLiteral("%"), {}};
        };
        spec.leftAxis = ChartAxis(std::move(left));
        spec.grid = ChartGrid(std::move(grid));
    }
    spec.bottomAxis = context->timeAxis(h.lapTime, dynamicBottomTitleInterval(s.lapTime.size()));

    // The order of the lines is the order of the tooltip's rows: throttle 0, brake 1, speed 2.
    // Moving a line here means changing the row numbers in the tooltip too.
    std::vector<ChartLine*> lines{makeLine(h.throttle, kThrottle, 1.5, 0.2),
                                  makeLine(h.brake, kBrake, 1.5, 0.2)};
    if (hasSpeed) {
        auto* speed = makeLine(h.speed, kSpeed, 1.5, 0.2);
        // The y range is that of a percentage, so the speed is drawn multiplied by the load's
        // factor. The tooltip reads the unscaled sample and converts it to the user's unit.
        speed->setScale(context->insights->figures.speedFactor);
        lines.push_back(speed);
    }

    spec.tooltip = [context](const std::vector<int>& rows) {
        const auto& samples = context->samples();
        // The first line with a hit gives the touched x; a negative row means no hit. These lines
        // are drawn over the index, so a row can serve as x directly.
        std::optional<double> x;
        for (const int row : rows) {
            if (row >= 0) {
                x = row;
                break;
            }
        }
        const std::size_t i = context->sampleAt(x.value_or(0.0));
        const auto index = static_cast<long long>(i);
        const double throttle = clampedValueAt(samples.throttle, index);
        const double brake = clampedValueAt(samples.brake, index);
        const double time = clampedValueAt(samples.lapTime, index);
        // Only one item carries the time and the sector. With throttle 80 and brake 0 it is the
        // brake item; with throttle 0 and brake 60 it is the throttle item.
        const auto carrier = telemetryTimeBlockItem(throttle, brake);
        QVariantList items;
        const auto percentItem = [&](double value, const QColor& color, bool carries) {
            // The line break at the end of the carrying item sets the time apart from the
            // percentage.
            const QString text =
                QString::number(value, 'f', 0) + (carries ? QStringLiteral("%\n") : QStringLiteral("%"));
            return carries ? tooltipItem(text, color, context->timeText(time), context->sectorOf(time))
                           : tooltipItem(text, color);
        };
        if (!rows.empty() && rows[0] >= 0) {
            items.append(percentItem(samples.throttle[static_cast<std::size_t>(rows[0])], kThrottleTip,
                                     carrier == TimeBlockItem::throttle));
        }
        if (rows.size() > 1 && rows[1] >= 0) {
            items.append(percentItem(samples.brake[static_cast<std::size_t>(rows[1])], kBrake,
                                     carrier == TimeBlockItem::brake));
        }
        if (rows.size() > 2 && rows[2] >= 0) {
            // Throttle and brake are read at their own rows, but the speed is read at the common
            // sample that also gives the time.
            const double speed = clampedValueAt(samples.speed, index);
            const bool miles = context->units.speed == model::SpeedUnit::miles;
            items.append(
                tooltipItem(QString::number(series::speedInUnit(speed, context->units.speed), 'f', 0) +
                                (miles ? QStringLiteral(" mph") : QStringLiteral(" km/h")),
                            kSpeed));
        }
        return items;
    };
    spec.hover = context->telemetryHover();
    return new InsightsChartCard(std::move(spec), std::move(lines), frame_, this);
}

InsightsChartCard* LapInsightsCharts::makeSteering() {
    const auto context = context_;
    const auto& s = context->samples();
    const auto& h = handles_;
    const bool forza = isForza(context->game);

    InsightsChartCard::Spec spec;
    spec.key = QStringLiteral("steering");
    spec.titleKey =
        forza ? QStringLiteral("lapInsightsSteeringTitle") : QStringLiteral("lapInsightsSteering");
    if (forza) {
        spec.legend.append(legendEntry("lapInsightsGrip", kGrip));
    }
    spec.legend.append(legendEntry("lapInsightsSteering", kSteering));
    spec.chartHeight = kSteeringHeight;
    // Works like the telemetry card's width: steering, grip and lap time may differ in length, and
    // the longest one counts.
    spec.domain = std::max(
        {lastIndex(s.lapTime.size()), lastIndex(s.steering.size()), lastIndex(s.combinedSlip.size())});
    spec.yMin = -150.0;
    spec.yMax = 150.0;
    spec.clipToPlot = true;
    {
        ChartGrid::Spec grid;
        grid.interval = 20.0;
        grid.line = faintLine(true);
        // Only full lock marks at −100 and 100 and the centre at 0 can get a line; other values of
        // the 20 step are refused.
        grid.filter = [](double value) -> std::optional<GridLineStyle> {
            if (near(value, -100.0) || near(value, 0.0) || near(value, 100.0)) {
                return faintLine(true);
            }
            return std::nullopt;
        };
        ChartAxis::Spec left;
        // Labels follow their own step of 30, apart from the grid, and the ends at −150 and 150
        // stay without one.
        left.interval = 30.0;
        left.atMinimum = false;
        left.atMaximum = false;
        left.reserved = kLeftReserved;
        left.text = [](double value) -> std::optional<AxisLabel> {
            return AxisLabel{fixed(value, 0) + QStringLiteral("°"), {}};
        };
        spec.leftAxis = ChartAxis(std::move(left));
        spec.grid = ChartGrid(std::move(grid));
    }
    spec.bottomAxis = context->timeAxis(h.lapTime, dynamicBottomTitleInterval(s.lapTime.size()));

    // Steering is always row 0 of the tooltip. Grip becomes row 1 only when it has a finite value,
    // so the tooltip checks the number of rows before reading it.
    std::vector<ChartLine*> lines{makeLine(h.steering, kSteering, 1.5, 0.2)};
    const bool hasGrip = anyFinite(s.combinedSlip);
    if (hasGrip) {
        auto* grip = makeLine(h.grip, kGrip, 1.5, 0.2);
        grip->setDashPattern(kDash);
        lines.push_back(grip);
    }
    spec.tooltip = [context](const std::vector<int>& rows) {
        const auto& samples = context->samples();
        QVariantList items;
        if (!rows.empty() && rows[0] >= 0) {
            const double value = samples.steering[static_cast<std::size_t>(rows[0])];
            const std::size_t i = context->sampleAt(rows[0]);
            const double time = clampedValueAt(samples.lapTime, static_cast<long long>(i));
            // The sign turns into a word and the number loses it: −12 reads "Right 12°", 12 reads
            // "Left 12°", and 0 counts as left.
            const QString side = value >= 0.0 ? QStringLiteral("Left ") : QStringLiteral("Right ");
            items.append(tooltipItem(side + QString::number(std::abs(value), 'f', 0) + QStringLiteral("°\n"),
                                     kSteering, context->timeText(time), context->sectorOf(time)));
        }
        if (rows.size() > 1 && rows[1] >= 0) {
            const double value = samples.combinedSlip[static_cast<std::size_t>(rows[1])];
            // The text stays empty because the wording comes from a text key; the map carries the
            // key, the placeholder and the value to fill in. That value is turned round from the
            // plotted one, so 30 on the line reads as 70.
            QVariantMap item = tooltipItem({}, kGrip);
            item.insert(QStringLiteral("textKey"), QStringLiteral("lapInsightsGripToolTip"));
            item.insert(QStringLiteral("param"), QStringLiteral("@grip"));
            item.insert(QStringLiteral("value"), QString::number(gripToolTipValue(value), 'f', 0));
            item.insert(QStringLiteral("suffix"), value < 0.0 ? QStringLiteral("\n") : QString());
            items.append(item);
        }
        return items;
    };
    spec.hover = context->telemetryHover();
    return new InsightsChartCard(std::move(spec), std::move(lines), frame_, this);
}

InsightsChartCard* LapInsightsCharts::makeRpm() {
    const auto context = context_;
    const auto& s = context->samples();
    const auto& f = context->insights->figures;
    const auto& h = handles_;

    InsightsChartCard::Spec spec;
    spec.key = QStringLiteral("rpm");
    spec.titleKey = QStringLiteral("lapInsightsGearGraphTitle");
    spec.legend = {legendEntry("lapInsightsGearGraphGear", kGear),
                   legendEntry("lapInsightsGearGraphRPM", kRpm)};
    spec.chartHeight = kRpmHeight;
    // Taking the last spot as the farthest one relies on the gear spots being in order of their
    // samples.
    const double lastSpot = f.gearSpots.empty() ? 0.0 : static_cast<double>(f.gearSpots.back().sample);
    spec.domain = std::max({lastIndex(s.lapTime.size()), lastIndex(s.rpm.size()), lastSpot});
    // Gears and thousands of revolutions share this one axis, so a single range has to fit both.
    const CardScale scale = gearRpmScale(f.rpmChartMaxY);
    spec.yMin = scale.yMin;
    spec.yMax = scale.yMax;
    spec.clipToPlot = true;
    {
        ChartGrid::Spec grid;
        grid.interval = 1.0;
        grid.line = faintLine(true);
        ChartAxis::Spec left;
        left.interval = 1.0;
        left.reserved = kLeftReserved;
        left.text = [](double value) -> std::optional<AxisLabel> {
            return AxisLabel{QString::number(std::lround(value)), {}};
        };
        spec.leftAxis = ChartAxis(std::move(left));
        spec.grid = ChartGrid(std::move(grid));
    }
    spec.bottomAxis = context->timeAxis(h.lapTime, dynamicBottomTitleInterval(s.lapTime.size()));

    auto* gear = makeLine(h.gear, kGear, 1.5, 0.0, false);
    // A gear holds until the next change, so the line runs in steps; a slope between 3 and 4 would
    // show gears that do not exist.
    gear->setStep(true);
    auto* rpm = makeLine(h.rpm, kRpm, 1.0, 0.18);
    // 7200 rpm draws at 7.2, next to a gear 7 at 7. The range starts at 1 and is clipped, so
    // anything under 1000 rpm falls below the plot.
    rpm->setScale(0.001);
    std::vector<ChartLine*> lines{gear, rpm};

    // The gear line shows only where a gear spot lies in the window.
    const SeriesHandle spots = h.gear;
    spec.follow = [spots](InsightsChartCard& card, VisibleRange range) {
        bool any = false;
        // The scan ends at the first spot found. Both edges count as inside, so a spot at x = 120
        // keeps the line for a window of 120 .. 200.
        for (std::size_t i = 0; i < spots.size() && !any; ++i) {
            const double x = spots.x(i);
            any = x >= range.minimum && x <= range.maximum;
        }
        // Relies on the gear line being the first one in the card's list.
        card.lineList().front()->setVisible(any);
    };
    spec.tooltip = [context](const std::vector<int>& rows) {
        const auto& samples = context->samples();
        const auto& figures = context->insights->figures;
        QVariantList items;
        if (!rows.empty() && rows[0] >= 0) {
            // Here the row counts gear spots, not samples: row 3 is the fourth change, which may
            // lie at sample 410. The sample stored in the spot leads to the time.
            const auto& spot = figures.gearSpots.at(static_cast<std::size_t>(rows[0]));
            const std::size_t i = context->sampleAt(static_cast<double>(spot.sample));
            const double time = clampedValueAt(samples.lapTime, static_cast<long long>(i));
            items.append(
                tooltipItem(QStringLiteral("Gear ") + QString::number(spot.gear) + QStringLiteral("\n"),
                            kGear, context->timeText(time), context->sectorOf(time)));
        }
        if (rows.size() > 1 && rows[1] >= 0) {
            // The unscaled sample is shown, so the text reads 7200 where the line stands at 7.2.
            const double value = samples.rpm[static_cast<std::size_t>(rows[1])];
            items.append(tooltipItem(QString::number(value, 'f', 0) + QStringLiteral(" RPM"), kRpm));
        }
        return items;
    };
    spec.hover = context->telemetryHover();
    return new InsightsChartCard(std::move(spec), std::move(lines), frame_, this);
}

InsightsChartCard* LapInsightsCharts::makeLateralG() {
    const auto context = context_;
    const auto& view = *context->insights->series;
    const auto& h = handles_;
    // The lateral series has a length of its own, so the width, the label spacing and the time
    // axis of this card all come from it and not from the telemetry samples.
    const std::size_t lateralSamples = view.lateralG().size();

    InsightsChartCard::Spec spec;
    spec.key = QStringLiteral("lateralG");
    spec.titleKey = QStringLiteral("lapInsightsLateralG");
    spec.available = lateralSamples > 0;
    spec.chartHeight = kLateralGHeight;
    spec.domain = lateralSamples >= 2 ? static_cast<double>(lateralSamples - 1) : 0.0;
    // A starting range only, equal to the smallest bound that lateralBound returns; the follow
    // callback below replaces it.
    spec.yMin = -1.5;
    spec.yMax = 1.5;
    spec.clipToPlot = true;
    {
        ChartGrid::Spec grid;
        grid.interval = 1.0;
        grid.line = faintLine(true);
        grid.filter = [](double value) -> std::optional<GridLineStyle> {
            GridLineStyle style;
            // The zero line is solid, wider and stronger, so left and right can be told apart at a
            // glance; the others are dashed.
            if (near(value, 0.0)) {
                style.color = QColor(255, 255, 255, 115);
                style.width = 1.5;
                return style;
            }
            style.color = QColor(255, 255, 255, 64);
            style.width = 1.0;
            style.dash = {8.0, 4.0};
            return style;
        };
        ChartAxis::Spec left;
        left.interval = 1.0;
        left.reserved = kLeftReserved;
        left.text = [](double value) -> std::optional<AxisLabel> {
            return AxisLabel{fixed(value, 1) + QStringLiteral(" g"), {}};
        };
        spec.leftAxis = ChartAxis(std::move(left));
        spec.grid = ChartGrid(std::move(grid));
    }
    // About eight labels over the card: 400 samples give 50, while 5 samples give 0.625 and are
    // raised to 1. The inner maximum keeps the upper limit from dropping below 1 for an empty
    // series, as std::clamp requires.
    const double interval = std::clamp(static_cast<double>(lateralSamples) / 8.0, 1.0,
                                       std::max(1.0, static_cast<double>(lateralSamples)));
    // The lap time column has one entry per telemetry sample and would give wrong times here, so
    // the axis and the tooltip read the lateral series' own times.
    const auto lateralTimes =
        SeriesHandle::overIndex(context->insights->series, SeriesColumn(view.lateralGTime()), lap_.revision);
    spec.bottomAxis = context->timeAxis(lateralTimes, interval);

    auto* line = makeLine(h.lateralG, kLateral, 1.5, 0.35);
    // Undoes what makeLine switches on for curved lines.
    line->setPreventOvershoot(false);
    std::vector<ChartLine*> lines{line};

    // The bound follows the values the window shows.
    spec.follow = [context](InsightsChartCard& card, VisibleRange range) {
        const auto values = context->insights->series->lateralG();
        if (values.empty()) {
            return;
        }
        // The window's edges can fall between samples. Rounding outwards takes in the neighbours
        // whose segments cross the edge: 10.4 .. 20.2 reads samples 10 to 21. Clamping keeps both
        // ends inside the series.
        const auto first =
            static_cast<std::size_t>(std::clamp(std::floor(range.minimum), 0.0, lastIndex(values.size())));
        const auto last =
            static_cast<std::size_t>(std::clamp(std::ceil(range.maximum), 0.0, lastIndex(values.size())));
        const double bound = lateralBound(values.subspan(first, last - first + 1));
        // The same bound on both sides keeps 0 in the middle; a largest magnitude of 2.1 gives
        // −2.35 .. 2.35.
        card.setYRange(-bound, bound);
    };
    spec.tooltip = [context, lateralTimes](const std::vector<int>& rows) {
        QVariantList items;
        if (rows.empty() || rows[0] < 0) {
            return items;
        }
        const auto& lateralView = *context->insights->series;
        const auto row = static_cast<std::size_t>(rows[0]);
        // The row is a lateral sample number, so it is looked up in the lateral times without
        // passing through the frame.
        const double time = axisTimelineValue(lateralTimes.yColumn(), static_cast<double>(row),
                                              context->lapTime, context->timedRaceFactor);
        items.append(
            tooltipItem(QString::number(lateralView.lateralG()[row], 'f', 2) + QStringLiteral(" g\n"),
                        kLateral, context->timeText(time), context->sectorOf(time)));
        return items;
    };
    const QPointer<ChartFrame> target = frame_;
    // The frame counts in telemetry samples, so the touched position is translated before it is
    // passed on. Leaving the chart has to clear both the marked sample and the zoom, because both
    // are set below.
    spec.hover = [context, target](std::optional<double> x) {
        if (!target) {
            return;
        }
        if (!x) {
            target->setHoverSampleIndex(std::nullopt);
            target->updateZoomFromTelemetry(std::nullopt);
            return;
        }
        const auto& lateralView = *context->insights->series;
        // With 401 lateral and 801 speed samples, x = 100 is a quarter of the way and maps to
        // sample 200.
        const long long mapped = mapLateralSampleToTelemetry(std::llround(*x), lateralView.lateralG().size(),
                                                             lateralView.samples().speed.size());
        target->setHoverSampleIndex(mapped);
        target->updateZoomFromTelemetry(mapped);
    };
    return new InsightsChartCard(std::move(spec), std::move(lines), frame_, this);
}

namespace {

// What sets one four-corner card apart from another. Its maker fills it completely and moves it
// into makeFourCorner, which also keeps a copy for the tooltip.
struct FourCorner {
    QString key;
    QString titleKey;
    QVariantList legend;
    std::array<SeriesHandle, 4> series;
    // The same data as the handles, but before scale and offset. Spans own nothing, and the
    // tooltip reads them long after the card is made, so the lap's data must stay alive that long.
    std::array<std::span<const double>, 4> values;
    // Already in the shown unit, unlike the values above.
    CardScale scale;
    // The shown value's label and tooltip texts.
    std::function<QString(double)> label;
    std::function<QString(double)> tip;
    double width = 2.0;
    double smoothness = 0.2;
    bool preventOvershoot = true;
    // The shown value is value × valueScale + valueOffset. The lines, the tooltip and the extent
    // all have to use the same pair, or the texts would disagree with the curve.
    double valueScale = 1.0;
    double valueOffset = 0.0;
    bool available = true;
};

InsightsChartCard* makeFourCorner(FourCorner corner, ChartFrame* frame, QObject* parent) {
    InsightsChartCard::Spec spec;
    spec.key = corner.key;
    spec.titleKey = corner.titleKey;
    spec.legend = corner.legend;
    spec.available = corner.available;
    spec.chartHeight = corner.key == QStringLiteral("suspension") ? LapInsightsCharts::kSuspensionHeight
                                                                  : LapInsightsCharts::kFourCornerHeight;
    // The front left series sets the width for all four corners.
    spec.domain = lastIndex(corner.values[0].size());
    spec.yMin = corner.scale.yMin;
    spec.yMax = corner.scale.yMax;
    {
        ChartGrid::Spec grid;
        grid.interval = corner.scale.gridInterval;
        grid.line = faintLine(false);
        ChartAxis::Spec left;
        // Labels and grid lines are spaced independently. A suspension range of −0.01 .. 1.01 gets
        // labels every 0.5 but grid lines every 0.2.
        left.interval = automaticInterval(corner.scale.yMax - corner.scale.yMin);
        left.atMinimum = false;
        left.atMaximum = false;
        left.reserved = kLeftReserved;
        left.text = [label = corner.label](double value) -> std::optional<AxisLabel> {
            return AxisLabel{label(value), {}};
        };
        spec.leftAxis = ChartAxis(std::move(left));
        spec.grid = ChartGrid(std::move(grid));
    }
    std::vector<ChartLine*> lines;
    for (std::size_t i = 0; i < 4; ++i) {
        auto* line = makeLine(corner.series[i], kCornerColors[i], corner.width, corner.smoothness);
        // These three calls follow makeLine on purpose, as it sets an overshoot guard of its own
        // that the card may not want.
        line->setPreventOvershoot(corner.preventOvershoot);
        line->setScale(corner.valueScale);
        line->setOffset(corner.valueOffset);
        lines.push_back(line);
    }
    // Captured by value, because the parameter is gone once this function returns.
    spec.tooltip = [corner](const std::vector<int>& rows) {
        QVariantList items;
        for (std::size_t i = 0; i < 4 && i < rows.size(); ++i) {
            // A corner without a hit, or whose series is shorter, is skipped alone; the remaining
            // corners still get their items under the right name and colour.
            if (rows[i] < 0 || static_cast<std::size_t>(rows[i]) >= corner.values[i].size()) {
                continue;
            }
            const double shown =
                corner.values[i][static_cast<std::size_t>(rows[i])] * corner.valueScale + corner.valueOffset;
            items.append(
                tooltipItem(kCornerNames[i] + QStringLiteral(": ") + corner.tip(shown), kCornerColors[i]));
        }
        return items;
    };
    const QPointer<ChartFrame> target = frame;
    spec.hover = [target](std::optional<double> x) {
        if (!target) {
            return;
        }
        // Only marks the sample and leaves the zoom alone, unlike the telemetry cards. An x of
        // 41.6 marks sample 42, and leaving the chart clears the mark.
        target->setHoverSampleIndex(x ? std::optional<long long>(std::llround(*x)) : std::nullopt);
    };
    return new InsightsChartCard(std::move(spec), std::move(lines), frame, parent);
}

// The extent of the four series, shown values.
std::optional<ValueExtent> shownExtent(const std::array<std::span<const double>, 4>& values, double scale,
                                       double offset) {
    const auto extent = finiteExtent(values);
    if (!extent) {
        return std::nullopt;
    }
    // Converting the two ends is enough, since a linear conversion keeps the extremes at the ends:
    // 80 and 100 °C become 176 and 212 °F. The ends are sorted again because a negative scale
    // would swap them.
    const double a = extent->minimum * scale + offset;
    const double b = extent->maximum * scale + offset;
    return ValueExtent{std::min(a, b), std::max(a, b)};
}

} // namespace

InsightsChartCard* LapInsightsCharts::makeSuspension() {
    const auto& s = context_->samples();
    FourCorner corner;
    corner.key = QStringLiteral("suspension");
    corner.titleKey = QStringLiteral("lapInsightsSuspensionTravel");
    corner.legend = {legendEntry("lapInsightsFLSusTravel", kCornerColors[0]),
                     legendEntry("lapInsightsFRSusTravel", kCornerColors[1]),
                     legendEntry("lapInsightsRLSusTravel", kCornerColors[2]),
                     legendEntry("lapInsightsRRSusTravel", kCornerColors[3])};
    corner.series = handles_.suspension;
    for (std::size_t i = 0; i < 4; ++i) {
        corner.values[i] = s.suspensionTravel[i];
    }
    const auto extent = shownExtent(corner.values, 1.0, 0.0);
    corner.available = extent.has_value() && anyFinite(corner.values[0]);
    // Without a finite value the card still gets a default range; it is unavailable then, and
    // cards() leaves it out.
    corner.scale = extent ? suspensionScale(*extent) : CardScale{};
    corner.label = [](double v) { return fixed(v, 1); };
    // The axis makes do with one decimal, but the tooltip shows three, as travel changes by small
    // amounts.
    corner.tip = [](double v) { return fixed(v, 3); };
    corner.width = 1.5;
    corner.smoothness = 0.3;
    corner.preventOvershoot = false;
    return makeFourCorner(std::move(corner), frame_, this);
}

InsightsChartCard* LapInsightsCharts::makeTyreTemperature() {
    const auto& f = context_->insights->figures;
    FourCorner corner;
    corner.key = QStringLiteral("tireTemp");
    corner.titleKey = QStringLiteral("lapInsightsTireTemp");
    corner.legend = {legendEntry("lapInsightsFLTireTemp", kCornerColors[0]),
                     legendEntry("lapInsightsFRTireTemp", kCornerColors[1]),
                     legendEntry("lapInsightsRLTireTemp", kCornerColors[2]),
                     legendEntry("lapInsightsRRTireTemp", kCornerColors[3])};
    corner.series = handles_.tyreTemperature;
    for (std::size_t i = 0; i < 4; ++i) {
        corner.values[i] = f.tyreTemperatures[i];
    }
    corner.valueScale = context_->temperatureScale();
    corner.valueOffset = context_->temperatureOffset();
    // Converted before the scale is chosen, so the margin of 5 counts in the user's unit. 80 ..
    // 100 °C shown in Fahrenheit gives 171 .. 217 with a grid every 7.2.
    const auto extent = shownExtent(corner.values, corner.valueScale, corner.valueOffset);
    corner.available = extent.has_value() && anyFinite(corner.values[0]);
    corner.scale = extent ? tyreTemperatureScale(*extent) : CardScale{};
    const QString unit = context_->temperatureUnit();
    // The unit is fixed in the callback as text, which is enough because a change of units makes
    // new cards.
    corner.label = [unit](double v) { return fixed(v, 0) + unit; };
    corner.tip = [unit](double v) { return fixed(v, 1) + unit; };
    return makeFourCorner(std::move(corner), frame_, this);
}

InsightsChartCard* LapInsightsCharts::makeTyreWear() {
    const auto& f = context_->insights->figures;
    FourCorner corner;
    corner.key = QStringLiteral("tireWear");
    corner.titleKey = QStringLiteral("lapInsightsTireWear");
    corner.legend = {legendEntry("lapInsightsFLTireWear", kCornerColors[0]),
                     legendEntry("lapInsightsFRTireWear", kCornerColors[1]),
                     legendEntry("lapInsightsRLTireWear", kCornerColors[2]),
                     legendEntry("lapInsightsRRTireWear", kCornerColors[3])};
    corner.series = handles_.tyreWear;
    for (std::size_t i = 0; i < 4; ++i) {
        corner.values[i] = f.tyreWear[i];
    }
    // Wear is a percentage in any unit setting, so it is taken as it is, with scale 1 and offset
    // 0.
    const auto extent = shownExtent(corner.values, 1.0, 0.0);
    // Project Motor Racing's wear is not charted.
    corner.available = extent.has_value() && anyFinite(corner.values[0]) &&
                       context_->game != model::GameId::projectMotorRacing;
    corner.scale = extent ? tyreWearScale(*extent) : CardScale{};
    corner.label = [](double v) { return fixed(v, 0) + QStringLiteral("%"); };
    corner.tip = [](double v) { return fixed(v, 1) + QStringLiteral("%"); };
    return makeFourCorner(std::move(corner), frame_, this);
}

InsightsChartCard* LapInsightsCharts::makeBrakeTemperature() {
    const auto& s = context_->samples();
    FourCorner corner;
    corner.key = QStringLiteral("f1BrakeTemp");
    corner.titleKey = QStringLiteral("lapInsightsF1BrakeTempTitle");
    for (std::size_t i = 0; i < 4; ++i) {
        // Finished corner names are used here, where the other four-corner cards look up a text
        // key.
        corner.legend.append(plainLegendEntry(kCornerNames[i], kCornerColors[i]));
    }
    corner.series = handles_.brakeTemperature;
    for (std::size_t i = 0; i < 4; ++i) {
        corner.values[i] = s.brakeTemperature[i];
    }
    corner.valueScale = context_->temperatureScale();
    corner.valueOffset = context_->temperatureOffset();
    // One finite corner is enough for an extent. The front left series need not be that one, but
    // it must have samples, since it sets the card's width.
    const auto extent = shownExtent(corner.values, corner.valueScale, corner.valueOffset);
    // Only F1 laps show it, and only with a finite value.
    corner.available = extent.has_value() && !corner.values[0].empty() &&
                       (context_->game == model::GameId::f125 || context_->insights->figures.hasF1Telemetry);
    // Shown values of 300 .. 800 give a range of 292 .. 808 with a grid every 100.
    corner.scale = extent ? brakeTemperatureScale(*extent) : CardScale{};
    const QString unit = QStringLiteral(" ") + context_->temperatureUnit();
    corner.label = [unit](double v) { return fixed(v, 0) + unit; };
    corner.tip = [unit](double v) { return fixed(v, 0) + unit; };
    return makeFourCorner(std::move(corner), frame_, this);
}

} // namespace halvex::app
