// The input binding manager on the manual clock over a fake hotkey service,
// fake pads and the real wheel helper over a fake controller service: what
// it registers, how inputs become actions, its timers, pause and resume, the
// master switch and the other process's list.

#include "app/input/input_binding_manager.h"
#include "input/input_rig.h"
#include "model/file_io.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using model::GamepadButton;
using model::InputBinding;
using model::ModifierKey;
using model::OverlayAction;
using ::testing::ElementsAre;
using testing::FakeGameControllers;
using testing::FakeHotkeyService;
using testing::FakePads;
using ::testing::IsEmpty;
using testing::ManualClock;

// The main window's actions and the overlay's do not overlap, and kAllActions is the two together.
// A manager makes hotkeys only for the actions it is given.
const std::vector<OverlayAction> kMainActions{OverlayAction::startRecording, OverlayAction::pauseRecording};
const std::vector<OverlayAction> kOverlayActions{
    OverlayAction::toggleOverlay, OverlayAction::navigateMenus, OverlayAction::increaseTotalLaps,
    OverlayAction::decreaseTotalLaps, OverlayAction::selectCurrentTire};
const std::vector<OverlayAction> kAllActions{
    OverlayAction::toggleOverlay,     OverlayAction::navigateMenus,     OverlayAction::increaseTotalLaps,
    OverlayAction::decreaseTotalLaps, OverlayAction::selectCurrentTire, OverlayAction::startRecording,
    OverlayAction::pauseRecording};

InputBinding ctrlShift(OverlayAction action, const char* key) {
    return InputBinding::keyboard(action, key, {ModifierKey::control, ModifierKey::shift});
}

// Tests go in a fixed order: store the bindings and set up the devices, start the manager, then
// drive the fakes and the clock. The fakes, the clock and the settings come from the rig, and the
// manager's handlers report into one time-stamped log.
class InputBindingManagerTest : public ::testing::Test, protected testing::InputRig {
protected:
    // A started manager whose every handler writes to `events_`.
    InputBindingManager& started(const std::vector<OverlayAction>& actions = kAllActions, bool allowed = true,
                                 input::BindingListRole role = input::BindingListRole::mainWindow,
                                 model::SharedPreferences* into = nullptr) {
        // Handlers are set for all the actions, not just the active ones, so an action that should
        // stay silent would show in the log if it ran.
        InputBindingManager& manager = make(actions, allowed, role, into);
        for (OverlayAction action : kAllActions) {
            const std::string name(model::enumName(action));
            manager.registerActionCallback(action, [this, name] { log("run " + name); });
            manager.registerActionPressHandlers(
                action, [this, name] { log("start " + name); }, [this, name] { log("end " + name); });
        }
        // Comes after the handlers are in place, so that nothing started here can find an action
        // without one.
        manager.onInit();
        return manager;
    }

    // "start toggleOverlay @ 450" with the ms since the test began.
    void log(const std::string& event) { events_.push_back(event + " @ " + std::to_string(sinceStart())); }
    // Reading empties the log, so each check sees only what happened since the one before.
    std::vector<std::string> events() { return std::exchange(events_, {}); }

    // The wheel's capture started: the helper listens to the controllers.
    void enableWheels(InputBindingManager& manager) {
        // Wheels are not captured at once: the subscription comes only after the start delay, so
        // the clock has moved when this returns. Tests that compare times take their zero
        // afterwards.
        manager.enableNativeInputCaptureOnDemand({});
        clock->advance(InputBindingManager::kWheelStartDelay);
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_TRUE(controllers->subscribed());
    }

    // When the lock file was last written, in ms since the test began; none
    // without a file.
    std::optional<std::int64_t> lockWrittenAt() const {
        // The file holds wall-clock milliseconds; taking off the rig's start makes them comparable
        // with sinceStart().
        const auto text = model::readWholeFile(folder / "shared" / "input_capture.lock.json");
        if (!text) {
            return std::nullopt;
        }
        return nlohmann::json::parse(*text).at("ts").get<std::int64_t>() - testing::kRigWallStartMs;
    }

    std::vector<std::string> events_;
};

// ---- What is registered ----

