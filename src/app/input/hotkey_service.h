#pragma once

// Keyboard hotkeys as the input binding manager registers them: a key with
// its modifiers under an identifier, with a handler for its key-down and one
// for its key-up.
//
// Two scopes:
//   - system-wide: heard whichever program has the focus (the game's, while
//     the user drives), through the platform's global hotkeys
//     (app/platform/global_hotkeys.h);
//   - in-app: heard only while a window of this process has the keyboard
//     focus, through an event filter on the application.
// The manager registers a combination system-wide only when it has a
// modifier: a plain key is never taken from the game.
//
// Registering an identifier again replaces what it held, in the service too,
// so no earlier hotkey stays behind. A key held down may report its down
// again (key repeat); its up comes once.

#include "input/key_names.h"
#include "model/input_binding.h"

#include <functional>
#include <string>
#include <vector>

namespace halvex::app {

enum class HotkeyScope { systemWide, inApp };

struct Hotkey {
    std::string id; // "startRecording_keyboard"
    input::BindingKey key = input::BindingKey::a;
    std::vector<model::ModifierKey> modifiers;
    HotkeyScope scope = HotkeyScope::inApp;
};

class HotkeyService {
public:
    using Handler = std::function<void()>;

    virtual ~HotkeyService() = default;

    // Throws when the hotkey cannot be registered (a modifier the platform
    // cannot grab, a combination another program holds); `id` then holds
    // nothing.
    virtual void registerHotkey(const Hotkey& hotkey, Handler keyDown, Handler keyUp) = 0;
    // Nothing when `id` holds nothing.
    virtual void unregisterHotkey(const std::string& id) = 0;
};

} // namespace halvex::app
