/*
 * Checks how command-line arguments decide between the desktop and the phone-style interface, and
 * which behaviours follow from that decision. An AppPlatform is created, initialised once with the
 * arguments and then queried; the free functions for lap actions and the session context menu take
 * the platform as input. The decision is fixed by the first init call.
 */
#include "shell/app_platform.h"
#include "shell/platform_behavior.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::shell {
namespace {

struct EmulationCase {
    std::vector<std::string> arguments;
    bool mobile;

    // GoogleTest finds this overload by argument-dependent lookup and uses it to print the
    // parameter, so a failing case shows its quoted arguments.
    friend void PrintTo(const EmulationCase& c, std::ostream* os) {
        for (const auto& argument : c.arguments) {
            *os << "'" << argument << "' ";
        }
    }
};

class EmulationTest : public testing::TestWithParam<EmulationCase> {};

// All four answers hang on the one decision: mobile UI and ChromeOS-like go together, desktop-like
// and Windows chrome are their opposite.
TEST_P(EmulationTest, DecidesThePhoneStyleMode) {
    AppPlatform platform;
    platform.init(GetParam().arguments);
    EXPECT_TRUE(platform.initialized());
    EXPECT_EQ(platform.useMobileUi(), GetParam().mobile);
    EXPECT_EQ(platform.isDesktopLike(), !GetParam().mobile);
    EXPECT_EQ(platform.showWindowsChrome(), !GetParam().mobile);
    EXPECT_EQ(platform.chromeOsLike(), GetParam().mobile);
}

// The flag itself must match exactly, including case, while the value after "=" is trimmed, also
// of a no-break space, and compared without regard to case. A value given as a separate argument
// is not picked up, and an earlier android does not block a later chromeos.
INSTANTIATE_TEST_SUITE_P(
    Table, EmulationTest,
    testing::Values(EmulationCase{{}, false}, EmulationCase{{"--emulate-chromeos"}, true},
                    EmulationCase{{"--emulate-chromeos", "--emulate-chromeos"}, true},
                    EmulationCase{{"--EMULATE-chromeos"}, false},
                    EmulationCase{{"--emulate-chromeos=1"}, false},
                    EmulationCase{{"--emulate-platform=chromeos"}, true},
                    EmulationCase{{"--emulate-platform=  ChromeOS "}, true},
                    EmulationCase{{"--emulate-platform=\tCHROMEOS\u00a0"}, true},
                    EmulationCase{{"--emulate-platform=android"}, false},
                    EmulationCase{{"--emulate-platform="}, false},
                    EmulationCase{{"--emulate-platform=chrome os"}, false},
                    EmulationCase{{"--emulate-platform", "chromeos"}, false},
                    EmulationCase{{"--Emulate-Platform=chromeos"}, false},
                    EmulationCase{{"--emulate-platform=android", "--emulate-platform=chromeos"}, true}));

// Before init the platform reports the desktop answer. A second init is ignored in both
// directions, even when the first one had no arguments.
TEST(AppPlatform, KeepsTheFirstDecision) {
    AppPlatform platform;
    EXPECT_FALSE(platform.initialized());
    EXPECT_FALSE(platform.useMobileUi());
    const std::vector<std::string> phone{"--emulate-chromeos"};
    platform.init(phone);
    platform.init({});
    EXPECT_TRUE(platform.useMobileUi());

    AppPlatform desktop;
    desktop.init({});
    desktop.init(phone);
    EXPECT_FALSE(desktop.useMobileUi());
}

// Either of the two flags alone is enough to withhold the context menu.
TEST(PlatformBehavior, DesktopOffersTheContextMenuOnlyOnThePlainList) {
    AppPlatform desktop;
    desktop.init({});
    EXPECT_TRUE(useDesktopLapActions(desktop));
    EXPECT_TRUE(useDesktopSessionContextMenu(desktop, false, false));
    EXPECT_FALSE(useDesktopSessionContextMenu(desktop, true, false));
    EXPECT_FALSE(useDesktopSessionContextMenu(desktop, false, true));
    EXPECT_FALSE(useDesktopSessionContextMenu(desktop, true, true));
}

TEST(PlatformBehavior, EmulatedChromeOsBehavesLikeTheDesktopInTheLibrary) {
    AppPlatform phone;
    const std::vector<std::string> arguments{"--emulate-chromeos"};
    phone.init(arguments);
    EXPECT_TRUE(useDesktopLapActions(phone));
    EXPECT_TRUE(useDesktopSessionContextMenu(phone, false, false));
    EXPECT_FALSE(useDesktopSessionContextMenu(phone, true, false));
    EXPECT_FALSE(useDesktopSessionContextMenu(phone, false, true));
}

} // namespace
} // namespace halvex::shell
