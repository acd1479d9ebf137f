/*
 * Builds a complete overlay for tests from QML properties, over a temporary data folder. Once QML
 * has set the properties, componentComplete opens the stores, applies the panel switches, creates
 * the composition and, if asked, writes a fixed live state into its tracker and refreshes the
 * timing panels. The fixture owns the settings and the log that the composition uses through raw
 * pointers, so they must outlive it.
 */
#include "overlay_fixtures.h"

#include "app/overlay/overlay_composition.h"
#include "fake_sound.h"
#include "model/box.h"
#include "model/crash_reporter.h"
#include "model/shared_preferences.h"
#include "overlay/overlay_panels.h"
#include "shell/overlay_process_log.h"
#include "shell/shared_folder.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>

#include <QQmlEngine>

namespace halvex::app::testing {

namespace {

using model::GameId;
using model::TireType;

// An empty pitLap marks a stint that ends with the race instead of a stop.
model::StrategyTire stint(TireType tire, int laps, std::optional<int> pitLap) {
    model::StrategyTire planned;
    planned.tire = tire;
    planned.laps = laps;
    planned.pitLap = pitLap;
    return planned;
}

// The times agree with each other: the best sectors add up to the optimal 90.912, and the best
// lap's sectors to 91.377. Laps 3 and 5 tie at that time, so the last lap equals the best; change
// one figure and its sum must follow.
void lapsOfASession(overlay::OverlayState& s) {
    s.laps = {
        {95.812, 1, false}, {92.405, 2, false}, {91.377, 3, false}, {93.914, 4, true}, {91.377, 5, false}};
    s.lastLapTime = 91.377;
    s.bestLapTime = 91.377;
    s.optimalLapTime = 90.912;
    s.bestSectors = {28.456, 31.204, 31.252};
    s.bestLapSectors = {28.611, 31.350, 31.416};
    s.lastLapSectors = {28.611, 31.350, 31.416};
}

// The fixed live states of the timing panels' screenshot cases.
void applyLiveState(const QString& name, overlay::OverlayState& s) {
    // A name that matches no branch changes nothing, so a misspelt one leaves the tracker's state
    // as it was.
    if (name == "f1") {
        lapsOfASession(s);
        s.gameId = GameId::f125;
        s.maxRpm = 12000;
        s.rpm = 10800;
        s.gear = "7";
        s.gearNumber = 7;
        s.speed = 181.3;
        s.racePosition = 3;
        s.fuel = 0.625;
        s.lapNumber = 1;
        s.totalLaps = 2;
        s.liveDelta = 0.123;
        s.currentLapTime = 62.481;
        s.currentSector = 3;
        // The third sector is still being driven and stays 0.0; the first two add up to 59.799 of
        // the 62.481 seconds on the clock.
        s.currentLapSectors = {28.402, 31.397, 0.0};
    } else if (name == "forzaDamaged") {
        s.gameId = GameId::forzaMotorsport;
        s.maxRpm = 8000;
        s.rpm = 5200;
        s.gear = "3";
        s.gearNumber = 3;
        s.speed = 64.0;
        s.racePosition = 12;
        s.fuel = 0.0;
        s.engineDamaged = true;
        s.lapNumber = 0;
        s.totalLaps = 12;
        s.startingTire = TireType::Medium;
        s.distance = -120.0;
        s.liveDelta = -0.456;
    } else if (name == "pitCall" || name == "finalLap") {
        // The two cases share a base, and finalLap then overwrites part of it, so its block has to
        // come last.
        lapsOfASession(s);
        s.sectorJustFinished = true;
        s.currentSector = 3;
        s.currentLapSectors = {28.402, 31.697, 0.0};
        s.lapNumber = 12;
        s.totalLaps = 30;
        // The stints cover the race exactly, 12 + 18 = 30 laps, and the first ends on the current
        // lap 12, which is why no laps are left in it.
        s.strategy = {stint(TireType::Medium, 12, 12), stint(TireType::Hard, 18, std::nullopt)};
        s.stintLapsLeft = 0;
        if (name == "finalLap") {
            s.lapNumber = 30;
            s.currentSector = 1;
            s.showingCompletedLap = true;
            // All three sectors are filled and add up to 90.601, faster than the best lap of
            // 91.377, while the current sector is already 1.
            s.currentLapSectors = {28.402, 31.097, 31.102};
        }
    }
}

} // namespace

OverlayFixture::OverlayFixture(QObject* parent)
    : QObject(parent) {}

OverlayFixture::~OverlayFixture() {
    // The composition goes before the boxes, the settings and the log.
    composition_.reset();
}

// Null until componentComplete has run; overlayChanged then makes QML bindings read it again.
QObject* OverlayFixture::overlay() const {
    return composition_ ? &composition_->presenter() : nullptr;
}

// The work waits for this call because the constructor runs before QML has assigned the
// properties.
void OverlayFixture::componentComplete() {
    const std::filesystem::path data = folder_.path().toStdString();
    auto reporter = std::make_shared<model::NullCrashReporter>();
    layoutBox_ = model::Box::open(data, "OverlayPreferences", reporter);
    settingsBox_ = model::Box::open(data, std::string(model::SharedPreferences::kBoxName), reporter);
    settings_ = std::make_unique<model::SharedPreferences>(model::SharedPreferences::Options{
        .dataFolder = data, .box = settingsBox_, .crashReporter = reporter, .deviceLocales = {}});
    for (const QString& setting : panelsOff_) {
        // Names that belong to no panel are skipped silently. The switches are written before the
        // composition exists, so it starts with them in place.
        if (const auto* panel = overlay::panelBySetting(setting.toStdString())) {
            (settings_.get()->*panel->setOn)(false);
        }
    }
    log_ = std::make_unique<shell::OverlayLog>(data, editing_);
    std::optional<shell::SimViewport> simulated;
    // Both sides must be positive; with only one set, the composition gets no simulated viewport.
    if (simulatedWidth_ > 0 && simulatedHeight_ > 0) {
        simulated = shell::SimViewport{simulatedWidth_, simulatedHeight_};
    }
    composition_ = std::make_unique<OverlayComposition>(OverlayComposition::Dependencies{
        .settings = settings_.get(),
        .reporter = reporter,
        .clock = systemLiveClock(),
        .layoutStore = layoutBox_,
        .settingsBox = settingsBox_,
        .log = log_.get(),
        .editing = editing_,
        .simulatedViewport = simulated,
        .platformName = "windows",
        .displayRefreshRateHz = {},
        .endpoint = {QHostAddress(QHostAddress::LocalHost), 0},
        .handoffPort = 0,
        .handoffToken = {},
        .sharedFolder = [data] { return shell::SharedFolder::open(data / "shared"); },
        .wallClockMs =
            [] {
                return std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                    .count();
            },
        .exitProcess =
            [this](int code) {
                // The exit is recorded and signalled instead of carried out, so the test process
                // keeps running.
                exitCode_ = code;
                emit exited(code);
            },
        .makeInputBindingManager = {},
        .makeShiftProfileObserver = {},
        .makeSound = [] { return std::make_unique<FakeSound>(); },
        .stopFollowing = {},
    });
    if (!liveState_.isEmpty()) {
        applyLiveState(liveState_, composition_->controller().tracker().mutableState());
        // The state was written directly into the tracker, so each panel is updated by hand to
        // work out its values from it.
        for (const auto& panel : overlay::kOverlayPanels) {
            composition_->presenter().timing().update(panel.id, false);
        }
    }
    emit overlayChanged();
}

// A missing key, a value that is not a number and a store not yet opened all give NaN, which a
// caller must test with isNaN since it equals nothing.
double OverlayFixture::stored(const QString& key) const {
    const auto value = layoutBox_ ? layoutBox_->get(key.toStdString()) : std::nullopt;
    return value && value->is_number() ? value->get<double>() : std::numeric_limits<double>::quiet_NaN();
}

// False can also mean an unknown name or settings not yet created, not only a panel that is off.
bool OverlayFixture::panelSetting(const QString& setting) const {
    const auto* panel = overlay::panelBySetting(setting.toStdString());
    return panel != nullptr && settings_ && (settings_.get()->*panel->isOn)();
}

// Has to run before any QML that imports the module is loaded.
void registerOverlayFixtures() {
    qmlRegisterType<OverlayFixture>("Halvex.Test.Overlay", 1, 0, "OverlayFixture");
}

} // namespace halvex::app::testing
