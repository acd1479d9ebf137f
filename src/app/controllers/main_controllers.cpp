/*
 * Fills the registry with the main window's long-lived controllers and returns them together,
 * keeping those already registered. Recording hotkeys and input capture are set up only in the
 * call that creates the input manager, so a repeat call does not bind them twice.
 */
#include "app/controllers/main_controllers.h"

#include "app/controllers/recording_hotkeys.h"
#include "recording/recorder.h"

namespace halvex::app {

namespace {

// Looks the type up before it calls `make`, so an empty factory does no harm once an instance is
// registered.
template <typename T>
T& registerOnce(ServiceRegistry& registry, const std::function<std::unique_ptr<T>()>& make) {
    if (T* held = registry.find<T>()) {
        return *held;
    }
    return registry.put<T>(make());
}

} // namespace

MainControllers registerMainControllers(ServiceRegistry& registry, const MainControllerFactories& make) {
    AuthController& auth = registerOnce(registry, make.auth);
    RecordingFace* recording = registry.find<RecordingFace>() != nullptr || make.recording
                                   ? &registerOnce(registry, make.recording)
                                   : nullptr;
    // Read before the manager is registered below; afterwards the lookup would find it and a first
    // call would look like a repeat.
    const bool newInputs = registry.find<InputBindingManager>() == nullptr && make.inputs;
    InputBindingManager* inputs = registry.find<InputBindingManager>() != nullptr || make.inputs
                                      ? &registerOnce(registry, make.inputs)
                                      : nullptr;
    DataController& data = registerOnce(registry, make.data);
    SettingsController& settings = registerOnce(registry, make.settings);
    if (newInputs && inputs->captureAllowed()) {
        if (recording != nullptr) {
            // The lambda holds a plain pointer to the data controller, which must outlive these
            // actions.
            registerMainAppRecordingHotkeyActions(
                *inputs,
                recordingControlOf(*recording, [controller = &data] { return controller->raceOn(); }),
                make.inputLog);
        }
        inputs->enableNativeInputCaptureOnDemand({});
    }
    return {auth, recording, inputs, data, settings};
}

} // namespace halvex::app
