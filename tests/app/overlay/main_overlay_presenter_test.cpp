// The overlay screen's frame on the manual clock: the log's session start,
// displayData with its grace, the box-box call, the graph feed, the blink,
// the panels' visibility and the sample laps.

#include "app/overlay/main_overlay_presenter.h"
#include "app/shell/overlay_window.h"
#include "overlay_rig.h"
#include "support/strategy_stints.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using model::TireType;
using overlay::testing::Frame;
using test_support::stint;

// Each test calls start() itself, because settings, viewport and log must be in their final state
// before the presenter is built. After that, time moves only through rig.clock and race data
// arrives through rig.feed().
class MainOverlayPresenterTest : public ::testing::Test {
protected:
    // The same flag goes to the rig and the log, so that controller and log file agree on the
    // mode.
    explicit MainOverlayPresenterTest(bool editing = false)
        : rig(editing)
        , log(rig.folder.path(), editing) {}

    // The controller is initialised before the presenter that works on it is created and started.
    void start() {
        rig.controller->onInit();
        auto shift = std::make_unique<testing::FakeSound>();
        auto box = std::make_unique<testing::FakeSound>();
        // Ownership of both sounds moves into the presenter below. These plain pointers only look
        // at them and must not be used once the presenter has let the sounds go.
        shiftSound = shift.get();
        boxSound = box.get();
        presenter = std::make_unique<MainOverlayPresenter>(MainOverlayPresenter::Dependencies{
            .controller = rig.controller.get(),
            .settings = &rig.settings,
            .clock = rig.clock,
            .reporter = rig.reporter,
            .log = &log,
            .layoutStore = rig.layoutBox,
            .simulatedViewport = viewport,
            .platformName = "windows",
            .shiftSound = std::move(shift),
            .boxSound = std::move(box),
            .feedTelemetryGraph = [this] { ++graphFeeds; },
            .clearTelemetryGraph = [this] { ++graphClears; },
            .afterFrame = {},
        });
        presenter->start();
    }

    // The lap on which the plan pits, in the notification after sector 2.
    void onThePitLap() {
        // The state is written straight into the tracker, without frames. Lap 12 is the last of
        // the first stint, with no stint laps left, and 12 + 18 gives the 30 laps in total. Sector
        // 3 with sectorJustFinished set is the moment after sector 2.
        auto& s = rig.controller->tracker().mutableState();
        s.strategy = {stint(TireType::Medium, 12, 12), stint(TireType::Hard, 18)};
        s.totalLaps = 30;
        s.stintLapsLeft = 0;
        s.lapNumber = 12;
        s.currentSector = 3;
        s.sectorJustFinished = true;
    }

    testing::OverlayRig rig;
    // Comes after the rig because its constructor needs the path of the rig's folder.
    shell::OverlayLog log;
    std::optional<shell::SimViewport> viewport;
    testing::FakeSound* shiftSound = nullptr;
    testing::FakeSound* boxSound = nullptr;
    // Counted by the callbacks given to the presenter, in place of a real graph.
    int graphFeeds = 0;
    int graphClears = 0;
    // Declared last so that it is destroyed first: it holds pointers to the log and to the rig's
    // controller and settings, which must outlive it.
    std::unique_ptr<MainOverlayPresenter> presenter;
};

// The same fixture in editing mode. The test framework creates fixtures without arguments, so the
// mode is fixed by the class.
class EditingOverlayPresenterTest : public MainOverlayPresenterTest {
protected:
    EditingOverlayPresenterTest()
        : MainOverlayPresenterTest(true) {}
};

// The presenter, the overlay window and the test write through the same log object. Their lines
// must follow the two start lines in the order of the calls.
TEST_F(EditingOverlayPresenterTest, TheLogStartsInTheEditingFileAndItsWritersKeepTheirOrder) {
    start();
    QQuickWindow window;
    OverlayWindow overlayWindow(window, true, log, rig.clock);
    presenter->log().append("viewport change real=1920.0x1080.0");
    overlayWindow.log("monitor line");
    log.append("follower line");
    EXPECT_EQ(
        testing::logMessages(rig.folder.path() / "logs" / "overlay_editing.log"),
        (std::vector<std::string>{"--- session start ---", "mode=editing simViewport=null platform=windows",
                                  "viewport change real=1920.0x1080.0", "monitor line", "follower line"}));
    // The mode alone picks the file; an editing session leaves no runtime log behind.
    EXPECT_FALSE(std::filesystem::exists(rig.folder.path() / "logs" / "overlay_runtime.log"));
}

