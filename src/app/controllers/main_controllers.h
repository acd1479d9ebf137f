#pragma once

// The long-lived controllers of the main window, registered in the service
// registry in this order: authentication, the recorder's face (when its
// factory is given; it closes and goes after the data controller, whose
// close path it is), the input binding manager (when its factory is given),
// data, settings. Every screen finds them there by type. Once the data
// controller is there, a manager that may capture gets the two recording
// actions over the recorder's face (recording_hotkeys.h) and captures pads
// and wheels from then on. Registering the authentication controller starts
// the sign-in flow; the composition root makes sure its answer (opening the
// user's data) reaches the data controller after all three are registered.
//
// A later call (the loading screen shown again after sign-in) keeps the
// instances already registered and makes no new ones.

#include "app/controllers/auth_controller.h"
#include "app/controllers/data_controller.h"
#include "app/controllers/recording_face.h"
#include "app/controllers/service_registry.h"
#include "app/controllers/settings_controller.h"
#include "app/input/input_binding_manager.h"

#include <functional>
#include <memory>

namespace halvex::app {

struct MainControllerFactories {
    std::function<std::unique_ptr<AuthController>()> auth;
    // May be empty: nothing is recorded.
    std::function<std::unique_ptr<RecordingFace>()> recording;
    // May be empty: no input bindings. Made for the recording actions, or
    // for none without capture in the phone-style UI.
    std::function<std::unique_ptr<InputBindingManager>()> inputs;
    std::function<std::unique_ptr<DataController>()> data;
    std::function<std::unique_ptr<SettingsController>()> settings;
    // Where the recording actions write their lines; required with `inputs`.
    std::function<void(const std::string&)> inputLog;
};

struct MainControllers {
    AuthController& auth;
    RecordingFace* recording;
    InputBindingManager* inputs;
    DataController& data;
    SettingsController& settings;
};

MainControllers registerMainControllers(ServiceRegistry& registry, const MainControllerFactories& make);

} // namespace halvex::app
