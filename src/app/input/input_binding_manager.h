#pragma once

// The input binding manager of one process: it turns the binding list
// (input/input_binding_list.h) into live input for its active actions.
//   - Keyboard bindings become hotkeys ("<action>_keyboard"): system-wide
//     when the combination has a modifier, in-app otherwise. A key name
//     outside the table, or one held with capsLock or fn, registers nothing.
//   - Gamepad bindings are read from the first connected pad, every 30 ms,
//     unless a wheel is likely attached and some wheel binding exists.
//   - Wheel bindings listen through GamepadsInputHelper, inside the
//     cross-process capture lock (refreshed every 2 s). The wheel handler
//     reads the current wheel map, so a changed or removed binding counts as
//     soon as the inputs are registered again.
// A bound input going down runs the action's press-start handler and, but
// for increaseTotalLaps and decreaseTotalLaps, its callback, once per hold;
// its coming up runs the press-end handler (a wheel button: 250 ms after its
// last press). An input whose registration is dropped while it is held
// (a re-registration, a pause) ends its press then, so a held lap step never
// goes on by itself.
//
// Timers, all on the LiveClock: the re-registration 200 ms after a change
// of the list; after a resume the pad reader at 250 ms and the wheels at
// 1200 ms; the wheel start 1500 ms after the wheel registration; the lock's
// 2 s heartbeat; the 5 s device watcher (pads plugged in or out: the
// helper's 1200 ms cool-down and a re-registration 1400 ms + 200 ms later;
// generic controllers appearing or going; the other process's stored list
// adopted); a wheel action's 250 ms press end. Both processes' watchers
// re-read the stored list; the overlay's manager also re-reads the master
// switch "hotkeysEnabled" from the settings file every 5 s, paused or not,
// so it follows the settings page of the main window.
//
// The master switch: stored off, the manager starts paused and registers
// nothing until it is turned on (applyHotkeysSettingChanged). Paused, no
// hotkey is registered, no pad read, no wheel listened to, and the capture
// lock is released. With capture not allowed (the phone-style UI) nothing
// is ever registered and pause and resume do nothing.
//
// A long-lived controller: the service registry starts it (onInit) and its
// owner closes it (onClose). Nothing throws to its caller: failures go to
// the crash reporter, breadcrumbs under "gamepad.lock". No key is ever
// logged or reported. Main thread only.

#include "app/input/gamepads_input_helper.h"
#include "app/input/hotkey_service.h"
#include "app/input/input_actions.h"
#include "app/input/pad_poller.h"
#include "app/live/live_clock.h"
#include "app/platform/game_controllers.h"
#include "input/input_binding_list.h"
#include "input/input_capture_coordinator.h"
#include "model/crash_reporter.h"
#include "model/input_binding.h"
#include "model/shared_preferences.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace halvex::app {

class InputBindingManager final : public InputActions {
public:
    static constexpr std::chrono::milliseconds kReregisterDelay{200};
    static constexpr std::chrono::milliseconds kControllerAfterResume{250};
    static constexpr std::chrono::milliseconds kWheelsAfterResume{1200};
    static constexpr std::chrono::milliseconds kWheelStartDelay{1500};
    static constexpr std::chrono::milliseconds kHeartbeat{2000};
    static constexpr std::chrono::milliseconds kWatchPeriod{5000};
    static constexpr std::chrono::milliseconds kHotplugSettle{1400};
    static constexpr std::chrono::milliseconds kWheelPressEnd{250};
    static constexpr std::chrono::milliseconds kLikelyWheelWithin{3000};
    static constexpr std::chrono::milliseconds kDevicesWithin{3000};
    static constexpr std::chrono::milliseconds kWheelStartDevicesWithin{2000};

    struct Dependencies {
        model::SharedPreferences* settings = nullptr;                // required
        std::shared_ptr<model::CrashReporter> reporter;              // required
        std::shared_ptr<LiveClock> clock;                            // required
        std::shared_ptr<HotkeyService> hotkeys;                      // required
        std::shared_ptr<platform::PadService> pads;                  // required
        std::shared_ptr<GamepadsInputHelper> wheels;                 // required: the process's one
        std::shared_ptr<input::InputCaptureCoordinator> captureLock; // required
        // The main window saves the list and reads the master switch it
        // writes; the overlay never saves and reads the switch from the
        // settings file.
        input::BindingListRole role = input::BindingListRole::mainWindow;
    };

    InputBindingManager(std::vector<model::OverlayAction> activeActions, bool captureAllowed,
                        Dependencies dependencies);
    ~InputBindingManager() override;
    InputBindingManager(const InputBindingManager&) = delete;
    InputBindingManager& operator=(const InputBindingManager&) = delete;

