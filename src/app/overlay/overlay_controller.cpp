/*
 * Ties telemetry, driver input and the main window's back channel to one tracker. The link feeds
 * the tracker, which calls back for a new plan, at the race start and to arm or disarm the race
 * inputs; finished plans come back through the event loop. Input handlers change the race length
 * and the tyre in the tracker's state and write them to the shared file. Nothing is received
 * before onInit, and onClose does its work once, whether the registry or the destructor calls it.
 */
#include "app/overlay/overlay_controller.h"

#include "app/logging.h"
#include "model/required.h"
#include "overlay/overlay_panels.h"
#include "strategy/live_strategy.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace halvex::app {

namespace {

// Keeps order and repeats but drops names that give no tyre type, so the result can be shorter
// than the input.
std::vector<model::TireType> compoundsOf(const std::vector<std::string>& names) {
    std::vector<model::TireType> compounds;
    for (const auto& name : names) {
        if (const auto tire = strategy::tireTypeFromName(name)) {
            compounds.push_back(*tire);
        }
    }
    return compounds;
}

} // namespace

bool overlayPanelSettingOn(model::SharedPreferences& settings, std::string_view setting) {
    // An unknown key gives a null panel, and the null test must come first because the right-hand
    // side follows the pointer to the panel's getter.
    const overlay::OverlayPanel* panel = overlay::panelBySetting(setting);
    return panel == nullptr || (settings.*panel->isOn)();
}

// deps_ is declared first since tracker_ and backChannel_ read it in their initialisers; the
// parameter itself has been moved from by then.
OverlayController::OverlayController(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies))
    , tracker_({.reporter = model::required(deps_.reporter, "OverlayController", "a crash reporter"),
                .requestPlan =
                    [this](strategy::LiveStrategyInput input, std::uint64_t generation) {
                        // Null until the constructor's body makes the worker, and again after
                        // onClose; a request in either state is dropped.
                        if (replan_) {
                            replan_->request(std::move(input), generation);
                        }
                    },
                .raceStarted =
                    [this] {
                        updateTotalLapsInMainApp();
                        updateStartingTireInMainApp();
                    },
                .preRaceInputs =
                    [this](bool behindLine) {
                        // The only calls that arm or disarm the inputs are below, so
                        // raceInputsArmed stays false in editing mode.
                        if (deps_.editing) {
                            return;
                        }
                        if (behindLine) {
                            initKeyListener();
                        } else {
                            closeKeyListener();
                        }
                    }})
    , backChannel_(
          {.folder = deps_.sharedFolder, .reporter = deps_.reporter, .wallClockMs = deps_.wallClockMs}) {
    model::required(deps_.clock, "OverlayController", "a clock");
    model::required(deps_.settings, "OverlayController", "the settings store");
    // An empty std::function fails only when it is called, which for the exit would be at the very
    // end, so both are tested now.
    if (!deps_.makeInputBindingManager || !deps_.exitProcess) {
        throw std::invalid_argument(
            "OverlayController needs the input binding manager's factory and an exit");
    }
    tracker_.setReferenceLap(deps_.settings->referenceLap());
    tracker_.setPlannedCompounds(compoundsOf(deps_.settings->plannedStrategyCompounds()));

    // The plan is made on the worker's thread and applied here.
    replan_ = std::make_unique<overlay::OverlayReplanWorker>(
        deps_.reporter, [this](std::vector<strategy::Plan> plans, std::uint64_t generation) {
            // Posted to this object's thread and run by its event loop, because the tracker is not
            // to be touched from the worker. The plans move into the closure, which outlives this
            // callback. Calls still pending when the controller is destroyed are discarded by Qt.
            QMetaObject::invokeMethod(
                this, [this, plans = std::move(plans), generation] { tracker_.applyPlan(plans, generation); },
                Qt::QueuedConnection);
        });
    // The link holds a raw pointer to tracker_; it is declared after the tracker and so destroyed
    // before it.
    link_ = std::make_unique<OverlayTelemetryLink>(OverlayTelemetryLink::Dependencies{
        .clock = deps_.clock,
        .reporter = deps_.reporter,
        .tracker = &tracker_,
        .endpoint = deps_.endpoint,
        .displayRefreshRateHz = deps_.displayRefreshRateHz,
        .panelEnabled = [settings = deps_.settings](
                            std::string_view setting) { return overlayPanelSettingOn(*settings, setting); },
        .decoded = [this](bool on) { decoded(on); },
    });
    // Signal to signal: listeners connect to the controller alone and need not know the link.
    connect(link_.get(), &OverlayTelemetryLink::raceOnChanged, this, &OverlayController::raceOnChanged);
    connect(link_.get(), &OverlayTelemetryLink::refresh, this, &OverlayController::refresh);
    if (!deps_.editing) {
        userIdClient_ = std::make_unique<OverlayUserIdClient>(OverlayUserIdClient::Dependencies{
            .clock = deps_.clock,
            .reporter = deps_.reporter,
            .token = deps_.handoffToken,
            .address = deps_.handoffAddress,
            .port = deps_.handoffPort,
        });
        // The result is taken as it comes, so an empty one also clears an id received earlier.
        connect(userIdClient_.get(), &OverlayUserIdClient::finished, this,
                [this](const std::optional<std::string>& id) { userId_ = id; });
    }
    // Made here and not at the first press, because onClose and the release handler call stop()
    // without a null test.
    lapRepeatTimer_ = deps_.clock->createTimer();
}

