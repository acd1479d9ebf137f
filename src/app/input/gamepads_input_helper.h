#pragma once

// The process's one gateway to the generic game controllers (wheels, pedals,
// button boxes): it lists them, tells whether a wheel is likely attached,
// listens to their buttons and passes each press on as a wheel button name
// ("WHEEL_X_BUTTON", ...), without bounces. The input binding manager and the
// binding page share it: the last startCapture decides which handler gets the
// presses, and a stopCapture from either ends listening for both.
//
// Everything runs on the thread of its clock's timers (the user-interface
// thread), and answers come through callbacks, at once or later:
//   - a timer pumps the controller service: every 16 ms while capturing,
//     every 250 ms otherwise (devices plugged in and out are seen then);
//   - startCapture lists the controllers (5 s at most; later counts as none)
//     and subscribes to their button events; true when listening runs with
//     at least one controller listed, named or not;
//   - stopCapture ends listening and settles for 500 ms before it completes
//     and forgets the handler; stops are serialised, and a start during a
//     stop waits for it;
//   - when the event stream ends or fails while a handler is stored, the
//     capture starts again 2 s later if a controller is listed then;
//   - during the 1200 ms hot-plug cool-down no controller is reported and no
//     capture starts.
// Only presses are passed on (a value above 0.5), never releases, and a name
// passed on less than 120 ms before is dropped (input/wheel_buttons.h).
// Nothing throws to its caller: failures go to the crash reporter, with
// breadcrumbs in "gamepad.enumeration", "gamepad.lifecycle" and
// "gamepad.hotplug".

#include "app/live/live_clock.h"
#include "app/platform/game_controllers.h"
#include "input/wheel_buttons.h"
#include "model/crash_reporter.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace halvex::app {

class GamepadsInputHelper {
public:
    using ButtonHandler = std::function<void(const std::string& wheelButton)>;

    static constexpr std::chrono::milliseconds kPumpWhileCapturing{16};
    static constexpr std::chrono::milliseconds kPumpWhileIdle{250};
    static constexpr std::chrono::milliseconds kStartListing{5000};
    static constexpr std::chrono::milliseconds kListing{3000};
    static constexpr std::chrono::milliseconds kStopSettle{500};
    static constexpr std::chrono::milliseconds kRestartDelay{2000};

    struct Options {
        // Required.
        std::shared_ptr<platform::GameControllerService> controllers;
        // Every timer and the presses' times. Required.
        std::shared_ptr<LiveClock> clock;
        // The wall clock, for the cool-down's breadcrumb. Required.
        std::function<std::chrono::system_clock::time_point()> wallNow;
        // Required.
        std::shared_ptr<model::CrashReporter> reporter;
    };

    explicit GamepadsInputHelper(Options options);
    ~GamepadsInputHelper();
    GamepadsInputHelper(const GamepadsInputHelper&) = delete;
    GamepadsInputHelper& operator=(const GamepadsInputHelper&) = delete;

    // Starts listening with `onButton` as the handler of presses, or, while
    // listening already, makes it the handler; `done` is told whether
    // listening runs.
    void startCapture(ButtonHandler onButton, std::function<void(bool)> done = {});
    // Ends listening; `done` is told once the stop has settled (at once when
    // nothing listens).
    void stopCapture(std::function<void()> done = {});

    // Whether a controller is listed (within `within`; later counts as none).
    void hasAnyDevice(std::function<void(bool)> answer, std::chrono::milliseconds within = kListing);
    // Whether a listed controller's name suggests a wheel.
    void hasLikelyWheel(std::function<void(bool)> answer, std::chrono::milliseconds within = kListing);

    // Starts the 1200 ms cool-down and stops listening.
    void enterHotplugCooldown();
    bool isInHotplugCooldown() const;

    bool isCapturing() const { return capturing_; }

private:
    struct Listing {
        std::vector<platform::GameController> controllers;
        std::exception_ptr error;
    };
    struct PendingListing;

    void list(std::chrono::milliseconds within, std::function<void(Listing)> done);
    void startAfterStop(ButtonHandler onButton, std::function<void(bool)> done);
    void subscribe(const std::vector<platform::GameController>& controllers, std::function<void(bool)> done);
    void buttonEvent(std::uint64_t subscription, const platform::ControllerEvent& event);
    void streamEnded(std::uint64_t subscription, std::exception_ptr error);
    void restartDue();
    void finishStop();
    void pumpTick();
    void schedulePump();
    void report(std::exception_ptr error, const char* step);
    void breadcrumb(const char* category, std::string message, nlohmann::ordered_json data = nullptr);

    std::shared_ptr<platform::GameControllerService> controllers_;
    std::shared_ptr<LiveClock> clock_;
    std::function<std::chrono::system_clock::time_point()> wallNow_;
    std::shared_ptr<model::CrashReporter> reporter_;
    // Callbacks that may come after this object has gone look here first.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    bool capturing_ = false;
    bool stopping_ = false;
    std::vector<std::function<void()>> stopWaiters_;
    ButtonHandler onButton_;
    std::unique_ptr<platform::ControllerSubscription> subscription_;
    std::uint64_t subscriptionCount_ = 0; // the running subscription's number
    input::WheelPressFilter presses_;
    input::HotplugCooldown cooldown_;
    bool pumpFailureReported_ = false;

    std::unique_ptr<OneShotTimer> pumpTimer_;
    std::unique_ptr<OneShotTimer> stopTimer_;
    std::unique_ptr<OneShotTimer> restartTimer_;
    std::vector<std::shared_ptr<PendingListing>> listings_;
    // Listings that have answered; dropped at the next pump, never inside the
    // time-out's own callback.
    std::vector<std::shared_ptr<PendingListing>> answered_;
};

} // namespace halvex::app
