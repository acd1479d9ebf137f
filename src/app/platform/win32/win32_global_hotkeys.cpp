/*
 * Registers system-wide hotkeys with RegisterHotKey and reports both edges of each to one handler.
 * The press arrives as a WM_HOTKEY message that the application's event loop must hand to
 * nativeMessage; Windows sends no message for the release, so a low-level keyboard hook watches
 * for it. entries_ holds the registrations and held_ those pressed but not yet released, which
 * links the two paths. The hotkeys and the hook belong to the thread that called add, so that
 * thread must run a message loop and also do the removing.
 */
#include "app/platform/global_hotkeys.h"

#ifdef _WIN32

#include <map>
#include <set>
#include <utility>

#include <windows.h>

namespace halvex::platform {

namespace {

using input::BindingKey;
using model::ModifierKey;

// Translates a key to its Windows virtual-key code, or 0 for one without a translation, which add
// refuses. The three ranges rely on BindingKey listing its letters, function keys and digits
// consecutively: c is 2 after a, giving 'A' + 2 = 'C', and f5 is 4 after f1, giving VK_F5.
UINT virtualKeyOf(BindingKey key) {
    const auto index = static_cast<int>(key);
    if (key >= BindingKey::a && key <= BindingKey::z) {
        return static_cast<UINT>('A' + (index - static_cast<int>(BindingKey::a)));
    }
    if (key >= BindingKey::f1 && key <= BindingKey::f12) {
        return static_cast<UINT>(VK_F1 + (index - static_cast<int>(BindingKey::f1)));
    }
    if (key >= BindingKey::digit0 && key <= BindingKey::digit9) {
        return static_cast<UINT>('0' + (index - static_cast<int>(BindingKey::digit0)));
    }
    switch (key) {
    case BindingKey::space:
        return VK_SPACE;
    case BindingKey::enter:
        return VK_RETURN;
    case BindingKey::tab:
        return VK_TAB;
    case BindingKey::escape:
        return VK_ESCAPE;
    case BindingKey::arrowUp:
        return VK_UP;
    case BindingKey::arrowDown:
        return VK_DOWN;
    case BindingKey::arrowLeft:
        return VK_LEFT;
    case BindingKey::arrowRight:
        return VK_RIGHT;
    case BindingKey::backspace:
        return VK_BACK;
    case BindingKey::deleteKey:
        return VK_DELETE;
    case BindingKey::home:
        return VK_HOME;
    case BindingKey::end:
        return VK_END;
    case BindingKey::pageUp:
        return VK_PRIOR;
    case BindingKey::pageDown:
        return VK_NEXT;
    case BindingKey::insert:
        return VK_INSERT;
    default:
        return 0;
    }
}

UINT modifierFlags(const std::vector<ModifierKey>& modifiers) {
    // Without MOD_NOREPEAT, keyboard auto-repeat would send a new press again and again while the
    // combination is held down.
    UINT flags = MOD_NOREPEAT;
    for (ModifierKey modifier : modifiers) {
        switch (modifier) {
        case ModifierKey::control:
            flags |= MOD_CONTROL;
            break;
        case ModifierKey::shift:
            flags |= MOD_SHIFT;
            break;
        case ModifierKey::alt:
            flags |= MOD_ALT;
            break;
        case ModifierKey::meta:
            flags |= MOD_WIN;
            break;
        case ModifierKey::capsLock:
        case ModifierKey::fn:
            // RegisterHotKey has no flag for these two, and dropping them silently would register
            // a different combination.
            throw GlobalHotkeyError("capsLock and fn cannot be part of a system-wide hotkey");
        }
    }
    return flags;
}

// RegisterHotKey's identifiers for an application: 0x0000 to 0xBFFF.
constexpr int kFirstHotkeyId = 1;
constexpr int kLastHotkeyId = 0xBFFF;

// Copying is deleted because a copy would unregister the same hotkeys, and hooked_ points at one
// particular object.
class Win32GlobalHotkeys final : public GlobalHotkeys {
public:
    explicit Win32GlobalHotkeys(Handler onEdge)
        : onEdge_(std::move(onEdge)) {}

    ~Win32GlobalHotkeys() override {
        for (const auto& [id, entry] : entries_) {
            ::UnregisterHotKey(nullptr, entry.hotkeyId);
        }
        entries_.clear();
        unhook();
    }
    Win32GlobalHotkeys(const Win32GlobalHotkeys&) = delete;
    Win32GlobalHotkeys& operator=(const Win32GlobalHotkeys&) = delete;

    bool available() const override { return true; }
    std::string describe() const override { return "Windows hotkeys"; }

    // Adding an id again replaces its combination. The old registration goes first, as the same
    // combination could not be registered twice; when the new one is then refused, the id is left
    // with no hotkey at all.
    void add(std::uint32_t id, const HotkeyCombination& combination) override {
        remove(id);
        const UINT flags = modifierFlags(combination.modifiers);
        const UINT key = virtualKeyOf(combination.key);
        const int hotkeyId = freeHotkeyId();
        if (key == 0 || hotkeyId == 0) {
            throw GlobalHotkeyError("the combination cannot be registered");
        }
        if (::RegisterHotKey(nullptr, hotkeyId, flags, key) == 0) {
            throw GlobalHotkeyError("another program holds the combination");
        }
        // Recorded only after Windows accepted it, so entries_ has no registration that does not
        // exist.
        entries_[id] = Entry{hotkeyId, key};
        hook();
    }