OverlayController::~OverlayController() {
    onClose();
}

// Called from catch blocks with the current exception; the prefix brings its own colon and space.
void OverlayController::report(const char* prefix, std::exception_ptr error) const {
    deps_.reporter->captureMessage(std::string(prefix) + model::describeError(error),
                                   model::CrashLevel::error);
}

void OverlayController::onInit() {
    // Outside the try block of initializeOverlay, so an exception from the ticker reaches the
    // caller and does not lead to the reduced start.
    link_->startTicker();
    initializeOverlay();
}

void OverlayController::initializeOverlay() {
    try {
        std::vector<model::OverlayAction> actions(kActions.begin(), kActions.end());
        // Native capture is only permitted here; decoded() asks for it later.
        inputs_ = deps_.makeInputBindingManager({.actions = std::move(actions), .allowNativeCapture = true});
        // A null manager is turned into an exception so that it takes the same reduced start as a
        // factory that throws.
        if (!inputs_) {
            throw std::runtime_error("no input binding manager");
        }
        registerActionHandlers();
        watchUdpReceiving();
        link_->startTelemetry();
        backChannel_.initMainAppSocket();
        initializeShiftProfileObserver();
    } catch (...) {
        report("Error initializing the overlay: ", std::current_exception());
        // When a late step threw, the listener and the shared folder are started a second time
        // here; watchUdpReceiving guards itself against a second connection. The inner try keeps a
        // second failure from leaving onInit.
        try {
            watchUdpReceiving();
            link_->startTelemetry();
            backChannel_.initMainAppSocket();
        } catch (...) {
            report("Error in the overlay's reduced start: ", std::current_exception());
        }
    }
}

void OverlayController::registerActionHandlers() {
    using model::OverlayAction;
    inputs_->registerActionCallback(OverlayAction::toggleOverlay, [this] { toggleOverlay(); });
    inputs_->registerActionCallback(OverlayAction::navigateMenus, [this] { navigateMenus(); });
    // The lap actions need press and release, since a held input repeats until the release stops
    // the timer; the other actions act once per press.
    inputs_->registerActionPressHandlers(
        OverlayAction::increaseTotalLaps, [this] { lapActionPressed(overlay::LapStep::up); },
        [this] { lapActionReleased(); });
    inputs_->registerActionPressHandlers(
        OverlayAction::decreaseTotalLaps, [this] { lapActionPressed(overlay::LapStep::down); },
        [this] { lapActionReleased(); });
    inputs_->registerActionCallback(OverlayAction::selectCurrentTire, [this] { selectCurrentTire(); });
}

void OverlayController::watchUdpReceiving() {
    // A live connection converts to true. Without this test the reduced start could connect twice,
    // and each change would be signalled twice.
    if (udpWatch_) {
        return;
    }
    // The link turns the race off as udpReceiving falls; the panels hear of both.
    udpWatch_ = connect(link_.get(), &OverlayTelemetryLink::udpReceivingChanged, this,
                        &OverlayController::udpReceivingChanged);
}

