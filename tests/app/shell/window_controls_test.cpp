/*
 * Drives the title bar controls and the close handler against a fake window, a manual clock and a
 * preferences store in a temporary folder. The controls act on the fake window and save through
 * the state manager, so results are read back from the window's fields and from the store. A close
 * saves the state, waits for the sounds and then for the data to be written, and destroys the
 * window last. Delays pass when a test advances the clock, so they are checked to the millisecond.
 */
#include "app/shell/window_close_handler.h"
#include "app/shell/window_controls.h"
#include "fake_window.h"
#include "manual_clock.h"
#include "support/recording_crash_reporter.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using testing::FakeWindow;
using testing::ManualClock;
using Map = model::SharedPreferences::DoubleMap;
using namespace std::chrono_literals;

// GoogleTest builds a new fixture for each test. Members are built from top to bottom and later
// ones take earlier ones as arguments, so folder and reporter must stay above preferences, and
// window and state above controls.
class TitleBarTest : public ::testing::Test {
protected:
    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    model::SharedPreferences preferences{test_support::settingsInFolder(folder.path(), reporter)};
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    FakeWindow window;
    WindowStateManager state{preferences, window, reporter};
    WindowControls controls{window, state, clock};
};

TEST_F(TitleBarTest, MaximiseThenRestoreStoresTheFrameAsItIsAfterTheRestoreSettles) {
    window.normalFrame = {100, 100, 1200, 800};
    QSignalSpy maximizedChanged(&controls, &WindowControls::maximizedChanged);
    controls.toggleMaximize();
    EXPECT_TRUE(window.maximized);
    EXPECT_TRUE(preferences.windowMaximized());
    EXPECT_TRUE(controls.maximized());

    controls.toggleMaximize();
    EXPECT_FALSE(window.maximized);
    EXPECT_FALSE(preferences.windowMaximized());
    EXPECT_EQ(maximizedChanged.count(), 2);

    // The window system settles the restored frame a moment later.
    window.normalFrame = {110, 90, 1210, 790};
    // The frame is read 100 ms after the restore. At 99 ms the store still holds 100, 100 from the
    // save made on maximising; one millisecond later it takes the settled 110, 90.
    clock->advance(99ms);
    EXPECT_EQ(preferences.windowPosition(), (Map{{"x", 100.0}, {"y", 100.0}}));
    clock->advance(1ms);
    EXPECT_EQ(preferences.windowPosition(), (Map{{"x", 110.0}, {"y", 90.0}}));
    EXPECT_EQ(preferences.windowSize(), (Map{{"height", 790.0}, {"width", 1210.0}}));
}

TEST_F(TitleBarTest, DoubleClickTogglesWithoutTheStore) {
    // Stored as false beforehand, so a write by the first toggle, which would make it true, shows
    // up below.
    preferences.setWindowMaximized(false);
    controls.toggleMaximizeWithoutSaving();
    EXPECT_TRUE(window.maximized);
    EXPECT_FALSE(preferences.windowMaximized());
    controls.toggleMaximizeWithoutSaving();
    EXPECT_FALSE(window.maximized);
}

TEST_F(TitleBarTest, ButtonsAndDragReachTheWindow) {
    controls.minimize();
    controls.startMove();
    controls.close();
    EXPECT_EQ(window.calls, (std::vector<std::string>{"minimize", "startSystemMove", "requestClose"}));
}

TEST_F(TitleBarTest, HeightFollowsTheCaptionMetrics) {
    EXPECT_DOUBLE_EQ(controls.titleBarHeight(), 31.0);
    QSignalSpy changed(&controls, &WindowControls::titleBarHeightChanged);
    controls.setCaptionMetrics({6, 34, 5, 144});
    // The sum is 4 + 22.67 + 4, about 30.67, which differs from the initial 31, so the first call
    // signals a change. Repeating the same metrics must not signal again.
    EXPECT_NEAR(controls.titleBarHeight(), 4.0 + 34.0 / 1.5 + 4.0, 1e-9);
    controls.setCaptionMetrics({6, 34, 5, 144});
    EXPECT_EQ(changed.count(), 1);
}

