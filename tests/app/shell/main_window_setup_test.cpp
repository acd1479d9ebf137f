/*
 * Runs the main window's start-up steps against a fake window that records each call as text, with
 * time that moves only when a test advances the manual clock. The setup sizes, centres and titles
 * the window inside run(), then restores the saved state, intercepts closing and shows the window
 * 100 ms later. The tests compare the whole recorded list, so the order of the calls counts as
 * much as their content.
 */
#include "app/shell/main_window_setup.h"
#include "fake_window.h"
#include "manual_clock.h"
#include "support/recording_crash_reporter.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using testing::FakeWindow;
using testing::ManualClock;
using namespace std::chrono_literals;

class MainWindowSetupTest : public ::testing::Test {
protected:
    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    model::SharedPreferences preferences{test_support::settingsInFolder(folder.path(), reporter)};
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    FakeWindow window;
    // Built from members above it, so it must stay below them: members are initialised in
    // declaration order.
    WindowStateManager state{preferences, window, reporter};
};

TEST_F(MainWindowSetupTest, SizesCentresTitlesRestoresInterceptsThenShows) {
    preferences.setWindowMaximized(false);
    preferences.setWindowSize({{"width", 1280.0}, {"height", 800.0}});
    int shownCalls = 0;
    // The interception writes into the window's own list, so one comparison also fixes its place
    // between "restore" and "show".
    MainWindowSetup setup({&window, &state, clock, [this] { window.calls.push_back("interceptClose"); },
                           [&] { ++shownCalls; }});
    setup.run();
    EXPECT_EQ(window.calls, (std::vector<std::string>{"minimumSize 1024x768", "resize 1024x768", "centre",
                                                      "title Halvex"}));
    clock->advance(99ms);
    EXPECT_FALSE(window.shown) << "the restore waits 100 ms";
    clock->advance(1ms);
    // The saved 1280x800 replaces the first 1024x768, and the window is centred a second time
    // because its size has changed.
    EXPECT_EQ(window.calls,
              (std::vector<std::string>{"minimumSize 1024x768", "resize 1024x768", "centre", "title Halvex",
                                        "resize 1280x800", "centre", "restore", "interceptClose", "show"}));
    EXPECT_TRUE(setup.done());
    EXPECT_EQ(shownCalls, 1);
}

TEST_F(MainWindowSetupTest, AFailingCloseInterceptionStillShowsTheWindow) {
    // The last callback is empty, so the setup must also finish without anyone to tell that the
    // window is shown.
    MainWindowSetup setup(
        {&window, &state, clock, [] { throw std::runtime_error("no window manager"); }, {}});
    setup.run();
    clock->advance(100ms);
    EXPECT_TRUE(window.shown);
    EXPECT_TRUE(window.maximized) << "a first start opens maximised";
}

} // namespace
} // namespace halvex::app
