#pragma once

// An X server of the test's own (Xvfb on a display number it picks, ended
// with the object) and a second client on it that plays the user: a window
// of its own that takes the keyboard focus, and keys typed through XTest.
// Link xcb, xcb-keysyms and xcb-xtest.

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <X11/keysym.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

namespace halvex::test_support {

// The Xvfb program on the PATH; none when it is not installed.
inline std::optional<std::filesystem::path> xvfbProgram() {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path != nullptr ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const auto candidate = std::filesystem::path(folder) / "Xvfb";
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return std::nullopt;
}

class XvfbDisplay {
public:
    // Starts the server and waits until it takes clients. Throws when it
    // cannot start.
    explicit XvfbDisplay(const std::filesystem::path& program) {
        int ready[2];
        if (::pipe(ready) != 0) {
            throw std::runtime_error("no pipe for Xvfb");
        }
        pid_ = ::fork();
        if (pid_ < 0) {
            throw std::runtime_error("cannot start Xvfb");
        }
        if (pid_ == 0) {
            ::close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            ::execl(program.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-noreset",
                    "-screen", "0", "320x240x24", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ready[1]);
        // Xvfb writes the display number once it listens; a server that
        // fails closes the pipe instead.
        std::string number;
        char c = 0;
        while (::read(ready[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        ::close(ready[0]);
        if (number.empty()) {
            stop();
            throw std::runtime_error("Xvfb did not start");
        }
        name_ = ":" + number;
    }
    ~XvfbDisplay() { stop(); }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    const std::string& name() const { return name_; }

private:
    void stop() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
            pid_ = -1;
        }
    }

    pid_t pid_ = -1;
    std::string name_;
};

// The test program's one X server, started at the first call and ended with
// the program; null when Xvfb is not installed.
inline XvfbDisplay* testXvfb() {
    static const std::unique_ptr<XvfbDisplay> display = [] {
        const auto program = xvfbProgram();
        return program ? std::make_unique<XvfbDisplay>(*program) : nullptr;
    }();
    return display.get();
}

// The user at the keyboard: a client with a window that has the focus.
class X11Typist {
public:
    explicit X11Typist(const std::string& display) {
        connection_ = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(connection_) != 0) {
            xcb_disconnect(connection_);
            throw std::runtime_error("cannot reach " + display);
        }
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        root_ = screen->root;
        window_ = xcb_generate_id(connection_);
        const std::uint32_t events = XCB_EVENT_MASK_KEY_PRESS;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, root_, 0, 0, 100, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &events);
        xcb_map_window(connection_, window_);
        symbols_ = xcb_key_symbols_alloc(connection_);
        roundTrip();
        xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window_, XCB_CURRENT_TIME);
        roundTrip();
    }
    ~X11Typist() {
        xcb_key_symbols_free(symbols_);
        xcb_disconnect(connection_);
    }
    X11Typist(const X11Typist&) = delete;
    X11Typist& operator=(const X11Typist&) = delete;

    // The window that has the keyboard focus now.
    xcb_window_t focus() {
        xcb_get_input_focus_reply_t* reply =
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr);
        const xcb_window_t window = reply != nullptr ? reply->focus : XCB_NONE;
        std::free(reply);
        return window;
    }
    xcb_window_t window() const { return window_; }

    // The key presses the window has been given so far.
    int keyPressesSeen() {
        roundTrip();
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            if ((event->response_type & 0x7F) == XCB_KEY_PRESS) {
                ++keyPresses_;
            }
            std::free(event);
        }
        return keyPresses_;
    }

    // Holds the keys down in order, then lets them go in reverse order, and
    // waits until the server has handled all of it.
    void type(std::initializer_list<xcb_keysym_t> keys) {
        for (xcb_keysym_t key : keys) {
            fake(XCB_KEY_PRESS, key);
        }
        for (auto it = std::rbegin(keys); it != std::rend(keys); ++it) {
            fake(XCB_KEY_RELEASE, *it);
        }
        roundTrip();
    }
    void press(xcb_keysym_t key) {
        fake(XCB_KEY_PRESS, key);
        roundTrip();
    }
    void release(xcb_keysym_t key) {
        fake(XCB_KEY_RELEASE, key);
        roundTrip();
    }

    void roundTrip() {
        std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

private:
    void fake(std::uint8_t type, xcb_keysym_t key) {
        xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols_, key);
        if (codes == nullptr || codes[0] == XCB_NO_SYMBOL) {
            std::free(codes);
            throw std::runtime_error("the test keyboard has no such key");
        }
        xcb_test_fake_input(connection_, type, codes[0], XCB_CURRENT_TIME, root_, 0, 0, 0);
        std::free(codes);
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_window_t window_ = 0;
    xcb_key_symbols_t* symbols_ = nullptr;
    int keyPresses_ = 0;
};

} // namespace halvex::test_support