struct RegistrationCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    std::vector<OverlayAction> actions;
    std::optional<std::vector<InputBinding>> stored; // none: the defaults
    // id, scope; empty: nothing registered
    std::vector<std::pair<std::string, HotkeyScope>> registered;
};

// Each case starts one manager and compares what the hotkey service then holds.
class RegistrationTest : public InputBindingManagerTest,
                         public ::testing::WithParamInterface<RegistrationCase> {};

TEST_P(RegistrationTest, KeyboardBindingsOfActiveActionsBecomeHotkeys) {
    const RegistrationCase& c = GetParam();
    if (c.stored) {
        store(*c.stored);
    }
    started(c.actions);
    std::vector<std::pair<std::string, HotkeyScope>> registered;
    // The fake keeps its registrations in a map sorted by id, so the expected lists must be in
    // alphabetical order too.
    for (const auto& [id, registration] : hotkeys->live) {
        registered.emplace_back(id, registration.hotkey.scope);
    }
    EXPECT_EQ(registered, c.registered);
}

// The scope follows from the combination: an arrow key alone is in-app, so it does not take the
// key from other programs, while the same key with Shift is system-wide. The overlay has five
// actions but four default hotkeys, as navigateMenus has no default key. A binding with Caps Lock
// or Fn is left out whole rather than registered without that modifier, and a binding of an action
// outside the manager's list is left out as well.
INSTANTIATE_TEST_SUITE_P(
    Bindings, RegistrationTest,
    ::testing::Values(
        RegistrationCase{"CtrlShiftSForStartRecordingIsSystemWide",
                         kMainActions,
                         std::vector{ctrlShift(OverlayAction::startRecording, "S")},
                         {{"startRecording_keyboard", HotkeyScope::systemWide}}},
        RegistrationCase{"TheDefaultsRegisterNothingInTheMainWindow", kMainActions, std::nullopt, {}},
        RegistrationCase{"TheDefaultsOfTheOverlay",
                         kOverlayActions,
                         std::nullopt,
                         {{"decreaseTotalLaps_keyboard", HotkeyScope::inApp},
                          {"increaseTotalLaps_keyboard", HotkeyScope::inApp},
                          {"selectCurrentTire_keyboard", HotkeyScope::inApp},
                          {"toggleOverlay_keyboard", HotkeyScope::systemWide}}},
        RegistrationCase{"ArrowUpAloneIsInApp",
                         kOverlayActions,
                         std::vector{InputBinding::keyboard(OverlayAction::increaseTotalLaps, "Arrow Up")},
                         {{"increaseTotalLaps_keyboard", HotkeyScope::inApp}}},
        RegistrationCase{"ArrowUpWithShiftIsSystemWide",
                         kOverlayActions,
                         std::vector{InputBinding::keyboard(OverlayAction::increaseTotalLaps, "Arrow Up",
                                                            {ModifierKey::shift})},
                         {{"increaseTotalLaps_keyboard", HotkeyScope::systemWide}}},
        RegistrationCase{
            "AKeyOutsideTheTableOrCapsLockOrFnStayUnregistered",
            kAllActions,
            std::vector{InputBinding::keyboard(OverlayAction::toggleOverlay, "F13", {ModifierKey::alt}),
                        InputBinding::keyboard(OverlayAction::startRecording, "S", {ModifierKey::capsLock}),
                        InputBinding::keyboard(OverlayAction::pauseRecording, "P", {ModifierKey::fn})},
            {}},
        RegistrationCase{"AnInactiveActionsBindingStaysUnregistered",
                         kMainActions,
                         std::vector{ctrlShift(OverlayAction::toggleOverlay, "R")},
                         {}}),
    [](const auto& bindings) { return std::string(bindings.param.name); });

TEST_F(InputBindingManagerTest, TheCombinationIsRegisteredAsStored) {
    store({ctrlShift(OverlayAction::startRecording, "S")});
    started(kMainActions);
    const Hotkey* hotkey = hotkeys->find("startRecording_keyboard");
    // Stops the test before the pointer is used, since find() gives null for an unknown id.
    ASSERT_NE(hotkey, nullptr);
    EXPECT_EQ(hotkey->key, input::BindingKey::s);
    EXPECT_THAT(hotkey->modifiers, ElementsAre(ModifierKey::control, ModifierKey::shift));
}

