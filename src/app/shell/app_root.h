#pragma once

// The app's entry and its one composition root. The runner hands over the
// command-line arguments (without the program name) and what it hosts: the
// UI engine, the process's window, the keep-awake channel and the inbox of
// forwarded links. AppRoot then starts the process in the mode the
// arguments choose and owns every long-lived object of it; nothing else
// creates or looks up process-wide objects. A later part of the program
// gets what it needs from here, passed explicitly.
//
// Main window, in order: error hooks and the crash-report client (installed
// as the process's client); the user-interface mode; the data folder,
// created with its parents; the settings boxes "SharedPreferences" and
// "OverlayPreferences" and the settings store; the cache folder; the texts;
// the secure store, then the backend client once the store has opened; the
// `hx` scheme registration (a failure is reported, not fatal); the root
// item in the window, then the window's set-up, which shows it.
//
// Overlay process: the same up to the settings boxes (both loaded), the
// parent watch when "--parent-pid" names one, then the overlay window. It
// has no backend client, no secure store and no scheme registration, and its
// crash reports only go to the log folder.
//
// A failure before the window shows throws StartupFailure, whose text is for
// the user; the runner shows it and exits non-zero.

#include "app/shell/link_inbox.h"
#include "app/shell/method_channel.h"
#include "model/crash_reporter.h"
#include "shell/launch_options.h"
#include "shell/sim_viewport.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class QQmlEngine;
class QQuickWindow;

namespace halvex::model {
class Box;
class SharedPreferences;
} // namespace halvex::model

namespace halvex::app {

class BackendClient;
class CrashReportClient;
class KeychainSecureStore;
class SecureStore;
namespace text {
class Texts;
}

class StartupFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the runner hosts for the life of the process.
struct HostServices {
    QQmlEngine* engine = nullptr;            // required
    QQuickWindow* window = nullptr;          // required; hidden until the app shows it
    MethodChannel* backgroundSync = nullptr; // "halvex/background_sync"; required
    LinkInbox* links = nullptr;              // the main window's; null in the overlay process
};

class AppRoot {
public:
    // Throws StartupFailure.
    static std::unique_ptr<AppRoot> start(std::vector<std::string> arguments, HostServices host);
    ~AppRoot();
    AppRoot(const AppRoot&) = delete;
    AppRoot& operator=(const AppRoot&) = delete;

    const shell::LaunchOptions& launchOptions() const;
    const std::filesystem::path& dataFolder() const;
    const std::shared_ptr<CrashReportClient>& crashReports() const;
    model::SharedPreferences& preferences();
    const std::shared_ptr<model::Box>& overlayPreferences() const;
    text::Texts& texts();
    // Main window only (null in the overlay process).
    SecureStore* secureStore();
    BackendClient* backend();
    MethodChannel& backgroundSync();

private:
    struct Parts;
    explicit AppRoot(std::vector<std::string> arguments, HostServices host);
    void startCommon();
    void startMainWindow();
    void startOverlay();
    // The authentication, data and settings controllers, once the secure
    // store has opened and the backend has restored its session.
    void registerControllers();
    // The registered screens over the controllers (app/screens/screen_host.h)
    // and the home shell over them, given to the root as its homeScreen.
    void composeHome();
    // Sign-out: the home shell's screens close, then the data controller
    // releases the user (the recording's saves, the lap writer's connection,
    // the overlay child, the store face); `released` runs (the sign-in
    // screen) and the home shell is made afresh for the next sign-in.
    void releaseUserServices(std::function<void()> released);
    // The home shell's screens and their objects go (a turn of the event
    // loop later, after the items that bind to them).
    void closeHome();

    std::unique_ptr<Parts> parts_;
};

} // namespace halvex::app