class CloseTest : public TitleBarTest {
protected:
    int disposals = 0;
    std::function<void()> finishDisposal;
    // Keeps the callback instead of calling it, so a test decides when the sounds are finished.
    // finishDisposal is empty until a close has been requested, and calling it before that would
    // throw.
    std::function<void(std::function<void()>)> dispose = [this](std::function<void()> done) {
        ++disposals;
        finishDisposal = std::move(done);
    };
};

TEST_F(CloseTest, EveryCloseSavesTheStateAndReleasesTheSoundsOnce) {
    WindowCloseHandler handler(window, state, clock, dispose);
    window.normalFrame = {50, 60, 1100, 700};
    handler.onCloseRequested();
    handler.onCloseRequested();
    EXPECT_EQ(disposals, 1);
    EXPECT_FALSE(preferences.windowMaximized());
    EXPECT_EQ(preferences.windowPosition(), (Map{{"x", 50.0}, {"y", 60.0}}));
    EXPECT_EQ(window.destroyed, 0) << "waits for the sounds";

    finishDisposal();
    EXPECT_EQ(window.destroyed, 1);
    clock->advance(2s);
    EXPECT_EQ(window.destroyed, 1) << "the time-out does not close a second time";
}

TEST_F(CloseTest, SoundsThatNeverFinishDelayTheCloseBy800Milliseconds) {
    WindowCloseHandler handler(window, state, clock, dispose);
    handler.onCloseRequested();
    // The window must still exist at 799 ms and be gone at 800. The finish callback that arrives
    // afterwards must not destroy it a second time.
    clock->advance(799ms);
    EXPECT_EQ(window.destroyed, 0);
    clock->advance(1ms);
    EXPECT_EQ(window.destroyed, 1);
    finishDisposal();
    EXPECT_EQ(window.destroyed, 1);
}

TEST_F(CloseTest, ADisposalThatFailsToStartClosesAtOnce) {
    WindowCloseHandler handler(window, state, clock,
                               [](std::function<void()>) { throw std::runtime_error("no audio"); });
    // The exception must not leave the handler, and the window goes without any advance of the
    // clock.
    handler.onCloseRequested();
    EXPECT_EQ(window.destroyed, 1);
}

TEST_F(CloseTest, TheWindowGoesOnlyOnceTheDataIsWritten) {
    WindowCloseHandler handler(window, state, clock, dispose);
    std::vector<std::function<void()>> saves;
    handler.setFinishWork([&](std::function<void()> done) { saves.push_back(std::move(done)); });
    handler.onCloseRequested();
    finishDisposal();
    clock->advance(2s); // the sounds' time-out passing changes nothing
    ASSERT_EQ(saves.size(), 1u) << "the data is finished once, after the sounds";
    EXPECT_EQ(window.destroyed, 0);
    // Runs the callback handed to the finish work. That, and not the passing of time, lets the
    // window go.
    saves.front()();
    EXPECT_EQ(window.destroyed, 1);
}

TEST_F(CloseTest, ClosingAMaximisedWindowStoresMaximisedAndKeepsTheNormalFrame) {
    window.normalFrame = {200, 100, 1300, 900};
    controls.toggleMaximize();         // saves the normal frame first
    window.normalFrame = {0, 0, 1, 1}; // whatever the system reports now is not stored
    // An empty dispose function means there is nothing to wait for, so the window is destroyed
    // within the close request itself.
    WindowCloseHandler handler(window, state, clock, {});
    handler.onCloseRequested();
    EXPECT_TRUE(preferences.windowMaximized());
    EXPECT_EQ(preferences.windowSize(), (Map{{"height", 900.0}, {"width", 1300.0}}));
    EXPECT_EQ(preferences.windowPosition(), (Map{{"x", 200.0}, {"y", 100.0}}));
    EXPECT_EQ(window.destroyed, 1);
}

} // namespace
} // namespace halvex::app
