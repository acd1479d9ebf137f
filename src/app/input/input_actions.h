#pragma once

// What a process's controllers use of its input binding manager
// (input_binding_manager.h), which turns bound keys, gamepad buttons and
// wheel buttons into actions. One per process, made for a set of actions:
//
//     auto inputs = make({.actions = {OverlayAction::toggleOverlay, ...},
//                         .allowNativeCapture = true});
//     inputs->registerActionCallback(OverlayAction::toggleOverlay, [] { ... });
//     inputs->registerActionPressHandlers(OverlayAction::increaseTotalLaps, press, release);
//
// When a bound input goes down, the action's press handler runs (if any),
// then its plain callback (if any) for every action except the two lap
// actions; a second down of an input already held is ignored; when it comes
// up (a wheel button's: 250 ms after its last press) the release handler
// runs. Handler errors are reported by the manager. Game controllers and
// wheels are captured only once asked for (enableNativeInputCaptureOnDemand).
//
// NullInputActions binds nothing. Main thread only.

#include "model/input_binding.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace halvex::app {

class InputActions {
public:
    using Handler = std::function<void()>;
    // Called once: none on success, else the error's text.
    using Enabled = std::function<void(const std::optional<std::string>& error)>;

    struct Options {
        std::vector<model::OverlayAction> actions;
        // Inputs may be captured at all (the phone-style UI captures none).
        bool allowNativeCapture = false;
    };

    virtual ~InputActions() = default;

    virtual void registerActionCallback(model::OverlayAction action, Handler callback) = 0;
    virtual void registerActionPressHandlers(model::OverlayAction action, Handler press, Handler release) = 0;
    // Native capture is on and at least one pad is connected.
    virtual bool hasControllerConnected() const = 0;
    virtual bool nativeInputCaptureEnabled() const = 0;
    // Turns native capture on when it is allowed and not on yet; a second
    // call does nothing but answer.
    virtual void enableNativeInputCaptureOnDemand(Enabled done) = 0;
    // Cancels its timers, unregisters every input and lets go of the
    // cross-process capture lock. A second close does nothing.
    virtual void close() = 0;
};

using InputActionsFactory = std::function<std::unique_ptr<InputActions>(InputActions::Options)>;

class NullInputActions final : public InputActions {
public:
    void registerActionCallback(model::OverlayAction, Handler) override {}
    void registerActionPressHandlers(model::OverlayAction, Handler, Handler) override {}
    bool hasControllerConnected() const override { return false; }
    bool nativeInputCaptureEnabled() const override { return false; }
    void enableNativeInputCaptureOnDemand(Enabled done) override {
        if (done) {
            done(std::nullopt);
        }
    }
    void close() override {}
};

} // namespace halvex::app
