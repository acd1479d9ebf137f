/*
 * Checks how wheel input is named and thinned out. Reported keys become button names through a
 * table, and a device name is searched for wheel keywords. The press filter then turns a key, a
 * value and a time into a name or nothing, keeping state between calls, so the order of the
 * presses matters. The hotplug cooldown is a separate timer, started by one call and asked with a
 * time. The tests pass every time in themselves, so none of them waits.
 */
#include "input/wheel_buttons.h"

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::input {
namespace {

using namespace std::chrono_literals;

TEST(WheelButtonNameTest, MapsReportedKeysByTheTableInAnyCase) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {"Hat0Up", "WHEEL_DPAD_UP"},
        {"hat0down", "WHEEL_DPAD_DOWN"},
        {"POV_LEFT", "WHEEL_DPAD_LEFT"},
        {"dpadRight", "WHEEL_DPAD_RIGHT"},
        {"a", "WHEEL_X_BUTTON"},
        {"button0", "WHEEL_X_BUTTON"},
        {"x", "WHEEL_SQUARE_BUTTON"},
        {"Circle", "WHEEL_CIRCLE_BUTTON"},
        {"y", "WHEEL_TRIANGLE_BUTTON"},
        {"L1", "WHEEL_LEFT_SHIFTER"},
        {"button5", "WHEEL_RIGHT_SHIFTER"},
        {"button9", "WHEEL_OPTIONS_BUTTON"},
        {"BACK", "WHEEL_SHARE_BUTTON"},
        {"button8", "WHEEL_SHARE_BUTTON"},
        {"button10", "WHEEL_LEFT_STICK_BUTTON"},
        {"rightstick", "WHEEL_RIGHT_STICK_BUTTON"},
        {"button6", "WHEEL_BUTTON_6"},
        {"button15", "WHEEL_BUTTON_15"},
        // Outside the table: the key as the device reported it.
        {"Button16", "WHEEL_BUTTON_Button16"},
        {"hat1up", "WHEEL_BUTTON_hat1up"},
        {"", "WHEEL_BUTTON_"},
    };
    for (const auto& [key, name] : cases) {
        EXPECT_EQ(wheelButtonName(key), name) << key;
    }
}

TEST(NameSuggestsWheelTest, LooksForTheWheelKeywordsAnywhereInTheName) {
    const std::vector<std::pair<const char*, bool>> cases{
        {"FANATEC CSL DD", true},
        {"Thrustmaster T300RS", true},
        {"Logitech G29 Driving Force Racing Wheel", true},
        {"MOZA R9 Base wheel", true},
        {"SIMAGIC Alpha Mini", true},
        {"TS-PC Racer", true},
        {"ADDA Pad", true}, // "dd", matched anywhere
        {"Wireless Controller", false},
        {"Xbox Series X Controller", false},
        {"", false},
    };
    for (const auto& [name, wheel] : cases) {
        EXPECT_EQ(nameSuggestsWheel(name), wheel) << name;
    }
}

class WheelPressFilterTest : public testing::Test {
protected:
    std::optional<std::string> pressAt(std::chrono::milliseconds at, const char* key = "button9",
                                       double value = 1.0) {
        return filter_.press(key, value, start_ + at);
    }

    // An hour past the clock's zero, so the first press never coincides with a default WheelTime.
    WheelTime start_ = WheelTime{} + 1h;
    WheelPressFilter filter_;
};

TEST_F(WheelPressFilterTest, DropsARepeatOfOneNameWithin120Ms) {
    struct Case {
        std::chrono::milliseconds repeat;
        bool passed;
    };
    // The window is half open: a repeat at 119 ms is dropped and one at 120 ms passes.
    for (const Case c : {Case{80ms, false}, Case{119ms, false}, Case{120ms, true}, Case{130ms, true}}) {
        SCOPED_TRACE(c.repeat.count());
        // Without this the press of the previous case would still count against the first press
        // here.
        filter_.reset();
        EXPECT_EQ(pressAt(0ms), "WHEEL_OPTIONS_BUTTON");
        EXPECT_EQ(pressAt(c.repeat).has_value(), c.passed);
    }
}

TEST_F(WheelPressFilterTest, CountsFromThePressLastPassedOn) {
    EXPECT_TRUE(pressAt(0ms));
    EXPECT_FALSE(pressAt(100ms)); // dropped, so the window does not move
    // 200 ms after the press that passed. Had the dropped one at 100 ms restarted the window, this
    // would be only 100 ms later and dropped too.
    EXPECT_TRUE(pressAt(200ms));
    // Two keys of one name share the window: "start" is the options button too.
    EXPECT_FALSE(pressAt(250ms, "start"));
}

// The window belongs to a name, so 10 ms between two different names drops neither.
TEST_F(WheelPressFilterTest, PassesTwoButtonsPressedTogether) {
    EXPECT_EQ(pressAt(0ms, "button9"), "WHEEL_OPTIONS_BUTTON");
    EXPECT_EQ(pressAt(10ms, "hat0up"), "WHEEL_DPAD_UP");
}

TEST_F(WheelPressFilterTest, PassesOnlyValuesAboveOneHalf) {
    EXPECT_FALSE(pressAt(0ms, "button1", 0.5));
    EXPECT_FALSE(pressAt(0ms, "button1", 0.0));
    EXPECT_FALSE(pressAt(0ms, "button1", -1.0));
    // Passes at the same instant as the three refused values, so a refused value opens no window.
    EXPECT_EQ(pressAt(0ms, "button1", 0.51), "WHEEL_CIRCLE_BUTTON");
}

TEST_F(WheelPressFilterTest, ResetForgetsThePresses) {
    EXPECT_TRUE(pressAt(0ms));
    filter_.reset();
    // 10 ms is well inside the window and passes only because the filter was reset.
    EXPECT_TRUE(pressAt(10ms));
}

TEST(HotplugCooldownTest, LastsExactly1200Ms) {
    HotplugCooldown cooldown;
    const WheelTime start = WheelTime{} + 1h;
    EXPECT_FALSE(cooldown.active(start));
    cooldown.enter(start);
    EXPECT_TRUE(cooldown.active(start));
    EXPECT_TRUE(cooldown.active(start + 1199ms));
    EXPECT_FALSE(cooldown.active(start + 1200ms));
    EXPECT_EQ(cooldown.until(), start + 1200ms);
}

} // namespace
} // namespace halvex::input
