/*
 * Registers system-wide hotkeys by grabbing keys on the root window of an X screen and reports
 * their press and release edges to a handler. openGlobalHotkeys connects and picks the screen;
 * without a usable display it returns an object that only explains why. add turns a combination
 * into keycodes and modifier masks and grabs them, sharing grabs between ids through a use count.
 * The owner waits on eventDescriptor and calls dispatch, which matches events against the
 * registered entries. Handlers run inside dispatch and may remove hotkeys, so the event code
 * avoids iterating over containers that they can change.
 */
#include "app/platform/global_hotkeys.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

#include <X11/keysym.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
// The XKB header names a field `explicit`, which C++ reserves.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

namespace halvex::platform {

namespace {

using input::BindingKey;
using model::ModifierKey;

// The three ranges rely on the enumerators being consecutive, as the X keysyms are: c is 2 after
// a, so it gives XK_a + 2, which is XK_c. Reordering BindingKey would silently bind other keys.
xcb_keysym_t keysymOf(BindingKey key) {
    const auto index = static_cast<int>(key);
    if (key >= BindingKey::a && key <= BindingKey::z) {
        return static_cast<xcb_keysym_t>(XK_a + (index - static_cast<int>(BindingKey::a)));
    }
    if (key >= BindingKey::f1 && key <= BindingKey::f12) {
        return static_cast<xcb_keysym_t>(XK_F1 + (index - static_cast<int>(BindingKey::f1)));
    }
    if (key >= BindingKey::digit0 && key <= BindingKey::digit9) {
        return static_cast<xcb_keysym_t>(XK_0 + (index - static_cast<int>(BindingKey::digit0)));
    }
    switch (key) {
    case BindingKey::space:
        return XK_space;
    case BindingKey::enter:
        return XK_Return;
    case BindingKey::tab:
        return XK_Tab;
    case BindingKey::escape:
        return XK_Escape;
    case BindingKey::arrowUp:
        return XK_Up;
    case BindingKey::arrowDown:
        return XK_Down;
    case BindingKey::arrowLeft:
        return XK_Left;
    case BindingKey::arrowRight:
        return XK_Right;
    case BindingKey::backspace:
        return XK_BackSpace;
    case BindingKey::deleteKey:
        return XK_Delete;
    case BindingKey::home:
        return XK_Home;
    case BindingKey::end:
        return XK_End;
    case BindingKey::pageUp:
        return XK_Page_Up;
    case BindingKey::pageDown:
        return XK_Page_Down;
    case BindingKey::insert:
        return XK_Insert;
    default:
        return XCB_NO_SYMBOL;
    }
}

// Bits are OR-ed, so order and duplicates do not matter: control and shift give 4 | 1 = 5, and an
// empty list gives 0. Alt is taken to be Mod1 and meta Mod4.
std::uint16_t modifierMask(const std::vector<ModifierKey>& modifiers) {
    std::uint16_t mask = 0;
    for (ModifierKey modifier : modifiers) {
        switch (modifier) {
        case ModifierKey::control:
            mask |= XCB_MOD_MASK_CONTROL;
            break;
        case ModifierKey::shift:
            mask |= XCB_MOD_MASK_SHIFT;
            break;
        case ModifierKey::alt:
            mask |= XCB_MOD_MASK_1;
            break;
        case ModifierKey::meta:
            mask |= XCB_MOD_MASK_4;
            break;
        case ModifierKey::capsLock:
        case ModifierKey::fn:
            throw GlobalHotkeyError("capsLock and fn cannot be part of a system-wide hotkey");
        }
    }
    return mask;
}

// The modifier state of a key event as a combination is compared with:
// without the lock keys and the pointer buttons.
constexpr std::uint16_t kComparedState = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 |
                                         XCB_MOD_MASK_2 | XCB_MOD_MASK_3 | XCB_MOD_MASK_4 | XCB_MOD_MASK_5;

// Lets callers use one interface with or without a display: add throws the stored reason, while
// the other operations do nothing and report nothing.
class NoDisplayHotkeys final : public GlobalHotkeys {
public:
    explicit NoDisplayHotkeys(std::string why)
        : why_(std::move(why)) {}
    bool available() const override { return false; }
    std::string describe() const override { return why_; }
    void add(std::uint32_t, const HotkeyCombination&) override { throw GlobalHotkeyError(why_); }
    void remove(std::uint32_t) override {}
    std::optional<int> eventDescriptor() const override { return std::nullopt; }
    void dispatch() override {}
    void sync() override {}
    bool nativeMessage(void*) override { return false; }

private:
    std::string why_;
};

class X11GlobalHotkeys final : public GlobalHotkeys {
public:
    // Takes over the connection, which the destructor closes; the caller must not disconnect it.
    X11GlobalHotkeys(xcb_connection_t* connection, xcb_window_t root, std::string name, Handler onEdge)
        : connection_(connection)
        , root_(root)
        , name_(std::move(name))
        , onEdge_(std::move(onEdge))
        , symbols_(xcb_key_symbols_alloc(connection)) {
        useDetectableRepeat();
    }