    // Loads the list and registers the keyboard bindings (starting paused
    // when the stored master switch is off).
    void onInit();
    void onClose();

    // ---- InputActions ----
    void registerActionCallback(model::OverlayAction action, Handler callback) override;
    void registerActionPressHandlers(model::OverlayAction action, Handler press, Handler release) override;
    bool hasControllerConnected() const override;
    bool nativeInputCaptureEnabled() const override { return nativeCaptureEnabled_; }
    void enableNativeInputCaptureOnDemand(Enabled done) override;
    void close() override { onClose(); }

    void pauseCapture();
    void resumeCapture();
    // The master switch: off pauses, on resumes; the value it already has
    // does nothing.
    void applyHotkeysSettingChanged(bool enabled);
    bool captureActive() const { return captureActive_; }
    bool captureAllowed() const { return captureAllowed_; }

    // ---- The binding list (main window: saved at once) ----
    const std::vector<model::InputBinding>& bindings() const { return list_.bindings(); }
    // Whether it was added: an input already bound to any action refuses it.
    bool addBinding(model::InputBinding binding);
    void updateBinding(int position, model::InputBinding binding);
    void removeBinding(int position);
    void resetToDefaults();
    // Told after every change of the list.
    [[nodiscard]] input::InputBindingList::Subscription
    onBindingsChanged(input::InputBindingList::Listener listener);

    // What the binding page captures with: the process's wheel helper and
    // pads.
    GamepadsInputHelper& wheels() { return *deps_.wheels; }
    platform::PadService& pads() { return *deps_.pads; }

private:
    void listChanged(input::BindingListChange change);
    void scheduleReregister();
    void registerAllInputs();
    void unregisterKeyboardBindings();
    void registerKeyboardBindings();
    void registerKeyboardBinding(const model::InputBinding& binding);
    void registerControllerBindings(std::function<void()> then);
    void registerGamepadsBindings();
    void wheelStartStep();
    void onWheelButton(const std::string& wheelButton);
    void startDeviceWatcher();
    void watcherTick();
    void followStoredSwitch();
    void heartbeat();
    void stopControllerReader();
    // Ends the press of every held input, press-end once each; a wheel
    // button's only with `includingWheels` (its timer ends it otherwise).
    void releaseHeld(bool includingWheels);
    void cancelPressEndTimers();
    void executeAction(model::OverlayAction action);
    void notifyPressStart(model::OverlayAction action);
    void notifyPressEnd(model::OverlayAction action);
    // Runs the action's handler of `handlers`, if any; a failure is reported.
    void run(const std::map<model::OverlayAction, Handler>& handlers, model::OverlayAction action,
             const char* step);
    bool isActive(model::OverlayAction action) const;
    bool storedSwitch();
    bool hasWheelBindingWithName() const;
    void report(const char* step);
    void reportMessage(const std::string& message);

    std::set<model::OverlayAction> activeActions_;
    bool captureAllowed_;
    Dependencies deps_;
    input::InputBindingList list_;
    input::InputBindingList::Subscription listSubscription_;

    // Hotkey identifier → its action.
    std::map<std::string, model::OverlayAction> registeredHotkeys_;
    std::set<std::string> pressedHotkeys_;
    std::set<model::OverlayAction> pressedActions_;
    std::map<model::OverlayAction, Handler> actionCallbacks_;
    std::map<model::OverlayAction, Handler> pressStartHandlers_;
    std::map<model::OverlayAction, Handler> pressEndHandlers_;
    std::map<model::OverlayAction, std::unique_ptr<OneShotTimer>> pressEndTimers_;
    // The current wheel bindings: button name → action.
    std::map<std::string, model::OverlayAction> wheelMap_;

    bool captureActive_ = true;
    bool nativeCaptureEnabled_ = false;
    bool hotkeysSwitch_ = true;
    bool lastControllerConnected_ = false;
    bool lastAnyDevice_ = false;
    bool closed_ = false;
    std::unique_ptr<PadPoller> controllerReader_;

    std::unique_ptr<OneShotTimer> reregisterTimer_;
    std::unique_ptr<OneShotTimer> controllerTimer_;
    std::unique_ptr<OneShotTimer> wheelStartTimer_;
    std::unique_ptr<OneShotTimer> heartbeatTimer_;
    std::unique_ptr<OneShotTimer> deviceWatcher_;
    std::unique_ptr<OneShotTimer> hotplugTimer_;
    std::unique_ptr<OneShotTimer> switchWatch_;
    // Answers of the helper that come after this object has gone look here.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace halvex::app
