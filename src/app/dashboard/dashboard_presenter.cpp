/*
 * Runs an open dashboard page: it copies the live values into a face at a steady rate, decides
 * when the waiting view replaces that face, and plays the two sounds. The constructor wires the
 * callbacks and arms one timer, onTimer runs the ticks that are due, and refreshFace fills live_,
 * derived_ and the looks made from them, which the getters then read. Race and recording changes
 * arrive through callbacks placed on the source and the recording. close() undoes this wiring and
 * runs from the destructor too, so the source, recording, layouts and sounds must outlive the
 * presenter.
 */
#include "app/dashboard/dashboard_presenter.h"

#include "catalog/display_helpers.h"
#include "model/required.h"

#include <algorithm>
#include <cmath>

namespace halvex::app {

using model::DashboardStyle;

namespace {

// The waiting view's note while Forza Horizon 5 is turned away.
constexpr char kHorizonBetaNotice[] = "waitingForDataHorizonBetaOnly";

QString lapTime(double seconds) {
    return QString::fromStdString(catalog::getLapTimeFormat(seconds));
}

// Keeps the array's order, so the tire lists reach QML as FL, FR, RL, RR.
template <std::size_t N>
QVariantList doubles(const std::array<double, N>& values) {
    QVariantList list;
    for (double v : values) {
        list.append(v);
    }
    return list;
}

} // namespace

// Whole milliseconds, so the rates are approximate: 33 ms gives about 30.3 refreshes a second and
// 16 ms gives 62.5. A value outside the listed rates also ends at 16 ms, so the period is never
// zero.
std::chrono::milliseconds DashboardPresenter::refreshPeriod(model::HXRefreshRate rate) {
    switch (rate) {
    case model::HXRefreshRate::hz10:
        return std::chrono::milliseconds(100);
    case model::HXRefreshRate::hz30:
        return std::chrono::milliseconds(33);
    case model::HXRefreshRate::hz60:
        break;
    }
    return std::chrono::milliseconds(16);
}

DashboardPresenter::DashboardPresenter(Dependencies d, QObject* parent)
    : QObject(parent)
    , source_(model::required(d.source, "DashboardPresenter", "source"))
    , recording_(model::required(d.recording, "DashboardPresenter", "recording"))
    , layouts_(d.layouts)
    , settings_(model::required(d.settings, "DashboardPresenter", "settings"))
    , clock_(std::move(d.clock))
    , shiftSound_(model::required(d.shiftSound, "DashboardPresenter", "shift sound"))
    , boxBoxSound_(model::required(d.boxBoxSound, "DashboardPresenter", "box-box sound")) {
    // Checks the member, because the initializer list has already moved the clock out of d.
    model::required(clock_.get(), "DashboardPresenter", "the clock");
    // Apart from the style and the two units, these settings are read only here, so a change to
    // them takes effect at the next opening.
    refreshPeriod_ = refreshPeriod(settings_.refreshRate());
    autoFullScreen_ = settings_.autoFullScreen();
    flashFullScreen_ = settings_.flashFullScreen();
    noFlash_ = settings_.noFlashDashboard();
    boxBoxSoundOn_ = settings_.boxBoxSound();
    shiftSoundOn_ = settings_.optimalShiftSound();
    rpmLights_ = settings_.rpmLights();
    waitingWhite_ = settings_.dashboardTheme() == std::optional<std::string>("DashboardWhite");
    style_ = settings_.dashboardStyle();
    tempUnit_ = settings_.tempUnits();
    speedUnit_ = settings_.speedUnits();

    if (shiftSoundOn_) {
        shiftSound_.prepare(kShiftSound, {});
    }
    if (boxBoxSoundOn_) {
        // The player may hold this callback longer than the presenter lives. The weak pointer is
        // tested first, so open_ is read only while the presenter exists.
        std::weak_ptr<bool> alive = alive_;
        boxBoxSound_.prepare(kBoxBoxSound, [this, alive] {
            if (alive.lock() && open_) {
                boxBoxPlayed_ = true;
            }
        });
    }

    // Taken before the callback is set, so a page opened in mid-race starts on the face without
    // waiting for a change.
    displayData_ = source_.raceOn();
    source_.raceOnChanged = [this](bool raceOn) { onRaceOnChanged(raceOn); };
    recording_.recordingActiveChanged = [this] { emit pageChanged(); };
    if (layouts_ != nullptr) {
        layoutsListener_ = layouts_->addChangeListener([this] { emit pageChanged(); });
    }

    timer_ = clock_->createTimer();
    raceOffTimer_ = clock_->createTimer();
    const auto now = clock_->now();
    // Each tick first falls due one full period from now; only the face is built at once, at the
    // end of the constructor.
    nextRefresh_ = now + refreshPeriod_;
    nextDelta_ = now + kDeltaPeriod;
    nextBoxBox_ = now + kBoxBoxPeriod;
    schedule();

    // The first build, whatever the race state.
    refreshFace();
}

DashboardPresenter::~DashboardPresenter() {
    close();
}

// A second call returns at once, so an explicit close followed by the destructor is harmless. The
// flag falls before anything else, so a late timer or race callback finds the page closed.
void DashboardPresenter::close() {
    if (!open_) {
        return;
    }
    open_ = false;
    *alive_ = false;
    timer_->stop();
    raceOffTimer_->stop();
    // These callbacks capture this, while their owners live on after the page.
    source_.raceOnChanged = {};
    recording_.recordingActiveChanged = {};
    if (layouts_ != nullptr) {
        layouts_->removeChangeListener(layoutsListener_);
    }
    shiftSound_.stop();
    boxBoxSound_.stop();
}

// Arms the one-shot timer for the earliest of the three due times. With 5 ms to the delta, 12 ms
// to the refresh and 700 ms to the box-box tick, it waits 5 ms. A due time already past gives a
// wait of 0, not a negative one.
void DashboardPresenter::schedule() {
    const auto due = std::min({nextRefresh_, nextDelta_, nextBoxBox_});
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(due - clock_->now());
    timer_->start(std::max(wait, std::chrono::milliseconds(0)), [this] { onTimer(); });
}

// Ticks that are not yet due are skipped, so firing early costs only a new schedule(). The delta
// tick comes first, so its request goes out before a refresh in the same turn copies the values.
void DashboardPresenter::onTimer() {
    if (!open_) {
        return;
    }
    const auto now = clock_->now();
    // A late timer runs each tick once and starts its period again from now.
    const auto next = [now](live::SourceTime due, std::chrono::milliseconds period) {
        // With a 33 ms period and a tick due at 100, running at 110 gives 133, which keeps the
        // rhythm. Running at 150 finds 133 already past and gives 183, so missed ticks are dropped
        // instead of run in a burst.
        const auto following = due + period;
        return following <= now ? now + period : following;
    };
    if (nextDelta_ <= now) {
        nextDelta_ = next(nextDelta_, kDeltaPeriod);
        deltaTick();
    }
    if (nextRefresh_ <= now) {
        nextRefresh_ = next(nextRefresh_, refreshPeriod_);
        refreshTick();
    }
    if (nextBoxBox_ <= now) {
        nextBoxBox_ = next(nextBoxBox_, kBoxBoxPeriod);
        boxBoxTick();
    }
    // A slot called from a tick may have closed the page; scheduling then would restart the
    // stopped timer.
    if (open_) {
        schedule();
    }
}

// During the grace after a race, displayData_ is still true but the race is off, so the face keeps
// its last values. The notice is set only in the waiting view and is announced only when it
// changes, not at each tick.
void DashboardPresenter::refreshTick() {
    if (displayData_ && source_.raceOn()) {
        refreshFace();
        return;
    }
    const QString notice =
        !displayData_ && source_.horizonRefused() ? QString::fromLatin1(kHorizonBetaNotice) : QString();
    if (notice != waitingNotice_) {
        waitingNotice_ = notice;
        emit pageChanged();
    }
}

void DashboardPresenter::deltaTick() {
    if (displayData_) {
        source_.requestLiveDelta();
    }
}

// Plays the call in sector 3 of a lap with a planned stop once tires or fuel have 0 laps left; the
// unknown value -1 does not count. boxBoxPlayed_ is set by the callback given to prepare, not
// here. While it is set the call cannot start again, and leaving sector 3 clears it for a later
// stop.
void DashboardPresenter::boxBoxTick() {
    if (boxBoxSoundOn_ && !boxBoxPlayed_ && !boxBoxSound_.isPlaying()) {
        const auto values = source_.values();
        const bool noLapLeft = values.tireLifeLaps == 0 || values.fuelLaps == 0;
        if (values.pitStopPlanned && noLapLeft && !values.outLap && values.currentSector == 3) {
            boxBoxSound_.play();
            return;
        }
    }
    if (boxBoxPlayed_) {
        boxBoxSound_.stop();
        if (source_.values().currentSector != 3) {
            boxBoxPlayed_ = false;
        }
    }
}

// The order matters: the live copy and the units come first, compute() works from them, and the
// shift sound step and the looks follow. Signals go out last, so a binding never reads a
// half-updated face.
void DashboardPresenter::refreshFace() {
    live_ = source_.values();
    tempUnit_ = settings_.tempUnits();
    speedUnit_ = settings_.speedUnits();

    // F1 25 never uses a shift profile, so the lookup is skipped for it.
    const auto profile =
        live_.game == model::GameId::f125 ? std::nullopt : source_.shiftProfile(live_.carOrdinal, live_.game);
    dashboards::DerivedInputs in;
    in.game = live_.game;
    in.completedLaps = live_.completedLaps;
    in.trackOrdinal = live_.trackOrdinal;
    in.averageLapSeconds = live_.averageLapSeconds;
    in.liveTireTemps = live_.tireTemps;
    in.liveMaxRpm = live_.liveMaxRpm;
    // The span is valid only until the event loop runs again, so it is fetched anew for each
    // compute() and not kept.
    in.lastRawPacket = source_.lastRawPacket();
    in.rpm = live_.rpm;
    in.gear = live_.gear;
    in.rpmAtPeakPower = live_.rpmAtPeakPower;
    in.rpmAtPeakTorque = live_.rpmAtPeakTorque;
    // Points into the local optional above, which lives until this method returns.
    in.profile = profile ? &*profile : nullptr;
    in.tempUnit = tempUnit_;
    const auto changes = derived_.compute(in);

    if (shiftSoundOn_) {
        switch (derived_.shiftSoundStep(shiftSound_.isPlaying(), shiftSound_.isPaused())) {
        case dashboards::ShiftSoundStep::play:
            shiftSound_.play();
            break;
        case dashboards::ShiftSoundStep::pause:
            shiftSound_.pause();
            break;
        case dashboards::ShiftSoundStep::none:
            break;
        }
    }

    delta_ = dashboards::deltaLook(live_.displayDelta);
    pit_ = dashboards::pitCall(live_.tireLifeLaps, live_.fuelLaps);
    fuel_ = dashboards::fuelLook(live_.game, live_.fuel, live_.fuelLaps);
    dashboards::SectorInputs sectors;
    sectors.lapNumber = live_.lapNumber;
    sectors.currentSector = live_.currentSector;
    sectors.sectorsFrozen = live_.sectorsFrozen;
    sectors.currentLapSectors = live_.currentLapSectors;
    sectors.lastLapSectors = live_.lastLapSectors;
    sectors.bestLapSectors = live_.bestLapSectors;
    sectors.sessionBestSectors = live_.sessionBestSectors;
    sectors.frozenSectorColors = live_.frozenSectorColors;
    sectors.referenceLap = settings_.referenceLap();
    for (std::size_t i = 0; i < sectorColors_.size(); ++i) {
        sectorColors_[i] = dashboards::sectorBarColor(sectors, i);
    }

    emit faceChanged();
    // The flash flags have their own signal, sent only when one of them flips, so flash bindings
    // are not evaluated at each refresh.
    if (changes.optimalShift || changes.redline) {
        emit flashChanged();
    }
    emit regionsRefreshed();
}

// A start shows the face at once, while an end only arms the 10 s grace, so a short break does not
// drop to the waiting view. Automatic full screen, however, ends with the race and not with the
// grace.
void DashboardPresenter::onRaceOnChanged(bool raceOn) {
    if (!open_) {
        return;
    }
    if (raceOn && !displayData_) {
        displayData_ = true;
        if (autoFullScreen_) {
            fullScreen_ = true;
        }
        raceOffTimer_->stop();
        emit pageChanged();
        return;
    }
    if (!raceOn && displayData_) {
        if (autoFullScreen_) {
            fullScreen_ = false;
        }
        std::weak_ptr<bool> alive = alive_;
        raceOffTimer_->start(std::chrono::duration_cast<std::chrono::milliseconds>(kRaceOffGrace),
                             [this, alive] {
                                 if (alive.lock() && *alive.lock()) {
                                     onRaceOffGraceEnded();
                                 }
                             });
    }
    // The record button follows the race.
    emit pageChanged();
}

// The race is asked again here because one that resumed within the grace leaves this timer
// running; the face then stays.
void DashboardPresenter::onRaceOffGraceEnded() {
    if (open_ && !source_.raceOn() && displayData_) {
        displayData_ = false;
        emit pageChanged();
    }
}

// Uses the race state itself, not displayData_, so the button goes at the race's end without the
// grace. A recording still active keeps it visible so that it can be stopped.
bool DashboardPresenter::recordButtonVisible() const {
    return source_.raceOn() || recording_.recordingActive();
}

bool DashboardPresenter::recording() const {
    return recording_.recordingActive();
}

void DashboardPresenter::tapRecord() {
    if (recordBusy_ || !open_) {
        return;
    }
    // Set before the call, because done may run before startRecording or stopRecording returns;
    // setting it afterwards would leave the button busy for good.
    recordBusy_ = true;
    emit pageChanged();
    std::weak_ptr<bool> alive = alive_;
    auto done = [this, alive] {
        const auto held = alive.lock();
        // The start or stop may finish after the page closed or was destroyed. The lock covers
        // destruction and the value covers closing.
        if (held && *held) {
            recordBusy_ = false;
            emit pageChanged();
        }
    };
    if (recording_.recordingActive()) {
        recording_.stopRecording(done);
    } else {
        recording_.startRecording(done);
    }
}

// Index 0 is the built-in face, and custom layouts follow from 1 in the user's order. The list is
// never empty, which title() and the modulo in nextFace() rely on.
std::vector<DashboardLayoutItem> DashboardPresenter::faceItems() const {
    std::vector<DashboardLayoutItem> items{{"default", kBuiltInFaceName}};
    if (layouts_ != nullptr) {
        for (auto& layout : layouts_->layouts()) {
            items.push_back(std::move(layout));
        }
    }
    return items;
}

// Falls back to 0 when no layout is active or the active id is no longer in the list, so the
// result is a valid index into faceItems().
int DashboardPresenter::faceIndex() const {
    if (style_ != DashboardStyle::custom || layouts_ == nullptr) {
        return 0;
    }
    const auto active = layouts_->activeLayoutId();
    if (!active) {
        return 0;
    }
    const auto items = faceItems();
    // Starts at 1, so a custom layout is never matched against the built-in entry's id.
    for (std::size_t i = 1; i < items.size(); ++i) {
        if (items[i].id == *active) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

QString DashboardPresenter::title() const {
    const auto items = faceItems();
    return QString::fromStdString(items[static_cast<std::size_t>(faceIndex())].name);
}

void DashboardPresenter::nextFace() {
    const int count = static_cast<int>(faceItems().size());
    selectFace((faceIndex() + 1) % count);
}

// Adding count before subtracting keeps the left side from going negative: with 3 faces, index 0
// gives (0 + 3 - 1) % 3 = 2, the last one.
void DashboardPresenter::previousFace() {
    const int count = static_cast<int>(faceItems().size());
    selectFace((faceIndex() + count - 1) % count);
}

// An index out of range changes nothing. Choosing the built-in face leaves the layouts' active id
// alone, and reloadStyle() comes last so that style_ matches the stored setting before the page is
// told.
void DashboardPresenter::selectFace(int index) {
    const auto items = faceItems();
    if (index < 0 || index >= static_cast<int>(items.size())) {
        return;
    }
    if (index == 0) {
        settings_.setDashboardStyle(DashboardStyle::modern);
    } else {
        settings_.setDashboardStyle(DashboardStyle::custom);
        if (layouts_ != nullptr) {
            layouts_->setActiveLayout(items[static_cast<std::size_t>(index)].id);
        }
    }
    reloadStyle();
}

void DashboardPresenter::reloadStyle() {
    style_ = settings_.dashboardStyle();
    emit pageChanged();
}

void DashboardPresenter::toggleFullScreen() {
    fullScreen_ = !fullScreen_;
    emit pageChanged();
}

int DashboardPresenter::waitingPort() const {
    return source_.activeConnectionPort();
}

// fromRgba keeps the alpha of the color constant, which the QColor constructor taking a QRgb would
// drop.
QColor DashboardPresenter::gearColor() const {
    return QColor::fromRgba(live_.gearText == "N" ? dashboards::face_colors::neutralOrange
                                                  : dashboards::face_colors::grey);
}

QString DashboardPresenter::rpmText() const {
    // Rounding NaN or a huge value to an integer has no defined result, so non-finite input shows
    // 0 and the rest is clamped first: 7249.6 gives "7250" and -5 gives "0".
    return QString::number(std::isfinite(live_.rpm) ? std::llround(std::clamp(live_.rpm, 0.0, 1e6)) : 0);
}

QString DashboardPresenter::speedText() const {
    return QString::number(dashboards::shownSpeed(live_.speedMph, speedUnit_));
}

QVariantList DashboardPresenter::sectorColors() const {
    QVariantList list;
    for (auto c : sectorColors_) {
        list.append(QColor::fromRgba(c));
    }
    return list;
}

QVariantList DashboardPresenter::tireWear() const {
    return doubles(live_.tireWear);
}

QStringList DashboardPresenter::tireWearTexts() const {
    QStringList list;
    for (double w : live_.tireWear) {
        list.append(QString::fromStdString(dashboards::wearText(w)));
    }
    return list;
}

QVariantList DashboardPresenter::tireTemps() const {
    return doubles(derived_.values().tireTemps);
}

// Uses the unit that the last compute() was given, not the setting itself, so a unit change
// between refreshes cannot label old numbers with the new unit.
QStringList DashboardPresenter::tireTempTexts() const {
    QStringList list;
    for (double t : derived_.values().tireTemps) {
        list.append(QString::fromStdString(dashboards::temperatureText(t, tempUnit_)));
    }
    return list;
}

QVariantList DashboardPresenter::suspensionTravel() const {
    return doubles(derived_.values().suspensionTravel);
}

// QML receives these fixed words instead of the enum; a kind outside the listed ones also reads as
// "unknown".
QString DashboardPresenter::pitKind() const {
    switch (pit_.kind) {
    case dashboards::PitCallKind::laps:
        return QStringLiteral("laps");
    case dashboards::PitCallKind::inThisLap:
        return QStringLiteral("inThisLap");
    case dashboards::PitCallKind::unknown:
        break;
    }
    return QStringLiteral("unknown");
}

QString DashboardPresenter::pitLossText() const {
    return QString::fromStdString(dashboards::pitLossText(derived_.values().pitTimeLoss));
}

QString DashboardPresenter::currentLapTime() const {
    return lapTime(live_.currentLapTime);
}

QString DashboardPresenter::theoreticalBest() const {
    return lapTime(live_.theoreticalBest);
}

QString DashboardPresenter::lastLapTime() const {
    return lapTime(live_.lastLapTime);
}

QString DashboardPresenter::bestLapTime() const {
    return lapTime(live_.bestLapTime);
}

// Depends only on the size passed in, not on the page's state, so QML must call it again when the
// size changes.
QVariantMap DashboardPresenter::faceLayout(double width, double height) const {
    const auto f = dashboards::faceScale(width, height);
    return {{QStringLiteral("wide"), f.wide},
            {QStringLiteral("scale"), f.scale},
            {QStringLiteral("padding"), f.outerPadding},
            {QStringLiteral("inset"), f.columnInset}};
}

} // namespace halvex::app
