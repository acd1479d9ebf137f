#include "app/platform/sdl/sdl_game_controllers.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>

// SDL's own main() is not wanted: the program has its entry.
#define SDL_MAIN_HANDLED
#include <SDL.h>

namespace halvex::platform {

namespace {

// SDL's name for each of the 14 pad buttons, in model::GamepadButton's order.
constexpr std::array<SDL_GameControllerButton, 14> kPadButtons{SDL_CONTROLLER_BUTTON_DPAD_UP,
                                                               SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                                                               SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                                                               SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
                                                               SDL_CONTROLLER_BUTTON_START,
                                                               SDL_CONTROLLER_BUTTON_BACK,
                                                               SDL_CONTROLLER_BUTTON_LEFTSTICK,
                                                               SDL_CONTROLLER_BUTTON_RIGHTSTICK,
                                                               SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                                               SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                                                               SDL_CONTROLLER_BUTTON_A,
                                                               SDL_CONTROLLER_BUTTON_B,
                                                               SDL_CONTROLLER_BUTTON_X,
                                                               SDL_CONTROLLER_BUTTON_Y};
static_assert(kPadButtons.size() == model::enumCount<model::GamepadButton>());

// The sides of a hat, in the order their events are given.
constexpr std::array<std::pair<Uint8, const char*>, 4> kHatSides{
    {{SDL_HAT_UP, "up"}, {SDL_HAT_DOWN, "down"}, {SDL_HAT_LEFT, "left"}, {SDL_HAT_RIGHT, "right"}}};

bool isPad(int deviceIndex) {
    return SDL_IsGameController(deviceIndex) == SDL_TRUE &&
           SDL_JoystickGetDeviceType(deviceIndex) == SDL_JOYSTICK_TYPE_GAMECONTROLLER;
}

ControllerKind kindOf(SDL_JoystickType type) {
    switch (type) {
    case SDL_JOYSTICK_TYPE_UNKNOWN:
        return ControllerKind::unknown;
    case SDL_JOYSTICK_TYPE_WHEEL:
        return ControllerKind::wheel;
    case SDL_JOYSTICK_TYPE_FLIGHT_STICK:
        return ControllerKind::flightStick;
    case SDL_JOYSTICK_TYPE_THROTTLE:
        return ControllerKind::throttle;
    case SDL_JOYSTICK_TYPE_ARCADE_STICK:
        return ControllerKind::arcadeStick;
    case SDL_JOYSTICK_TYPE_GAMECONTROLLER:
        return ControllerKind::gamepad;
    default:
        return ControllerKind::other;
    }
}

// The device index of a connected joystick; -1 when it has gone.
int deviceIndexOf(SDL_JoystickID id) {
    for (int i = 0, n = SDL_NumJoysticks(); i < n; ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == id) {
            return i;
        }
    }
    return -1;
}

struct SubscriberSlot {
    GameControllerService::Subscriber subscriber;
    bool active = true;
};

class SdlSubscription final : public ControllerSubscription {
public:
    explicit SdlSubscription(std::shared_ptr<SubscriberSlot> slot)
        : slot_(std::move(slot)) {}
    ~SdlSubscription() override { cancel(); }
    void cancel() override { slot_->active = false; }

private:
    std::shared_ptr<SubscriberSlot> slot_;
};

} // namespace

struct SdlGameControllers::State {
    struct Controller {
        SDL_Joystick* joystick = nullptr;
        GameController info;
        std::vector<Uint8> hats; // the last position of each hat
    };

    bool started = false;
    std::string startError;
    std::map<SDL_JoystickID, Controller> controllers;
    std::set<SDL_JoystickID> pads;
    std::vector<std::shared_ptr<SubscriberSlot>> subscribers;

    void check() const {
        if (!started) {
            throw GameControllerError("the controller system did not start: " + startError);
        }
    }

