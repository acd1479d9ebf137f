/*
 * Keeps the overlay's frame state up to date from one-shot timers and the controller's race
 * signal. start() loads the panels' visibility from the settings and sets the blink, the box-box
 * check and, when there is a graph, its feed going; each of these callbacks does its work and then
 * arms its own timer again, so stopping the timers in close() ends the chains. raceOnChanged()
 * turns displayData_ on at once but off only through the grace timer, and the graph feed weighs
 * that flag together with the panel's visibility. close() is final: a later start() does nothing.
 */
#include "app/overlay/main_overlay_presenter.h"

#include "app/logging.h"
#include "model/required.h"
#include "overlay/overlay_panels.h"

#include <stdexcept>
#include <utility>

namespace halvex::app {

MainOverlayPresenter::MainOverlayPresenter(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
    model::required(deps_.controller, "MainOverlayPresenter", "the overlay controller");
    model::required(deps_.settings, "MainOverlayPresenter", "the settings store");
    model::required(deps_.clock, "MainOverlayPresenter", "a clock");
    model::required(deps_.reporter, "MainOverlayPresenter", "a crash reporter");
    model::required(deps_.log, "MainOverlayPresenter", "the overlay log");
    if (!deps_.shiftSound || !deps_.boxSound) {
        throw std::invalid_argument("MainOverlayPresenter needs its two sounds");
    }
    // Each panel counts as visible until start() reads its setting. start() pairs entries with the
    // table by index, so this order must stay the table's.
    for (const auto& panel : overlay::kOverlayPanels) {
        panelVisibility_.emplace_back(panel.visibilityKey, true);
    }
    blinkTimer_ = deps_.clock->createTimer();
    boxBoxTimer_ = deps_.clock->createTimer();
    updateTimer_ = deps_.clock->createTimer();
    graceTimer_ = deps_.clock->createTimer();
    screen_ = std::make_unique<OverlayScreenPresenter>(OverlayScreenPresenter::Dependencies{
        .frame = this,
        .layoutStore = deps_.layoutStore,
        .log = deps_.log,
        .reporter = deps_.reporter,
        .simulatedViewport = deps_.simulatedViewport,
        .afterFrame = deps_.afterFrame,
    });
    // The lambdas look up screen_ and exampleList_ when called, so the sample laps that start()
    // fills in later are seen. The shift sound goes in as a raw pointer and stays owned by deps_.
    timing_ = std::make_unique<OverlayTimingPresenter>(OverlayTimingPresenter::Dependencies{
        .controller = deps_.controller,
        .settings = deps_.settings,
        .content = [this](overlay::PanelId panel) -> OverlayPanelContent& { return screen_->content(panel); },
        .shiftSound = deps_.shiftSound.get(),
        .sampleLaps = [this] { return std::span<const overlay::OverlayLapSummary>(exampleList_); },
    });
}

MainOverlayPresenter::~MainOverlayPresenter() {
    close();
}

QSizeF MainOverlayPresenter::simulatedViewportSize() const {
    const auto& size = deps_.simulatedViewport;
    return size ? QSizeF(size->width, size->height) : QSizeF();
}

void MainOverlayPresenter::start() {
    if (started_ || closed_) {
        return;
    }
    started_ = true;
    OverlayController& controller = *deps_.controller;
    if (!controller.isEditing()) {
        controller.fetchMainAppUserId();
    }
    deps_.log->open(deps_.simulatedViewport, deps_.platformName);
    setSounds();
    scheduleBlink();
    // The map holds the panels in the table's order.
    for (std::size_t i = 0; i < panelVisibility_.size(); ++i) {
        panelVisibility_[i].second = (deps_.settings->*overlay::kOverlayPanels[i].isOn)();
    }
    emit panelVisibilityChanged();
    scheduleBoxBox();
    exampleList_ = overlay::exampleLapList();
    // displayData_ begins false, so this emits a change only when the race is already on.
    setDisplayData(controller.raceOn());
    if (deps_.feedTelemetryGraph) {
        scheduleGraphFeed();
    }
    // The race's state at the start was taken above; this connection covers what comes after. Its
    // handle is kept so that close() can cut it.
    listener_ =
        connect(&controller, &OverlayController::raceOnChanged, this, &MainOverlayPresenter::raceOnChanged);
    screen_->start();
    timing_->start();
}

void MainOverlayPresenter::close() {
    if (closed_) {
        return;
    }
    // Set before anything is torn down, so a second close(), such as the destructor's, returns
    // early and the handlers that test closed_ do nothing from here on.
    closed_ = true;
    *alive_ = false;
    // The timing presenter fetches panel contents from screen_ and holds a raw pointer to the
    // shift sound, so it closes before the screen does and before the sound is released.
    timing_->close();
    screen_->close();
    for (auto* timer : {blinkTimer_.get(), boxBoxTimer_.get(), updateTimer_.get(), graceTimer_.get()}) {
        timer->stop();
    }
    disconnect(listener_);
    // A failure here is reported instead of thrown, because the destructor calls close() and an
    // exception leaving a destructor ends the process.
    try {
        if (deps_.clearTelemetryGraph) {
            deps_.clearTelemetryGraph();
        }
        // A sound's release finishes in the background.
        deps_.shiftSound.reset();
        deps_.boxSound.reset();
    } catch (...) {
        deps_.reporter->captureException(std::current_exception());
    }
}

void MainOverlayPresenter::setSounds() {
    // A sound that cannot be prepared is reported and start() carries on with the rest.
    try {
        if (deps_.settings->optimalShiftSound()) {
            deps_.shiftSound->prepare(kShiftSound, {});
        }
        if (deps_.settings->boxBoxSound()) {
            // This callback may come after close() or after the presenter is destroyed. The weak
            // pointer no longer locks once the presenter is gone, and the flag it leads to is
            // false once closed, so this is touched only while both hold.
            deps_.boxSound->prepare(kBoxBoxSound, [this, alive = std::weak_ptr<bool>(alive_)] {
                if (const auto live = alive.lock(); live && *live) {
                    boxSoundPlayed_ = true;
                }
            });
        }
    } catch (...) {
        deps_.reporter->captureException(std::current_exception());
    }
}

void MainOverlayPresenter::scheduleBlink() {
    blinkTimer_->start(overlay::kBlinkPeriod, [this] {
        blink_ = !blink_;
        emit blinkChanged(blink_);
        scheduleBlink();
    });
}

void MainOverlayPresenter::scheduleBoxBox() {
    boxBoxTimer_->start(overlay::kBoxBoxPeriod, [this] {
        handleBoxBoxSound();
        scheduleBoxBox();
    });
}

void MainOverlayPresenter::scheduleGraphFeed() {
    updateTimer_->start(overlay::kGraphFeedPeriod, [this] {
        feedTelemetryGraph();
        scheduleGraphFeed();
    });
}

void MainOverlayPresenter::handleBoxBoxSound() {
    // close() releases the sound, and this method is public, so both are tested before the sound
    // is used.
    if (closed_ || !deps_.boxSound) {
        return;
    }
    const OverlayController& controller = *deps_.controller;
    // The decision is taken afresh on each run. Playing does not set boxSoundPlayed_ here: the
    // callback given to prepare() does, and the flag then feeds into later decisions until a rearm
    // clears it.
    switch (overlay::boxBoxDecision(controller.state(), controller.totalLaps(), deps_.settings->boxBoxSound(),
                                    boxSoundPlayed_, deps_.boxSound->isPlaying())) {
    case overlay::BoxBoxStep::play:
        deps_.boxSound->play();
        break;
    case overlay::BoxBoxStep::rearm:
        deps_.boxSound->stop();
        boxSoundPlayed_ = false;
        break;
    case overlay::BoxBoxStep::none:
        break;
    }
}

void MainOverlayPresenter::feedTelemetryGraph() {
    if (closed_ || !deps_.feedTelemetryGraph) {
        return;
    }
    const OverlayController& controller = *deps_.controller;
    // The graph's own setting and the panel's entry in the visibility map are passed separately,
    // next to the race and editing state; the rule weighs them together.
    const bool due = overlay::graphFeedDue({.graphSetting = deps_.settings->telemetryGraphOverlay(),
                                            .graphPanelShown = panelVisible("telemetryGraph"),
                                            .overlayVisible = controller.overlayVisible(),
                                            .editing = controller.isEditing(),
                                            .displayData = displayData_,
                                            .raceOn = controller.raceOn()});
    if (due) {
        deps_.feedTelemetryGraph();
    }
}

void MainOverlayPresenter::raceOnChanged(bool raceOn) {
    if (closed_) {
        return;
    }
    if (raceOn) {
        // Cancels a pending hide. If the race goes off and returns 3 s later, displayData_ has
        // stayed true throughout and no change is emitted.
        graceTimer_->stop();
        setDisplayData(true);
        return;
    }
    if (displayData_) {
        // The panels stay through a short pause; they go 7 s after the race
        // went off unless it came back.
        graceTimer_->start(overlay::kDisplayDataGrace, [this] {
            // The controller is asked again when the grace time ends, so the panels go only if the
            // race is still off at that moment.
            if (!deps_.controller->raceOn()) {
                setDisplayData(false);
            }
        });
    }
}

void MainOverlayPresenter::setDisplayData(bool on) {
    if (displayData_ == on) {
        return;
    }
    displayData_ = on;
    qCInfo(lcOverlay) << "[Overlay] the panels" << (on ? "show live data" : "are hidden: the race is off");
    emit displayDataChanged(on);
}

bool MainOverlayPresenter::panelVisible(std::string_view key) const {
    for (const auto& [name, visible] : panelVisibility_) {
        if (name == key) {
            return visible;
        }
    }
    // An unknown key counts as hidden.
    return false;
}

void MainOverlayPresenter::setPanelVisible(std::string_view key, bool visible) {
    // The key must name a panel of the table; for an unknown one neither the settings nor the map
    // change, and no signal goes out.
    const auto* panel = overlay::panelByVisibilityKey(key);
    if (panel == nullptr || closed_) {
        return;
    }
    (deps_.settings->*panel->setOn)(visible);
    // Reached only after the setting's write has returned, so if that throws, the map keeps its
    // old value.
    for (auto& [name, shown] : panelVisibility_) {
        if (name == key) {
            shown = visible;
        }
    }
    emit panelVisibilityChanged();
}

QVariantMap MainOverlayPresenter::panelVisibilityMap() const {
    QVariantMap map;
    for (const auto& [name, visible] : panelVisibility_) {
        // The length is passed because a string_view need not end in a null character.
        map.insert(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())), visible);
    }
    return map;
}

} // namespace halvex::app
