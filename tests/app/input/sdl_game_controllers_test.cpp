// The SDL2 backend without a device: SDL's virtual joysticks stand for a
// wheel and a pad. The tests look only at their own devices' ids, so a
// controller plugged into the machine changes nothing.

#include "app/input/gamepads_input_helper.h"
#include "app/platform/sdl/sdl_game_controllers.h"
#include "manual_clock.h"
#include "support/recording_crash_reporter.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <signal.h>
#endif

// SDL's own main() is not wanted: the program has its entry.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using model::GamepadButton;
using platform::ControllerId;
using platform::ControllerKind;
using platform::GameController;
using platform::SdlGameControllers;

// A virtual joystick attached for one test and detached after it.
class VirtualDevice {
public:
    // Attaches the device and opens it, as setting its buttons and hats takes an open joystick; a
    // failure of either step throws with SDL's own message.
    explicit VirtualDevice(const SDL_VirtualJoystickDesc& desc) {
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        if (index < 0) {
            throw std::runtime_error(std::string("cannot attach a virtual joystick: ") + SDL_GetError());
        }
        // An index is a place in SDL's current list and can shift when another device leaves; the
        // instance id stays with this device, so that is what is kept.
        id_ = SDL_JoystickGetDeviceInstanceID(index);
        joystick_ = SDL_JoystickOpen(index);
        if (joystick_ == nullptr) {
            throw std::runtime_error(std::string("cannot open the virtual joystick: ") + SDL_GetError());
        }
    }
    ~VirtualDevice() { detach(); }
    VirtualDevice(const VirtualDevice&) = delete;
    VirtualDevice& operator=(const VirtualDevice&) = delete;

    ControllerId id() const { return id_; }
    // SDL holds the new value back until its next joystick update, so a test has to pump or read
    // before it can see the change.
    void setButton(int button, bool down) { SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0); }
    void setHat(int hat, Uint8 value) { SDL_JoystickSetVirtualHat(joystick_, hat, value); }
    // Closes the joystick before detaching it. The null pointer marks the work as done, so the
    // destructor does nothing after an earlier call.
    void detach() {
        if (joystick_ != nullptr) {
            SDL_JoystickClose(joystick_);
            joystick_ = nullptr;
            SDL_JoystickDetachVirtual(deviceIndex());
        }
    }

private:
    // Looks the index up anew from the id, as it may have moved since the attach; -1 means that
    // SDL no longer lists the device.
    int deviceIndex() const {
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id_) {
                return i;
            }
        }
        return -1;
    }

    ControllerId id_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

SDL_VirtualJoystickDesc wheelDesc(const char* name) {
    SDL_VirtualJoystickDesc desc;
    // Clears the fields that are not set below, so SDL finds no stray callbacks or masks in them.
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_WHEEL;
    desc.naxes = 3;
    // Buttons 0 to 15, which takes in the 0 and 9 that the tests press; the single hat is number
    // 0.
    desc.nbuttons = 16;
    desc.nhats = 1;
    // Only the pointer goes into the descriptor, so the text has to live until the device is
    // attached.
    desc.name = name;
    return desc;
}

