#pragma once

// Wheels, pedals, button boxes and pads as the input bindings reach them.
//
// Two services over one backend:
//   - GameControllerService, the generic controllers (everything but pads):
//     their list, and one stream of button and analog events of all of them;
//   - PadService, the pads a gamepad binding reads (an XInput pad on Windows,
//     any device mapped as a standard pad elsewhere): the connected pads and a
//     reader of one pad's 14 buttons.
// A device is in exactly one of the two, so a pad's A button never fires a
// wheel binding.
//
// One implementation serves every platform: SDL's joystick and
// game-controller API (sdl/sdl_game_controllers.h). Nothing runs by itself:
// the owner pumps the backend on its own thread (the user-interface thread),
// and every answer and event is delivered during a pump or a call.

#include "model/input_binding.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace halvex::platform {

// A failure of the controller system (it could not start, a device could not
// be opened).
class GameControllerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A device's id for as long as it stays connected; a device plugged in again
// gets a new one.
using ControllerId = std::int32_t;

// What the system takes a generic controller for.
enum class ControllerKind { unknown, wheel, flightStick, throttle, arcadeStick, gamepad, other };

struct GameController {
    ControllerId id = 0;
    std::string name; // as the device reports it; may be empty
    ControllerKind kind = ControllerKind::unknown;

    bool operator==(const GameController&) const = default;
};

enum class ControllerEventKind { button, analog };

// One change on a controller. Keys: "button<n>" (value 1 pressed, 0 released),
// "hat<n>up", "hat<n>down", "hat<n>left", "hat<n>right" (1 when the hat turns
// to that side, 0 when it leaves it), "axis<n>" (analog, -1 to 1); n counts
// from 0 as the device numbers its inputs.
struct ControllerEvent {
    ControllerId controller = 0;
    ControllerEventKind kind = ControllerEventKind::button;
    std::string key;
    double value = 0.0;

    bool operator==(const ControllerEvent&) const = default;
};

// Ends the delivery to its subscriber when cancelled or destroyed.
class ControllerSubscription {
public:
    virtual ~ControllerSubscription() = default;
    virtual void cancel() = 0;
};

class GameControllerService {
public:
    struct Subscriber {
        std::function<void(const ControllerEvent&)> onEvent;
        // The stream failed; it has ended then.
        std::function<void(std::exception_ptr)> onError;
        // The stream ended (the service was closed).
        std::function<void()> onEnd;
    };

    virtual ~GameControllerService() = default;

    // The generic controllers connected, as of the last pump, in the order
    // they came. The answer may come at once, inside the call, or during a
    // later pump; a service that cannot list throws GameControllerError.
    virtual void listControllers(std::function<void(std::vector<GameController>)> answer) = 0;

    // Delivers every event of every generic controller to `subscriber`
    // during the pumps, until the subscription ends. A subscriber may end its
    // own subscription while it is told. Throws GameControllerError.
    virtual std::unique_ptr<ControllerSubscription> subscribe(Subscriber subscriber) = 0;

    // Takes in what the devices reported since the last pump: devices
    // plugged in and out, events delivered to the subscribers.
    virtual void pump() = 0;
};

// One pad's 14 buttons (model::GamepadButton). Each read() takes the pad's
// state and reports what changed since the read before: each newly pressed
// button that has a press handler, then, in one call, the buttons newly
// released. The owner reads every kPadReadPeriod.
class PadReader {
public:
    using PressHandlers = std::map<model::GamepadButton, std::function<void()>>;
    using ReleaseHandler = std::function<void(const std::vector<model::GamepadButton>&)>;

    virtual ~PadReader() = default;

    virtual void setHandlers(PressHandlers presses, ReleaseHandler released) = 0;
    // Reads the pad (pumping the backend first). A pad that has gone reads
    // as every button released.
    virtual void read() = 0;
};

class PadService {
public:
    static constexpr auto kPadReadPeriod = std::chrono::milliseconds(30);

    virtual ~PadService() = default;

    // The connected pads, as of the last pump, in ascending order.
    virtual std::vector<ControllerId> connectedPads() = 0;
    // A reader of the pad; throws GameControllerError when it is not
    // connected.
    virtual std::unique_ptr<PadReader> openPad(ControllerId pad) = 0;
};

} // namespace halvex::platform