    void added(int deviceIndex) {
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
        if (id < 0 || controllers.contains(id) || pads.contains(id)) {
            return;
        }
        if (isPad(deviceIndex)) {
            pads.insert(id);
            return;
        }
        SDL_Joystick* joystick = SDL_JoystickOpen(deviceIndex);
        if (joystick == nullptr) {
            return; // gone already, or not ours to open: not listed
        }
        const char* name = SDL_JoystickName(joystick);
        const int hats = std::max(0, SDL_JoystickNumHats(joystick));
        controllers.emplace(
            id, Controller{joystick,
                           {id, name != nullptr ? name : "", kindOf(SDL_JoystickGetDeviceType(deviceIndex))},
                           std::vector<Uint8>(static_cast<std::size_t>(hats), SDL_HAT_CENTERED)});
    }

    void removed(SDL_JoystickID id) {
        pads.erase(id);
        const auto it = controllers.find(id);
        if (it != controllers.end()) {
            SDL_JoystickClose(it->second.joystick);
            controllers.erase(it);
        }
    }

    void deliver(const ControllerEvent& event) {
        // A subscriber may end its own or another subscription while it is told.
        const auto slots = subscribers;
        for (const auto& slot : slots) {
            if (!slot->active || !slot->subscriber.onEvent) {
                continue;
            }
            try {
                slot->subscriber.onEvent(event);
            } catch (...) {
                // The subscriber could not take the event: its stream fails.
                slot->active = false;
                if (slot->subscriber.onError) {
                    slot->subscriber.onError(std::current_exception());
                }
            }
        }
        std::erase_if(subscribers, [](const auto& slot) { return !slot->active; });
    }

    void hatMoved(SDL_JoystickID id, int hat, Uint8 position) {
        const auto it = controllers.find(id);
        if (it == controllers.end() || hat < 0 || static_cast<std::size_t>(hat) >= it->second.hats.size()) {
            return;
        }
        const Uint8 before = std::exchange(it->second.hats[static_cast<std::size_t>(hat)], position);
        for (const auto& [side, text] : kHatSides) {
            const bool was = (before & side) != 0;
            const bool is = (position & side) != 0;
            if (was != is) {
                deliver(
                    {id, ControllerEventKind::button, "hat" + std::to_string(hat) + text, is ? 1.0 : 0.0});
            }
        }
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_JOYDEVICEADDED:
            added(event.jdevice.which);
            break;
        case SDL_JOYDEVICEREMOVED:
            removed(event.jdevice.which);
            break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            if (controllers.contains(event.jbutton.which)) {
                deliver({event.jbutton.which, ControllerEventKind::button,
                         "button" + std::to_string(event.jbutton.button),
                         event.jbutton.state == SDL_PRESSED ? 1.0 : 0.0});
            }
            break;
        case SDL_JOYHATMOTION:
            hatMoved(event.jhat.which, event.jhat.hat, event.jhat.value);
            break;
        case SDL_JOYAXISMOTION:
            if (controllers.contains(event.jaxis.which)) {
                deliver({event.jaxis.which, ControllerEventKind::analog,
                         "axis" + std::to_string(event.jaxis.axis),
                         std::clamp(event.jaxis.value / 32767.0, -1.0, 1.0)});
            }
            break;
        default:
            break; // the pads' controller events: their readers read the state
        }
    }

    void pump() {
        if (!started) {
            return;
        }
        SDL_PumpEvents();
        // Every event is taken off the queue, so that it never fills up.
        SDL_Event events[64];
        for (;;) {
            const int n = SDL_PeepEvents(events, 64, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
            if (n <= 0) {
                break;
            }
            for (int i = 0; i < n; ++i) {
                handle(events[i]);
            }
        }
    }
};

namespace {

class SdlPadReader final : public PadReader {
public:
    SdlPadReader(std::weak_ptr<SdlGameControllers::State> state, SDL_GameController* pad)
        : state_(std::move(state))
        , pad_(pad) {}
    ~SdlPadReader() override {
        *alive_ = false;
        if (!state_.expired()) {
            SDL_GameControllerClose(pad_);
        }
    }
    SdlPadReader(const SdlPadReader&) = delete;
    SdlPadReader& operator=(const SdlPadReader&) = delete;

