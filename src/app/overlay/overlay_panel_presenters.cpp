/*
 * Turns the controller's state into values the panels can bind to directly. Each presenter's
 * rebuild reads the controller, overwrites its own fields through the overlay rule functions and
 * then emits changed once, so a handler sees fields that belong together. The presenters share the
 * controller but do not call one another. Some state outlives a rebuild on purpose: the radar's
 * last cars, the accelerometer's smoothers and the graph's revision number.
 */
#include "app/overlay/overlay_panel_presenters.h"

#include "app/live_views/tire_colors.h"
#include "app/overlay/overlay_controller.h"
#include "overlay/overlay_menu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QVariantMap>

namespace halvex::app {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// An empty parameter name means a plain text; otherwise the one name and value pair is passed on
// to the lookup.
QString resolve(const model::TextLookup& texts, const overlay::MenuText& text) {
    if (text.param.empty()) {
        return qs(texts(text.key, {}));
    }
    return qs(texts(text.key, {{text.param, text.value}}));
}

QColor argbColor(std::uint32_t value) {
    return QColor::fromRgba(value);
}

// NaN and infinity are shown as 0.00, so a readout never prints "nan" or "inf".
QString twoDecimals(double value) {
    return QString::number(std::isfinite(value) ? value : 0.0, 'f', 2);
}

// Indexed by the clamped page. The last entry is empty because that page has no title text of its
// own, which rebuild tests before it calls the lookup.
constexpr std::array<std::string_view, 4> kMenuTitles{model::textKey("overlayMenuTitle1"),
                                                      model::textKey("overlayMenuTitle2"),
                                                      model::textKey("overlayMenuTitle3"), ""};

} // namespace

// Each parameter replaces every "@name" in the translated text: with title = "Fuel", "@title"
// becomes "Fuel". The key is copied into a std::string because qtTrId needs a terminated string,
// which a string_view does not promise. An id without a translation comes back as the id itself.
model::TextLookup qtTextLookup() {
    return [](std::string_view key, std::initializer_list<model::TextParam> params) {
        const std::string id(key);
        QString text = qtTrId(id.c_str());
        for (const auto& param : params) {
            text.replace(QLatin1Char('@') +
                             QString::fromUtf8(param.name.data(), static_cast<qsizetype>(param.name.size())),
                         QString::fromUtf8(param.value.data(), static_cast<qsizetype>(param.value.size())));
        }
        return text.toStdString();
    };
}

// --- Menu

OverlayMenuPresenter::OverlayMenuPresenter(OverlayController& controller, model::SharedPreferences& settings,
                                           model::TextLookup texts, QObject* parent)
    : QObject(parent)
    , controller_(controller)
    , settings_(settings)
    , texts_(texts ? std::move(texts) : qtTextLookup()) {}

void OverlayMenuPresenter::rebuild() {
    const auto& state = controller_.state();
    page_ = controller_.menuIndex();
    // Only the index is clamped, which keeps it inside the array: page 7 takes the last, empty
    // title, while page_ still reports 7.
    const auto titleKey = kMenuTitles[static_cast<std::size_t>(std::clamp(page_, 0, 3))];
    const std::string pageTitle = titleKey.empty() ? std::string() : texts_(titleKey, {});
    title_ = qs(texts_(model::textKey("overlayMenuTitleHint"), {{"title", pageTitle}}));
    isF1_ = state.gameId == model::GameId::f125;

    // Strategy page.
    const auto plan = overlay::strategyPlanRow(state);
    planChips_ = plan.kind == overlay::PlanRowKind::chips;
    // The hint is emptied when chips are shown, so no text from an earlier rebuild lingers beside
    // them.
    planHint_ = planChips_ ? QString() : resolve(texts_, plan.hint);
    planHintSize_ = plan.kind == overlay::PlanRowKind::calculating ? 14 : 12;
    // The list lives on between rebuilds, so without the clear each one would append its chips to
    // the old ones. The tyre list below is cleared for the same reason.
    chips_.clear();
    for (const auto& chip : plan.chips) {
        chips_.push_back(QVariantMap{{QStringLiteral("tire"), static_cast<int>(chip.tire)},
                                     {QStringLiteral("end"), resolve(texts_, chip.end)}});
    }
    pitIn_ = resolve(texts_, overlay::pitInText(state));
    const auto following = overlay::nextTire(state);
    switch (following.kind) {
    case overlay::NextTire::Kind::text:
        nextTireKind_ = QStringLiteral("text");
        break;
    case overlay::NextTire::Kind::badge:
        nextTireKind_ = QStringLiteral("badge");
        break;
    case overlay::NextTire::Kind::nothing:
        nextTireKind_ = QStringLiteral("nothing");
        break;
    }
    // Text is resolved for the text kind only. The tyre number is stored for every kind, so
    // nextTireKind_ has to be read first to know which of the two counts.
    nextTireText_ =
        following.kind == overlay::NextTire::Kind::text ? resolve(texts_, following.text) : QString();
    nextTire_ = static_cast<int>(following.tire);
    predictedPitstop_ = qs(overlay::predictedPitstopText(state.pitStopTime));
    fuelPerLap_ = qs(overlay::fuelPerLapText(state.fuelPerLap));
    const auto toAdd = overlay::refuelText(state);
    refuel_ = qs(toAdd.text);
    refuelWarning_ = toAdd.warning;

    // Timing page.
    const auto timing = overlay::timingPage(state);
    bestLap_ = qs(timing.bestLap);
    fastestStintLap_ = qs(timing.fastestStintLap);
    optimalLap_ = qs(timing.optimalLap);
    averageLap_ = qs(timing.averageLap);
    positionsGained_ = timing.positionsGained;

    // Tyre page.
    const auto unit = settings_.tempUnits();
    const QString unitLabel = QString::fromUtf8(overlay::tempUnitLabel(unit));
    // The colour scale is chosen by the game, separately from the unit preference that chooses the
    // label.
    const bool fahrenheitColor = overlay::tireTempColorIsFahrenheit(state.gameId);
    tires_.clear();
    for (const auto& block : overlay::tirePage(state, unit)) {
        tires_.push_back(QVariantMap{
            {QStringLiteral("left"), block.left},
            {QStringLiteral("fraction"), block.fraction},
            {QStringLiteral("ringColor"), argbColor(block.ringColor)},
            {QStringLiteral("wear"), qs(block.wear) + QLatin1Char('%')},
            {QStringLiteral("temperature"), qs(block.temperature) + QLatin1Char(' ') + unitLabel},
            {QStringLiteral("temperatureColor"),
             argbColor(tireTempColor(state.gameId, fahrenheitColor, block.rawTemperature))},
            {QStringLiteral("averageWear"),
             qs(texts_(model::textKey("overlayAvgTireWear"), {{"percent", block.averageWear}}))},
            {QStringLiteral("tireLife"),
             qs(texts_(model::textKey("overlayTireLife"), {{"tireLife", block.tireLife}}))},
        });
    }
    // Sent last, after all three pages are filled, whichever page is open; switching pages
    // therefore finds its values ready.
    emit changed();
}

