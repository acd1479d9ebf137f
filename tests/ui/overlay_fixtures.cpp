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

#include <QQmlEngine>

namespace halvex::app::testing {

OverlayFixture::OverlayFixture(QObject* parent)
    : QObject(parent) {}

OverlayFixture::~OverlayFixture() {
    // The composition goes before the boxes, the settings and the log.
    composition_.reset();
}

QObject* OverlayFixture::overlay() const {
    return composition_ ? &composition_->presenter() : nullptr;
}

void OverlayFixture::componentComplete() {
    const std::filesystem::path data = folder_.path().toStdString();
    auto reporter = std::make_shared<model::NullCrashReporter>();
    layoutBox_ = model::Box::open(data, "OverlayPreferences", reporter);
    settingsBox_ = model::Box::open(data, std::string(model::SharedPreferences::kBoxName), reporter);
    settings_ = std::make_unique<model::SharedPreferences>(model::SharedPreferences::Options{
        .dataFolder = data, .box = settingsBox_, .crashReporter = reporter, .deviceLocales = {}});
    for (const QString& setting : panelsOff_) {
        if (const auto* panel = overlay::panelBySetting(setting.toStdString())) {
            (settings_.get()->*panel->setOn)(false);
        }
    }
    log_ = std::make_unique<shell::OverlayLog>(data, editing_);
    std::optional<shell::SimViewport> simulated;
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
                exitCode_ = code;
                emit exited(code);
            },
        .makeInputBindingManager = {},
        .makeShiftProfileObserver = {},
        .makeSound = [] { return std::make_unique<FakeSound>(); },
        .stopFollowing = {},
    });
    emit overlayChanged();
}

double OverlayFixture::stored(const QString& key) const {
    const auto value = layoutBox_ ? layoutBox_->get(key.toStdString()) : std::nullopt;
    return value && value->is_number() ? value->get<double>() : std::numeric_limits<double>::quiet_NaN();
}

bool OverlayFixture::panelSetting(const QString& setting) const {
    const auto* panel = overlay::panelBySetting(setting.toStdString());
    return panel != nullptr && settings_ && (settings_.get()->*panel->isOn)();
}

void registerOverlayFixtures() {
    qmlRegisterType<OverlayFixture>("Halvex.Test.Overlay", 1, 0, "OverlayFixture");
}

} // namespace halvex::app::testing
