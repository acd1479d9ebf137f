/*
 * Drives the overlay monitor tick by tick against a fake window system and checks what it asks of
 * it. On a tick the monitor mends lost extended styles, then decides whether the overlay belongs
 * on top by comparing the game's process with the one in the foreground. It passes that decision
 * on when it changes, or again after a repair. The tests set the fake's answers between ticks and
 * read its recorded calls, so no real window or timer is needed.
 */
#include "shell/overlay_monitor.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::shell {
namespace {

using namespace win32;

// The styles of a normal, click-through overlay; a window with all of these bits needs no repair.
constexpr std::uint32_t kHealthyEx = kWsExLayered | kWsExNoActivate | kWsExTransparent | kWsExTopmost;

// A window system whose answers the test sets, recording what the monitor asks of it.
struct FakeWindowSystem final : OverlayMonitorPorts {
    // The defaults describe the plain good case: an overlay with healthy styles, shown over a game
    // whose process 500 is also in the foreground. A test changes only what it is about; a window
    // value of 0 stands for no window.
    std::uintptr_t overlay = 1234;
    std::uint32_t exStyle = kHealthyEx;
    std::uintptr_t game = 77;
    // False stands for an overlay parked off-screen.
    bool followerShows = true;
    std::optional<std::uint32_t> gamePid = 500;
    std::optional<std::uint32_t> foreground = 500;

    int repairs = 0;
    int processLookUps = 0;
    // Keeps every call in order, so a needless repeat shows up as well as a wrong value.
    std::vector<bool> alwaysOnTopCalls;
    std::vector<std::string> lines;

