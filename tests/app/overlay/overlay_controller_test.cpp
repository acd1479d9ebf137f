// The overlay's controller on the manual clock: its start and close, the
// five input actions and the back-channel file they write, the pre-race
// input flag and the exit of an editing overlay.

#include "app/input/input_binding_manager.h"
#include "input/fake_game_controllers.h"
#include "input/fake_input_services.h"
#include "model/file_io.h"
#include "overlay_rig.h"

#include <chrono>
#include <string>
#include <vector>

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using model::OverlayAction;
using model::TireType;
using nlohmann::json;
using overlay::testing::Frame;

// Drives an OverlayController through a rig: the tests feed telemetry frames, press fake input
// actions and move a manual clock, then read the controller's getters, the back-channel file, the
// reporter's messages and the rig's event log. The fixture builds the controller but does not
// start it, so a test sets its hooks on the rig first and then calls onInit. Tests of the lap and
// tyre actions next put the car behind the start line, because presses past it change nothing.
// Tests of editing mode build a rig of their own with true.
class OverlayControllerTest : public ::testing::Test {
protected:
    // The car on the grid, behind the start line, the race on.
    void onTheGrid() { ASSERT_TRUE(rig.feed(Frame{.distance = -0.2})); }

    // Reads the file from disk at each call, so a result shows the last write and nothing cached.
    // A missing file gives a null json and broken text a discarded one, as the parse runs with
    // exceptions off. Getting a number from either throws, which fails the test.
    json written() const {
        const auto text = model::readWholeFile(rig.backChannelFile());
        return text ? json::parse(*text, nullptr, false) : json();
    }

    testing::OverlayRig rig;
    // Bound to an object the rig owns, so rig must stay declared above it: members are initialised
    // in the order of their declaration.
    OverlayController& controller = *rig.controller;
};

// The order is seen from inside the start: two hooks run while onInit makes the inputs and the
// observer, and each notes what is already up at that moment.
TEST_F(OverlayControllerTest, StartsTheTickerThenTheInputsTheListenerTheFolderAndTheObserver) {
    std::filesystem::create_directories(rig.sharedPath());
    // Without further options this replaces the folder's permission bits, leaving access to the
    // owner alone.
    std::filesystem::permissions(rig.sharedPath(), std::filesystem::perms::owner_all);
    // A file left by an earlier run. The observer hook below looks whether it has gone by then.
    std::ofstream(rig.backChannelFile()) << R"({"totalLaps":"40","lastUpdate":1})";
    std::vector<std::string> seen;
    // Both hooks must be in place before onInit, which is where they are called.
    rig.onInputsMade = [&] {
        seen.push_back(std::string("inputs: ticker ") +
                       (controller.link().tickerIntervalMs() > 0 && rig.clock->activeTimers() > 0
                            ? "running"
                            : "stopped") +
                       ", listener " + (controller.link().listening() ? "bound" : "not bound"));
    };
    rig.onObserverMade = [&] {
        seen.push_back(std::string("observer: listener ") +
                       (controller.link().listening() ? "bound" : "not bound") + ", old file " +
                       (std::filesystem::exists(rig.backChannelFile()) ? "kept" : "deleted"));
    };

    controller.onInit();

    // The first entry puts the ticker before the inputs and the listener after them. The second
    // puts the listener and the removal of the old file before the observer.
    EXPECT_EQ(seen, (std::vector<std::string>{"inputs: ticker running, listener not bound",
                                              "observer: listener bound, old file deleted"}));
    // The two lap actions get press handlers, since a held key repeats until its release. The
    // other three get a plain callback.
    EXPECT_EQ(rig.events,
              (testing::EventLog{"inputs", "callback toggleOverlay", "callback navigateMenus",
                                 "press handlers increaseTotalLaps", "press handlers decreaseTotalLaps",
                                 "callback selectCurrentTire", "observer"}));
    ASSERT_NE(rig.inputs, nullptr);
    EXPECT_EQ(rig.inputs->options.actions,
              (std::vector<OverlayAction>{OverlayAction::toggleOverlay, OverlayAction::navigateMenus,
                                          OverlayAction::increaseTotalLaps, OverlayAction::decreaseTotalLaps,
                                          OverlayAction::selectCurrentTire}));
    EXPECT_TRUE(rig.inputs->options.allowNativeCapture);
    EXPECT_TRUE(rig.reporter->messages().empty());
}