    ~X11GlobalHotkeys() override {
        for (const auto& [grab, users] : grabs_) {
            xcb_ungrab_key(connection_, grab.first, root_, grab.second);
        }
        xcb_flush(connection_);
        // The symbol table was allocated for this connection, so it goes before the connection
        // does.
        if (symbols_ != nullptr) {
            xcb_key_symbols_free(symbols_);
        }
        xcb_disconnect(connection_);
    }
    X11GlobalHotkeys(const X11GlobalHotkeys&) = delete;
    X11GlobalHotkeys& operator=(const X11GlobalHotkeys&) = delete;

    bool available() const override { return xcb_connection_has_error(connection_) == 0; }
    std::string describe() const override { return "X display " + name_; }

    void add(std::uint32_t id, const HotkeyCombination& combination) override {
        // Adding a known id replaces its combination. Since the old one goes first, an add that
        // throws leaves the id unregistered.
        remove(id);
        if (!available()) {
            throw GlobalHotkeyError("the X display " + name_ + " has gone");
        }
        const std::uint16_t mods = modifierMask(combination.modifiers);
        const xcb_keysym_t keysym = keysymOf(combination.key);
        std::vector<xcb_keycode_t> keycodes;
        // One keysym can sit on several keys, so all its keycodes are taken. The list ends with
        // XCB_NO_SYMBOL and belongs to the caller, hence the free.
        if (xcb_keycode_t* found = xcb_key_symbols_get_keycode(symbols_, keysym)) {
            for (const xcb_keycode_t* code = found; *code != XCB_NO_SYMBOL; ++code) {
                keycodes.push_back(*code);
            }
            std::free(found);
        }
        if (keycodes.empty()) {
            throw GlobalHotkeyError("the key is on no key of this keyboard");
        }
        Entry entry{.keycodes = keycodes, .mods = mods, .grabs = {}};
        const std::uint16_t numLock = numLockMask();
        // X matches a grab on the exact modifier state, so a hotkey would stop working while Caps
        // Lock or Num Lock is on unless those states are grabbed too. For control and shift (5),
        // with Caps Lock as 2 and Num Lock as 16, the masks are 5, 7, 21 and 23.
        const std::uint16_t variants[] = {0, XCB_MOD_MASK_LOCK, numLock,
                                          static_cast<std::uint16_t>(numLock | XCB_MOD_MASK_LOCK)};
        std::vector<std::pair<Grab, xcb_void_cookie_t>> requested;
        for (xcb_keycode_t keycode : keycodes) {
            for (std::uint16_t variant : variants) {
                const Grab grab{keycode, static_cast<std::uint16_t>(mods | variant)};
                if (std::ranges::find(entry.grabs, grab) != entry.grabs.end()) {
                    continue; // Num Lock on no modifier: the variants coincide
                }
                entry.grabs.push_back(grab);
                // A first use creates the count at 0 and sends the request; later users only raise
                // it, as this client already holds the grab. Both grab modes are asynchronous, so
                // that keyboard and pointer events keep flowing during a grab.
                if (grabs_[grab]++ == 0) {
                    requested.emplace_back(grab, xcb_grab_key_checked(connection_, 0, root_, grab.second,
                                                                      grab.first, XCB_GRAB_MODE_ASYNC,
                                                                      XCB_GRAB_MODE_ASYNC));
                }
            }
        }
        bool refused = false;
        // All requests are queued before the first check, which saves a round trip for each grab.
        // The loop goes on after a refusal so that every error is collected and freed.
        for (auto& [grab, cookie] : requested) {
            if (xcb_generic_error_t* error = xcb_request_check(connection_, cookie)) {
                refused = true;
                std::free(error);
            }
        }
        if (refused) {
            // One refused variant undoes the whole hotkey, including the variants that succeeded.
            // The entry is not in entries_ yet, so remove could not do this.
            release(entry);
            xcb_flush(connection_);
            throw GlobalHotkeyError("another program holds the combination");
        }
        entries_.emplace(id, std::move(entry));
    }

