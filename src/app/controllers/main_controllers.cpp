#include "app/controllers/main_controllers.h"

namespace halvex::app {

namespace {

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
    DataController& data = registerOnce(registry, make.data);
    SettingsController& settings = registerOnce(registry, make.settings);
    return {auth, recording, data, settings};
}

} // namespace halvex::app
