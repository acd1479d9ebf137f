/*
 * Builds real input binding managers and gives each one the same set of doubles and helpers, so
 * that managers made in one test meet over one capture lock, one pad source and one wheel helper.
 * A test fills the settings with store(), calls make(), starts the manager itself and then moves
 * the manual clock. Both the steady time and the wall time come from that clock, so time stands
 * still between a test's own steps. The rig owns the managers and closes them when it ends.
 */
#pragma once

// An input binding manager of a test's own: its settings, shared folder and
// capture lock in a temporary folder, the manual clock, a fake hotkey
// service, fake pads and the real wheel helper over a fake controller
// service (with no controller until the test plugs one in).

#include "app/input/input_binding_manager.h"
#include "input/fake_game_controllers.h"
#include "input/fake_input_services.h"
#include "manual_clock.h"
#include "support/recording_crash_reporter.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"

#include <chrono>
#include <memory>
#include <vector>

namespace halvex::app::testing {

inline const std::vector<model::OverlayAction> kMainActions{model::OverlayAction::startRecording,
                                                            model::OverlayAction::pauseRecording};
inline const std::vector<model::OverlayAction> kOverlayActions{
    model::OverlayAction::toggleOverlay, model::OverlayAction::navigateMenus,
    model::OverlayAction::increaseTotalLaps, model::OverlayAction::decreaseTotalLaps,
    model::OverlayAction::selectCurrentTire};
// The overlay actions followed by the main window's two; the three lists are written out
// separately, so a new action has to be added here as well.
inline const std::vector<model::OverlayAction> kAllActions{
    model::OverlayAction::toggleOverlay,     model::OverlayAction::navigateMenus,
    model::OverlayAction::increaseTotalLaps, model::OverlayAction::decreaseTotalLaps,
    model::OverlayAction::selectCurrentTire, model::OverlayAction::startRecording,
    model::OverlayAction::pauseRecording};

// The wall clock of the rig: this epoch at the manual clock's start.
inline constexpr std::int64_t kRigWallStartMs = 1'750'000'000'000;

// The order of the members matters: the initializers use the members above them, and destruction
// runs from the last one up.
struct InputRig {
    // The member initializers have already run here, so this empties the list that the wheel
    // helper's controller service holds.
    InputRig() { controllers->controllers.clear(); }
    // Closes the managers while the clock, the lock and the services are all still there; the
    // members are destroyed after this body.
    ~InputRig() {
        for (auto& manager : made) {
            manager->onClose();
        }
    }

    // A manager, not started yet.
    InputBindingManager& make(const std::vector<model::OverlayAction>& actions = kAllActions,
                              bool allowed = true,
                              input::BindingListRole role = input::BindingListRole::mainWindow,
                              model::SharedPreferences* into = nullptr) {
        // The vector holds pointers, so a reference returned earlier stays valid when a later
        // make() grows it. The settings go in as a plain pointer: an object passed as into has to
        // outlive the rig, whose destructor still closes the manager.
        made.push_back(
            std::make_unique<InputBindingManager>(actions, allowed,
                                                  InputBindingManager::Dependencies{
                                                      .settings = into != nullptr ? into : &settings,
                                                      .reporter = reporter,
                                                      .clock = clock,
                                                      .hotkeys = hotkeys,
                                                      .pads = pads,
                                                      .wheels = wheels,
                                                      .captureLock = lock,
                                                      .role = role,
                                                  }));
        return *made.back();
    }

    void store(const std::vector<model::InputBinding>& bindings, model::SharedPreferences* target = nullptr) {
        (target != nullptr ? *target : settings)
            .setInputBindingsJson(model::inputBindingsToJsonText(bindings));
    }

    // Adds the time the manual clock has moved to the fixed epoch: 250 ms after the start it gives
    // 1'750'000'000'250 ms.
    std::chrono::system_clock::time_point wallNow() const {
        return std::chrono::system_clock::time_point(std::chrono::milliseconds(kRigWallStartMs)) +
               (clock->now() - start);
    }
    // Whole milliseconds, cut toward zero: 1.9 ms after the start counts as 1.
    std::int64_t sinceStart(live::SourceTime at) const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(at - start).count();
    }
    std::int64_t sinceStart() const { return sinceStart(clock->now()); }

    // First, so that it is destroyed last, after the settings and the lock that use paths in it.
    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    // The zero point for wallNow() and sinceStart(); it has to stay below the clock it reads.
    const live::SourceTime start = clock->now();
    model::SharedPreferences settings{test_support::settingsInFolder(folder / "data", reporter)};
    std::shared_ptr<FakeHotkeyService> hotkeys = std::make_shared<FakeHotkeyService>();
    std::shared_ptr<FakePads> pads = std::make_shared<FakePads>(clock);
    std::shared_ptr<FakeGameControllers> controllers = std::make_shared<FakeGameControllers>();
    // The lambda keeps the rig's address, so a rig has to stay where it was built.
    std::shared_ptr<GamepadsInputHelper> wheels =
        std::make_shared<GamepadsInputHelper>(GamepadsInputHelper::Options{
            .controllers = controllers,
            .clock = clock,
            .wallNow = [this] { return wallNow(); },
            .reporter = reporter,
        });
    std::shared_ptr<input::InputCaptureCoordinator> lock =
        std::make_shared<input::InputCaptureCoordinator>(input::InputCaptureCoordinator::Options{
            .folder = [this] { return shell::SharedFolder::open(folder / "shared"); },
            .now = [this] { return wallNow(); },
            .reporter = reporter,
        });
    // Last, so that the managers are destroyed before the settings they point to.
    std::vector<std::unique_ptr<InputBindingManager>> made;
};

} // namespace halvex::app::testing