// --- Radar

OverlayRadarPresenter::OverlayRadarPresenter(OverlayController& controller, QObject* parent)
    : QObject(parent)
    , controller_(controller) {}

// Editing mode comes before the game check, so the samples appear in any game. With neither case
// met, kept stays without a value and the radar is reported as not shown.
void OverlayRadarPresenter::rebuild() {
    std::optional<std::vector<overlay::RadarVehicle>> kept;
    if (controller_.isEditing()) {
        kept = overlay::editingRadarSamples();
    } else if (controller_.state().gameId == model::GameId::projectMotorRacing) {
        kept = overlay::radarKeptList(controller_.state().radarVehicles);
    }
    shown_ = kept.has_value();
    // Kept while hidden, so the fading radar keeps its last picture.
    if (kept) {
        // A new list is made on each such rebuild, and it differs from the previous one even when
        // the cars are the same, so the painter draws again.
        vehicles_ = RadarVehicleList(std::move(*kept));
    }
    emit changed();
}

// --- Accelerometer

OverlayAccelerometerPresenter::OverlayAccelerometerPresenter(OverlayController& controller, QObject* parent)
    : QObject(parent)
    , controller_(controller) {}

void OverlayAccelerometerPresenter::rebuild() {
    const auto& state = controller_.state();
    longitudinal_ = state.accelerationZ;
    lateral_ = state.accelerationX;
    // Each update moves its smoother on, so the readouts depend on how often rebuild runs, not
    // only on the latest input. The raw longitudinal_ and lateral_ are left unsmoothed.
    longitudinalG_ = twoDecimals(longitudinalSmoother_.update(overlay::gForceInput(longitudinal_)));
    lateralG_ = twoDecimals(lateralSmoother_.update(overlay::gForceInput(lateral_)));
    emit changed();
}

// --- Graph

OverlayGraphPresenter::OverlayGraphPresenter(OverlayController& controller, QObject* parent)
    : QObject(parent)
    , controller_(controller)
    , grid_(ChartGrid::Spec{.interval = 20.0,
                            .line = {.color = QColor(0x19, 0x19, 0x19, 128), .width = 1.0, .dash = {}},
                            .filter = {}}) {}

void OverlayGraphPresenter::rebuild() {
    const auto& throttleHistory = controller_.throttleHistory();
    const auto& brakeHistory = controller_.brakeHistory();
    // One start serves both histories, so points with equal times line up across the two lines.
    const std::int64_t start = overlay::graphAxisStartMs(throttleHistory, brakeHistory);
    const auto handle = [&](const overlay::GraphHistory& history) {
        std::vector<double> x;
        std::vector<double> y;
        x.reserve(history.size());
        y.reserve(history.size());
        for (const auto& point : history) {
            // Subtracted as whole milliseconds, then turned into seconds: a point at 12500 with
            // the start at 11000 gets x = 1.5.
            x.push_back(static_cast<double>(point.timeMs - start) / 1000.0);
            y.push_back(point.value);
        }
        return SeriesHandle::ofPoints(std::move(x), std::move(y), revision_);
    };
    // Raised before the two calls below, since the lambda reads revision_ when it runs: both
    // handles carry the same new number, different from the last rebuild's.
    ++revision_;
    throttleSeries_ = handle(throttleHistory);
    brakeSeries_ = handle(brakeHistory);
    const auto& state = controller_.state();
    // Editing fills the three bars to 100 but leaves the steering and both series on the
    // controller's data.
    const bool full = controller_.isEditing();
    throttle_ = full ? 100.0 : state.throttle;
    brake_ = full ? 100.0 : state.brake;
    clutch_ = full ? 100.0 : state.clutch;
    // Radians to degrees: an angle of pi / 2 becomes 90.
    steeringDegrees_ = overlay::steeringAngle(state.steering) * 180.0 / std::numbers::pi;
    emit changed();
}

// --- The four

OverlayPanelPresenters::OverlayPanelPresenters(OverlayController& controller,
                                               model::SharedPreferences& settings, model::TextLookup texts,
                                               QObject* parent)
    : QObject(parent)
    , menu_(controller, settings, std::move(texts))
    , radar_(controller)
    , accelerometer_(controller)
    , graph_(controller) {}

} // namespace halvex::app