    void remove(std::uint32_t id) override {
        const auto it = entries_.find(id);
        if (it == entries_.end()) {
            return;
        }
        ::UnregisterHotKey(nullptr, it->second.hotkeyId);
        entries_.erase(it);
        // A hotkey removed while it is down gets no released edge.
        held_.erase(id);
        // The keyboard hook runs for every keystroke, so it stays installed only while there is a
        // hotkey to serve.
        if (entries_.empty()) {
            unhook();
        }
    }

    // Edges come in through nativeMessage and the hook, so there is no descriptor to wait on and
    // nothing to do in dispatch or sync.
    std::optional<int> eventDescriptor() const override { return std::nullopt; }
    void dispatch() override {}
    void sync() override {}

    // Returns true only for a hotkey of this object, so that other messages continue on their
    // normal way. A hotkey registered without a window arrives with a null hwnd; one with a window
    // belongs to someone else.
    bool nativeMessage(void* message) override {
        const MSG* msg = static_cast<const MSG*>(message);
        if (msg == nullptr || msg->message != WM_HOTKEY || msg->hwnd != nullptr) {
            return false;
        }
        const int hotkeyId = static_cast<int>(msg->wParam);
        for (const auto& [id, entry] : entries_) {
            if (entry.hotkeyId == hotkeyId) {
                // Marked as held before the handler runs, so that the key's release finds it.
                held_.insert(id);
                onEdge_(id, HotkeyEdge::pressed);
                return true;
            }
        }
        return false;
    }

private:
    struct Entry {
        int hotkeyId = 0;
        UINT virtualKey = 0;
    };

    // Finds the lowest identifier not in use, so removed ones are used again: with 1 and 3 taken
    // it gives 2. It returns 0 when the range is full, which is never a valid result because the
    // range starts at 1.
    int freeHotkeyId() const {
        for (int candidate = kFirstHotkeyId; candidate <= kLastHotkeyId; ++candidate) {
            bool used = false;
            for (const auto& [id, entry] : entries_) {
                used = used || entry.hotkeyId == candidate;
            }
            if (!used) {
                return candidate;
            }
        }
        return 0;
    }

    // The hook sees every key of the machine: it only compares a released
    // key with the held combinations' keys, keeps nothing and lets every
    // key through.
    static LRESULT CALLBACK lowLevelKeyboard(int code, WPARAM message, LPARAM data) {
        // Key-ups while Alt is down arrive as WM_SYSKEYUP, so both messages count. The callback
        // has no user pointer, hence the static hooked_.
        if (code == HC_ACTION && hooked_ != nullptr && (message == WM_KEYUP || message == WM_SYSKEYUP)) {
            hooked_->keyReleased(reinterpret_cast<const KBDLLHOOKSTRUCT*>(data)->vkCode);
        }
        return ::CallNextHookEx(nullptr, code, message, data);
    }

    // A release is that of the main key; letting go of a modifier first changes nothing. One key
    // can end several hotkeys, such as Ctrl+A and Ctrl+Shift+A when both are held.
    void keyReleased(DWORD virtualKey) {
        // The ids are collected first because erasing from held_ inside its own loop would break
        // the iteration, and the handler may call remove.
        std::vector<std::uint32_t> released;
        for (std::uint32_t id : held_) {
            const auto it = entries_.find(id);
            if (it != entries_.end() && it->second.virtualKey == virtualKey) {
                released.push_back(id);
            }
        }
        for (std::uint32_t id : released) {
            held_.erase(id);
            onEdge_(id, HotkeyEdge::released);
        }
    }

    void hook() {
        // Does nothing when this object has its hook already or another object is the receiver, so
        // repeated calls from add are harmless.
        if (hook_ != nullptr || hooked_ != nullptr) {
            return;
        }
        hook_ = ::SetWindowsHookExW(WH_KEYBOARD_LL, &lowLevelKeyboard, ::GetModuleHandleW(nullptr), 0);
        if (hook_ != nullptr) {
            hooked_ = this;
        }
    }

    void unhook() {
        if (hook_ != nullptr) {
            ::UnhookWindowsHookEx(hook_);
            hook_ = nullptr;
        }
        // Checked so that an object without the hook does not cut off the one that has it.
        if (hooked_ == this) {
            hooked_ = nullptr;
        }
    }

    Handler onEdge_;
    std::map<std::uint32_t, Entry> entries_;
    std::set<std::uint32_t> held_;
    HHOOK hook_ = nullptr;
    // The one receiver of the process's hook.
    static inline Win32GlobalHotkeys* hooked_ = nullptr;
};

} // namespace

std::unique_ptr<GlobalHotkeys> openGlobalHotkeys(GlobalHotkeys::Handler onEdge, std::optional<std::string>) {
    return std::make_unique<Win32GlobalHotkeys>(std::move(onEdge));
}

} // namespace halvex::platform

#endif // _WIN32
