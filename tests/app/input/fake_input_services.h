#pragma once

// The input binding manager's platform services as a test drives them: a
// hotkey service whose keys the test presses, and pads the test plugs in,
// whose readers it presses buttons on.

#include "app/input/hotkey_service.h"
#include "app/live/live_clock.h"
#include "app/platform/game_controllers.h"

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace halvex::app::testing {

class FakeHotkeyService final : public HotkeyService {
public:
    struct Registration {
        Hotkey hotkey;
        Handler keyDown;
        Handler keyUp;
    };

    void registerHotkey(const Hotkey& hotkey, Handler keyDown, Handler keyUp) override {
        calls.push_back("register " + hotkey.id);
        if (refuse) {
            throw std::runtime_error("the system refused the hotkey");
        }
        live.insert_or_assign(hotkey.id, Registration{hotkey, std::move(keyDown), std::move(keyUp)});
    }
    void unregisterHotkey(const std::string& id) override {
        calls.push_back("unregister " + id);
        live.erase(id);
    }

    // The key goes down (again: a key repeat) or up, as the system tells it.
    void down(const std::string& id) {
        if (const auto it = live.find(id); it != live.end()) {
            const auto handler = it->second.keyDown;
            handler();
        }
    }
    void up(const std::string& id) {
        if (const auto it = live.find(id); it != live.end()) {
            const auto handler = it->second.keyUp;
            handler();
        }
    }

    const Hotkey* find(const std::string& id) const {
        const auto it = live.find(id);
        return it != live.end() ? &it->second.hotkey : nullptr;
    }

    bool refuse = false;
    // What is registered now, by id.
    std::map<std::string, Registration> live;
    // Every call, in order: "register startRecording_keyboard", "unregister ...".
    std::vector<std::string> calls;
};

class FakePads final : public platform::PadService {
public:
    class Reader final : public platform::PadReader {
    public:
        void setHandlers(PressHandlers pressHandlers, ReleaseHandler releaseHandler) override {
            presses = std::move(pressHandlers);
            released = std::move(releaseHandler);
        }
        void read() override {}

        // As a read that finds the button newly down, or these newly up.
        void press(model::GamepadButton button) {
            if (const auto it = presses.find(button); it != presses.end()) {
                it->second();
            }
        }
        void release(std::vector<model::GamepadButton> buttons) {
            if (released) {
                released(buttons);
            }
        }

        PressHandlers presses;
        ReleaseHandler released;
    };

    explicit FakePads(std::shared_ptr<LiveClock> clock)
        : clock_(std::move(clock)) {}

    std::vector<platform::ControllerId> connectedPads() override { return pads; }
    std::unique_ptr<platform::PadReader> openPad(platform::ControllerId pad) override {
        opened.push_back({pad, clock_->now()});
        auto reader = std::make_unique<Reader>();
        last = reader.get();
        return reader;
    }

    struct Opening {
        platform::ControllerId pad;
        live::SourceTime at;
    };

    std::vector<platform::ControllerId> pads;
    std::vector<Opening> opened;
    // The reader opened last (owned by the manager, gone when it drops it).
    Reader* last = nullptr;

private:
    std::shared_ptr<LiveClock> clock_;
};

} // namespace halvex::app::testing