void OverlayController::initializeShiftProfileObserver() {
    if (!deps_.makeShiftProfileObserver) {
        return;
    }
    // Caught here so that a failing observer costs only the observer: initializeOverlay would
    // otherwise run its reduced start over a listener that is already up.
    try {
        observer_ = deps_.makeShiftProfileObserver();
        if (!observer_) {
            return;
        }
        observer_->selectedShiftProfileChanged = [this] {
            // The count rises before the refresh, so panels rebuilt by it already see the new
            // number.
            ++shiftProfileRevision_;
            link_->refreshPanelsNow();
        };
        observer_->referenceLapTypeChanged = [this] {
            // The tracker takes the new lap type first; the refresh after it then shows panels
            // based on that type.
            tracker_.setReferenceLap(observer_->referenceLapType());
            link_->refreshPanelsNow();
        };
    } catch (...) {
        report("Error starting the shift-profile observer: ", std::current_exception());
    }
}

std::optional<model::ShiftProfile> OverlayController::selectedShiftProfile() const {
    return observer_ ? observer_->selectedShiftProfile() : std::nullopt;
}

void OverlayController::onClose() {
    if (closed_) {
        return;
    }
    // Both flags are set before anything is torn down: closed_ stops a second close and new lap or
    // tyre presses, and the false in alive_ silences a native-capture callback that arrives late.
    closed_ = true;
    *alive_ = false;
    if (deps_.stopFollowing) {
        deps_.stopFollowing();
    }
    // The repeat callback does not look at closed_, so only this stop ends a hold that is still
    // running.
    lapRepeatTimer_->stop();
    link_->close();
    if (inputs_) {
        inputs_->close();
        inputs_.reset();
    }
    // The watch outlasts link_->close(), so a change of udpReceiving during that call still
    // reaches the panels.
    disconnect(udpWatch_);
    udpWatch_ = {};
    if (observer_) {
        observer_->close();
        observer_.reset();
    }
    userIdClient_.reset();
    // link_ is closed but not released, because link() dereferences it without a test.
    replan_.reset();
}

void OverlayController::fetchMainAppUserId() {
    if (userIdClient_ && !closed_) {
        userIdClient_->fetchMainAppUserId();
    }
}

void OverlayController::decoded(bool on) {
    // Logged once per controller, and only after a datagram was decoded, as lastDatagram() has
    // nothing to tell before.
    if (!firstDatagramLogged_ && tracker_.decodedDatagrams() > 0) {
        firstDatagramLogged_ = true;
        const auto& datagram = tracker_.lastDatagram();
        qCInfo(lcOverlay).noquote() << QStringLiteral("[Overlay] first datagram: game %1, lap %2")
                                           .arg(QString::fromUtf8(model::enumName(datagram.game).data()))
                                           .arg(datagram.lapNumber);
    }
    // Game controllers and wheels are captured once valid telemetry arrives.
    if (!on || nativeCaptureRequested_ || !inputs_ || inputs_->nativeInputCaptureEnabled()) {
        return;
    }
    // Set before the call: if the callback reported an error at once, setting the flag afterwards
    // would undo its reset and block later attempts.
    nativeCaptureRequested_ = true;
    inputs_->enableNativeInputCaptureOnDemand(
        [this, alive = std::weak_ptr<bool>(alive_)](const std::optional<std::string>& error) {
            // The lock fails once the controller is destroyed, and the value is false once it is
            // closed; in both cases this must not be used. Without an error the flag stays set and
            // no further request is made.
            const auto live = alive.lock();
            if (!live || !*live || !error) {
                return;
            }
            // Cleared so that the next decoded(true) tries again.
            nativeCaptureRequested_ = false;
            deps_.reporter->captureMessage(*error, model::CrashLevel::error);
        });
}

bool OverlayController::behindStartLine() const {
    return overlay::isNegativeDistance(tracker_.state().distance);
}

void OverlayController::toggleOverlay() {
    overlayVisible_ = !overlayVisible_;
    emit overlayVisibleChanged(overlayVisible_);
}