    void remove(std::uint32_t id) override {
        const auto it = entries_.find(id);
        if (it == entries_.end()) {
            return;
        }
        release(it->second);
        entries_.erase(it);
        // A hotkey removed while its key is down must not report a release later, so its id is
        // dropped from the held keys as well.
        for (auto& [keycode, ids] : held_) {
            ids.erase(id);
        }
        xcb_flush(connection_);
    }

    std::optional<int> eventDescriptor() const override {
        if (!available()) {
            return std::nullopt;
        }
        // The descriptor stays the property of xcb; callers may wait on it but must not read or
        // close it.
        return xcb_get_file_descriptor(connection_);
    }

    void dispatch() override {
        // Drains the whole queue, because a reply awaited inside handle can pull further events
        // into xcb's memory, where the descriptor no longer signals them.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            handle(*event);
            std::free(event);
        }
        // Tested after the loop, so events that arrived before the connection broke are still
        // delivered.
        if (!available()) {
            throw GlobalHotkeyError("the X display " + name_ + " has gone");
        }
    }

    void sync() override {
        // The focus itself is of no interest. Waiting for the reply ensures that the server has
        // processed all earlier requests and that the events it sent before the reply are queued
        // for dispatch.
        std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        dispatch();
    }

    bool nativeMessage(void*) override { return false; }

private:
    using Grab = std::pair<xcb_keycode_t, std::uint16_t>; // key, modifier state
    // mods holds the combination without lock keys, for comparing with events; grabs holds each
    // lock variant, for release.
    struct Entry {
        std::vector<xcb_keycode_t> keycodes;
        std::uint16_t mods = 0;
        std::vector<Grab> grabs;
    };

    // Without it the server reports a held key as releases and presses.
    void useDetectableRepeat() {
        // XKB requires this negotiation before its other requests on a connection.
        const auto use = xcb_xkb_use_extension(connection_, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION);
        xcb_xkb_use_extension_reply_t* used = xcb_xkb_use_extension_reply(connection_, use, nullptr);
        const bool supported = used != nullptr && used->supported != 0;
        std::free(used);
        if (!supported) {
            return;
        }
        const auto flags = xcb_xkb_per_client_flags(connection_, XCB_XKB_ID_USE_CORE_KBD,
                                                    XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT,
                                                    XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT, 0, 0, 0);
        // The reply is awaited and thrown away, so the server has handled the setting before the
        // constructor returns.
        std::free(xcb_xkb_per_client_flags_reply(connection_, flags, nullptr));
    }

    // The modifier Num Lock sets (Mod2 on most keyboards).
    std::uint16_t numLockMask() {
        std::uint16_t mask = 0;
        xcb_keycode_t* numLock = xcb_key_symbols_get_keycode(symbols_, XK_Num_Lock);
        xcb_get_modifier_mapping_reply_t* mapping =
            xcb_get_modifier_mapping_reply(connection_, xcb_get_modifier_mapping(connection_), nullptr);
        if (numLock != nullptr && mapping != nullptr) {
            // The reply is a table of 8 rows, one for each modifier bit, with perModifier keycodes
            // in each; code 0 marks an unused slot. If Num Lock's keycode is in row 4, the mask is
            // 1 << 4 = 16, which is Mod2.
            const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(mapping);
            const int perModifier = mapping->keycodes_per_modifier;
            for (int modifier = 0; modifier < 8 && mask == 0; ++modifier) {
                for (int i = 0; i < perModifier; ++i) {
                    const xcb_keycode_t code = codes[modifier * perModifier + i];
                    for (const xcb_keycode_t* n = numLock; code != 0 && *n != XCB_NO_SYMBOL; ++n) {
                        if (*n == code) {
                            mask = static_cast<std::uint16_t>(1U << modifier);
                        }
                    }
                }
            }
        }
        std::free(numLock);
        std::free(mapping);
        // Falls back to Mod2 when a lookup fails or Num Lock is assigned to no modifier, so the
        // result is never 0.
        return mask != 0 ? mask : static_cast<std::uint16_t>(XCB_MOD_MASK_2);
    }

    void release(const Entry& entry) {
        for (const Grab& grab : entry.grabs) {
            const auto it = grabs_.find(grab);
            if (it == grabs_.end()) {
                continue;
            }
            // Only the last user ungrabs. With two ids on the same combination, removing one takes
            // the count from 2 to 1 and the other keeps working.
            if (--it->second == 0) {
                xcb_ungrab_key(connection_, grab.first, root_, grab.second);
                grabs_.erase(it);
            }
        }
    }