TEST_F(InputBindingManagerTest, ASecondKeyboardBindingOfAnActionTakesTheFirstsPlaceInTheServiceToo) {
    store({ctrlShift(OverlayAction::startRecording, "S"), ctrlShift(OverlayAction::startRecording, "T")});
    started(kMainActions);
    // The id is built from the action and the device, so two keyboard bindings of one action share
    // it. The old registration is taken back before the new one is made, and the later binding in
    // the list wins.
    EXPECT_THAT(hotkeys->calls,
                ElementsAre("register startRecording_keyboard", "unregister startRecording_keyboard",
                            "register startRecording_keyboard"));
    EXPECT_EQ(hotkeys->find("startRecording_keyboard")->key, input::BindingKey::t);
}

TEST_F(InputBindingManagerTest, AHotkeyTheSystemRefusesIsReportedAndTheOthersGoOn) {
    // The fake notes the call and then throws, before it keeps anything. The manager has to catch
    // that for the start to finish, and it reports one exception for the one binding.
    hotkeys->refuse = true;
    store({ctrlShift(OverlayAction::startRecording, "S")});
    started(kMainActions);
    EXPECT_EQ(reporter->exceptions().size(), 1U);
    EXPECT_THAT(hotkeys->live, IsEmpty());
}

// ---- Inputs into actions ----

TEST_F(InputBindingManagerTest, AHeldKeyIsOnePressStartOneRunAndOnePressEnd) {
    store({ctrlShift(OverlayAction::toggleOverlay, "R"),
           InputBinding::keyboard(OverlayAction::increaseTotalLaps, "Arrow Up")});
    started(kOverlayActions);

    hotkeys->down("toggleOverlay_keyboard");
    clock->advance(500ms);
    // The system tells a held key as more key-downs without a key-up. The manager remembers that
    // the key is down, so these neither start nor run anything.
    hotkeys->down("toggleOverlay_keyboard"); // repeats
    hotkeys->down("toggleOverlay_keyboard");
    clock->advance(100ms);
    hotkeys->up("toggleOverlay_keyboard");
    // The start and the run come with the first key-down, the end with the key-up at 500 + 100 =
    // 600 ms.
    EXPECT_THAT(events(),
                ElementsAre("start toggleOverlay @ 0", "run toggleOverlay @ 0", "end toggleOverlay @ 600"));

    // The lap actions only tell their press handlers.
    hotkeys->down("increaseTotalLaps_keyboard");
    hotkeys->down("increaseTotalLaps_keyboard");
    hotkeys->up("increaseTotalLaps_keyboard");
    // No "run" line: for these actions the press handlers do the work, and the action callback is
    // not called.
    EXPECT_THAT(events(), ElementsAre("start increaseTotalLaps @ 600", "end increaseTotalLaps @ 600"));
}

TEST_F(InputBindingManagerTest, APadButtonIsOnePressUntilItsRelease) {
    // Plugged in before the capture is enabled, so the pad is opened within that call and `last`
    // is set right after it.
    pads->pads = {0};
    started(kOverlayActions).enableNativeInputCaptureOnDemand({}); // the defaults: DPAD_UP, RIGHT_THUMB, ...
    ASSERT_NE(pads->last, nullptr);
    pads->last->press(GamepadButton::rightThumb);
    pads->last->press(GamepadButton::rightThumb);
    // A button that was not pressed may be among the released ones; it ends nothing.
    pads->last->release({GamepadButton::rightThumb, GamepadButton::aButton});
    pads->last->press(GamepadButton::dpadUp);
    pads->last->release({GamepadButton::dpadUp});
    // The second press of the thumb button leaves no trace, as it came before the release. The lap
    // action again has a start and an end but no run.
    EXPECT_THAT(events(),
                ElementsAre("start navigateMenus @ 0", "run navigateMenus @ 0", "end navigateMenus @ 0",
                            "start increaseTotalLaps @ 0", "end increaseTotalLaps @ 0"));
}

