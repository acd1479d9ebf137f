// The overlay window with its game-window follower on the manual clock: the
// follower starts with the styles, moves the Qt window onto the game, and the
// once-a-second monitor sees the follower's game window and shown state.

#include "app/platform/game_window_locator.h"
#include "app/shell/overlay_window.h"
#include "manual_clock.h"
#include "overlay/overlay_manager.h"
#include "support/recording_crash_reporter.h"
#include "support/scripted_game_windows.h"
#include "support/temp_folder.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <QQuickWindow>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using Window = test_support::ScriptedGameWindows::Window;

constexpr overlay::WindowHandle kGame = 7;
constexpr std::uint32_t kGameProcess = 42;
constexpr overlay::WindowHandle kBrowser = 3;

// Joins the overlay window, its follower and a scripted desktop on one manual clock. A test
// describes the desktop with game(), calls follow(), then advances the clock and looks at the Qt
// window. Changes to the desktop are noticed only at the follower's and the monitor's next ticks,
// so each change needs an advance before its check.
class OverlayWindowTest : public ::testing::Test {
protected:
    explicit OverlayWindowTest(bool editing = false)
        : log(folder.path(), editing)
        , overlayWindow(window, editing, log, clock) {
        log.open(std::nullopt, "linux");
    }

    // The follower is built on the overlay's own followed window and then handed back to the
    // overlay, which starts it some time after show(). It therefore has to be attached before the
    // window is shown.
    void follow(overlay::GameWindowLocator& windows) {
        follower = std::make_unique<overlay::OverlayManager>(overlay::OverlayManager::Dependencies{
            .locator = &windows,
            .window = &overlayWindow.followedWindow(),
            .makeTimer = liveTimerFactory(clock),
            .now = [this] { return clock->now(); },
            .reporter = reporter,
            .log = [this](std::string_view line) { log.append(line); },
            .ownProcesses = {},
        });
        overlayWindow.follow(*follower, windows);
        overlayWindow.show();
    }

    // The rectangle holds left, top, right and bottom, not a size: {100, 50, 1380, 770} is a
    // window of 1280x720 at (100, 50).
    void game(overlay::PhysicalRect rect) {
        system.windows = {Window{.handle = kGame, .title = "F1 25", .process = kGameProcess, .rect = rect},
                          Window{.handle = kBrowser, .title = "Browser", .process = 9}};
        system.foreground = kGame;
    }

    bool onTop() const { return window.flags().testFlag(Qt::WindowStaysOnTopHint); }

    std::string logText() const {
        std::ifstream in(log.file());
        return {std::istreambuf_iterator<char>(in), {}};
    }

    test_support::TempFolder folder;
    std::shared_ptr<testing::ManualClock> clock = std::make_shared<testing::ManualClock>();
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    test_support::ScriptedGameWindows system;
    QQuickWindow window;
    shell::OverlayLog log;
    OverlayWindow overlayWindow;
    // Declared last so that it is destroyed first, while the overlay window, log and clock it uses
    // still exist.
    std::unique_ptr<overlay::OverlayManager> follower;
};

// Editing is a constructor argument of the overlay, fixed before a test body runs, so it takes a
// fixture of its own.
class EditingOverlayWindowTest : public OverlayWindowTest {
protected:
    EditingOverlayWindowTest()
        : OverlayWindowTest(true) {}
};

TEST_F(OverlayWindowTest, TheFollowerStartsWithTheStylesAndPutsTheWindowOnTheGame) {
    game({100, 50, 1380, 770});
    follow(system);
    EXPECT_TRUE(window.windowStates().testFlag(Qt::WindowFullScreen));
    clock->advance(99ms);
    EXPECT_FALSE(follower->following());
    clock->advance(1ms);
    EXPECT_TRUE(follower->following());
    // The follower started at 100 ms; by 300 ms it has found the game, left full screen and moved
    // the window.
    clock->advance(200ms);
    EXPECT_FALSE(window.windowStates().testFlag(Qt::WindowFullScreen));
    EXPECT_EQ(window.geometry(), QRect(100, 50, 1280, 720));
    EXPECT_NE(logText().find("overlay-manager bounds physical=(100,50 1280x720)"), std::string::npos);
    EXPECT_FALSE(follower->overlayShown()) << "a window, not yet two minutes old";
}

TEST_F(OverlayWindowTest, TheMonitorKeepsTheShownOverlayOnTopOnlyWhileTheGameHasTheFocus) {
    game({0, 0, 1920, 1080});
    follow(system);
    clock->advance(300ms);
    ASSERT_TRUE(follower->overlayShown());
    // The styles come at 0.1 s, so the monitor ticks at 1.1 s and 2.1 s. This advance runs from
    // 0.3 to 1.3 s and the next to 2.3 s, each taking in one tick with the focus set just before
    // it.
    system.foreground = kBrowser;
    clock->advance(1s); // the monitor's first tick, 1 s after the styles
    EXPECT_FALSE(onTop());
    system.foreground = kGame;
    clock->advance(1s);
    EXPECT_TRUE(onTop());

    // The game gone: parked off-screen, and the monitor leaves it alone.
    system.windows = {Window{.handle = kBrowser, .title = "Browser", .process = 9}};
    system.foreground = kBrowser;
    clock->advance(200ms);
    EXPECT_EQ(window.geometry(), QRect(-10000, -10000, 1, 1));
    // Takes in the ticks at 3.1 s and 4.1 s. The browser has the focus, which would clear the flag
    // of a shown overlay; the flag set at 2.1 s staying on proves that the monitor skips a parked
    // one.
    clock->advance(2s);
    EXPECT_TRUE(onTop());
}

TEST_F(OverlayWindowTest, TheMonitorLeavesAnOverlayTheFollowerHasNotShown) {
    game({100, 50, 1380, 770});
    follow(system);
    // The browser has the focus at each of the monitor's ticks, so only the overlay's unshown
    // state can keep the flag set. The assertion below confirms that state before the flag is
    // checked.
    system.foreground = kBrowser;
    clock->advance(3s);
    ASSERT_FALSE(follower->overlayShown());
    EXPECT_TRUE(onTop()) << "as the window was set up";
}

#ifndef _WIN32
// Where the games do not run, the follower searches and never moves the
// window, so the overlay keeps the full screen it was shown with.
TEST_F(OverlayWindowTest, WithoutGameWindowsTheOverlayKeepsItsFullScreenWindow) {
    const auto windows = platform::systemGameWindowLocator();
    follow(*windows);
    // Taken before the clock moves, as the position to compare with after five seconds of
    // searching.
    const QRect fullScreen = window.geometry();
    clock->advance(5s);
    EXPECT_TRUE(follower->following());
    EXPECT_TRUE(window.windowStates().testFlag(Qt::WindowFullScreen));
    EXPECT_EQ(window.geometry(), fullScreen);
    EXPECT_EQ(logText().find("overlay-manager bounds"), std::string::npos);
}
#endif

TEST_F(EditingOverlayWindowTest, EditingModeNeverStartsTheFollower) {
    game({0, 0, 1920, 1080});
    follow(system);
    // Far beyond the 100 ms after which the follower starts in the other tests, with a game there
    // to be found.
    clock->advance(2s);
    EXPECT_FALSE(follower->following());
    EXPECT_TRUE(window.windowStates().testFlag(Qt::WindowFullScreen));
}

} // namespace
} // namespace halvex::app