    void handle(const xcb_generic_event_t& event) {
        // The top bit only marks events sent by another client; without the mask those would miss
        // their case.
        switch (event.response_type & 0x7F) {
        case XCB_KEY_PRESS: {
            const auto& key = reinterpret_cast<const xcb_key_press_event_t&>(event);
            // Strips Num Lock here, while kComparedState already leaves out Caps Lock and the
            // buttons. Control and shift with Num Lock on arrive as 21, and 21 without 16 is 5,
            // equal to the entry's mods.
            const std::uint16_t state =
                key.state & kComparedState & static_cast<std::uint16_t>(~numLockState());
            // The ids are collected first, since a handler that adds or removes a hotkey would
            // change entries_ during the loop.
            std::vector<std::uint32_t> matched;
            for (const auto& [id, entry] : entries_) {
                if (entry.mods == state &&
                    std::ranges::find(entry.keycodes, key.detail) != entry.keycodes.end()) {
                    matched.push_back(id);
                }
            }
            for (std::uint32_t id : matched) {
                // A handler may have removed a combination matched with it.
                if (entries_.contains(id)) {
                    // Recorded before the handler runs, so that a remove called from it clears
                    // this id too. As a set, it holds the id once however often the held key
                    // repeats, so one release is reported.
                    held_[key.detail].insert(id);
                    onEdge_(id, HotkeyEdge::pressed);
                }
            }
            break;
        }
        case XCB_KEY_RELEASE: {
            // By the key alone: its modifiers may have been let go first.
            const auto& key = reinterpret_cast<const xcb_key_release_event_t&>(event);
            const auto it = held_.find(key.detail);
            if (it == held_.end()) {
                break;
            }
            // Moved out and erased before any handler runs, because a handler calling remove edits
            // the sets in held_, which would disturb this loop.
            const auto ids = std::move(it->second);
            held_.erase(it);
            for (std::uint32_t id : ids) {
                onEdge_(id, HotkeyEdge::released);
            }
            break;
        }
        case XCB_MAPPING_NOTIFY:
            // The symbol table is a cached copy of the keyboard layout and must follow the change.
            // Num Lock may have moved too, so its mask is looked up again when next needed.
            xcb_refresh_keyboard_mapping(symbols_,
                                         const_cast<xcb_mapping_notify_event_t*>(
                                             reinterpret_cast<const xcb_mapping_notify_event_t*>(&event)));
            numLock_.reset();
            break;
        default:
            break; // errors of unchecked requests (an ungrab of a key gone) change nothing
        }
    }

    // Caches the mask, because numLockMask waits for a server reply, which would otherwise happen
    // on every key press.
    std::uint16_t numLockState() {
        if (!numLock_) {
            numLock_ = numLockMask();
        }
        return *numLock_;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    std::string name_;
    Handler onEdge_;
    xcb_key_symbols_t* symbols_;
    std::map<std::uint32_t, Entry> entries_;
    // Each grab once, however many combinations use it.
    std::map<Grab, int> grabs_;
    // The combinations whose key is down, by key.
    std::map<xcb_keycode_t, std::set<std::uint32_t>> held_;
    // Empty until the first key press needs it, and again after a keyboard mapping change.
    std::optional<std::uint16_t> numLock_;
};

} // namespace

// An absent or unreachable display is not an exception here: the result is never null, and its
// available and describe tell what happened.
std::unique_ptr<GlobalHotkeys> openGlobalHotkeys(GlobalHotkeys::Handler onEdge,
                                                 std::optional<std::string> display) {
    if (!display) {
        const char* fromEnvironment = std::getenv("DISPLAY");
        if (fromEnvironment == nullptr || *fromEnvironment == '\0') {
            return std::make_unique<NoDisplayHotkeys>("no X display");
        }
        display = fromEnvironment;
    }
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(display->c_str(), &screenNumber);
    // xcb_connect returns an object even on failure, and that object must be released with
    // xcb_disconnect as well.
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return std::make_unique<NoDisplayHotkeys>("the X display " + *display + " cannot be reached");
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // The number comes from the display name: ":0.1" gives 1, so the iterator advances once. If
    // the name asks for more screens than exist, rem reaches 0 and data must not be read.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    if (screens.rem == 0) {
        xcb_disconnect(connection);
        return std::make_unique<NoDisplayHotkeys>("the X display " + *display + " has no such screen");
    }
    return std::make_unique<X11GlobalHotkeys>(connection, screens.data->root, *display, std::move(onEdge));
}

} // namespace halvex::platform
