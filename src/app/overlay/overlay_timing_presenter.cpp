/*
 * Turns the overlay controller's state into the maps and lists that QML binds to. start() ties the
 * content signals of a fixed set of panels to update(), which works the values out with the
 * overlay:: functions, replaces the stored property whole and then emits its change signal. A
 * ticker refresh arrives with tick true, a rebuild or the first fill with false; only the mini
 * dashboard heeds the difference, for the shift sound. close() is final: afterwards neither
 * start() nor update() does anything.
 */
#include "app/overlay/overlay_timing_presenter.h"

#include "app/theme/color_math.h"
#include "live/shift_lights.h"
#include "model/required.h"
#include "overlay/overlay_race.h"

#include <array>
#include <stdexcept>
#include <utility>

#include <QColor>
#include <QCoreApplication>
#include <QString>

namespace halvex::app {

namespace {

using overlay::PanelId;

// The panels start() follows. Each needs its case in update(); a panel added here alone would fall
// to the default there and change nothing.
constexpr std::array<PanelId, 6> kPanels{
    PanelId::delta,         PanelId::deltaBar,           PanelId::lapTimes,
    PanelId::miniDashboard, PanelId::startingRaceInputs, PanelId::raceNotifications};

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

// fromRgba keeps the alpha byte, which QColor's constructor from a QRgb would drop: 0x80FF0000
// stays a half-transparent red.
QColor color(std::uint32_t argb) {
    return QColor::fromRgba(argb);
}

// The strings are what QML receives under "banner". Without a default label the compiler can warn
// when a new banner has no case.
const char* bannerName(overlay::NotificationBanner banner) {
    switch (banner) {
    case overlay::NotificationBanner::finalLap:
        return "finalLap";
    case overlay::NotificationBanner::pitCall:
        return "pitCall";
    case overlay::NotificationBanner::none:
        break;
    }
    return "none";
}

// The lap row: "@lapNumber of @totalLaps" in the display language (the
// tables QML's qsTrId reads), or the lap alone.
QString lapText(int shownLap, int totalLaps, bool showTotal) {
    if (!showTotal) {
        return QString::number(shownLap);
    }
    // The placeholders are replaced by name, so a translation may put them in either order; lap 3
    // of 10 turns "@lapNumber of @totalLaps" into "3 of 10". If no translation is loaded, qtTrId
    // returns the id itself, which holds no placeholder.
    return qtTrId("mainOverlayFullLapTitle")
        .replace(QStringLiteral("@lapNumber"), QString::number(shownLap))
        .replace(QStringLiteral("@totalLaps"), QString::number(totalLaps));
}

} // namespace

OverlayTimingPresenter::OverlayTimingPresenter(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
    model::required(deps_.controller, "OverlayTimingPresenter", "the overlay controller");
    model::required(deps_.settings, "OverlayTimingPresenter", "the settings store");
    // An empty std::function would otherwise throw only when start() first calls it.
    if (!deps_.content) {
        throw std::invalid_argument("OverlayTimingPresenter needs the panel contents");
    }
}

OverlayTimingPresenter::~OverlayTimingPresenter() {
    close();
}

void OverlayTimingPresenter::start() {
    // A second run would connect every panel twice, and each refresh would then be worked out
    // twice.
    if (started_ || closed_) {
        return;
    }
    started_ = true;
    for (const PanelId panel : kPanels) {
        OverlayPanelContent& content = deps_.content(panel);
        connections_.push_back(
            connect(&content, &OverlayPanelContent::refreshed, this, [this, panel] { update(panel, true); }));
        connections_.push_back(connect(&content, &OverlayPanelContent::builtChanged, this,
                                       [this, panel] { update(panel, false); }));
        // Fills the property at once, so QML need not wait for the first refresh; tick is false,
        // so starting up cannot move the sound.
        update(panel, false);
    }
}

void OverlayTimingPresenter::close() {
    if (closed_) {
        return;
    }
    // The properties keep their last values. The flag also stops direct calls of update(), which
    // do not come through the connections.
    closed_ = true;
    for (const auto& connection : connections_) {
        disconnect(connection);
    }
    connections_.clear();
}

// Every handled case stores its property before emitting, because a binding calls the getter as
// soon as the signal arrives. Nothing is compared with the old value, so the signal goes out even
// when the values are the same.
void OverlayTimingPresenter::update(PanelId panel, bool tick) {
    if (closed_) {
        return;
    }
    const overlay::OverlayState& state = deps_.controller->state();
    const model::ReferenceLapType reference = deps_.controller->tracker().referenceLap();
    const bool editing = deps_.controller->isEditing();
    switch (panel) {
    case PanelId::delta: {
        const auto v = overlay::deltaPanelValues(state, reference);
        QVariantList bestSectors;
        QVariantList liveSectors;
        for (std::size_t i = 0; i < 3; ++i) {
            bestSectors.push_back(text(v.bestSectors[i]));
            const auto& box = v.liveSectors[i];
            liveSectors.push_back(
                QVariantMap{{"text", text(box.text)}, {"timed", box.timed}, {"color", color(box.color)}});
        }
        // QML looks these keys up by name at run time, so a renamed key breaks its panel without a
        // compile error.
        deltaPanel_ = {
            {"optimal", text(v.optimal)},
            {"bestSectors", bestSectors},
            {"bestLap", text(v.bestLap)},
            {"shownLap", v.shownLap},
            {"totalLaps", v.totalLaps},
            {"showTotalLaps", v.showTotalLaps},
            {"lapText", lapText(v.shownLap, v.totalLaps, v.showTotalLaps)},
            {"current", text(v.current)},
            {"liveSectors", liveSectors},
            {"deltaText", text(v.delta.text)},
            {"deltaFraction", v.delta.fraction},
            {"deltaAnchorRight", v.delta.anchorRight},
            {"deltaColor", color(v.delta.color)},
        };
        emit deltaPanelChanged();
        break;
    }
    case PanelId::deltaBar: {
        const auto v = overlay::deltaBarValues(state.liveDelta);
        // The bar's opacity at 0, 0.3, 0.5, 0.7 and 1.0 of its length from
        // the centre; a slower bar runs from the centre to the left.
        static constexpr std::array<double, 5> kFade{1.0, 0.85, 0.75, 0.65, 0.5};
        // The direction is read from the colour alone: giving slower bars another colour in
        // deltaBarValues would leave their fade unreversed.
        const bool slower = v.color == overlay::kTimingRed;
        QVariantList stops;
        for (std::size_t i = 0; i < kFade.size(); ++i) {
            // Keeps the strongest stop at the centre end. A faster bar takes 1.0, 0.85 ... 0.5; a
            // slower one reads the table backwards, index 4 - i, and takes 0.5, 0.65 ... 1.0.
            stops.push_back(withOpacity(color(v.color), kFade[slower ? kFade.size() - 1 - i : i]));
        }
        deltaBar_ = {{"text", text(v.text)},
                     {"stops", stops},
                     {"barX", v.barX},
                     {"barWidth", v.barWidth},
                     {"color", color(v.color)}};
        emit deltaBarChanged();
        break;
    }
    case PanelId::lapTimes: {
        // Without a provider the sample is an empty span. The span owns nothing, so the provider's
        // laps must stay alive until lapListRows returns.
        const auto sample =
            deps_.sampleLaps ? deps_.sampleLaps() : std::span<const overlay::OverlayLapSummary>{};
        QVariantList rows;
        // "filled" is false exactly when the fill is the transparent constant, so QML can tell
        // such a row without comparing colours.
        for (const auto& row : overlay::lapListRows(state, editing, sample)) {
            rows.push_back(QVariantMap{{"lapNumber", row.lapNumber},
                                       {"lapTime", text(row.lapTime)},
                                       {"filled", row.fill != overlay::kTimingTransparent},
                                       {"fill", color(row.fill)}});
        }
        lapRows_ = std::move(rows);
        emit lapRowsChanged();
        break;
    }
    case PanelId::miniDashboard:
        updateMiniDashboard(tick);
        break;
    case PanelId::startingRaceInputs: {
        const auto v = overlay::startingInputsValues(state);
        startingInputs_ = {{"selectedTire", v.selectedTire}, {"totalLaps", text(v.totalLaps)}};
        emit startingInputsChanged();
        break;
    }
    case PanelId::raceNotifications: {
        const auto v = overlay::raceNotificationValues(state, reference, editing);
        notification_ = {{"visible", v.visible},
                         {"banner", QString::fromLatin1(bannerName(v.banner))},
                         {"sectorTime", text(v.sectorTime)},
                         {"deltaShown", v.deltaShown},
                         {"deltaText", text(v.deltaText)},
                         {"deltaColor", color(v.deltaColor)}};
        emit notificationChanged();
        break;
    }
    // Other panels have no property here; a call for one of them emits nothing.
    default:
        break;
    }
}

// The key, not the profile, tells whether the cache holds, so a lookup that found no profile is
// remembered too. With the same car and game, revision 4 is looked up once however often it is
// asked for, and revision 5 causes one more lookup. The result refers to profile_, which the next
// lookup overwrites.
const std::optional<model::ShiftProfile>& OverlayTimingPresenter::applyingShiftProfile() {
    const overlay::OverlayState& state = deps_.controller->state();
    const ProfileKey key{state.carOrdinal, state.gameId, deps_.controller->shiftProfileRevision()};
    if (!profileKey_ || !(*profileKey_ == key)) {
        profileKey_ = key;
        profile_ = live::getOptimalShiftProfile(deps_.controller->selectedShiftProfile(), state.carOrdinal,
                                                state.gameId);
        ++shiftProfileLookups_;
    }
    return profile_;
}

void OverlayTimingPresenter::updateMiniDashboard(bool tick) {
    const overlay::OverlayState& state = deps_.controller->state();
    // Worked out once for both the sound and the displayed values, so that both use the same shift
    // points.
    const auto points = overlay::miniDashboardShiftPoints(state.maxRpm, state.gameId, applyingShiftProfile(),
                                                          state.gearNumber, overlay::enginePeaks(state));
    // A rebuild of the panel must not start or pause the sound, so only a ticker refresh gets
    // through.
    if (tick && deps_.shiftSound) {
        // The step depends on what the port is doing now as well as on the rpm; a result other
        // than start or pause leaves the sound as it is.
        const auto step =
            overlay::shiftSoundStep(deps_.settings->optimalShiftSound(), state.rpm, points,
                                    deps_.shiftSound->isPlaying(), deps_.shiftSound->isPaused());
        if (step == overlay::ShiftSoundStep::start) {
            deps_.shiftSound->play();
        } else if (step == overlay::ShiftSoundStep::pause) {
            deps_.shiftSound->pause();
        }
    }
    const auto v = overlay::miniDashboardValues(state, points, deps_.settings->speedUnits());
    miniDashboard_ = {
        {"gear", text(v.gear)},
        {"racePosition", v.racePosition},
        {"isF1", v.isF1},
        {"rpm", v.rpm},
        {"maxRpm", v.points.maxRpm},
        {"redlineRatio", v.points.redlineRatio},
        {"shiftRpm", v.points.shiftRpm},
        {"speed", text(v.speed)},
        {"unitLabel", QString::fromUtf8(deps_.settings->speedUnitsName().data(),
                                        static_cast<qsizetype>(deps_.settings->speedUnitsName().size()))},
        {"rpmText", text(v.rpmText)},
        {"showDamage", v.showDamage},
        {"engineDamaged", v.engineDamaged},
        {"fuelText", text(v.fuelText)},
        {"fuelFraction", v.fuelFraction},
        {"fuelGlow", v.fuelGlow},
    };
    emit miniDashboardChanged();
}

} // namespace halvex::app