TEST_F(InputBindingManagerTest, WheelReportsAt0And100And200EndThePressAt450) {
    // A wheel's releases are not passed on by the helper, so the manager ends a press itself, 250
    // ms after the last report it received.
    controllers->controllers = {{1, "Fanatec CSL DD", platform::ControllerKind::wheel}};
    store({InputBinding::wheel(OverlayAction::toggleOverlay, "WHEEL_X_BUTTON")});
    enableWheels(started(kOverlayActions));
    // Enabling the wheels has already moved the clock, so the press is timed from here.
    const auto t0 = sinceStart();
    controllers->press("button0");
    clock->advance(100ms);
    controllers->press("button0"); // a bounce the helper drops
    clock->advance(100ms);
    // 200 ms after the first report, so past the helper's 120 ms window: it reaches the manager,
    // runs nothing again, and moves the end from 250 to 200 + 250 = 450 ms.
    controllers->press("button0");
    clock->advance(249ms);
    // Had the last report not moved the end, there would be three events by now. The call also
    // empties the log, so the final check sees the end alone.
    EXPECT_EQ(events().size(), 2U); // start and run, no end yet
    clock->advance(1ms);
    EXPECT_THAT(events(), ElementsAre("end toggleOverlay @ " + std::to_string(t0 + 450)));
}

TEST_F(InputBindingManagerTest, AWheelLikelyAttachedWithAWheelBindingKeepsThePadsUnread) {
    pads->pads = {0};
    // Two things together keep the pads closed: a listed controller that looks like a wheel, and a
    // wheel binding in the store. The binding counts even though startRecording is not one of this
    // manager's actions.
    controllers->controllers = {{1, "Logitech G29 Driving Force", platform::ControllerKind::wheel}};
    store({InputBinding::controller(OverlayAction::navigateMenus, GamepadButton::aButton),
           InputBinding::wheel(OverlayAction::startRecording, "WHEEL_X_BUTTON")}); // of any action
    started(kOverlayActions).enableNativeInputCaptureOnDemand({});
    EXPECT_THAT(pads->opened, IsEmpty());
}

TEST_F(InputBindingManagerTest, OfTwoPadsOnlyTheFirstIsRead) {
    pads->pads = {3, 5};
    started(kOverlayActions).enableNativeInputCaptureOnDemand({});
    ASSERT_EQ(pads->opened.size(), 1U);
    // The first in the order the service lists them; the second is not even opened.
    EXPECT_EQ(pads->opened.front().pad, 3);
}

// ---- Timers ----

TEST_F(InputBindingManagerTest, APadSeenByAWatcherTickRegistersEverythingAgain1600MsLater) {
    auto& manager = started(kOverlayActions);
    // Starts the watcher that looks for newly connected pads; none is there yet, so nothing is
    // opened.
    manager.enableNativeInputCaptureOnDemand({});
    EXPECT_THAT(pads->opened, IsEmpty());
    pads->pads = {0};                                  // plugged in
    clock->advance(InputBindingManager::kWatchPeriod); // the tick, at T
    const auto tick = sinceStart();
    // The tick that finds the new pad puts the wheel helper into its 1200 ms cool-down, so the
    // registration 1600 ms after the tick falls 400 ms after the cool-down's end.
    EXPECT_TRUE(wheels->isInHotplugCooldown());
    // Drops the calls of the first registration, so that only the second one is counted below.
    hotkeys->calls.clear();
    clock->advance(1599ms);
    EXPECT_THAT(pads->opened, IsEmpty());
    EXPECT_THAT(hotkeys->calls, IsEmpty());
    clock->advance(1ms);
    ASSERT_EQ(pads->opened.size(), 1U);
    EXPECT_EQ(sinceStart(pads->opened.front().at), tick + 1600);
    // The keyboard hotkeys are rebuilt along with the pad: the overlay's four defaults make 4 + 4
    // calls.
    EXPECT_EQ(hotkeys->calls.size(), 8U); // four unregistered, four registered again
}

