#pragma once

// The rules of wheel input that need no device: the wheel button name a
// controller's key text stands for, the de-bounce of presses, whether a
// controller's name suggests a wheel, and the hot-plug cool-down. Time is
// passed in.

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace halvex::input {

using WheelClock = std::chrono::steady_clock;
using WheelTime = WheelClock::time_point;

// The name a wheel binding stores for a reported key, compared in lower case:
// "button0", "a" or "cross" → "WHEEL_X_BUTTON", "x" → "WHEEL_SQUARE_BUTTON",
// "hat0up" → "WHEEL_DPAD_UP", "button9" → "WHEEL_OPTIONS_BUTTON", ... (the
// table in the source); any other key → "WHEEL_BUTTON_" and the key as
// reported ("Button16" → "WHEEL_BUTTON_Button16").
std::string wheelButtonName(std::string_view key);

// A name that holds, in any case, one of "logitech", "g29", "g920", "g923",
// "wheel", "thrustmaster", "t300", "t500", "ts-pc", "tx", "fanatec", "csw",
// "dd", "club sport", "simagic", "gt neo", "gt-neo". Matched anywhere in the
// name, so "ADDA Pad" counts too.
bool nameSuggestsWheel(std::string_view controllerName);

// Presses of wheel buttons as they are passed on: a value above 0.5 is a
// press, anything else (a release) is dropped, and a press of a name passed
// on less than 120 ms before is a bounce and dropped too.
class WheelPressFilter {
public:
    static constexpr std::chrono::milliseconds kBounce{120};
    static constexpr double kPressThreshold = 0.5;

    // The wheel button name to pass on for a button event, or none.
    std::optional<std::string> press(std::string_view key, double value, WheelTime now);

    // Forgets when each name was passed on.
    void reset() { lastPassedOn_.clear(); }

private:
    std::map<std::string, WheelTime, std::less<>> lastPassedOn_;
};

// While a device is plugged in or out the controller list is unsettled: for
// 1200 ms no controller is reported and no capture starts.
class HotplugCooldown {
public:
    static constexpr std::chrono::milliseconds kLength{1200};

    void enter(WheelTime now) { until_ = now + kLength; }
    bool active(WheelTime now) const { return until_ && now < *until_; }
    std::optional<WheelTime> until() const { return until_; }

private:
    std::optional<WheelTime> until_;
};

} // namespace halvex::input
