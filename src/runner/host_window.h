#pragma once

// The process's one window and what the runner hosts with it for the app:
// the UI engine, the keep-awake channel with the platform's keep-awake, and
// (main window) the inbox of links that second starts forward.
//
// The window is created hidden, titled "Halvex" (frameless: the app draws
// its own title bar) or "Halvex - Overlay"; the app shows it when its first
// screen is ready. Teardown withdraws a keep-awake request before the
// engine stops.

#include "app/platform/keep_awake.h"
#include "app/shell/app_root.h"
#include "app/shell/link_inbox.h"
#include "app/shell/method_channel.h"
#include "runner/keep_awake_channel.h"

#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace halvex::runner {

class HostWindow {
public:
    // `keepAwake` is required: the program's entry chooses it
    // (platformKeepAwake() below, a fake in tests).
    HostWindow(bool overlay, std::unique_ptr<platform::KeepAwake> keepAwake);
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    app::HostServices services();
    app::LinkInbox& links() { return *links_; }
    QQuickWindow& window() { return *window_; }

    // Keep-awake first, then the window, then the engine.
    void teardown();

private:
    bool overlay_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<app::LinkInbox> links_;
    app::MethodChannel backgroundSync_{QString::fromLatin1(KeepAwakeChannel::kChannelName)};
    std::unique_ptr<platform::KeepAwake> keepAwake_;
    std::unique_ptr<KeepAwakeChannel> keepAwakeChannel_;
};

// The platform's keep-awake: the thread's execution state on Windows, the
// session bus's screensaver inhibition elsewhere.
std::unique_ptr<platform::KeepAwake> platformKeepAwake();

} // namespace halvex::runner