TEST_F(InputBindingManagerTest, AResumeReadsThePadAt250AndStartsTheWheelsFrom1200) {
    pads->pads = {0};
    // This name does not count as a likely wheel. With one that did, the stored wheel binding
    // would keep the pad closed and the 250 ms check could not pass.
    controllers->controllers = {{1, "Button box", platform::ControllerKind::unknown}};
    store({InputBinding::controller(OverlayAction::navigateMenus, GamepadButton::aButton),
           InputBinding::wheel(OverlayAction::toggleOverlay, "WHEEL_X_BUTTON"),
           ctrlShift(OverlayAction::toggleOverlay, "R")});
    auto& manager = started(kOverlayActions);
    enableWheels(manager);

    manager.pauseCapture();
    EXPECT_THAT(hotkeys->live, IsEmpty());
    EXPECT_FALSE(lockWrittenAt()); // released
    // Gives the stopped wheel capture time to settle and shows that nothing starts again without a
    // resume.
    clock->advance(1s);
    EXPECT_FALSE(controllers->subscribed());

    const auto resumed = sinceStart();
    pads->opened.clear();
    manager.resumeCapture();
    // Keyboard hotkeys and the lock come back within the resume call; only the devices are
    // delayed.
    EXPECT_NE(hotkeys->find("toggleOverlay_keyboard"), nullptr);
    EXPECT_EQ(lockWrittenAt(), resumed);
    clock->advance(250ms);
    ASSERT_EQ(pads->opened.size(), 1U);
    EXPECT_EQ(sinceStart(pads->opened.front().at), resumed + 250);
    // 250 + 950 = 1200 ms after the resume. The lock written again at that moment is the visible
    // sign that the wheel bindings are being registered.
    clock->advance(950ms); // R + 1200: the wheel bindings, their start 1500 ms on
    EXPECT_EQ(lockWrittenAt(), resumed + 1200);
    // 1200 + 1499 = 2699 ms after the resume there is still no stream; at 2700 ms there is.
    clock->advance(1499ms);
    EXPECT_FALSE(controllers->subscribed());
    clock->advance(1ms);
    EXPECT_TRUE(controllers->subscribed());
}

TEST_F(InputBindingManagerTest, TheLockIsRefreshedEvery2SWhileWheelsAreCaptured) {
    controllers->controllers = {{1, "Wheel", platform::ControllerKind::wheel}};
    store({InputBinding::wheel(OverlayAction::toggleOverlay, "WHEEL_X_BUTTON")});
    enableWheels(started(kOverlayActions));
    // Read through the optional without a check, so the lock must exist once the wheels are
    // captured.
    const auto written = *lockWrittenAt();
    clock->advance(2s);
    // The time in the file moves on by the full 2000 ms, so the lock was written anew and not just
    // left in place.
    EXPECT_EQ(lockWrittenAt(), written + 2000);
}

TEST_F(InputBindingManagerTest, ALockOfAnotherOwnerSkipsTheWheelsWithABreadcrumb) {
    // Written before the manager starts, so the lock is already taken when the wheels are asked
    // for.
    shell::SharedFolder::open(folder / "shared")
        .write("input_capture.lock.json", R"({"owner":"elsewhere","ts":1750000000000})");
    controllers->controllers = {{1, "Wheel", platform::ControllerKind::wheel}};
    store({InputBinding::wheel(OverlayAction::toggleOverlay, "WHEEL_X_BUTTON")});
    started(kOverlayActions).enableNativeInputCaptureOnDemand({});
    // Longer than the 1500 ms a wheel start takes, so a capture that ignored the lock would have
    // subscribed by now.
    clock->advance(2s);
    EXPECT_FALSE(controllers->subscribed());
    const auto crumbs = reporter->breadcrumbs();
    EXPECT_TRUE(std::ranges::any_of(crumbs, [](const auto& crumb) {
        return crumb.category == "gamepad.lock" &&
               crumb.message == "Overlay skipping gamepad capture; lock held by other process";
    }));
}

// ---- Pause, resume and the master switch ----

