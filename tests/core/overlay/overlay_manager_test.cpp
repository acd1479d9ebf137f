/*
 * Drives the overlay manager through simulated time against a scripted list of windows and checks
 * where it puts the overlay and when it shows it. Each tick looks for the game's window, reads its
 * rectangle and, when needed, repositions the overlay through a recording port. A game that fills
 * its monitor is shown at the first repositioning, others two minutes after their window was
 * found. Losing the window parks the overlay and starts both periods afresh. The last tests cover
 * how a window is recognised by its title, owner and place in the z-order.
 */
#include "overlay/overlay_manager.h"
#include "support/manual_live_timers.h"
#include "support/recording_crash_reporter.h"
#include "support/scripted_game_windows.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::overlay {
namespace {

using namespace std::chrono_literals;
using Window = test_support::ScriptedGameWindows::Window;

// Any handle but 0 will do, since the manager reports 0 when it has no game window.
constexpr WindowHandle kGame = 7;
// Windows owned by this process or the next one are passed to the manager as its own and are not
// taken for the game.
constexpr std::uint32_t kOverlayProcess = 1;
constexpr std::uint32_t kMainWindowProcess = 2;

// The overlay window as the follower drives it: every call in order, and the
// state they leave.
class RecordingOverlayWindow final : public OverlayWindowPort {
public:
    std::vector<std::string> calls;
    LogicalBounds bounds{0, 0, 1920, 1080};
    bool onTop = false;
    bool shown = false;
    // Runs inside setBounds: a nested tick, or an error.
    std::function<void()> duringSetBounds;

    // The call and the new bounds are recorded before the hook runs, so they remain visible even
    // when the hook throws or starts another tick.
    void setBounds(const LogicalBounds& b) override {
        calls.push_back("bounds " + text(b.left, b.top) + " " + text(b.width, b.height));
        bounds = b;
        if (duringSetBounds) {
            duringSetBounds();
        }
    }
    void setPosition(double left, double top) override {
        calls.push_back("position " + text(left, top));
        bounds.left = left;
        bounds.top = top;
    }
    void setSize(double width, double height) override {
        calls.push_back("size " + text(width, height));
        bounds.width = width;
        bounds.height = height;
    }
    void setAlwaysOnTop(bool top) override {
        calls.push_back(top ? "topmost" : "not topmost");
        onTop = top;
    }
    void show() override {
        calls.push_back("show");
        shown = true;
    }

    long count(const std::string& call) const { return std::count(calls.begin(), calls.end(), call); }

private:
    // A default stream prints six significant digits, so 2560 / 1.5 appears as 1706.67 and 960
    // without decimals. Expected call strings have to be written in that form.
    static std::string text(double a, double b) {
        std::ostringstream out;
        out << a << "," << b;
        return out.str();
    }
};

class OverlayManagerTest : public ::testing::Test {
protected:
    // The game's window at (0, 0), the only window there is.
    void game(std::int32_t width, std::int32_t height, std::string title = "F1 25") {
        // This replaces the whole list, so changes a test made to the earlier window, such as its
        // dpi or monitor, are gone afterwards.
        system.windows = {
            Window{.handle = kGame, .title = std::move(title), .rect = PhysicalRect{0, 0, width, height}}};
    }
    // The game's window has to be in the list: the result of find is dereferenced without a check,
    // so this cannot be used once the windows are cleared or replaced by another handle.
    Window& gameWindow() { return *system.find(kGame); }
    void ticks(int count) { timers.advance(count * OverlayManager::kTickInterval); }
    void start() { follower.startFollowingForza(); }
    // Started with the game's window already there, past the fresh period's
    // two repositions, the overlay shown.
    void startShown() {
        start();
        ticks(2);
        // A failing ASSERT leaves only this helper; the test that called it carries on.
        ASSERT_TRUE(follower.overlayShown());
        // Starting from empty records lets a test count just the calls and log lines its own steps
        // cause.
        window.calls.clear();
        logLines.clear();
    }