TEST_F(OverlayControllerTest, AFailingFirstStepStillStartsTheTelemetryAndTheFolder) {
    // Makes the input step throw its error inside onInit; the text after the colon in the message
    // checked below comes from there.
    rig.failInputs = true;
    QSignalSpy receiving(&controller, &OverlayController::udpReceivingChanged);
    controller.onInit();

    // The observer is missing along with the inputs, yet the link and the folder are set up: one
    // failed step does not end the whole start.
    EXPECT_EQ(rig.events, testing::EventLog{}) << "no input actions, no observer";
    EXPECT_EQ(controller.inputBindingManager(), nullptr);
    EXPECT_EQ(controller.shiftProfileObserver(), nullptr);
    EXPECT_TRUE(controller.link().listening());
    EXPECT_TRUE(std::filesystem::is_directory(rig.sharedPath()));
    ASSERT_EQ(rig.reporter->messages().size(), 1u);
    EXPECT_EQ(rig.reporter->messages()[0].message, "Error initializing the overlay: no input here");

    // The watch of the link runs: datagrams arrive and the race is on.
    ASSERT_TRUE(rig.feed(Frame{}));
    EXPECT_TRUE(controller.raceOn());
    EXPECT_EQ(receiving.count(), 1);
}

TEST_F(OverlayControllerTest, TheCloseLeavesNoTimerSocketOrSubscription) {
    controller.onInit();
    onTheGrid();
    controller.fetchMainAppUserId();
    rig.inputs->press(OverlayAction::increaseTotalLaps); // the repeat runs
    ASSERT_GT(rig.clock->activeTimers(), 0u);
    // Made after the first frames have arrived, so it counts just the changes from the close
    // onwards.
    QSignalSpy receiving(&controller, &OverlayController::udpReceivingChanged);

    controller.onClose();

    EXPECT_EQ(rig.clock->activeTimers(), 0u);
    EXPECT_FALSE(controller.link().listening());
    EXPECT_FALSE(controller.link().hasPendingDatagram());
    EXPECT_EQ(controller.userIdClient(), nullptr);
    EXPECT_EQ(controller.inputBindingManager(), nullptr);
    EXPECT_EQ(controller.shiftProfileObserver(), nullptr);
    // The log still holds the entries of the start, so the comparison takes the last five. The
    // inputs are closed and released before the observer is.
    const testing::EventLog closing(rig.events.end() - 5, rig.events.end());
    EXPECT_EQ(closing, (testing::EventLog{"follower stopped", "inputs closed", "inputs released",
                                          "observer closed", "observer released"}));
    // Any timer that had outlived the close would fire within these ten seconds and could still
    // report a change of the receiving state.
    rig.clock->advance(10s);
    EXPECT_EQ(receiving.count(), 0);
    controller.onClose(); // a second close changes nothing
}

// The press itself makes the first step, from 1 to 2 laps, and the repeat adds one lap every 170
// ms after it.
TEST_F(OverlayControllerTest, AHeldIncreaseStepsEvery170MsAndWritesEachStep) {
    controller.onInit();
    onTheGrid();
    // Taken before the press, so that the offset of the first write comes out as 0.
    const auto pressedAt = rig.wallClockMs();
    rig.inputs->press(OverlayAction::increaseTotalLaps);
    std::vector<std::pair<std::string, std::int64_t>> steps;
    for (int i = 0; i < 6; ++i) {
        // No wait before the first reading: the press has already written it.
        if (i > 0) {
            rig.clock->advance(170ms);
        }
        // The file holds totalLaps as a string and lastUpdate as a number of milliseconds, hence
        // the two kinds of value in the pair.
        steps.emplace_back(written()["totalLaps"], written()["lastUpdate"].get<std::int64_t>() - pressedAt);
    }
    // The loop has used 5 x 170 = 850 ms, so 150 ms remain. The next step would be due at 6 x 170
    // = 1020 ms, and the release at 1000 ms comes before it.
    rig.clock->advance(1000ms - 5 * 170ms); // held for 1 s in all
    rig.inputs->release(OverlayAction::increaseTotalLaps);
    // Long enough for six more steps, at 1020 to 1870 ms, had the release left the repeat running.
    rig.clock->advance(1s);

    EXPECT_EQ(steps, (std::vector<std::pair<std::string, std::int64_t>>{
                         {"2", 0}, {"3", 170}, {"4", 340}, {"5", 510}, {"6", 680}, {"7", 850}}));
    EXPECT_EQ(controller.totalLaps(), 7);
    EXPECT_EQ(written()["totalLaps"], "7") << "nothing after the release";
}