TEST_F(MainOverlayPresenterTest, TheOverlayWindowIsSeeThroughAndLetsTheMouseThrough) {
    start();
    QQuickWindow window;
    OverlayWindow overlayWindow(window, false, log, rig.clock);
    overlayWindow.show();
    // Without an alpha channel the transparent window would cover the game in black.
    EXPECT_EQ(window.requestedFormat().alphaBufferSize(), 8);
    EXPECT_EQ(window.color(), QColor(Qt::transparent));
    EXPECT_TRUE(window.flags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(window.flags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(EditingOverlayPresenterTest, EditingModeShowsTheSampleLapsAndFeedsTheGraphWithoutTelemetry) {
    start();
    ASSERT_EQ(presenter->exampleList().size(), 10u);
    EXPECT_EQ(presenter->exampleList().front().lapNumber, 10);
    EXPECT_DOUBLE_EQ(presenter->exampleList().front().lapTime, 420.0);
    EXPECT_EQ(presenter->exampleList().back().lapNumber, 1);
    EXPECT_DOUBLE_EQ(presenter->exampleList().back().lapTime, 42.0);
    // Ten feeds in 160 ms make one every 16 ms.
    rig.clock->advance(160ms);
    EXPECT_EQ(graphFeeds, 10);
    // Editing mode has no client for the user id, unlike the runtime start in the next test.
    EXPECT_EQ(rig.controller->userIdClient(), nullptr);
}

TEST_F(MainOverlayPresenterTest, TheRuntimeStartAsksTheMainWindowForTheUserId) {
    start();
    // The answer need not be there when start() returns, so the test waits for it before
    // comparing.
    ASSERT_TRUE(testing::waitFor([&] { return rig.controller->userId().has_value(); }));
    EXPECT_EQ(rig.controller->userId(), std::optional<std::string>("user-1"));
}

TEST_F(MainOverlayPresenterTest, TheRuntimeLogNamesTheSimulatedViewport) {
    // Set before start(), which copies the viewport into the presenter's dependencies; a later
    // change would not reach it.
    viewport = shell::SimViewport{1920, 1080};
    start();
    const auto messages = testing::logMessages(rig.folder.path() / "logs" / "overlay_runtime.log");
    // Stops the test before the index below could run past the end. Entry 0 is the session start
    // line, entry 1 the mode line.
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[1], "mode=runtime simViewport=1920.0x1080.0 platform=windows");
    EXPECT_EQ(presenter->simulatedViewportSize(), QSizeF(1920, 1080));
}

TEST_F(MainOverlayPresenterTest, AnUnwritableLogFolderGivesNoLogAndNoError) {
    // A plain file takes the place of the folder, so no log folder can be made beneath it.
    std::ofstream(rig.folder.path() / "blocked") << "a file";
    // Replaced before start(), so the presenter's start lines already go to the disabled log.
    log = shell::OverlayLog(rig.folder.path() / "blocked", false);
    start();
    presenter->log().append("lost");
    EXPECT_FALSE(log.enabled());
    EXPECT_TRUE(rig.reporter->messages().empty());
    EXPECT_TRUE(rig.reporter->exceptions().empty());
}

TEST_F(MainOverlayPresenterTest, ThePanelsStayThroughSixSecondsOfRaceOffAndGoAtSeven) {
    start();
    QSignalSpy shown(presenter.get(), &MainOverlayPresenter::displayDataChanged);
    EXPECT_FALSE(presenter->displayData());
    ASSERT_TRUE(rig.feed(Frame{}));
    EXPECT_TRUE(presenter->displayData());

    // Off for 6 s, then on again: the panels never go.
    ASSERT_TRUE(rig.feed(Frame{.raceOn = false}));
    ASSERT_FALSE(rig.controller->raceOn());
    // Six seconds are within the 7 s grace.
    rig.clock->advance(6s);
    EXPECT_TRUE(presenter->displayData());
    ASSERT_TRUE(rig.feed(Frame{}));
    // Now 10 s after the race first went off. A countdown not cancelled by the new frame would
    // have ended at 7 s and hidden the panels.
    rig.clock->advance(4s);
    EXPECT_TRUE(presenter->displayData());

    // Off for good: they go 7 s after the race went off.
    ASSERT_TRUE(rig.feed(Frame{.raceOn = false}));
    // 6.9 s after the second race-off the panels are still there; 200 ms more takes it to 7.1 s,
    // past the limit.
    rig.clock->advance(6900ms);
    EXPECT_TRUE(presenter->displayData());
    rig.clock->advance(200ms);
    EXPECT_FALSE(presenter->displayData());
    // One change to shown and one to hidden. The 6 s gap caused none.
    EXPECT_EQ(shown.count(), 2);
}

TEST_F(MainOverlayPresenterTest, TheBoxBoxCallSoundsOnceAndIsArmedAgainWhenTheNotificationCloses) {
    start();
    // Prepared during start(), well before any call is due.
    EXPECT_EQ(boxSound->prepared, "sounds/box_this_lap.wav");
    EXPECT_EQ(shiftSound->prepared, "") << "the shift sound is off by default";
    onThePitLap();
    rig.clock->advance(1s);
    EXPECT_EQ(boxSound->plays, 1);
    // Tells the presenter that playback has ended; the notification itself is still open.
    boxSound->complete();
    EXPECT_TRUE(presenter->boxSoundPlayed());
    rig.clock->advance(3s);
    EXPECT_EQ(boxSound->plays, 1) << "once per notification";

    // Clearing this flag closes the notification. On a later tick the presenter stops the sound
    // and arms the call again, which allows the second play below.
    rig.controller->tracker().mutableState().sectorJustFinished = false;
    rig.clock->advance(1s);
    EXPECT_FALSE(presenter->boxSoundPlayed());
    EXPECT_EQ(boxSound->stops, 1);
    rig.controller->tracker().mutableState().sectorJustFinished = true;
    rig.clock->advance(1s);
    EXPECT_EQ(boxSound->plays, 2);
}

TEST_F(MainOverlayPresenterTest, TheBoxBoxCallNeverSoundsOnTheFinalLap) {
    start();
    onThePitLap();
    // Must follow onThePitLap(), which sets lap 12. Lap 30 of 30 is the final lap, while all other
    // conditions for the call still hold.
    rig.controller->tracker().mutableState().lapNumber = 30;
    rig.clock->advance(5s);
    EXPECT_EQ(boxSound->plays, 0);
}

TEST_F(MainOverlayPresenterTest, WithTheBoxBoxSoundOffNothingIsPreparedOrPlayed) {
    // Both switches are set before start(), where the sounds are prepared. Turning one off and the
    // other on shows that they do not affect each other.
    rig.settings.setBoxBoxSound(false);
    rig.settings.setOptimalShiftSound(true);
    start();
    EXPECT_EQ(boxSound->prepared, "");
    EXPECT_EQ(shiftSound->prepared, "sounds/shift_sound.wav");
    onThePitLap();
    rig.clock->advance(5s);
    EXPECT_EQ(boxSound->plays, 0);
}

TEST_F(MainOverlayPresenterTest, TheGraphIsFedOnlyWhileItsPanelIsOnAndTheScreenIsLive) {
    start();
    rig.clock->advance(160ms);
    EXPECT_EQ(graphFeeds, 0) << "no race, no data shown";
    ASSERT_TRUE(rig.feed(Frame{}));
    // Reset so that only the next 160 ms count: ten feeds at one every 16 ms.
    graphFeeds = 0;
    rig.clock->advance(160ms);
    EXPECT_EQ(graphFeeds, 10);

    rig.inputs->press(model::OverlayAction::toggleOverlay);
    graphFeeds = 0;
    rig.clock->advance(160ms);
    EXPECT_EQ(graphFeeds, 0) << "the overlay is hidden";
    // Shows the overlay again, so that the graph's setting is the only thing left that can stop
    // the feed.
    rig.inputs->press(model::OverlayAction::toggleOverlay);

    rig.settings.setTelemetryGraphOverlay(false);
    rig.clock->advance(160ms);
    EXPECT_EQ(graphFeeds, 0) << "the graph's setting is off";
}

TEST_F(MainOverlayPresenterTest, ThePanelsVisibilityComesFromTheirSettings) {
    rig.settings.setRadarOverlay(false);
    rig.settings.setAccelerometerOverlay(false);
    start();
    const auto map = presenter->panelVisibilityMap();
    // The map has an entry for hidden panels too, so its size stays at ten with two of them off.
    EXPECT_EQ(map.size(), 10);
    EXPECT_FALSE(map.value(QStringLiteral("radarOverlay")).toBool());
    EXPECT_FALSE(map.value(QStringLiteral("accelerometer")).toBool());
    EXPECT_TRUE(map.value(QStringLiteral("telemetryGraph")).toBool());
    EXPECT_TRUE(presenter->panelVisible("lapTimesWidget"));
}

TEST_F(MainOverlayPresenterTest, TheBlinkTogglesEvery700Ms) {
    start();
    QSignalSpy blink(presenter.get(), &MainOverlayPresenter::blinkChanged);
    EXPECT_TRUE(presenter->blink());
    rig.clock->advance(700ms);
    EXPECT_FALSE(presenter->blink());
    // One toggle at 700 ms and three more in 2100 ms make four signals.
    rig.clock->advance(2100ms);
    EXPECT_EQ(blink.count(), 4);
}

TEST_F(MainOverlayPresenterTest, TheCloseStopsItsTimersAndClearsTheGraph) {
    start();
    // With live data the graph is being fed, so the close has running work to stop.
    ASSERT_TRUE(rig.feed(Frame{}));
    presenter->close();
    rig.controller->onClose();
    // The clock counts the timers of presenter and controller together, so zero needs both to have
    // closed.
    EXPECT_EQ(rig.clock->activeTimers(), 0u);
    EXPECT_EQ(graphClears, 1);
    EXPECT_EQ(presenter->shiftSound(), nullptr) << "the sounds are released";
}

} // namespace
} // namespace halvex::app