    void setHandlers(PressHandlers presses, ReleaseHandler released) override {
        presses_ = std::move(presses);
        released_ = std::move(released);
    }

    void read() override {
        std::array<bool, kPadButtons.size()> now{};
        if (const auto state = state_.lock()) {
            state->pump();
            if (SDL_GameControllerGetAttached(pad_) == SDL_TRUE) {
                for (std::size_t i = 0; i < kPadButtons.size(); ++i) {
                    now[i] = SDL_GameControllerGetButton(pad_, kPadButtons[i]) == 1;
                }
            }
        }
        // A handler may end this reader: it reads nothing of it afterwards.
        const auto alive = alive_;
        const auto presses = presses_;
        const auto released = released_;
        const auto before = std::exchange(down_, now);
        std::vector<model::GamepadButton> ups;
        for (std::size_t i = 0; i < kPadButtons.size(); ++i) {
            const auto button = static_cast<model::GamepadButton>(i);
            if (now[i] && !before[i]) {
                const auto it = presses.find(button);
                if (it != presses.end() && it->second && *alive) {
                    it->second();
                }
            } else if (!now[i] && before[i]) {
                ups.push_back(button);
            }
        }
        if (!ups.empty() && released && *alive) {
            released(ups);
        }
    }

private:
    std::weak_ptr<SdlGameControllers::State> state_;
    SDL_GameController* pad_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::array<bool, kPadButtons.size()> down_{};
    PressHandlers presses_;
    ReleaseHandler released_;
};

} // namespace

SdlGameControllers::SdlGameControllers()
    : state_(std::make_shared<State>()) {
    // The program has its own handlers of SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) != 0) {
        state_->startError = SDL_GetError();
        return;
    }
    state_->started = true;
    for (int i = 0, n = SDL_NumJoysticks(); i < n; ++i) {
        state_->added(i);
    }
}

SdlGameControllers::~SdlGameControllers() {
    if (!state_->started) {
        return;
    }
    for (auto& slot : state_->subscribers) {
        slot->active = false;
    }
    for (auto& [id, controller] : state_->controllers) {
        SDL_JoystickClose(controller.joystick);
    }
    state_->controllers.clear();
    // Pad readers that outlive this close nothing more: SDL closes their pads.
    state_.reset();
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
}

void SdlGameControllers::listControllers(std::function<void(std::vector<GameController>)> answer) {
    state_->check();
    std::vector<GameController> listed;
    listed.reserve(state_->controllers.size());
    for (const auto& [id, controller] : state_->controllers) {
        listed.push_back(controller.info);
    }
    answer(std::move(listed));
}

std::unique_ptr<ControllerSubscription> SdlGameControllers::subscribe(Subscriber subscriber) {
    state_->check();
    auto slot = std::make_shared<SubscriberSlot>(SubscriberSlot{std::move(subscriber), true});
    state_->subscribers.push_back(slot);
    return std::make_unique<SdlSubscription>(std::move(slot));
}

void SdlGameControllers::pump() {
    state_->pump();
}

std::vector<ControllerId> SdlGameControllers::connectedPads() {
    state_->check();
    return {state_->pads.begin(), state_->pads.end()};
}

std::unique_ptr<PadReader> SdlGameControllers::openPad(ControllerId pad) {
    state_->check();
    const int index = state_->pads.contains(pad) ? deviceIndexOf(pad) : -1;
    SDL_GameController* controller = index >= 0 ? SDL_GameControllerOpen(index) : nullptr;
    if (controller == nullptr) {
        throw GameControllerError("the pad " + std::to_string(pad) + " cannot be opened: " +
                                  (index < 0 ? std::string("not connected") : std::string(SDL_GetError())));
    }
    return std::make_unique<SdlPadReader>(state_, controller);
}

} // namespace halvex::platform
