#pragma once

// Key combinations heard whichever program has the keyboard focus: the input
// bindings' system-wide hotkeys (a combination with at least one modifier).
//
// Only what was added is heard, and only while it is added: each combination
// is compared with the keys the system reports and nothing else is kept,
// logged or passed on; a key that matches no combination is not even seen
// (X11), or is let through untouched (the Windows hook).
//
// X11 (posix/x11_global_hotkeys.cpp): a connection of its own to the display
// (DISPLAY, or the name given), a passive grab on the root window per
// combination and per state of Num Lock and Caps Lock, so that the lock keys
// do not hide it; presses and releases are read from the connection, whose
// descriptor the owner watches (eventDescriptor) before calling dispatch.
// Key repeats are reported as presses only (XKB's detectable repeat), so one
// hold gives presses and one release.
//
// Windows (win32/win32_global_hotkeys.cpp): RegisterHotKey without repeats
// for the press, which posts WM_HOTKEY to the thread (the owner hands the
// thread's messages to nativeMessage), and, while something is added, a
// low-level keyboard hook that reports the release of a held combination's
// key.
//
// Without a display (no DISPLAY on X11) nothing can be added: available() is
// false and add() refuses.
//
// One thread (the user-interface thread) uses it; handlers run inside
// dispatch, nativeMessage or (Windows) the thread's message retrieval.

#include "input/key_names.h"
#include "model/input_binding.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace halvex::platform {

// The system refused a combination (another program holds it, or it cannot
// be expressed there), or the display went away.
class GlobalHotkeyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct HotkeyCombination {
    input::BindingKey key = input::BindingKey::a;
    // Control, shift, alt and meta; capsLock and fn cannot be grabbed.
    std::vector<model::ModifierKey> modifiers;
};

enum class HotkeyEdge { pressed, released };

class GlobalHotkeys {
public:
    // `id` is the caller's number of the combination.
    using Handler = std::function<void(std::uint32_t id, HotkeyEdge edge)>;

    virtual ~GlobalHotkeys() = default;

    // Whether combinations can be added at all.
    virtual bool available() const = 0;
    // A short description of where the keys come from ("X display :0"), or
    // why they cannot ("no X display"); for the log.
    virtual std::string describe() const = 0;

    // Hears the combination under `id` from now on, in place of what `id`
    // heard before. Throws GlobalHotkeyError, holding nothing under `id`, when
    // the system refuses it.
    virtual void add(std::uint32_t id, const HotkeyCombination& combination) = 0;
    // Stops hearing `id`; nothing when it is not added.
    virtual void remove(std::uint32_t id) = 0;

    // X11: the connection's descriptor, readable when events have come; none
    // elsewhere.
    virtual std::optional<int> eventDescriptor() const = 0;
    // Reads what has come and tells the handler (X11); nothing elsewhere.
    virtual void dispatch() = 0;
    // Waits until the system has handled every request made so far and has
    // sent what they caused, then dispatches (X11: a round trip). Nothing
    // elsewhere.
    virtual void sync() = 0;
    // Windows: one message the thread's event loop took (an MSG); true when
    // it was one of ours and is handled. False elsewhere.
    virtual bool nativeMessage(void* message) = 0;
};

// The system's hotkeys, telling `onEdge`. X11: `display` names the display,
// none for DISPLAY. Windows: `display` is ignored. Never throws: a system
// without hotkeys gives an object whose available() is false.
std::unique_ptr<GlobalHotkeys> openGlobalHotkeys(GlobalHotkeys::Handler onEdge,
                                                 std::optional<std::string> display = std::nullopt);

} // namespace halvex::platform
