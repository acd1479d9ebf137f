#pragma once

// The program's hotkey service: in-app hotkeys through an event filter on
// the application (only key events the system delivers to a window of this
// process, so only while it has the focus), system-wide ones through the
// platform's global hotkeys, read when their connection has something
// (a socket notifier on X11) or from the thread's messages (a native event
// filter on Windows).
//
// Without a display for system-wide hotkeys, registering one does nothing
// and says so once in the log. A key is compared with the registered
// hotkeys only: no key is logged or kept.
//
// Main thread only.

#include "app/input/hotkey_service.h"
#include "app/platform/global_hotkeys.h"
#include "model/crash_reporter.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <QAbstractNativeEventFilter>
#include <QObject>

class QSocketNotifier;

namespace halvex::app {

class QtHotkeyService final : public QObject, public HotkeyService, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    using OpenSystemWide =
        std::function<std::unique_ptr<platform::GlobalHotkeys>(platform::GlobalHotkeys::Handler onEdge)>;

    struct Dependencies {
        std::shared_ptr<model::CrashReporter> reporter; // required
        // The system-wide hotkeys, opened on the first system-wide
        // registration; empty: the platform's, on the process's display.
        OpenSystemWide openSystemWide;
    };

    explicit QtHotkeyService(Dependencies dependencies, QObject* parent = nullptr);
    ~QtHotkeyService() override;

    void registerHotkey(const Hotkey& hotkey, Handler keyDown, Handler keyUp) override;
    void unregisterHotkey(const std::string& id) override;

    // Waits until the system has answered everything asked so far, then hands
    // on what came (tests; X11 only).
    void syncSystemWide();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Registered {
        Hotkey hotkey;
        Handler keyDown;
        Handler keyUp;
        std::uint32_t number = 0; // system-wide: the platform's id
        bool held = false;
    };

    platform::GlobalHotkeys* systemWide();
    void edge(std::uint32_t number, platform::HotkeyEdge edge);
    void readSystemWide();
    void scheduleRead();
    void updateFilters();
    void run(const Handler& handler, const char* step);
    void report(const char* step);

    Dependencies deps_;
    std::unique_ptr<platform::GlobalHotkeys> global_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::map<std::string, Registered> registered_;
    std::uint32_t nextNumber_ = 0;
    bool appFilterInstalled_ = false;
    bool nativeFilterInstalled_ = false;
    bool readScheduled_ = false;
    bool unavailableLogged_ = false;
    bool readFailureReported_ = false;
};

} // namespace halvex::app