TEST_F(InputBindingManagerTest, NoGrabIsLeftAfterAPauseAndAHeldKeyEndsItsPressThen) {
    store({ctrlShift(OverlayAction::startRecording, "S"),
           InputBinding::keyboard(OverlayAction::pauseRecording, "P")});
    auto& manager = started(kMainActions);
    hotkeys->down("startRecording_keyboard");
    // The key is still down. Once its hotkey is gone no key-up can arrive, so the pause itself has
    // to end the press, or the action would stay pressed.
    manager.pauseCapture();
    EXPECT_THAT(hotkeys->live, IsEmpty());
    EXPECT_THAT(events(),
                ElementsAre("start startRecording @ 0", "run startRecording @ 0", "end startRecording @ 0"));
    manager.resumeCapture();
    // The pause also forgot that the key was held; otherwise this key-down would pass for a repeat
    // and do nothing.
    hotkeys->down("startRecording_keyboard"); // a new press, not a repeat
    EXPECT_THAT(events(), ElementsAre("start startRecording @ 0", "run startRecording @ 0"));
}

TEST_F(InputBindingManagerTest, AReRegistrationEndsTheHeldKeysPress) {
    store({InputBinding::keyboard(OverlayAction::increaseTotalLaps, "Arrow Up")});
    auto& manager = started(kOverlayActions);
    hotkeys->down("increaseTotalLaps_keyboard");
    // A new binding does not register at once: it schedules a registration of everything after
    // kReregisterDelay, 200 ms here.
    manager.addBinding(InputBinding::keyboard(OverlayAction::decreaseTotalLaps, "Arrow Down"));
    clock->advance(InputBindingManager::kReregisterDelay);
    // The held key's registration is replaced at 200 ms and its key-up would be lost, so the press
    // ends then, although another action's binding was added.
    EXPECT_THAT(events(), ElementsAre("start increaseTotalLaps @ 0", "end increaseTotalLaps @ 200"));
}

TEST_F(InputBindingManagerTest, AStoredSwitchOffStartsPausedUntilItIsTurnedOn) {
    // Must be stored before the manager starts, as the start reads it.
    settings.setHotkeysEnabled(false);
    store({ctrlShift(OverlayAction::startRecording, "S")});
    auto& manager = started(kMainActions);
    EXPECT_FALSE(manager.captureActive());
    // Nothing was registered and then taken back: a paused start does not reach the hotkey service
    // at all.
    EXPECT_THAT(hotkeys->calls, IsEmpty());

    manager.applyHotkeysSettingChanged(true);
    EXPECT_NE(hotkeys->find("startRecording_keyboard"), nullptr);
    hotkeys->calls.clear();
    manager.applyHotkeysSettingChanged(true); // the value it has: nothing
    // Setting the same value again must not rebuild the hotkeys, which would end a press in
    // progress.
    EXPECT_THAT(hotkeys->calls, IsEmpty());
    manager.applyHotkeysSettingChanged(false);
    EXPECT_THAT(hotkeys->live, IsEmpty());
}

TEST_F(InputBindingManagerTest, WithoutCaptureAllowedNothingIsRegisteredAndPauseAndResumeDoNothing) {
    store({ctrlShift(OverlayAction::startRecording, "S")});
    // No actions, and capture not allowed: each call below that would otherwise register, pause or
    // resume must leave the services and the lock file alone.
    auto& manager = started({}, false);
    manager.enableNativeInputCaptureOnDemand({});
    manager.resumeCapture();
    manager.pauseCapture();
    manager.applyHotkeysSettingChanged(false);
    manager.applyHotkeysSettingChanged(true);
    // Longer than the watch, registration and wheel start delays, so work that one of the calls
    // had scheduled would show.
    clock->advance(10s);
    EXPECT_THAT(hotkeys->calls, IsEmpty());
    EXPECT_FALSE(manager.nativeInputCaptureEnabled());
    EXPECT_FALSE(lockWrittenAt());
}

// ---- Two processes ----

class TwoProcessesTest : public InputBindingManagerTest {
protected:
    // The main window's store over the same settings file.
    model::SharedPreferences mainWindow_{test_support::settingsInFolder(folder / "data", reporter)};

    // The two stores share only the file, so a change made here can reach the overlay only once it
    // is written out.
    void mainWindowSaves() { mainWindow_.storage().flush(); }

