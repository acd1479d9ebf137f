/*
 * Turns the stored list of bindings into live registrations: keys with the hotkey service, pad
 * buttons with a poller, and wheel buttons with the shared wheel helper. A load registers at once
 * and later list changes register after a short delay; the native chain runs pads first, then
 * wheels, through answers that may come late, so each step checks the state again. Presses from
 * the three sources meet in the press, action and release handlers, with held keys tracked by
 * hotkey id and held pad and wheel buttons by action. Capture runs only while it is allowed,
 * active and not closed, and pads and wheels also need native capture turned on. Wheels need the
 * cross-process lock as well, which a heartbeat keeps up. Handlers must be registered by the
 * owner; an action without one is passed over.
 */
#include "app/input/input_binding_manager.h"

#include "input/key_names.h"
#include "model/required.h"

#include <algorithm>
#include <utility>

namespace halvex::app {

namespace {

using model::InputBinding;
using model::InputType;
using model::ModifierKey;
using model::OverlayAction;

// The lap actions only step while held: their press handlers do the work.
bool isLapAction(OverlayAction action) {
    return action == OverlayAction::increaseTotalLaps || action == OverlayAction::decreaseTotalLaps;
}

std::string hotkeyId(OverlayAction action) {
    return std::string(model::enumName(action)) + "_keyboard";
}

// An empty list passes, so a plain key is registrable; a single caps lock or fn among several
// modifiers is enough to refuse the whole combination.
bool registrable(const std::vector<ModifierKey>& modifiers) {
    return std::ranges::none_of(
        modifiers, [](ModifierKey m) { return m == ModifierKey::capsLock || m == ModifierKey::fn; });
}

} // namespace

// The list is built from deps_, not from the parameter that was moved away, so deps_ must stay
// declared before list_ in the class.
InputBindingManager::InputBindingManager(std::vector<OverlayAction> activeActions, bool captureAllowed,
                                         Dependencies dependencies)
    : activeActions_(activeActions.begin(), activeActions.end())
    , captureAllowed_(captureAllowed)
    , deps_(std::move(dependencies))
    , list_(model::required(deps_.settings, "InputBindingManager", "the settings store"),
            model::required(deps_.reporter, "InputBindingManager", "the crash reporter"), deps_.role) {
    model::required(deps_.clock, "InputBindingManager", "the clock");
    model::required(deps_.hotkeys, "InputBindingManager", "the hotkey service");
    model::required(deps_.pads, "InputBindingManager", "the pad service");
    model::required(deps_.wheels, "InputBindingManager", "the wheel helper");
    model::required(deps_.captureLock, "InputBindingManager", "the capture lock");
    for (auto* timer : {&reregisterTimer_, &controllerTimer_, &wheelStartTimer_, &heartbeatTimer_,
                        &deviceWatcher_, &hotplugTimer_, &switchWatch_}) {
        *timer = deps_.clock->createTimer();
    }
    // Subscribed before onInit loads the list, because the loaded change is what triggers the
    // first registration.
    listSubscription_ = list_.onChanged([this](input::BindingListChange change) { listChanged(change); });
}

InputBindingManager::~InputBindingManager() {
    // Closing comes first, while every member still exists. The flag then turns away late answers
    // from the hotkey, pad and wheel services, which hold it weakly and test both that it exists
    // and that it is true.
    onClose();
    *alive_ = false;
}

void InputBindingManager::onInit() {
    // The switch is read before the list loads: with the switch off, captureActive_ is already
    // false when the loaded change arrives, and registerAllInputs returns without registering
    // anything.
    hotkeysSwitch_ = storedSwitch();
    if (captureAllowed_ && !hotkeysSwitch_) {
        captureActive_ = false; // paused from the start: nothing is grabbed
    }
    list_.load();
    // Only the overlay role polls the stored switch; in any other role a change takes effect
    // through a call to applyHotkeysSettingChanged.
    if (deps_.role == input::BindingListRole::overlay) {
        switchWatch_->start(kWatchPeriod, [this] { followStoredSwitch(); });
    }
}

void InputBindingManager::onClose() {
    if (closed_) {
        return;
    }
    // Set before the teardown, so that an answer or timer callback arriving during it finds the
    // manager closed and registers nothing anew.
    closed_ = true;
    for (auto* timer : {&reregisterTimer_, &controllerTimer_, &wheelStartTimer_, &heartbeatTimer_,
                        &deviceWatcher_, &hotplugTimer_, &switchWatch_}) {
        (*timer)->stop();
    }
    // Each removal has its own try, so one failing hotkey does not leave the rest registered.
    for (const auto& [id, action] : registeredHotkeys_) {
        try {
            deps_.hotkeys->unregisterHotkey(id);
        } catch (...) {
            report("unregisterHotkey");
        }
    }
    registeredHotkeys_.clear();
    pressedHotkeys_.clear();
    // The helper is shared within the process, so this also ends a capture that the binding page
    // started. Unlike a pause, a close forgets held inputs without running their release handlers.
    deps_.wheels->stopCapture();
    cancelPressEndTimers();
    pressedActions_.clear();
    stopControllerReader();
    deps_.captureLock->release();
}

void InputBindingManager::registerActionCallback(OverlayAction action, Handler callback) {
    actionCallbacks_[action] = std::move(callback);
}

void InputBindingManager::registerActionPressHandlers(OverlayAction action, Handler press, Handler release) {
    pressStartHandlers_[action] = std::move(press);
    pressEndHandlers_[action] = std::move(release);
}

bool InputBindingManager::hasControllerConnected() const {
    if (!nativeCaptureEnabled_) {
        return false;
    }
    // A pad service that fails counts as having no pad; the error goes no further than this
    // answer.
    try {
        return !deps_.pads->connectedPads().empty();
    } catch (...) {
        return false;
    }
}

void InputBindingManager::enableNativeInputCaptureOnDemand(Enabled done) {
    if (captureAllowed_ && !nativeCaptureEnabled_ && !closed_) {
        // The flag is set even while capture is paused: nothing starts now, but the next
        // resumeCapture sees it and brings up pads, wheels and the device watcher.
        nativeCaptureEnabled_ = true;
        if (captureActive_) {
            startDeviceWatcher();
            registerControllerBindings([this] { registerGamepadsBindings(); });
        }
    }
    if (done) {
        // Answers with no error in every case, also when native capture is not allowed, was
        // already on or the manager is closed. It does not wait for the registration started
        // above.
        done(std::nullopt);
    }
}

void InputBindingManager::pauseCapture() {
    if (!captureAllowed_ || closed_) {
        return;
    }
    // Cleared first because device queries already under way cannot be cancelled: their answers
    // test this flag and drop out. The re-registration and controller timers are left running for
    // the same reason, as their callbacks test it too.
    captureActive_ = false;
    wheelStartTimer_->stop();
    deps_.wheels->stopCapture();
    deviceWatcher_->stop();
    heartbeatTimer_->stop();
    deps_.captureLock->release();
    hotplugTimer_->stop();
    stopControllerReader();
    // Wheel presses are ended here as well, since their capture stops and no later event would do
    // it. Without this a lap action held at the moment of the pause would never get its release
    // handler.
    releaseHeld(true);
    // The map keeps its entries: a resume registers the list's bindings again.
    for (const auto& [id, action] : registeredHotkeys_) {
        try {
            deps_.hotkeys->unregisterHotkey(id);
        } catch (...) {
            report("unregisterHotkey");
        }
    }
}

void InputBindingManager::resumeCapture() {
    if (!captureAllowed_ || closed_) {
        return;
    }
    captureActive_ = true;
    // Failing to get the lock does not stop the resume: keys and pads are registered regardless,
    // and registerGamepadsBindings asks for the lock again before it touches the wheels.
    if (deps_.captureLock->acquire()) {
        heartbeatTimer_->start(kHeartbeat, [this] { heartbeat(); });
    }
    registerKeyboardBindings();
    if (nativeCaptureEnabled_) {
        // Pads and wheels come back on separate timers, so the pad step gets no follow-up here.
        // Both callbacks test captureActive_ again, since a pause may fall in between.
        controllerTimer_->start(kControllerAfterResume, [this] {
            if (captureActive_) {
                registerControllerBindings({});
            }
        });
        wheelStartTimer_->start(kWheelsAfterResume, [this] {
            if (captureActive_) {
                registerGamepadsBindings();
            }
        });
        startDeviceWatcher();
    }
}

void InputBindingManager::applyHotkeysSettingChanged(bool enabled) {
    // followStoredSwitch calls this on every poll, so an unchanged value must do nothing;
    // otherwise each poll would register all inputs again.
    if (enabled == hotkeysSwitch_) {
        return;
    }
    hotkeysSwitch_ = enabled;
    if (enabled) {
        resumeCapture();
    } else {
        pauseCapture();
    }
}

bool InputBindingManager::addBinding(InputBinding binding) {
    return list_.addBinding(std::move(binding));
}

void InputBindingManager::updateBinding(int position, InputBinding binding) {
    list_.updateBinding(position, std::move(binding));
}

void InputBindingManager::removeBinding(int position) {
    list_.removeBinding(position);
}

void InputBindingManager::resetToDefaults() {
    list_.resetToDefaults();
}

input::InputBindingList::Subscription
InputBindingManager::onBindingsChanged(input::InputBindingList::Listener listener) {
    return list_.onChanged(std::move(listener));
}

void InputBindingManager::listChanged(input::BindingListChange change) {
    // A load has no registrations worth keeping and takes effect at once. Edits go through the
    // delay, where each one restarts the timer: three quick edits within it lead to one
    // registration.
    if (change == input::BindingListChange::loaded) {
        registerAllInputs();
    } else {
        scheduleReregister();
    }
}

void InputBindingManager::scheduleReregister() {
    // Nothing is lost by skipping this while paused, because resumeCapture registers from the list
    // as it stands then.
    if (!captureActive_ || closed_) {
        return;
    }
    reregisterTimer_->start(kReregisterDelay, [this] { registerAllInputs(); });
}

void InputBindingManager::registerAllInputs() {
    if (!captureAllowed_ || !captureActive_ || closed_) {
        return;
    }
    // Held keys and pad buttons are released in this call, so it must come before the reader stops
    // and the new hotkeys go in. The wheel capture is left running; registerGamepadsBindings only
    // refills the map its handler reads.
    unregisterKeyboardBindings();
    stopControllerReader();
    registerKeyboardBindings();
    if (nativeCaptureEnabled_) {
        registerControllerBindings([this] { registerGamepadsBindings(); });
    }
}

void InputBindingManager::unregisterKeyboardBindings() {
    // A key held now sends no key-up once its hotkey is gone.
    releaseHeld(false);
    // releaseHeld has to run before the map is cleared, since it looks up the action of each held
    // hotkey id there.
    for (const auto& [id, action] : registeredHotkeys_) {
        try {
            deps_.hotkeys->unregisterHotkey(id);
        } catch (...) {
            report("unregisterHotkey");
        }
    }
    registeredHotkeys_.clear();
}

void InputBindingManager::registerKeyboardBindings() {
    for (const InputBinding& binding : list_.bindings()) {
        if (binding.inputType != InputType::keyboard || !isActive(binding.action) || !binding.keyboardKey) {
            continue;
        }
        // Caught per binding, so a combination held by another program costs only that one
        // binding.
        try {
            registerKeyboardBinding(binding);
        } catch (...) {
            report("registerHotkey");
        }
    }
}

void InputBindingManager::registerKeyboardBinding(const InputBinding& binding) {
    const auto key = input::bindingKeyFromName(*binding.keyboardKey);
    const std::vector<ModifierKey> modifiers = binding.modifiers.value_or(std::vector<ModifierKey>{});
    if (!key || !registrable(modifiers)) {
        return; // shown on the binding page, never registered
    }
    const OverlayAction action = binding.action;
    const std::string id = hotkeyId(action);
    // One hotkey per action: a second keyboard binding of the action takes
    // the first one's place, in the service too.
    if (registeredHotkeys_.contains(id)) {
        // After a pause the map still holds ids the service has already dropped; unregistering
        // them again does nothing. A key still held here would lose its key-up along with the old
        // hotkey, so its press is ended by hand.
        deps_.hotkeys->unregisterHotkey(id);
        registeredHotkeys_.erase(id);
        if (pressedHotkeys_.erase(id) > 0) {
            notifyPressEnd(action);
        }
    }
    const auto alive = std::weak_ptr<bool>(alive_);
    auto down = [this, alive, id, action] {
        const auto live = alive.lock();
        if (!live || !*live || pressedHotkeys_.contains(id)) {
            return; // gone, or a key repeat
        }
        // Marked as held before the handlers run, so a repeated key-down arriving meanwhile is
        // ignored. The up handler runs the release only if it removes the mark, so a key-up after
        // releaseHeld has already ended the press does not release twice.
        pressedHotkeys_.insert(id);
        notifyPressStart(action);
        if (!isLapAction(action)) {
            executeAction(action);
        }
    };
    auto up = [this, alive, id, action] {
        const auto live = alive.lock();
        if (live && *live && pressedHotkeys_.erase(id) > 0) {
            notifyPressEnd(action);
        }
    };
    const HotkeyScope scope = modifiers.empty() ? HotkeyScope::inApp : HotkeyScope::systemWide;
    deps_.hotkeys->registerHotkey({.id = id, .key = *key, .modifiers = modifiers, .scope = scope},
                                  std::move(down), std::move(up));
    // Recorded only after the service accepted it: when registerHotkey throws, the id holds
    // nothing and must not appear here.
    registeredHotkeys_[id] = action;
}

void InputBindingManager::registerControllerBindings(std::function<void()> then) {
    // While the manager lives, every way out calls this once, including no pad, no pad binding and
    // a failure, because the wheel step hangs on it. The follow-up makes its own checks of the
    // capture state.
    const auto finish = [then = std::move(then)] {
        if (then) {
            then();
        }
    };
    if (!captureActive_ || !nativeCaptureEnabled_ || closed_) {
        finish();
        return;
    }
    // The answer may come at once or much later, after a pause or even after the manager has gone,
    // hence the repeated checks at its start.
    deps_.wheels->hasLikelyWheel(
        [this, alive = std::weak_ptr<bool>(alive_), finish](bool likelyWheel) {
            const auto live = alive.lock();
            if (!live || !*live) {
                return;
            }
            if (!captureActive_ || !nativeCaptureEnabled_ || closed_) {
                finish();
                return;
            }
            // A wheel that also shows up as a pad would fire both bindings.
            if (likelyWheel && hasWheelBindingWithName()) {
                finish();
                return;
            }
            // The pointers are used only within this answer. The press handlers copy the action
            // instead, so they do not depend on the list staying as it is.
            std::vector<const InputBinding*> gamepad;
            for (const InputBinding& binding : list_.bindings()) {
                if (binding.inputType == InputType::gamepad && binding.gamepadButton &&
                    isActive(binding.action)) {
                    gamepad.push_back(&binding);
                }
            }
            if (gamepad.empty()) {
                finish();
                return;
            }
            try {
                const auto connected = deps_.pads->connectedPads();
                if (connected.empty()) {
                    finish();
                    return;
                }
                platform::PadReader::PressHandlers presses;
                std::map<model::GamepadButton, OverlayAction> releases;
                for (const InputBinding* binding : gamepad) {
                    const OverlayAction action = binding->action;
                    // These handlers need no alive check because the reader belongs to the
                    // manager, and closing stops it. When two bindings name the same button, the
                    // later one in the list takes it, here and in the release map alike.
                    presses[*binding->gamepadButton] = [this, action] {
                        if (pressedActions_.contains(action)) {
                            return;
                        }
                        pressedActions_.insert(action);
                        notifyPressStart(action);
                        if (!isLapAction(action)) {
                            executeAction(action);
                        }
                    };
                    releases[*binding->gamepadButton] = action;
                }
                // The old reader is stopped before the pad is opened again, so two readers never
                // serve the same handlers. Only the first connected pad is read.
                stopControllerReader();
                controllerReader_ = std::make_unique<PadPoller>(
                    deps_.clock, deps_.pads->openPad(connected.front()), deps_.reporter);
                controllerReader_->setHandlers(
                    std::move(presses), [this, releases](const std::vector<model::GamepadButton>& released) {
                        for (model::GamepadButton button : released) {
                            const auto it = releases.find(button);
                            // Erasing decides whether the release runs: an action already ended by
                            // releaseHeld is no longer in the set, and its late button release is
                            // passed over.
                            if (it != releases.end() && pressedActions_.erase(it->second) > 0) {
                                notifyPressEnd(it->second);
                            }
                        }
                    });
                controllerReader_->start();
            } catch (...) {
                report("registerControllerBindings");
            }
            finish();
        },
        kLikelyWheelWithin);
}

void InputBindingManager::registerGamepadsBindings() {
    if (!captureActive_ || !nativeCaptureEnabled_ || closed_) {
        return;
    }
    // The handler of a running capture reads this map: what was removed
    // stops firing now.
    wheelMap_.clear();
    // resumeCapture may have taken the lock already, so acquire has to succeed again for the
    // process that holds it. On refusal the map stays empty, and a capture still running finds no
    // action for its buttons.
    if (!deps_.captureLock->acquire()) {
        deps_.reporter->addBreadcrumb({"gamepad.lock",
                                       "Overlay skipping gamepad capture; lock held by other process",
                                       model::CrashLevel::info, nullptr});
        return;
    }
    heartbeatTimer_->start(kHeartbeat, [this] { heartbeat(); });
    for (const InputBinding& binding : list_.bindings()) {
        if (binding.inputType == InputType::wheel && binding.directInputButton && isActive(binding.action)) {
            // A button bound twice keeps the later binding in the list.
            wheelMap_[*binding.directInputButton] = binding.action;
        }
    }
    if (wheelMap_.empty()) {
        return;
    }
    deps_.wheels->hasAnyDevice(
        [this, alive = std::weak_ptr<bool>(alive_)](bool any) {
            const auto live = alive.lock();
            if (!live || !*live || !any || !captureActive_ || closed_ || wheelMap_.empty()) {
                return;
            }
            // Starting goes through one shared timer, so registering again during the delay
            // postpones the start instead of adding a second one.
            wheelStartTimer_->start(kWheelStartDelay, [this] { wheelStartStep(); });
        },
        kDevicesWithin);
}

void InputBindingManager::wheelStartStep() {
    // A capture already running keeps going: its handler reads the map.
    if (!captureActive_ || closed_ || deps_.wheels->isCapturing()) {
        return;
    }
    // Asked again because the device may have been unplugged during the delay.
    deps_.wheels->hasAnyDevice(
        [this, alive = std::weak_ptr<bool>(alive_)](bool any) {
            const auto live = alive.lock();
            if (!live || !*live || !any || !captureActive_ || closed_) {
                return;
            }
            deps_.wheels->startCapture(
                [this, alive = std::weak_ptr<bool>(alive_)](const std::string& wheelButton) {
                    if (const auto on = alive.lock(); on && *on) {
                        onWheelButton(wheelButton);
                    }
                },
                [this, alive = std::weak_ptr<bool>(alive_)](bool started) {
                    if (const auto on = alive.lock(); on && *on && !started) {
                        reportMessage("GamepadsInputHelper failed to start capture");
                    }
                });
        },
        kWheelStartDevicesWithin);
}

void InputBindingManager::onWheelButton(const std::string& wheelButton) {
    if (!captureActive_ || closed_) {
        return;
    }
    const auto it = wheelMap_.find(wheelButton);
    if (it == wheelMap_.end()) {
        return;
    }
    const OverlayAction action = it->second;
    // An action already held is not started again, but the press still reaches the timer below and
    // prolongs the hold.
    if (!pressedActions_.contains(action)) {
        pressedActions_.insert(action);
        notifyPressStart(action);
        if (!isLapAction(action)) {
            executeAction(action);
        }
    }
    // Wheels report presses only: the press ends 250 ms after the last one.
    auto& timer = pressEndTimers_[action];
    if (!timer) {
        timer = deps_.clock->createTimer();
    }
    // For example, presses at 0 and 200 ms run the press handler once, at 0; the second restarts
    // the timer, so the release handler runs at 450 ms.
    timer->start(kWheelPressEnd, [this, action] {
        pressedActions_.erase(action);
        notifyPressEnd(action);
    });
}

void InputBindingManager::startDeviceWatcher() {
    if (!nativeCaptureEnabled_ || closed_ || deviceWatcher_->isActive()) {
        return;
    }
    deviceWatcher_->start(kWatchPeriod, [this] { watcherTick(); });
}

void InputBindingManager::watcherTick() {
    // The timer fires once per start, so it is armed again before anything can return early or
    // throw; otherwise one failure would end the watch.
    deviceWatcher_->start(kWatchPeriod, [this] { watcherTick(); });
    if (!captureActive_) {
        return;
    }
    try {
        const bool connected = !deps_.pads->connectedPads().empty();
        if (connected != lastControllerConnected_) {
            lastControllerConnected_ = connected;
            // During the cool-down the helper reports no controller, so the query further down may
            // answer false although a wheel is attached. A later tick then sees true again, which
            // counts as a change and registers the inputs once more.
            deps_.wheels->enterHotplugCooldown();
            hotplugTimer_->start(kHotplugSettle, [this] {
                if (captureActive_) {
                    scheduleReregister();
                }
            });
        }
    } catch (...) {
        report("watchPads");
    }
    deps_.wheels->hasAnyDevice(
        [this, alive = std::weak_ptr<bool>(alive_)](bool any) {
            const auto live = alive.lock();
            if (!live || !*live || closed_ || any == lastAnyDevice_) {
                return;
            }
            lastAnyDevice_ = any;
            // With a wheel-type device or a pad still present everything is registered afresh;
            // with neither, ending the wheel capture is enough and the hotkeys stay untouched.
            if (any || lastControllerConnected_) {
                scheduleReregister();
            } else {
                deps_.wheels->stopCapture();
            }
        },
        kDevicesWithin);
    list_.adoptStoredList(); // a change schedules the re-registration
}

void InputBindingManager::followStoredSwitch() {
    switchWatch_->start(kWatchPeriod, [this] { followStoredSwitch(); });
    applyHotkeysSettingChanged(storedSwitch());
}

void InputBindingManager::heartbeat() {
    deps_.captureLock->heartbeat();
    heartbeatTimer_->start(kHeartbeat, [this] { heartbeat(); });
}

void InputBindingManager::stopControllerReader() {
    if (controllerReader_) {
        controllerReader_->stop();
        controllerReader_.reset();
    }
}

void InputBindingManager::releaseHeld(bool includingWheels) {
    // A set, so that an action held by a key and a pad button together gets a single release.
    std::set<OverlayAction> ended;
    for (const std::string& id : pressedHotkeys_) {
        if (const auto it = registeredHotkeys_.find(id); it != registeredHotkeys_.end()) {
            ended.insert(it->second);
        }
    }
    pressedHotkeys_.clear();
    for (auto it = pressedActions_.begin(); it != pressedActions_.end();) {
        const auto timer = pressEndTimers_.find(*it);
        // Only wheel presses run a press-end timer, so an active one marks the action as held by a
        // wheel; pad presses have none.
        const bool wheelPress = timer != pressEndTimers_.end() && timer->second->isActive();
        if (wheelPress && !includingWheels) {
            ++it; // its timer ends it; the wheel capture goes on
            continue;
        }
        if (wheelPress) {
            timer->second->stop();
        }
        ended.insert(*it);
        it = pressedActions_.erase(it);
    }
    // The handlers run last, when both held sets are settled, so a handler that calls back into
    // the manager cannot disturb the loops above.
    for (OverlayAction action : ended) {
        notifyPressEnd(action);
    }
}

void InputBindingManager::cancelPressEndTimers() {
    for (auto& [action, timer] : pressEndTimers_) {
        timer->stop();
    }
    pressEndTimers_.clear();
}

void InputBindingManager::executeAction(OverlayAction action) {
    if (isActive(action)) {
        // Press and release handlers skip this test; they rely on bindings of inactive actions
        // having been left out at registration.
        run(actionCallbacks_, action, "action");
    }
}

void InputBindingManager::notifyPressStart(OverlayAction action) {
    run(pressStartHandlers_, action, "pressStart");
}

void InputBindingManager::notifyPressEnd(OverlayAction action) {
    run(pressEndHandlers_, action, "pressEnd");
}

void InputBindingManager::run(const std::map<OverlayAction, Handler>& handlers, OverlayAction action,
                              const char* step) {
    const auto it = handlers.find(action);
    if (it == handlers.end() || !it->second) {
        return;
    }
    // A throwing handler is reported and goes no further, so a failing press handler does not keep
    // the action callback after it from running.
    try {
        const Handler handler = it->second; // it may register another
        handler();
    } catch (...) {
        report(step);
    }
}

bool InputBindingManager::isActive(OverlayAction action) const {
    return activeActions_.contains(action);
}

bool InputBindingManager::storedSwitch() {
    // The overlay asks for the value on disk, so each poll can notice a change that its own loaded
    // settings do not carry.
    return deps_.role == input::BindingListRole::overlay ? deps_.settings->hotkeysEnabledOnDisk()
                                                         : deps_.settings->hotkeysEnabled();
}

bool InputBindingManager::hasWheelBindingWithName() const {
    // Bindings of inactive actions count too, unlike in the wheel map.
    return std::ranges::any_of(list_.bindings(), [](const InputBinding& binding) {
        return binding.inputType == InputType::wheel && binding.directInputButton.has_value();
    });
}

void InputBindingManager::report(const char* step) {
    // Must be called from within a catch block, as it takes the exception being handled at that
    // moment.
    deps_.reporter->captureException(std::current_exception(),
                                     model::CrashContext{"inputBindings", {{"step", step}}});
}

void InputBindingManager::reportMessage(const std::string& message) {
    deps_.reporter->captureMessage(message, model::CrashLevel::error);
}

} // namespace halvex::app