void OverlayController::navigateMenus() {
    menuIndex_ = overlay::nextMenuIndex(menuIndex_, deps_.editing);
    emit menuIndexChanged(menuIndex_);
}

void OverlayController::lapActionPressed(overlay::LapStep step) {
    if (closed_ || !behindStartLine()) {
        return;
    }
    // The first step comes at once and the repeats follow: an input held for 400 ms gives three
    // steps, at 0, 170 and 340 ms.
    lapStep(step);
    scheduleLapRepeat(step);
}

void OverlayController::scheduleLapRepeat(overlay::LapStep step) {
    // Held: one more step every 170 ms, the start line no longer asked.
    lapRepeatTimer_->start(overlay::kLapRepeatPeriod, [this, step] {
        lapStep(step);
        scheduleLapRepeat(step);
    });
}

void OverlayController::lapActionReleased() {
    // No test of the start line here: a hold begun behind the line must still end after the car
    // has crossed it.
    lapRepeatTimer_->stop();
}

void OverlayController::lapStep(overlay::LapStep step) {
    auto& state = tracker_.mutableState();
    state.totalLaps = overlay::stepTotalLaps(state.totalLaps, step);
    // The state is changed in place, outside the datagram path, so the panels that show it have to
    // be marked here. Old and new values are not compared, so a step that changes nothing still
    // writes the file.
    state.slowPanelsDirty = true;
    updateTotalLapsInMainApp();
}

void OverlayController::selectCurrentTire() {
    if (closed_ || !behindStartLine()) {
        return;
    }
    auto& state = tracker_.mutableState();
    state.startingTire = overlay::nextStartingTire(state.startingTire);
    state.slowPanelsDirty = true;
    updateStartingTireInMainApp();
}

void OverlayController::updateTotalLapsInMainApp() {
    backChannel_.writeToSharedFile("totalLaps", std::to_string(tracker_.state().totalLaps));
}

void OverlayController::updateStartingTireInMainApp() {
    // None is not sent: the main window keeps the compound it has.
    if (const auto tire = tracker_.state().startingTire) {
        backChannel_.writeToSharedFile("startingTire", model::enumName(*tire));
    }
}

void OverlayController::initKeyListener() {
    // The signal goes out only on a real change, however often the tracker repeats its call.
    if (!raceInputsArmed_) {
        raceInputsArmed_ = true;
        emit raceInputsArmedChanged(true);
    }
}

void OverlayController::closeKeyListener() {
    if (!raceInputsArmed_) {
        return;
    }
    raceInputsArmed_ = false;
    emit raceInputsArmedChanged(false);
    // Reached only when the inputs were armed, so the controller check runs once per disarming and
    // not on every call.
    initOverlayKeyListener();
}

// Only reports: it installs nothing and leaves the controller's state alone. The catch keeps a
// failing query from reaching the tracker, whose callback leads here.
void OverlayController::initOverlayKeyListener() {
    try {
        if (inputs_ && !inputs_->hasControllerConnected()) {
            deps_.reporter->captureMessage("No controllers connected for overlay navigation",
                                           model::CrashLevel::info);
        }
    } catch (...) {
        report("Error checking the overlay's controllers: ", std::current_exception());
    }
}

void OverlayController::exitOverlay() {
    // One deadline for all boxes, on the steady clock so that a wall-clock change cannot move it.
    // If the first box takes 1500 ms, the second has about 500 ms left.
    const auto deadline = std::chrono::steady_clock::now() + kExitFlushLimit;
    for (const auto& box : deps_.boxesToFlush) {
        if (!box) {
            continue;
        }
        // Caught per box, so one failure stops neither the remaining boxes nor the exit.
        try {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            // Past the deadline the remainder is negative and is raised to 0, so a late box still
            // gets its flush call, only without time to wait.
            if (!box->flush(std::max(left, std::chrono::milliseconds(0)))) {
                deps_.reporter->captureMessage("The box " + box->name() +
                                                   " was not on disk within 2 s at exit",
                                               model::CrashLevel::warning);
            }
        } catch (...) {
            report("Error saving the overlay's settings at exit: ", std::current_exception());
        }
    }
    // The exit function may return, as the composition's queued default does, so the caller can go
    // on running for a while.
    deps_.exitProcess(0);
}

} // namespace halvex::app