    // The role says which process the manager stands for; the main window's side is played by
    // `mainWindow_` alone, without a manager.
    InputBindingManager& overlay() { return started(kOverlayActions, true, input::BindingListRole::overlay); }
};

TEST_F(TwoProcessesTest, TheOverlayFollowsTheMasterSwitchWithinOneTick) {
    auto& manager = overlay();
    ASSERT_NE(hotkeys->find("toggleOverlay_keyboard"), nullptr);
    mainWindow_.setHotkeysEnabled(false);
    mainWindowSaves();
    // One tick is enough, and on-demand capture has not been enabled: the switch is followed
    // without it.
    clock->advance(InputBindingManager::kWatchPeriod);
    EXPECT_FALSE(manager.captureActive());
    EXPECT_THAT(hotkeys->live, IsEmpty());
    mainWindow_.setHotkeysEnabled(true);
    mainWindowSaves();
    clock->advance(InputBindingManager::kWatchPeriod);
    EXPECT_TRUE(manager.captureActive());
    EXPECT_NE(hotkeys->find("toggleOverlay_keyboard"), nullptr);
}

TEST_F(TwoProcessesTest, AnOverlayStartedWithTheSwitchStoredOffStartsPaused) {
    mainWindow_.setHotkeysEnabled(false);
    mainWindowSaves();
    // The switch is read from the shared file during the start, so the overlay needs no tick to
    // learn of it.
    EXPECT_FALSE(overlay().captureActive());
    EXPECT_THAT(hotkeys->calls, IsEmpty());
}

TEST_F(TwoProcessesTest, AWheelBindingChangedDuringACaptureCountsAtTheNextAdoption) {
    controllers->controllers = {{1, "Wheel", platform::ControllerKind::wheel}};
    // Stored through the main window's settings and flushed first, so the overlay finds the
    // binding when it starts.
    store({InputBinding::wheel(OverlayAction::toggleOverlay, "WHEEL_X_BUTTON")}, &mainWindow_);
    mainWindowSaves();
    enableWheels(overlay());

    store({InputBinding::wheel(OverlayAction::toggleOverlay, "WHEEL_CIRCLE_BUTTON")}, &mainWindow_);
    mainWindowSaves();
    // The change is noticed at a watcher tick and takes effect one registration delay later.
    clock->advance(InputBindingManager::kWatchPeriod + InputBindingManager::kReregisterDelay);
    ASSERT_TRUE(controllers->subscribed()); // the same capture goes on
    // Throws away what was logged so far, so the checks below see only the new presses.
    events();
    // button0 is WHEEL_X_BUTTON, which nothing is bound to any more; the stream still carries it,
    // but no action follows.
    controllers->press("button0"); // the old one
    clock->advance(1s);
    EXPECT_THAT(events(), IsEmpty());
    controllers->press("button1");
    // The start and the run; the end would come only 250 ms later.
    EXPECT_EQ(events().size(), 2U);
}

TEST_F(TwoProcessesTest, AKeyboardBindingSavedByTheMainWindowReachesTheOverlayWithinATick) {
    auto& manager = overlay();
    manager.enableNativeInputCaptureOnDemand({}); // the watcher runs from now on
    std::vector<InputBinding> changed = manager.bindings();
    // Replaces the first binding, toggleOverlay on R, rather than adding a second one for the same
    // action, where the later of the two would win.
    changed.front() = ctrlShift(OverlayAction::toggleOverlay, "O");
    store(changed, &mainWindow_);
    mainWindowSaves();
    // One millisecond before the tick and the registration delay are both over, the old key must
    // still be in place.
    clock->advance(InputBindingManager::kWatchPeriod + InputBindingManager::kReregisterDelay - 1ms);
    EXPECT_EQ(hotkeys->find("toggleOverlay_keyboard")->key, input::BindingKey::r);
    clock->advance(1ms);
    // Same id, new key: the registration was replaced, so R no longer toggles the overlay.
    EXPECT_EQ(hotkeys->find("toggleOverlay_keyboard")->key, input::BindingKey::o);
}

} // namespace
} // namespace halvex::app
