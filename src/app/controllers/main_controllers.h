#pragma once

// The long-lived controllers of the main window, registered in the service
// registry in this order: authentication, the recorder's face (when its
// factory is given; it closes and goes after the data controller, whose
// close path it is), data, settings. Every screen
// finds them there by type. Registering the authentication controller starts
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

#include <functional>
#include <memory>

namespace halvex::app {

struct MainControllerFactories {
    std::function<std::unique_ptr<AuthController>()> auth;
    // May be empty: nothing is recorded.
    std::function<std::unique_ptr<RecordingFace>()> recording;
    std::function<std::unique_ptr<DataController>()> data;
    std::function<std::unique_ptr<SettingsController>()> settings;
};

struct MainControllers {
    AuthController& auth;
    RecordingFace* recording;
    DataController& data;
    SettingsController& settings;
};

MainControllers registerMainControllers(ServiceRegistry& registry, const MainControllerFactories& make);

} // namespace halvex::app