    test_support::ManualLiveTimers timers;
    test_support::ScriptedGameWindows system;
    RecordingOverlayWindow window;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    std::vector<std::string> logLines;
    // Declared last because it is built from pointers to the members above and its callbacks use
    // them. Members are destroyed in reverse order, so the manager goes before the timers, windows
    // and log it refers to. Its clock reads the same manual timers that fire its ticks, so the two
    // cannot drift apart.
    OverlayManager follower{{
        .locator = &system,
        .window = &window,
        .makeTimer = timers.factory(),
        .now = [this] { return live::SourceTime{} + timers.now(); },
        .reporter = reporter,
        .log = [this](std::string_view line) { logLines.emplace_back(line); },
        .ownProcesses = {kOverlayProcess, kMainWindowProcess},
    }};
};

struct FullscreenCase {
    const char* name;
    std::int32_t width;
    std::int32_t height;
    PhysicalRect monitor;
    bool shown;

    // The test framework finds this function by argument type and prints the case's name in place
    // of the raw bytes of the struct.
    friend void PrintTo(const FullscreenCase& c, std::ostream* os) { *os << c.name; }
};

class FullscreenGame : public OverlayManagerTest, public ::testing::WithParamInterface<FullscreenCase> {};

TEST_P(FullscreenGame, IsShownAtTheFirstRepositionOnlyWhenItFillsFourFifthsOfItsMonitor) {
    game(GetParam().width, GetParam().height);
    gameWindow().monitor = GetParam().monitor;
    start();
    ticks(1);
    EXPECT_EQ(follower.overlayShown(), GetParam().shown);
    EXPECT_EQ(window.shown, GetParam().shown);
    EXPECT_EQ(window.onTop, GetParam().shown);
    // The bounds follow the game window either way.
    EXPECT_EQ(window.bounds, (LogicalBounds{0, 0, double(GetParam().width), double(GetParam().height)}));
    ticks(10);
    EXPECT_EQ(follower.overlayShown(), GetParam().shown) << "the two minutes have not passed";
}

// Both sides must reach 0.8 of the monitor: 1536 / 1920 and 864 / 1080 are exactly that and pass,
// while 1535 / 1920 is just below and fails despite the full height. A monitor with no width is
// never counted as filled.
INSTANTIATE_TEST_SUITE_P(
    Table, FullscreenGame,
    ::testing::Values(FullscreenCase{"WholeMonitor", 1920, 1080, {0, 0, 1920, 1080}, true},
                      FullscreenCase{"ExactlyFourFifths", 1536, 864, {0, 0, 1920, 1080}, true},
                      FullscreenCase{"OnePixelNarrower", 1535, 1080, {0, 0, 1920, 1080}, false},
                      FullscreenCase{"MonitorWithoutSize", 1920, 1080, {0, 0, 0, 1080}, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(OverlayManagerTest, TheBoundsAreTheGameWindowInLogicalPixelsAndAreLogged) {
    game(2560, 1440);
    // 144 / 96 gives the scale 1.5, so 2560 x 1440 physical pixels become 1706.67 x 960 logical
    // ones.
    gameWindow().dpi = 144;
    gameWindow().monitor = PhysicalRect{0, 0, 2560, 1440};
    start();
    ticks(1);
    ASSERT_TRUE(follower.overlayBounds());
    EXPECT_DOUBLE_EQ(follower.overlayBounds()->width, 2560 / 1.5);
    EXPECT_DOUBLE_EQ(follower.overlayBounds()->height, 960);
    // Three calls place the window, then it is made topmost, placed once more and only then shown,
    // so it already has its final bounds when it becomes visible.
    EXPECT_EQ(window.calls,
              (std::vector<std::string>{"bounds 0,0 1706.67,960", "position 0,0", "size 1706.67,960",
                                        "topmost", "bounds 0,0 1706.67,960", "show"}));
    ASSERT_FALSE(logLines.empty());
    EXPECT_EQ(logLines.front(), "overlay-manager bounds physical=(0,0 2560x1440) "
                                "logical=(0.0,0.0 1706.7x960.0) dpiScale=1.500");
}

TEST_F(OverlayManagerTest, AnUnknownDpiCountsAsOneHundredPercent) {
    game(1920, 1080);
    system.windows.front().rect = PhysicalRect{-8, -8, 1912, 1072};
    // Taken literally, 0 / 96 would give a scale of 0 to divide by. The rectangle from -8 to 1912
    // therefore keeps its width of 1920.
    gameWindow().dpi = 0;
    start();
    ticks(1);
    ASSERT_FALSE(logLines.empty());
    EXPECT_EQ(logLines.front(), "overlay-manager bounds physical=(-8,-8 1920x1080) "
                                "logical=(-8.0,-8.0 1920.0x1080.0) dpiScale=1.000");
}

TEST_F(OverlayManagerTest, ASmallWindowIsFollowedWhileFreshAndIgnoredAfter) {
    game(1280, 99);
    start();
    ticks(2); // two repositions end the fresh period early
    // Each repositioning writes one log line, so the number of lines tells how many took place.
    EXPECT_EQ(logLines.size(), 2u);
    EXPECT_EQ(window.bounds, (LogicalBounds{0, 0, 1280, 99}));
    // 149 - 50 is still 99 px, so the move is ignored although the position changed. With a bottom
    // edge of 150 the height reaches 100 px, and that value is already enough.
    gameWindow().rect = PhysicalRect{50, 50, 1330, 149};
    ticks(5);
    EXPECT_EQ(logLines.size(), 2u) << "a 99 px window is not followed any more";
    EXPECT_EQ(window.bounds, (LogicalBounds{0, 0, 1280, 99}));

    gameWindow().rect = PhysicalRect{50, 50, 1330, 150};
    ticks(1);
    EXPECT_EQ(window.bounds, (LogicalBounds{50, 50, 1280, 100})) << "100 px is";
}

TEST_F(OverlayManagerTest, AWindowedGameFoundAtStartIsShownTwoMinutesLater) {
    game(1280, 720);
    start();
    // Stops one tick short of the two minutes; the single tick that follows lands exactly on the
    // limit, which shows that the limit is inclusive.
    timers.advance(OverlayManager::kShowAfter - OverlayManager::kTickInterval);
    EXPECT_FALSE(follower.overlayShown());
    EXPECT_EQ(window.count("show"), 0);
    ticks(1);
    EXPECT_TRUE(follower.overlayShown());
    EXPECT_EQ(window.calls.back(), "show");
    EXPECT_TRUE(window.onTop);
}

TEST_F(OverlayManagerTest, AWindowedGameThatAppearsLaterIsShownTwoMinutesAfterItWasFound) {
    start();
    ticks(5);
    game(1280, 720);
    ticks(1); // acquired now
    // The count runs from the tick that found the window, not from the start, so the five empty
    // ticks before it do not shorten the wait.
    timers.advance(OverlayManager::kShowAfter - OverlayManager::kTickInterval);
    EXPECT_FALSE(follower.overlayShown());
    ticks(1);
    EXPECT_TRUE(follower.overlayShown());
}

TEST_F(OverlayManagerTest, TwoTicksWithoutAChangeDoNothing) {
    game(1920, 1080);
    startShown();
    // After the fresh period an unchanged rectangle causes no repositioning at all, not even a
    // repeated call with the same bounds.
    ticks(2);
    EXPECT_TRUE(window.calls.empty());
    EXPECT_TRUE(logLines.empty());
    EXPECT_TRUE(follower.overlayShown());
}

TEST_F(OverlayManagerTest, AMovedGameWindowIsFollowedAtTheNextTick) {
    game(1920, 1080);
    startShown();
    ticks(5);
    gameWindow().rect = PhysicalRect{1920, 0, 3840, 1080};
    ticks(1);
    EXPECT_EQ(window.bounds, (LogicalBounds{1920, 0, 1920, 1080}));
    EXPECT_EQ(window.count("show"), 0) << "already shown";
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(OverlayManagerTest, ALostGameWindowParksTheOverlayAndForgetsBothTimes) {
    game(1280, 720);
    start();
    timers.advance(OverlayManager::kShowAfter);
    ASSERT_TRUE(follower.overlayShown());
    window.calls.clear();

    system.windows.clear();
    ticks(1);
    // The overlay is put away by moving it far off the desktop at 1 x 1; no hide call is involved.
    EXPECT_EQ(window.calls, (std::vector<std::string>{"bounds -10000,-10000 1,1"}));
    EXPECT_FALSE(follower.overlayShown());
    EXPECT_EQ(follower.gameWindow(), 0u);
    ticks(3);
    EXPECT_EQ(window.calls.size(), 1u) << "parked once";
    EXPECT_FALSE(follower.overlayBounds());

    // The same window back: a new fresh period and a new two-minute count.
    game(1280, 720);
    ticks(1);
    EXPECT_EQ(window.bounds, (LogicalBounds{0, 0, 1280, 720})) << "followed again";
    // Had the earlier time survived the loss, the overlay would be shown at once. Instead the full
    // two minutes run again from the tick that found the window.
    timers.advance(OverlayManager::kShowAfter - OverlayManager::kTickInterval);
    EXPECT_FALSE(follower.overlayShown());
    ticks(1);
    EXPECT_TRUE(follower.overlayShown());
}

TEST_F(OverlayManagerTest, AWindowThatStopsLookingFullScreenIsParkedUntilAllowedAgain) {
    game(1920, 1080);
    startShown();
    // 1280 / 1920 is about 0.67, below the four fifths, and the two minutes since the window was
    // found have not passed, so neither condition allows the overlay any longer.
    gameWindow().rect = PhysicalRect{0, 0, 1280, 720}; // the game left full screen
    ticks(1);
    EXPECT_FALSE(follower.overlayShown());
    EXPECT_EQ(window.calls.back(), "bounds -10000,-10000 1,1");
    // Every tick repositions now, so it comes back with the game.
    gameWindow().rect = PhysicalRect{0, 0, 1920, 1080};
    ticks(1);
    EXPECT_TRUE(follower.overlayShown());
    EXPECT_EQ(window.bounds, (LogicalBounds{0, 0, 1920, 1080}));
}

TEST_F(OverlayManagerTest, StopFollowingLeavesAShownOverlayWhereItIs) {
    game(1920, 1080);
    startShown();
    // Following ends and the shown flag is reset, but the window itself gets no call, unlike when
    // the game's window is lost.
    follower.stopFollowing();
    EXPECT_FALSE(follower.following());
    EXPECT_FALSE(follower.overlayShown());
    EXPECT_EQ(follower.gameWindow(), 0u);
    system.windows.clear();
    ticks(10);
    EXPECT_TRUE(window.calls.empty());
    EXPECT_EQ(window.bounds, (LogicalBounds{0, 0, 1920, 1080}));
    // No timer may be left behind, or a later tick would go on moving the overlay after following
    // has ended.
    EXPECT_EQ(timers.activeTimers(), 0u);
}

TEST_F(OverlayManagerTest, WithoutAGameWindowTheOverlayIsNeverTouched) {
    system.windows = {Window{.handle = 3, .title = "Terminal"}};
    start();
    ticks(20);
    EXPECT_TRUE(follower.following());
    EXPECT_TRUE(window.calls.empty()) << "never shown, so never parked";
    EXPECT_TRUE(logLines.empty());
}

TEST_F(OverlayManagerTest, ATickDuringARepositioningSkipsItsOwn) {
    game(1920, 1080);
    startShown();
    gameWindow().rect = PhysicalRect{50, 0, 1970, 1080};
    int nested = 0;
    window.duringSetBounds = [&] {
        // Only the first setBounds starts a nested tick. Without the counter, each further call
        // from the same or a later repositioning would move the clock on again.
        if (nested++ == 0) {
            gameWindow().rect = PhysicalRect{100, 0, 2020, 1080};
            ticks(1); // the next tick starts before this one has finished
        }
    };
    ticks(1);
    EXPECT_EQ(logLines.size(), 1u) << "one repositioning";
    // The outer tick had read the rectangle at 50 before the hook moved the window to 100, and it
    // finishes with what it read.
    EXPECT_EQ(window.bounds, (LogicalBounds{50, 0, 1920, 1080}));
    // The skipped tick's move is picked up by the next one.
    window.duringSetBounds = {};
    ticks(1);
    EXPECT_EQ(window.bounds, (LogicalBounds{100, 0, 1920, 1080}));
    EXPECT_EQ(window.count("show"), 0) << "shown all along";
}

TEST_F(OverlayManagerTest, AChangeOfGameWindowWaitsBeforeFollowingTheNewOne) {
    game(1920, 1080);
    startShown();
    // The new window gets a monitor of its own size, so it still fills the screen and needs no
    // two-minute wait.
    system.windows = {Window{.handle = 8,
                             .title = "F1 25",
                             .rect = PhysicalRect{0, 0, 2560, 1440},
                             .monitor = PhysicalRect{0, 0, 2560, 1440}}};
    ticks(1);
    // The new handle is taken at once; only the repositioning is put off, so for the length of the
    // pause the overlay keeps the old window's bounds.
    EXPECT_EQ(follower.gameWindow(), 8u);
    EXPECT_TRUE(window.calls.empty()) << "the changing tick waits 300 ms";
    timers.advance(OverlayManager::kWindowChangePause);
    EXPECT_EQ(window.bounds, (LogicalBounds{0, 0, 2560, 1440}));
    EXPECT_TRUE(follower.overlayShown());
}

TEST_F(OverlayManagerTest, StopFollowingCancelsAPausedTick) {
    game(1920, 1080);
    startShown();
    system.windows = {Window{.handle = 8, .title = "F1 25", .rect = PhysicalRect{0, 0, 2560, 1440}}};
    ticks(1);
    // The tick is still waiting out its pause here. Stopping has to cancel that wait as well as
    // the regular timer, or the overlay would be moved to the new window afterwards.
    follower.stopFollowing();
    timers.advance(OverlayManager::kWindowChangePause);
    EXPECT_TRUE(window.calls.empty());
    EXPECT_EQ(timers.activeTimers(), 0u);
}

TEST_F(OverlayManagerTest, AnErrorInARepositioningIsReportedAndTheNextTickTriesAgain) {
    game(1920, 1080);
    start();
    // The first setBounds throws, so the repositioning ends before the overlay can be shown. The
    // error is caught and reported once, and the ticking goes on.
    window.duringSetBounds = [] { throw std::runtime_error("window gone"); };
    ticks(1);
    ASSERT_EQ(reporter->exceptions().size(), 1u);
    EXPECT_EQ(reporter->exceptions().front().what, "window gone");
    EXPECT_FALSE(follower.overlayShown());
    window.duringSetBounds = {};
    ticks(1);
    EXPECT_TRUE(follower.overlayShown());
}

TEST_F(OverlayManagerTest, AnUnreadableRectangleKeepsTheLastBounds) {
    game(1920, 1080);
    startShown();
    // An empty rectangle stands for a failed read. It does not count as a lost window, so the
    // overlay is neither parked nor moved.
    gameWindow().rect.reset();
    ticks(3);
    EXPECT_TRUE(window.calls.empty());
    EXPECT_TRUE(follower.overlayShown());
    // A missing monitor stops the repositioning before any bounds are set. That differs from a
    // monitor without a size, where the bounds still follow and only showing is refused.
    gameWindow().monitor.reset();
    gameWindow().rect = PhysicalRect{10, 0, 1930, 1080};
    ticks(1);
    EXPECT_EQ(window.bounds, (LogicalBounds{0, 0, 1920, 1080})) << "no monitor: the repositioning fails";
}

// --- Finding the game's window

TEST_F(OverlayManagerTest, AnExactTitleWinsOverAWindowHigherUpThatOnlyMatchesItsNormalForm) {
    // The second window matches its title exactly and is found although it is lower in the order
    // and not visible. Once it is removed, the first one is reached through its normal form, with
    // spaces and the sign stripped.
    system.windows = {Window{.handle = 3, .title = "  F1\u00ae 25  "},
                      Window{.handle = 4, .title = "Forza Motorsport", .visible = false}};
    EXPECT_EQ(follower.findForzaWindow(), 4u);
    system.windows.pop_back();
    EXPECT_EQ(follower.findForzaWindow(), 3u);
}

TEST_F(OverlayManagerTest, TheWalkTakesTheTopmostVisibleGameWindow) {
    // The list runs from top to bottom. Handle 3 is passed over as invisible, 4 because other
    // words follow the game's name and 5 because it has no title, which leaves 6. None of these
    // titles is an exact match, so the walk decides.
    system.windows = {Window{.handle = 3, .title = "Project Motor Racing Playtest 0.9.1", .visible = false},
                      Window{.handle = 4, .title = "F1 25 review \u2013 YouTube \u2014 Mozilla Firefox"},
                      Window{.handle = 5, .title = ""},
                      Window{.handle = 6, .title = "Project Motor Racing Playtest 0.9.1"},
                      Window{.handle = 9, .title = "EA SPORTS\u2122 F1\u00ae 25 "}};
    EXPECT_EQ(follower.findForzaWindow(), 6u);
    system.windows.erase(system.windows.begin() + 3);
    EXPECT_EQ(follower.findForzaWindow(), 9u);
    system.windows.pop_back();
    EXPECT_EQ(follower.findForzaWindow(), 0u) << "a browser tab is not the game";
}

TEST_F(OverlayManagerTest, WindowsOfThisProgramAreNeverTheGame) {
    // The first title is an exact match and the second matches by its normal form, so ownership
    // has to be checked on both ways of finding a window.
    system.windows = {Window{.handle = 3, .title = "F1 25", .process = kOverlayProcess},
                      Window{.handle = 4, .title = "F1 25 2025", .process = kMainWindowProcess}};
    EXPECT_EQ(follower.findForzaWindow(), 0u);
    system.windows.push_back(Window{.handle = 5, .title = "f1 25", .process = 4242});
    EXPECT_EQ(follower.findForzaWindow(), 5u);
}

TEST_F(OverlayManagerTest, AZOrderThatLeadsBackEndsTheWalk) {
    system.windows = {Window{.handle = 3, .title = "Explorer"}, Window{.handle = 4, .title = "Terminal"}};
    // Below the last window comes handle 3 again, a loop. The walk has to notice this and return
    // 0, or it would never end.
    system.belowLast = 3;
    EXPECT_EQ(follower.findForzaWindow(), 0u);
}

struct TitleCase {
    const char* title;
    const char* normal;
    bool matches;
};

class WindowTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(WindowTitle, NormalFormAndKnownTitleTest) {
    // The normal form is lower case, drops the trademark signs, turns punctuation into blanks,
    // merges runs of blanks and trims the ends: 0.9.1 becomes 0 9 1.
    EXPECT_EQ(normalizeWindowTitle(GetParam().title), GetParam().normal);
    EXPECT_EQ(matchesKnownTitle(GetParam().title), GetParam().matches);
}

// A title matches when it begins with a known fragment and nothing but numbers follows. That
// accepts a playtest with version 0 9 1, but refuses one followed by "build v2", a title with
// words in front, and an empty normal form.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowTitle,
    ::testing::Values(
        TitleCase{"EA SPORTS\u2122 F1\u00ae 25", "ea sports f1 25", true},
        TitleCase{"ProjectMotorRacing 64bit (D3D12)", "projectmotorracing 64bit d3d12", true},
        TitleCase{"  F1\u00ae 25  ", "f1 25", true},
        TitleCase{"Project Motor Racing Playtest 0.9.1", "project motor racing playtest 0 9 1", true},
        TitleCase{"Forza Motorsport", "forza motorsport", true}, TitleCase{"F125", "f125", true},
        TitleCase{"F1 25 review - YouTube", "f1 25 review youtube", false},
        TitleCase{"Watching F1 25", "watching f1 25", false},
        TitleCase{"Project Motor Racing Playtest Build v2", "project motor racing playtest build v2", false},
        TitleCase{"\u2122\u00ae", "", false}, TitleCase{"", "", false}));

// Known titles that differ only in signs or case share one normal form and appear once, in order
// of first appearance. The form without a blank comes last, since normalising cannot produce it
// from the spaced titles.
TEST(WindowTitleFragments, AreTheKnownTitlesNormalFormsOnceEachAndF125) {
    EXPECT_EQ(
        windowTitleFragments(),
        (std::vector<std::string>{"forza motorsport", "f1 25", "ea sports f1 25", "project motor racing",
                                  "projectmotorracing 64bit d3d12", "project motor racing playtest",
                                  "project motor racing preview", "f125"}));
}

} // namespace
} // namespace halvex::overlay
