/*
 * Checks how the window's size, position and maximised flag travel between the preferences and a
 * fake window. Restoring reads the store, fits the saved frame to the available screen areas and
 * issues calls that the fake records as text, so both their order and the resulting frame can be
 * compared. Saving goes the other way, and a maximised window must not replace the normal frame
 * stored earlier.
 */
#include "app/shell/window_state_manager.h"
#include "fake_window.h"
#include "support/recording_crash_reporter.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using testing::FakeWindow;
using Map = model::SharedPreferences::DoubleMap;

class WindowStateTest : public ::testing::Test {
protected:
    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    model::SharedPreferences preferences{test_support::settingsInFolder(folder.path(), reporter)};
    FakeWindow window;
    WindowStateManager state{preferences, window, reporter};
};

// With nothing stored, maximising is the sole call: no resize, move or centring comes before it.
TEST_F(WindowStateTest, AFirstStartOpensMaximised) {
    state.restoreWindowState();
    EXPECT_EQ(window.calls, (std::vector<std::string>{"maximize"}));
}

const std::vector<shell::WindowRect> kFullHd{{0, 0, 1920, 1040}}; // 1920 x 1080 above a taskbar

// One row of the restore table: what is stored, which screens exist, and the calls and frame
// expected. Rows are filled by position, and size and position share a type, so swapping them
// would still compile.
struct RestoreCase {
    const char* name;
    Map size;
    Map position;
    std::vector<std::string> calls;
    shell::WindowRect frame;
    // Stands last so that a row can leave it out and get the Full HD screen.
    std::vector<shell::WindowRect> screens = kFullHd;

    // GoogleTest finds this through the argument's type and prints the case name on a failure
    // instead of the raw bytes of the struct.
    friend void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.name; }
};

class WindowRestore : public WindowStateTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(WindowRestore, PutsTheWindowBackWhereTheUserCanReachIt) {
    // A fresh store leads to a maximised window, so the flag must be false before the stored frame
    // can matter.
    preferences.setWindowMaximized(false);
    preferences.setWindowSize(GetParam().size);
    preferences.setWindowPosition(GetParam().position);
    // The screens have to be in place before the restore, because the size and position are fitted
    // to them.
    window.screenAreas = GetParam().screens;
    state.restoreWindowState();
    // Compares the order as well as the content: the size is set first, then the place, then the
    // window is restored.
    EXPECT_EQ(window.calls, GetParam().calls);
    EXPECT_EQ(window.frame(), GetParam().frame);
    EXPECT_FALSE(window.isMaximized());
}

// The work area is 1920 x 1040 unless a row gives its own. Centring 1280 x 800 gives x = (1920 -
// 1280) / 2 = 320 and y = (1040 - 800) / 2 = 120; a negative x leads there too. A stored x of 4000
// is pulled back to 1920 - 1280 = 640, while y = 200 stays because 200 + 800 fits in 1040. Sizes
// above the area shrink to it, but not below 1024 x 768, so on the 800 x 560 screen the window is
// larger than the screen. The lambda's names become test names, so they must be unique and contain
// no spaces.
INSTANTIATE_TEST_SUITE_P(Table, WindowRestore,
                         ::testing::Values(RestoreCase{"SavedPosition",
                                                       {{"width", 1280.0}, {"height", 800.0}},
                                                       {{"x", 100.0}, {"y", 50.0}},
                                                       {"resize 1280x800", "move 100x50", "restore"},
                                                       {100, 50, 1280, 800}},
                                           RestoreCase{"NoPositionStoredIsCentred",
                                                       {{"width", 1280.0}, {"height", 800.0}},
                                                       {{"x", -1.0}, {"y", -1.0}},
                                                       {"resize 1280x800", "centre", "restore"},
                                                       {320, 120, 1280, 800}},
                                           RestoreCase{"OnAnUnpluggedMonitor",
                                                       {{"width", 1280.0}, {"height", 800.0}},
                                                       {{"x", 4000.0}, {"y", 200.0}},
                                                       {"resize 1280x800", "move 640x200", "restore"},
                                                       {640, 200, 1280, 800}},
                                           RestoreCase{"NegativeXIsCentred",
                                                       {{"width", 1280.0}, {"height", 800.0}},
                                                       {{"x", -1280.0}, {"y", 100.0}},
                                                       {"resize 1280x800", "centre", "restore"},
                                                       {320, 120, 1280, 800}},
                                           RestoreCase{"LargerThanTheScreenLeft",
                                                       {{"width", 2560.0}, {"height", 1400.0}},
                                                       {{"x", 3000.0}, {"y", 0.0}},
                                                       {"resize 1920x1040", "move 0x0", "restore"},
                                                       {0, 0, 1920, 1040}},
                                           RestoreCase{"LargerThanTheScreenItOpensOn",
                                                       {{"width", 2560.0}, {"height", 1400.0}},
                                                       {{"x", 0.0}, {"y", 0.0}},
                                                       {"resize 1920x1040", "move 0x0", "restore"},
                                                       {0, 0, 1920, 1040}},
                                           RestoreCase{"LargerThanTheScreenWithoutAPosition",
                                                       {{"width", 2560.0}, {"height", 1400.0}},
                                                       {{"x", -1.0}, {"y", -1.0}},
                                                       {"resize 1920x1040", "centre", "restore"},
                                                       {0, 0, 1920, 1040}},
                                           RestoreCase{"ASmallScreenKeepsTheMinimumSize",
                                                       {{"width", 1280.0}, {"height", 800.0}},
                                                       {{"x", 0.0}, {"y", 0.0}},
                                                       {"resize 1024x768", "move 0x0", "restore"},
                                                       {0, 0, 1024, 768},
                                                       {{0, 0, 800, 560}}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(WindowStateTest, ClosingAMaximisedWindowKeepsTheSizeAndPositionFromBefore) {
    window.normalFrame = {200, 100, 1300, 900};
    state.saveCurrentSizeAndPosition();
    window.maximize();
    state.onWindowMaximize();
    // This save runs while the window is maximised and must leave the stored frame alone: 1300 x
    // 900 at 200, 100 comes from the save made before maximising. The next call then stores the
    // flag.
    state.saveCurrentSizeAndPosition();
    state.saveCurrentWindowState();
    EXPECT_TRUE(preferences.windowMaximized());
    EXPECT_EQ(preferences.windowSize(), (Map{{"height", 900.0}, {"width", 1300.0}}));
    EXPECT_EQ(preferences.windowPosition(), (Map{{"x", 200.0}, {"y", 100.0}}));
}

TEST_F(WindowStateTest, SavingANormalWindowStoresItsFrame) {
    window.normalFrame = {30, 40, 1100, 780};
    // For a window that is not maximised this single call writes all three: the flag, the size and
    // the position.
    state.saveCurrentWindowState();
    EXPECT_FALSE(preferences.windowMaximized());
    EXPECT_EQ(preferences.windowSize(), (Map{{"height", 780.0}, {"width", 1100.0}}));
    EXPECT_EQ(preferences.windowPosition(), (Map{{"x", 30.0}, {"y", 40.0}}));
}

} // namespace
} // namespace halvex::app