// The overlay process's own binding manager in place of the fake, over a
// fake hotkey service: the stored defaults drive the controller's actions,
// and its close lets go of every hotkey.
TEST_F(OverlayControllerTest, TheBindingManagerRunsTheActionsFromTheStoredBindings) {
    // Shared with the manager, so the test can press keys on it and still look at its live hotkeys
    // once the controller has closed the manager.
    auto hotkeys = std::make_shared<testing::FakeHotkeyService>();
    // The hook holds hotkeys by reference, so it may run only while this test's body does; onInit
    // below calls it.
    rig.makeRealInputs = [&](InputActions::Options options) -> std::unique_ptr<InputActions> {
        auto manager = std::make_unique<InputBindingManager>(
            std::move(options.actions), options.allowNativeCapture,
            InputBindingManager::Dependencies{
                .settings = &rig.settings,
                .reporter = rig.reporter,
                .clock = rig.clock,
                .hotkeys = hotkeys,
                .pads = std::make_shared<testing::FakePads>(rig.clock),
                .wheels = std::make_shared<GamepadsInputHelper>(GamepadsInputHelper::Options{
                    .controllers = std::make_shared<testing::FakeGameControllers>(),
                    .clock = rig.clock,
                    .wallNow = [] { return std::chrono::system_clock::now(); },
                    .reporter = rig.reporter}),
                .captureLock =
                    std::make_shared<input::InputCaptureCoordinator>(input::InputCaptureCoordinator::Options{
                        .folder = [this] { return shell::SharedFolder::open(rig.sharedPath()); },
                        .now = [] { return std::chrono::system_clock::now(); },
                        .reporter = rig.reporter}),
                .role = input::BindingListRole::overlay});
        // The manager is started before it is handed over, so its hotkeys are registered by the
        // time the controller's onInit returns.
        manager->onInit();
        return manager;
    };
    controller.onInit();
    ASSERT_NE(hotkeys->find("toggleOverlay_keyboard"), nullptr);

    // One full key stroke is one toggle: the overlay was visible and is now hidden.
    hotkeys->down("toggleOverlay_keyboard");
    hotkeys->up("toggleOverlay_keyboard");
    EXPECT_FALSE(controller.overlayVisible());

    onTheGrid();
    const int laps = controller.totalLaps();
    hotkeys->down("increaseTotalLaps_keyboard"); // Arrow Up, in-app
    // Two repeat periods of 170 ms. With the step at the key press that makes three steps, at 0,
    // 170 and 340 ms, hence laps + 3 below.
    rig.clock->advance(340ms);
    hotkeys->up("increaseTotalLaps_keyboard");
    // Shows that the key's release ended the repeat: another second adds no lap.
    rig.clock->advance(1s);
    EXPECT_EQ(controller.totalLaps(), laps + 3);

    controller.onClose();
    EXPECT_TRUE(hotkeys->live.empty());
}

TEST_F(OverlayControllerTest, ADecreaseAtOneLapStaysAtOneAndStillWritesIt) {
    controller.onInit();
    onTheGrid();
    rig.inputs->press(OverlayAction::decreaseTotalLaps);
    rig.inputs->release(OverlayAction::decreaseTotalLaps);
    EXPECT_EQ(controller.totalLaps(), 1);
    // The count has not changed, yet the file exists and holds it, so the write follows the press
    // and not a change of value.
    EXPECT_EQ(written()["totalLaps"], "1");
}

TEST_F(OverlayControllerTest, TyrePressesGoSoftMediumHardThenNoneWithoutAWrite) {
    controller.onInit();
    onTheGrid();
    std::vector<std::string> seen;
    for (int press = 0; press < 4; ++press) {
        // Sets the presses 100 ms apart, so that the time in the file tells which of them wrote
        // it.
        rig.clock->advance(100ms);
        rig.inputs->press(OverlayAction::selectCurrentTire);
        rig.inputs->release(OverlayAction::selectCurrentTire);
        // The write time less the present time: 0 means that this press wrote the file, a negative
        // number that an earlier one did.
        seen.push_back(written()["startingTire"].get<std::string>() + " at " +
                       std::to_string(written()["lastUpdate"].get<std::int64_t>() - rig.wallClockMs()));
    }
    // The fourth press clears the choice but leaves the file as the third one wrote it, 100 ms
    // before: still Hard, at -100.
    EXPECT_EQ(seen, (std::vector<std::string>{"Soft at 0", "Medium at 0", "Hard at 0", "Hard at -100"}));
    EXPECT_EQ(controller.startingTire(), std::nullopt);
}