// A pad with the standard buttons: SDL maps it as a game controller, its
// buttons numbered in the mask's order (button 0 is A).
SDL_VirtualJoystickDesc padDesc() {
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    // The D-pad's right button is number 14 in SDL2's list, so this makes 15 buttons and the mask
    // below sets bits 0 to 14, 0x7FFF.
    desc.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
    desc.button_mask = (1U << (SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1)) - 1;
    desc.axis_mask = (1U << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = "Virtual Test Pad";
    return desc;
}

class SdlGameControllersTest : public ::testing::Test {
protected:
    // Relies on the answer coming before listControllers() returns: the callback writes to a local
    // of this call.
    std::vector<GameController> listed() {
        std::vector<GameController> controllers;
        sdl_->listControllers([&](std::vector<GameController> answer) { controllers = std::move(answer); });
        return controllers;
    }

    // Empty when the id is not listed. The entry is copied out, because the list ends with this
    // call.
    std::optional<GameController> listedWith(ControllerId id) {
        const auto controllers = listed();
        const auto it = std::ranges::find(controllers, id, &GameController::id);
        return it == controllers.end() ? std::nullopt : std::optional(*it);
    }

    // Made at the first use, so a test that needs just the backend has no helper pumping it when
    // the clock moves.
    GamepadsInputHelper& helper() {
        if (!helper_) {
            helper_ = std::make_unique<GamepadsInputHelper>(
                GamepadsInputHelper::Options{.controllers = sdl_,
                                             .clock = clock_,
                                             .wallNow = [] { return std::chrono::system_clock::now(); },
                                             .reporter = reporter_});
        }
        return *helper_;
    }

    // Made before a test's body and released after the body's locals, so a VirtualDevice attaches
    // and detaches while SDL is running.
    std::shared_ptr<SdlGameControllers> sdl_ = std::make_shared<SdlGameControllers>();
    std::shared_ptr<testing::ManualClock> clock_ = std::make_shared<testing::ManualClock>();
    std::shared_ptr<test_support::RecordingCrashReporter> reporter_ =
        std::make_shared<test_support::RecordingCrashReporter>();
    std::unique_ptr<GamepadsInputHelper> helper_;
};

TEST_F(SdlGameControllersTest, ListsAVirtualWheelWithItsName) {
    VirtualDevice wheel(wheelDesc("Thrustmaster T300RS"));
    // The backend learns of attached devices when it is pumped; without this the wheel would be
    // missing from the list.
    sdl_->pump();
    EXPECT_EQ(listedWith(wheel.id()),
              (GameController{wheel.id(), "Thrustmaster T300RS", ControllerKind::wheel}));

    // Starts empty, so a callback that is not called fails the check instead of passing for a
    // false.
    std::optional<bool> likelyWheel;
    helper().hasLikelyWheel([&](bool answer) { likelyWheel = answer; });
    EXPECT_EQ(likelyWheel, true);
    EXPECT_TRUE(reporter_->exceptions().empty());
}

TEST_F(SdlGameControllersTest, AWheelsButtonAndHatReachTheHelperAsWheelButtonNames) {
    VirtualDevice wheel(wheelDesc("Thrustmaster T300RS"));
    sdl_->pump();

    // The raw stream of this wheel.
    std::vector<platform::ControllerEvent> events;
    // Listens beside the helper to the same backend, so the test can compare the raw events with
    // the names the helper makes of them. Axis events and other devices' events are dropped.
    const auto raw = sdl_->subscribe({.onEvent =
                                          [&](const platform::ControllerEvent& event) {
                                              if (event.controller == wheel.id() &&
                                                  event.kind == platform::ControllerEventKind::button) {
                                                  events.push_back(event);
                                              }
                                          },
                                      .onError = {},
                                      .onEnd = {}});

    std::vector<std::string> presses;
    std::optional<bool> started;
    helper().startCapture([&](const std::string& name) { presses.push_back(name); },
                          [&](bool running) { started = running; });
    ASSERT_EQ(started, true);

    wheel.setButton(9, true);
    wheel.setHat(0, SDL_HAT_UP);
    // The helper pumps on the manual clock, so the two changes are delivered during this step.
    clock_->advance(GamepadsInputHelper::kPumpWhileCapturing);
    // For this wheel's name, button 9 becomes the options button and the raised hat becomes the
    // D-pad's up.
    EXPECT_EQ(presses, (std::vector<std::string>{"WHEEL_OPTIONS_BUTTON", "WHEEL_DPAD_UP"}));

    wheel.setButton(9, false);
    wheel.setHat(0, SDL_HAT_CENTERED);
    clock_->advance(GamepadsInputHelper::kPumpWhileCapturing);
    EXPECT_EQ(presses.size(), 2U); // releases are never passed on

    using platform::ControllerEventKind;
    // A hat direction is passed on as a button, with 1.0 for down and 0.0 for up. Centring the hat
    // has to release the direction held before, hence the last entry.
    EXPECT_EQ(events, (std::vector<platform::ControllerEvent>{
                          {wheel.id(), ControllerEventKind::button, "button9", 1.0},
                          {wheel.id(), ControllerEventKind::button, "hat0up", 1.0},
                          {wheel.id(), ControllerEventKind::button, "button9", 0.0},
                          {wheel.id(), ControllerEventKind::button, "hat0up", 0.0},
                      }));
}

TEST_F(SdlGameControllersTest, APadIsLeftOutOfTheControllersAndReadByThePadReader) {
    VirtualDevice pad(padDesc());
    sdl_->pump();
    // A pad must show up in just one of the two lists, or one press could count both as a wheel's
    // and as a pad's.
    EXPECT_EQ(listedWith(pad.id()), std::nullopt);
    const auto pads = sdl_->connectedPads();
    ASSERT_NE(std::ranges::find(pads, pad.id()), pads.end());
    EXPECT_TRUE(std::ranges::is_sorted(pads));

    const auto reader = sdl_->openPad(pad.id());
    std::vector<GamepadButton> pressed;
    std::vector<std::vector<GamepadButton>> released;
    // Handlers for two buttons only; Start is left without one for the check further down.
    reader->setHandlers({{GamepadButton::aButton, [&] { pressed.push_back(GamepadButton::aButton); }},
                         {GamepadButton::dpadUp, [&] { pressed.push_back(GamepadButton::dpadUp); }}},
                        [&](const std::vector<GamepadButton>& up) { released.push_back(up); });
    // A first read with nothing held must not report a press.
    reader->read();
    EXPECT_TRUE(pressed.empty());

    pad.setButton(SDL_CONTROLLER_BUTTON_A, true);
    // No pump() comes between the change and this call, so read() has to fetch the pad's fresh
    // state itself.
    reader->read();
    EXPECT_EQ(pressed, std::vector{GamepadButton::aButton});
    // Pins the button's place in the enumeration; moving it there fails this test.
    EXPECT_EQ(model::enumIndex(pressed[0]), 10U);
    reader->read(); // held: nothing new
    EXPECT_EQ(pressed.size(), 1U);
    EXPECT_TRUE(released.empty());

    pad.setButton(SDL_CONTROLLER_BUTTON_A, false);
    reader->read();
    // One read gives one list, holding the buttons that went up since the read before.
    EXPECT_EQ(released, std::vector<std::vector<GamepadButton>>{{GamepadButton::aButton}});

    // A button without a press handler is still released in the list.
    pad.setButton(SDL_CONTROLLER_BUTTON_START, true);
    // This read has to see the button down: a press and release between two reads would leave no
    // change to find.
    reader->read();
    pad.setButton(SDL_CONTROLLER_BUTTON_START, false);
    reader->read();
    EXPECT_EQ(pressed.size(), 1U);
    EXPECT_EQ(released.back(), std::vector{GamepadButton::start});

    // The pad's buttons never reach a wheel capture.
    VirtualDevice wheel(wheelDesc("Thrustmaster T300RS"));
    // Makes the wheel known to the backend before the capture starts.
    sdl_->pump();
    std::vector<std::string> wheelPresses;
    std::optional<bool> started;
    helper().startCapture([&](const std::string& name) { wheelPresses.push_back(name); },
                          [&](bool running) { started = running; });
    ASSERT_EQ(started, true);
    pad.setButton(SDL_CONTROLLER_BUTTON_A, true);
    // The same wait as for the wheel's button below, which does arrive, so the empty list is not a
    // matter of too little time.
    clock_->advance(100ms);
    EXPECT_TRUE(wheelPresses.empty());
    wheel.setButton(0, true);
    clock_->advance(100ms);
    EXPECT_EQ(wheelPresses, std::vector<std::string>{"WHEEL_X_BUTTON"});
}

TEST_F(SdlGameControllersTest, ADetachedWheelLeavesTheListAndOneAttachedLaterIsListedAtTheNextPump) {
    auto first = std::make_unique<VirtualDevice>(wheelDesc("Thrustmaster T300RS"));
    // Kept apart, as the device object is gone when the id is looked up again.
    const ControllerId firstId = first->id();
    sdl_->pump();
    ASSERT_TRUE(listedWith(firstId));

    // Destroying the object detaches the device in SDL, but the backend's list stays as it was.
    first.reset();
    EXPECT_TRUE(listedWith(firstId)); // until the next pump
    sdl_->pump();
    EXPECT_EQ(listedWith(firstId), std::nullopt);
    std::optional<bool> any;
    // The helper is first made here, so its idle pumping runs from this point of the clock.
    helper().hasAnyDevice([&](bool answer) { any = answer; });
    EXPECT_EQ(any, !listed().empty()); // false unless the machine has a controller of its own

    VirtualDevice later(wheelDesc("FANATEC CSL DD"));
    // Attached but not pumped yet, so still unlisted.
    EXPECT_EQ(listedWith(later.id()), std::nullopt);
    clock_->advance(GamepadsInputHelper::kPumpWhileIdle); // the helper's pump
    EXPECT_EQ(listedWith(later.id()), (GameController{later.id(), "FANATEC CSL DD", ControllerKind::wheel}));
    helper().hasAnyDevice([&](bool answer) { any = answer; });
    EXPECT_EQ(any, true);
}

TEST_F(SdlGameControllersTest, APadThatIsNotConnectedCannotBeOpened) {
    // SDL counts its instance ids up from zero, so a negative one belongs to no device on whatever
    // machine runs this.
    EXPECT_THROW(sdl_->openPad(-5), platform::GameControllerError);
}

#ifndef _WIN32
// SDL puts handlers of its own on SIGINT and SIGTERM when they are at their
// default as its events start, and turns them into a quit event nobody
// reads; the program's own handling (SIGTERM closes the window) must stay.
TEST(SdlGameControllersSignalsTest, SigintAndSigtermAreLeftAsTheProgramHasThem) {
    // The two arrays go by the same index: saved[i] keeps what handled[i] had before the default
    // was set.
    const int handled[] = {SIGINT, SIGTERM};
    struct sigaction saved[2]{};
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_EQ(sigaction(handled[i], &byDefault, &saved[i]), 0);
    }
    // SDL sets its handlers when its events start, so the check means something only if they are
    // not running yet; backends of earlier tests must have shut them down.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_EVENTS), 0u) << "another SDL user would hide what the backend does";
    {
        // The inner block ends the backend before the saved handlers go back, so its shutdown
        // cannot change them afterwards.
        const SdlGameControllers sdl;
        ASSERT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
        for (const int number : handled) {
            struct sigaction now {};
            // With no new action given, sigaction() just reads the current one.
            ASSERT_EQ(sigaction(number, nullptr, &now), 0);
            EXPECT_EQ(now.sa_handler, SIG_DFL) << "signal " << number;
        }
    }
    for (std::size_t i = 0; i < 2; ++i) {
        sigaction(handled[i], &saved[i], nullptr);
    }
}
#endif

} // namespace
} // namespace halvex::app
