#pragma once

// The overlay process's long-lived objects, made once by the program's entry
// (AppRoot) in the overlay mode: a service registry of its own with the
// OverlayController in it (registering starts it), and the screen's frame
// (MainOverlayPresenter) over the controller, started at once. The
// composition goes before the boxes, the settings and the log it was given:
// the frame closes first, then the registry closes the controller.
//
//     OverlayComposition overlay({.settings = &preferences, ..., .log = &log,
//                                 .editing = options.editing, ...});
//     root->setProperty("overlay", QVariant::fromValue<QObject*>(&overlay.presenter()));
//
// Main thread only.

#include "app/audio/sound_port.h"
#include "app/controllers/service_registry.h"
#include "app/input/input_actions.h"
#include "app/live/live_clock.h"
#include "app/live/overlay_link.h"
#include "app/overlay/main_overlay_presenter.h"
#include "app/overlay/overlay_controller.h"
#include "app/overlay/shift_profile_observer.h"
#include "model/box.h"
#include "model/crash_reporter.h"
#include "model/shared_preferences.h"
#include "shell/overlay_process_log.h"
#include "shell/shared_folder.h"
#include "shell/sim_viewport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QByteArray>

namespace halvex::app {

class OverlayComposition {
public:
    struct Dependencies {
        model::SharedPreferences* settings = nullptr;   // required
        std::shared_ptr<model::CrashReporter> reporter; // required
        std::shared_ptr<LiveClock> clock;               // required
        // "OverlayPreferences" (the panels' layout) and "SharedPreferences":
        // both go to disk before an editing overlay exits.
        std::shared_ptr<model::Box> layoutStore; // required
        std::shared_ptr<model::Box> settingsBox; // required
        shell::OverlayLog* log = nullptr;        // required
        bool editing = false;
        std::optional<shell::SimViewport> simulatedViewport;
        std::string platformName;
        std::function<double()> displayRefreshRateHz;
        OverlayEndpoint endpoint = standardOverlayEndpoint();
        std::uint16_t handoffPort = OverlayUserIdClient::kHandoffPort;
        QByteArray handoffToken;
        std::function<shell::SharedFolder()> sharedFolder; // required
        std::function<std::int64_t()> wallClockMs;         // required
        // The defaults: the application's event loop ends with the code
        // (queued, so an input handler may ask for it), no bindings
        // (NullInputActions), no observer, the program's sounds
        // (SafeAudioSound).
        std::function<void(int code)> exitProcess;
        InputActionsFactory makeInputBindingManager;
        ShiftProfileObserverFactory makeShiftProfileObserver;
        std::function<std::unique_ptr<SoundPort>()> makeSound;
        // The game-window follower's stop, run first by the controller's
        // close; none while there is no follower.
        std::function<void()> stopFollowing;
    };

    explicit OverlayComposition(Dependencies dependencies);
    ~OverlayComposition();
    OverlayComposition(const OverlayComposition&) = delete;
    OverlayComposition& operator=(const OverlayComposition&) = delete;

    ServiceRegistry& registry() { return registry_; }
    OverlayController& controller() { return *controller_; }
    MainOverlayPresenter& presenter() { return *presenter_; }

private:
    ServiceRegistry registry_;
    OverlayController* controller_ = nullptr;
    std::unique_ptr<MainOverlayPresenter> presenter_;
};

} // namespace halvex::app
