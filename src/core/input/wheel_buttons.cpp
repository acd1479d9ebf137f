/*
 * Turns the key texts controllers report into the names wheel bindings store, and drops releases
 * and bounces on the way. A press is held against the threshold first, then named through the
 * table, and that name, not the reported text, is what the filter remembers. The test on
 * controller names stands apart and shares only the lower-casing.
 */
#include "input/wheel_buttons.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace halvex::input {

namespace {

// A key with an upper-case letter would never match, since the reported text is lowered before the
// comparison.
struct WheelKey {
    std::string_view key; // lower case
    std::string_view name;
};

// Looked up in this order, the first match winning; "a" is the cross of a
// PlayStation pad's layout and "x" its square.
constexpr WheelKey kWheelKeys[] = {
    {"button0", "WHEEL_X_BUTTON"},
    {"a", "WHEEL_X_BUTTON"},
    {"cross", "WHEEL_X_BUTTON"},
    {"button1", "WHEEL_CIRCLE_BUTTON"},
    {"b", "WHEEL_CIRCLE_BUTTON"},
    {"circle", "WHEEL_CIRCLE_BUTTON"},
    {"button2", "WHEEL_SQUARE_BUTTON"},
    {"x", "WHEEL_SQUARE_BUTTON"},
    {"square", "WHEEL_SQUARE_BUTTON"},
    {"button3", "WHEEL_TRIANGLE_BUTTON"},
    {"y", "WHEEL_TRIANGLE_BUTTON"},
    {"triangle", "WHEEL_TRIANGLE_BUTTON"},
    {"leftshoulder", "WHEEL_LEFT_SHIFTER"},
    {"l1", "WHEEL_LEFT_SHIFTER"},
    {"button4", "WHEEL_LEFT_SHIFTER"},
    {"rightshoulder", "WHEEL_RIGHT_SHIFTER"},
    {"r1", "WHEEL_RIGHT_SHIFTER"},
    {"button5", "WHEEL_RIGHT_SHIFTER"},
    {"dpadup", "WHEEL_DPAD_UP"},
    {"povup", "WHEEL_DPAD_UP"},
    {"pov_up", "WHEEL_DPAD_UP"},
    {"hatup", "WHEEL_DPAD_UP"},
    {"hat0up", "WHEEL_DPAD_UP"},
    {"hat_up", "WHEEL_DPAD_UP"},
    {"dpaddown", "WHEEL_DPAD_DOWN"},
    {"povdown", "WHEEL_DPAD_DOWN"},
    {"pov_down", "WHEEL_DPAD_DOWN"},
    {"hatdown", "WHEEL_DPAD_DOWN"},
    {"hat0down", "WHEEL_DPAD_DOWN"},
    {"hat_down", "WHEEL_DPAD_DOWN"},
    {"dpadleft", "WHEEL_DPAD_LEFT"},
    {"povleft", "WHEEL_DPAD_LEFT"},
    {"pov_left", "WHEEL_DPAD_LEFT"},
    {"hatleft", "WHEEL_DPAD_LEFT"},
    {"hat0left", "WHEEL_DPAD_LEFT"},
    {"hat_left", "WHEEL_DPAD_LEFT"},
    {"dpadright", "WHEEL_DPAD_RIGHT"},
    {"povright", "WHEEL_DPAD_RIGHT"},
    {"pov_right", "WHEEL_DPAD_RIGHT"},
    {"hatright", "WHEEL_DPAD_RIGHT"},
    {"hat0right", "WHEEL_DPAD_RIGHT"},
    {"hat_right", "WHEEL_DPAD_RIGHT"},
    {"start", "WHEEL_OPTIONS_BUTTON"},
    {"options", "WHEEL_OPTIONS_BUTTON"},
    {"button9", "WHEEL_OPTIONS_BUTTON"},
    {"select", "WHEEL_SHARE_BUTTON"},
    {"share", "WHEEL_SHARE_BUTTON"},
    {"back", "WHEEL_SHARE_BUTTON"},
    {"button8", "WHEEL_SHARE_BUTTON"},
    {"leftstick", "WHEEL_LEFT_STICK_BUTTON"},
    {"button10", "WHEEL_LEFT_STICK_BUTTON"},
    {"rightstick", "WHEEL_RIGHT_STICK_BUTTON"},
    {"button11", "WHEEL_RIGHT_STICK_BUTTON"},
    {"button6", "WHEEL_BUTTON_6"},
    {"button7", "WHEEL_BUTTON_7"},
    {"button12", "WHEEL_BUTTON_12"},
    {"button13", "WHEEL_BUTTON_13"},
    {"button14", "WHEEL_BUTTON_14"},
    {"button15", "WHEEL_BUTTON_15"},
};

// Lower case too, as the controller name is lowered. The size must equal the number of entries: a
// larger one would leave empty keywords, which every name contains.
constexpr std::array<std::string_view, 17> kWheelKeywords{
    "logitech", "g29",     "g920", "g923", "wheel",      "thrustmaster", "t300",   "t500",  "ts-pc",
    "tx",       "fanatec", "csw",  "dd",   "club sport", "simagic",      "gt neo", "gt-neo"};

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    // Taking the character as unsigned char keeps negative values, such as bytes of UTF-8 text,
    // out of std::tolower, where they are undefined.
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

std::string wheelButtonName(std::string_view key) {
    const std::string lower = lowerCase(key);
    for (const WheelKey& row : kWheelKeys) {
        if (row.key == lower) {
            return std::string(row.name);
        }
    }
    // Built from the text as reported, not from its lowered copy, so an unknown key keeps its
    // letter case.
    return "WHEEL_BUTTON_" + std::string(key);
}

bool nameSuggestsWheel(std::string_view controllerName) {
    const std::string lower = lowerCase(controllerName);
    return std::ranges::any_of(
        kWheelKeywords, [&](std::string_view keyword) { return lower.find(keyword) != std::string::npos; });
}

std::optional<std::string> WheelPressFilter::press(std::string_view key, double value, WheelTime now) {
    // Written as a negation so that NaN, which compares false, is dropped like a release; exactly
    // 0.5 is dropped too.
    if (!(value > kPressThreshold)) {
        return std::nullopt;
    }
    std::string name = wheelButtonName(key);
    // Keyed by the binding name, so "a" followed by "cross" within 120 ms counts as one button
    // bouncing.
    const auto it = lastPassedOn_.find(name);
    if (it != lastPassedOn_.end()) {
        // Measured from the last press passed on, since a dropped one leaves the time alone: of
        // presses at 0, 100 and 130 ms the second is dropped and the third passes.
        if (now - it->second < kBounce) {
            return std::nullopt;
        }
        it->second = now;
    } else {
        lastPassedOn_.emplace(name, now);
    }
    return name;
}

} // namespace halvex::input