TEST_F(OverlayControllerTest, PressesPastTheStartLineChangeNothing) {
    controller.onInit();
    // A positive distance is past the line; the tests on the grid use -0.2.
    ASSERT_TRUE(rig.feed(Frame{.distance = 0.4}));
    for (const auto action : {OverlayAction::increaseTotalLaps, OverlayAction::decreaseTotalLaps,
                              OverlayAction::selectCurrentTire}) {
        rig.inputs->press(action);
        // Long enough for repeats at 170 and 340 ms, so a held key is covered as well as a single
        // press.
        rig.clock->advance(500ms);
        rig.inputs->release(action);
    }
    EXPECT_EQ(controller.totalLaps(), 1);
    EXPECT_EQ(controller.startingTire(), std::nullopt);
    // Not even an unchanged value is written here, unlike the decrease at one lap on the grid.
    EXPECT_FALSE(std::filesystem::exists(rig.backChannelFile()));
}

TEST_F(OverlayControllerTest, CrossingTheStartLineSendsTheRaceLengthAndTheTyre) {
    controller.onInit();
    onTheGrid();
    // Two steps up from 1 lap give the 3 expected in the file.
    for (int press = 0; press < 2; ++press) {
        rig.inputs->press(OverlayAction::increaseTotalLaps);
        rig.inputs->release(OverlayAction::increaseTotalLaps);
    }
    rig.inputs->press(OverlayAction::selectCurrentTire);
    // Moves the clock on, so that a write at the crossing has a later lastUpdate than the one from
    // the presses.
    rig.clock->advance(1s);
    const auto before = written()["lastUpdate"].get<std::int64_t>();
    // The distance goes from -0.2 to 0.01 with no press in between, so the newer write must come
    // from the crossing.
    ASSERT_TRUE(rig.feed(Frame{.distance = 0.01}));
    EXPECT_EQ(written()["totalLaps"], "3");
    EXPECT_EQ(written()["startingTire"], "Soft");
    EXPECT_GT(written()["lastUpdate"].get<std::int64_t>(), before);
}

TEST(OverlayControllerMenus, NavigateWrapsAfterTheLastPageOfItsMode) {
    for (const bool editing : {false, true}) {
        // The mode is fixed when the rig is built, so each round needs a new one, which starts
        // again at page 0.
        testing::OverlayRig rig(editing);
        rig.controller->onInit();
        std::vector<int> pages;
        for (int press = 0; press < 5; ++press) {
            rig.inputs->press(OverlayAction::navigateMenus);
            pages.push_back(rig.controller->menuIndex());
        }
        // The normal overlay has pages 0 to 3 and wraps on the fourth press. The editing one has
        // pages 0 to 2 and wraps on the third.
        EXPECT_EQ(pages, editing ? (std::vector{1, 2, 0, 1, 2}) : (std::vector{1, 2, 3, 0, 1}));
    }
}

TEST_F(OverlayControllerTest, ToggleOverlayShowsAndHidesEveryPanel) {
    controller.onInit();
    QSignalSpy visible(&controller, &OverlayController::overlayVisibleChanged);
    rig.inputs->press(OverlayAction::toggleOverlay);
    EXPECT_FALSE(controller.overlayVisible());
    rig.inputs->press(OverlayAction::toggleOverlay);
    EXPECT_TRUE(controller.overlayVisible());
    EXPECT_EQ(visible.count(), 2);
}

TEST_F(OverlayControllerTest, ThePreRaceFlagIsArmedOnTheGridAndLoweredAtTheStart) {
    controller.onInit();
    onTheGrid();
    EXPECT_TRUE(controller.raceInputsArmed());
    ASSERT_TRUE(rig.feed(Frame{.distance = 0.01}));
    EXPECT_FALSE(controller.raceInputsArmed());
    // One pass from the grid over the line leaves one message, not one for each frame.
    ASSERT_EQ(rig.reporter->messages().size(), 1u);
    EXPECT_EQ(rig.reporter->messages()[0].message, "No controllers connected for overlay navigation");

    // With a controller connected nothing is said.
    rig.inputs->controllerConnected = true;
    onTheGrid();
    ASSERT_TRUE(rig.feed(Frame{.distance = 0.01}));
    // The same pass has run again with a controller connected, so the one message is still that of
    // the first pass.
    EXPECT_EQ(rig.reporter->messages().size(), 1u);
    // Behind the line with the race off: no change.
    ASSERT_TRUE(rig.feed(Frame{.raceOn = false, .distance = -0.2}));
    EXPECT_FALSE(controller.raceInputsArmed());
}