    std::uintptr_t overlayWindow() override { return overlay; }
    std::uint32_t readExStyle(std::uintptr_t) override { return exStyle; }
    // Uses the real style rule and stores the result, so the next read sees the repaired value and
    // a second repair would be a fault of the monitor. The plain style is passed as 0 because only
    // the extended one is kept here.
    std::uint32_t applyNormalOverlayStyles(std::uintptr_t) override {
        ++repairs;
        exStyle = overlayWindowStyles({0, exStyle}, false).exStyle;
        return exStyle;
    }
    std::uintptr_t findGameWindow() override { return game; }
    bool followerShowsOverlay() override { return followerShows; }
    std::optional<std::uint32_t> processOfWindow(std::uintptr_t) override {
        ++processLookUps;
        return gamePid;
    }
    std::optional<std::uint32_t> foregroundProcess() override { return foreground; }
    void setAlwaysOnTop(bool onTop) override { alwaysOnTopCalls.push_back(onTop); }
    void log(const std::string& line) override { lines.push_back(line); }
};

TEST(OverlayMonitor, KeepsTheOverlayOnTopOnlyWhileTheGameHasTheFocus) {
    FakeWindowSystem system;
    OverlayMonitor monitor(system);
    monitor.start();

    monitor.tick();
    monitor.tick();
    EXPECT_EQ(system.alwaysOnTopCalls, (std::vector<bool>{true})) << "a second tick changes nothing";

    // Process 900 is not the game's 500, so the overlay must drop from the top, and come back once
    // 500 has the focus again. That adds one call for each change.
    system.foreground = 900;
    monitor.tick();
    system.foreground = 500;
    monitor.tick();
    EXPECT_EQ(system.alwaysOnTopCalls, (std::vector<bool>{true, false, true}));

    // With no foreground process there is nothing to compare, so the last decision stays and the
    // count remains 3.
    system.foreground.reset();
    monitor.tick();
    EXPECT_EQ(system.alwaysOnTopCalls.size(), 3u) << "no foreground window: no change";
    EXPECT_TRUE(system.lines.empty()) << "healthy styles are never logged";
}

TEST(OverlayMonitor, ForgetsTheGameWhenItsWindowIsGoneAndChangesNothingWhileParked) {
    FakeWindowSystem system;
    OverlayMonitor monitor(system);
    monitor.start();
    // The process is already known after start, before the first tick.
    ASSERT_EQ(monitor.gameProcess(), 500u);

    // Losing the window clears the remembered process but makes no on-top call, as there is no
    // game to decide for.
    system.game = 0;
    monitor.tick();
    EXPECT_FALSE(monitor.gameProcess().has_value());
    EXPECT_TRUE(system.alwaysOnTopCalls.empty());

    // A new game window is there, but while the overlay is parked the tick ends before the process
    // is looked up.
    system.game = 78;
    system.followerShows = false;
    monitor.tick();
    EXPECT_TRUE(system.alwaysOnTopCalls.empty()) << "parked off-screen";
    EXPECT_FALSE(monitor.gameProcess().has_value()) << "not looked up while parked";

    // The new process must replace the old 500. If the old id were still in use, a foreground of
    // 600 would turn on-top off instead of on.
    system.followerShows = true;
    system.gamePid = 600;
    system.foreground = 600;
    monitor.tick();
    EXPECT_EQ(monitor.gameProcess(), 600u) << "the new game's process is looked up";
    EXPECT_EQ(system.alwaysOnTopCalls, (std::vector<bool>{true}));
}

// A window without a process is not remembered as looked up, so each tick tries again: one look-up
// at the start plus one at the tick makes 2.
TEST(OverlayMonitor, NoProcessForTheGameWindowEndsTheTick) {
    FakeWindowSystem system;
    system.gamePid.reset();
    OverlayMonitor monitor(system);
    monitor.start();
    monitor.tick();
    EXPECT_TRUE(system.alwaysOnTopCalls.empty());
    EXPECT_EQ(system.processLookUps, 2) << "looked up at the start and again at the tick";
}

struct DriftCase {
    const char* name;
    // The style bit taken away from the healthy value before the monitor starts.
    std::uint32_t cleared;
};

class OverlayMonitorDrift : public testing::TestWithParam<DriftCase> {};

TEST_P(OverlayMonitorDrift, RepairsAndLogsAClearedStyleBit) {
    FakeWindowSystem system;
    system.exStyle = kHealthyEx & ~GetParam().cleared;
    // Kept before the monitor runs, because the repair overwrites exStyle and the log line needs
    // both the old and the new value.
    const std::uint32_t before = system.exStyle;
    OverlayMonitor monitor(system);
    monitor.start();
    monitor.tick();
    // Start and the first tick together must make one repair and one log line, not one each.
    EXPECT_EQ(system.repairs, 1);
    ASSERT_EQ(system.lines.size(), 1u);
    EXPECT_EQ(system.lines[0], overlayStyleRepairLine(1234, before, system.exStyle));
    EXPECT_FALSE(overlayStylesNeedRepair(system.exStyle));

    monitor.tick();
    EXPECT_EQ(system.repairs, 1) << "a healthy tick repairs nothing";
    EXPECT_EQ(system.lines.size(), 1u);
}

// Topmost is not among the bits, because its loss alone does not call for a repair; that bit
// follows the on-top decision.
INSTANTIATE_TEST_SUITE_P(Bits, OverlayMonitorDrift,
                         testing::Values(DriftCase{"Layered", kWsExLayered},
                                         DriftCase{"NoActivate", kWsExNoActivate},
                                         DriftCase{"Transparent", kWsExTransparent}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(OverlayMonitor, ARepairDoesNotLeaveTheOverlayAboveOtherProgramsWhenTheDecisionWasOff) {
    FakeWindowSystem system;
    system.foreground = 900; // another program has the focus
    OverlayMonitor monitor(system);
    monitor.start();
    monitor.tick();
    // The first decision is passed on even when it is "off", so this call is the baseline for the
    // one after the repair.
    ASSERT_EQ(system.alwaysOnTopCalls, (std::vector<bool>{false}));

    // The repair writes topmost styles; the same "off" decision must be applied again.
    system.exStyle &= ~kWsExNoActivate;
    monitor.tick();
    EXPECT_EQ(system.repairs, 1);
    EXPECT_EQ(system.alwaysOnTopCalls, (std::vector<bool>{false, false}));
}

// An extended style of 0 would call for a repair if it were read, so zero repairs shows that the
// missing handle is checked first.
TEST(OverlayMonitor, WithoutAWindowHandleNoStylesAreReadOrLogged) {
    FakeWindowSystem system;
    system.overlay = 0;
    system.exStyle = 0;
    OverlayMonitor monitor(system);
    monitor.start();
    monitor.tick();
    EXPECT_EQ(system.repairs, 0);
    EXPECT_TRUE(system.lines.empty());
    EXPECT_EQ(system.alwaysOnTopCalls, (std::vector<bool>{true})) << "the decision still runs";
}

} // namespace
} // namespace halvex::shell
