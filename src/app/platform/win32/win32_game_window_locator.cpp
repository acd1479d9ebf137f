/*
 * Answers questions about top-level windows for the overlay through user32 calls. Window handles
 * cross the interface as integers and titles as UTF-8, so each method converts on the way in, asks
 * the system, and converts the answer back. No state is kept between calls: a window may close or
 * change between two of them, and a missing answer comes back as 0, an empty string or nullopt. To
 * search by more than an exact title, a caller starts at topWindow and follows nextWindow until it
 * gets 0.
 */
#include "app/platform/game_window_locator.h"

#ifdef _WIN32

#include <string>
#include <vector>

#include <windows.h>

namespace halvex::platform {

namespace {

// The null HWND and 0 convert into each other, which is why 0 can mean "no window" in the methods
// below.
HWND handle(overlay::WindowHandle window) {
    return reinterpret_cast<HWND>(window);
}

overlay::WindowHandle handleOf(HWND window) {
    return reinterpret_cast<overlay::WindowHandle>(window);
}

// Gives an empty result both for empty text, since the call refuses a size of 0, and for text that
// is not valid UTF-8. The size is explicit, so the length counts no terminating NUL.
std::wstring wide(const std::string& text) {
    const int size = static_cast<int>(text.size());
    const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (length <= 0) {
        return {};
    }
    std::wstring converted(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, converted.data(), length);
    return converted;
}

// Flags of 0 let an unpaired surrogate turn into a replacement character instead of failing the
// whole title.
std::string utf8(const wchar_t* text, int units) {
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text, units, nullptr, 0, nullptr, nullptr);
    if (length <= 0) {
        return {};
    }
    std::string converted(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, units, converted.data(), length, nullptr, nullptr);
    return converted;
}

// Passes edges, not a width and height: a window 800 wide at x = 100 has left 100 and right 900.
overlay::PhysicalRect rectOf(const RECT& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

class Win32GameWindowLocator final : public overlay::GameWindowLocator {
public:
    overlay::WindowHandle findWindowByTitle(const std::string& title) override {
        const std::wstring text = wide(title);
        // An empty text here means an unusable title, so the search is skipped. The null class
        // name lets a window of any class match.
        return text.empty() ? 0 : handleOf(::FindWindowW(nullptr, text.c_str()));
    }

    overlay::WindowHandle topWindow() override { return handleOf(::GetTopWindow(nullptr)); }

    overlay::WindowHandle nextWindow(overlay::WindowHandle window) override {
        return handleOf(::GetWindow(handle(window), GW_HWNDNEXT));
    }

    bool isVisible(overlay::WindowHandle window) override {
        return ::IsWindowVisible(handle(window)) != FALSE;
    }

    std::string title(overlay::WindowHandle window) override {
        const int length = ::GetWindowTextLengthW(handle(window));
        if (length < 1) {
            return {};
        }
        // GetWindowTextW counts the NUL in its limit but not in its answer: for "Race" the buffer
        // has 5 units and copied is 4. The title can change after the length was read, so copied
        // decides what is converted.
        std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1, L'\0');
        const int copied = ::GetWindowTextW(handle(window), buffer.data(), length + 1);
        return copied > 0 ? utf8(buffer.data(), copied) : std::string();
    }

    std::optional<std::uint32_t> processOf(overlay::WindowHandle window) override {
        // Stays 0 when the handle names no window, which becomes nullopt.
        DWORD process = 0;
        ::GetWindowThreadProcessId(handle(window), &process);
        return process == 0 ? std::nullopt : std::optional<std::uint32_t>(process);
    }

    overlay::WindowHandle foregroundWindow() override { return handleOf(::GetForegroundWindow()); }

    std::optional<overlay::PhysicalRect> windowRect(overlay::WindowHandle window) override {
        RECT rect{};
        if (::GetWindowRect(handle(window), &rect) == FALSE) {
            return std::nullopt;
        }
        return rectOf(rect);
    }

    std::optional<overlay::PhysicalRect> monitorRect(overlay::WindowHandle window) override {
        // A window lying outside every monitor still gets the closest one.
        const HMONITOR monitor = ::MonitorFromWindow(handle(window), MONITOR_DEFAULTTONEAREST);
        if (monitor == nullptr) {
            return std::nullopt;
        }
        MONITORINFO info{};
        // GetMonitorInfoW fails unless the size is set before the call.
        info.cbSize = sizeof(info);
        if (::GetMonitorInfoW(monitor, &info) == FALSE) {
            return std::nullopt;
        }
        // rcMonitor is the whole monitor, with the area under the taskbar included.
        return rectOf(info.rcMonitor);
    }

    std::uint32_t dpi(overlay::WindowHandle window) override { return ::GetDpiForWindow(handle(window)); }
};

} // namespace

std::unique_ptr<overlay::GameWindowLocator> systemGameWindowLocator() {
    return std::make_unique<Win32GameWindowLocator>();
}

} // namespace halvex::platform

#endif