TEST(OverlayControllerEditing, ThePreRaceFlagStaysDownInEditingMode) {
    testing::OverlayRig rig(true);
    rig.controller->onInit();
    // The same frame arms the flag in the normal overlay.
    ASSERT_TRUE(rig.feed(Frame{.distance = -0.2}));
    EXPECT_FALSE(rig.controller->raceInputsArmed());
    EXPECT_EQ(rig.controller->userIdClient(), nullptr) << "no hand-off in editing mode";
}

TEST_F(OverlayControllerTest, NativeCaptureIsAskedForOnceTelemetryIsValid) {
    controller.onInit();
    // Frames arrive but the race is off, which is not enough to ask for the capture.
    ASSERT_TRUE(rig.feed(Frame{.raceOn = false}));
    EXPECT_EQ(rig.inputs->captureRequests, 0);
    ASSERT_TRUE(rig.feed(Frame{}));
    ASSERT_TRUE(rig.feed(Frame{}));
    // Two race frames but one request: while the first is unanswered, the second frame does not
    // ask again.
    EXPECT_EQ(rig.inputs->captureRequests, 1);
    // A failure asks again at the next decode of a race.
    rig.inputs->captureDone(std::string("no device access"));
    ASSERT_TRUE(rig.feed(Frame{}));
    EXPECT_EQ(rig.inputs->captureRequests, 2);
    ASSERT_EQ(rig.reporter->messages().size(), 1u);
    EXPECT_EQ(rig.reporter->messages()[0].message, "no device access");
    // An empty optional reports success. With the capture now enabled as well, the next race frame
    // asks for nothing.
    rig.inputs->captureDone(std::nullopt);
    rig.inputs->captureEnabled = true;
    ASSERT_TRUE(rig.feed(Frame{}));
    EXPECT_EQ(rig.inputs->captureRequests, 2);
}

TEST_F(OverlayControllerTest, TheObserversChangesRebuildTheSlowPanelsAtOnce) {
    controller.onInit();
    QSignalSpy refresh(&controller, &OverlayController::refresh);
    // The new value is set before the signal goes out, so a rebuild that runs inside the signal
    // finds it.
    rig.observer->referenceLap = model::ReferenceLapType::lastLap;
    rig.observer->referenceLapTypeChanged();
    rig.observer->selectedShiftProfileChanged();
    ASSERT_EQ(refresh.count(), 4) << "the fast and the slow panels, twice";
    // Each change emits refresh twice, so the slow panels' lists are at places 1 and 3 and the
    // fast panels' at 0 and 2.
    EXPECT_EQ(refresh.at(1).at(0).toStringList(), (QStringList{"overlayMenu", "lapTimes"}));
    EXPECT_EQ(refresh.at(3).at(0).toStringList(), (QStringList{"overlayMenu", "lapTimes"}));
}

TEST_F(OverlayControllerTest, ExitPutsTheLayoutAndSettingsOnDiskThenEndsWithZero) {
    controller.onInit();
    rig.layoutBox->put("menuWidgetPosition_x", 120.5);
    rig.settings.setOverlayMenuWidget(false);
    controller.exitOverlay();
    // The rig notes the exit code and the process goes on, which lets the test read the files
    // afterwards.
    EXPECT_EQ(rig.exitCodes, std::vector<int>{0});
    // Read as soon as exitOverlay returns, with no wait here, so the write must be finished by
    // then. A missing file counts as an empty object and fails the comparison below.
    auto layout = json::parse(model::readWholeFile(rig.layoutBox->filePath()).value_or("{}"));
    EXPECT_EQ(layout["menuWidgetPosition_x"], 120.5);
    auto settings = json::parse(model::readWholeFile(rig.settingsBox->filePath()).value_or("{}"));
    EXPECT_EQ(settings["overlayMenuWidget"], false);
}

} // namespace
} // namespace halvex::app
