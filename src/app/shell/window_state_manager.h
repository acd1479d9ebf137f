#pragma once

// Remembers how the user left the main window (maximised, or its size and
// position) in the settings "windowMaximized", "windowSize" and
// "windowPosition", and puts the window back that way at the next start.
// Main window only. Every operation catches its own errors and reports them.
//
// A restored position is put onto a screen that exists now
// (shell::placeOnScreens), so a window saved on a monitor that has since been
// unplugged opens where the user can reach it, and a saved size larger than
// the screen the window opens on is reduced to that screen's available area,
// never below the window's minimum (MainWindowSetup).

#include "app/shell/managed_window.h"
#include "model/crash_reporter.h"
#include "model/shared_preferences.h"

#include <memory>

namespace halvex::app {

class WindowStateManager {
public:
    // All three are required and outlive the manager.
    WindowStateManager(model::SharedPreferences& preferences, ManagedWindow& window,
                       std::shared_ptr<model::CrashReporter> reporter);

    // At start, after the window has its minimum and initial size and is
    // centred, before it shows: maximised when it was left maximised; else the
    // saved size, the saved position when both coordinates are 0 or more
    // (else centred), both fitted to the screen, and the normal state.
    void restoreWindowState();
    // The maximised flag and, when not maximised, the size and position.
    void saveCurrentWindowState();
    // The size and position, unless the window is maximised.
    void saveCurrentSizeAndPosition();
    void onWindowMaximize();
    // Not maximised any more; then the size and position.
    void onWindowRestore();

private:
    void storeSizeAndPosition();
    template <typename Action>
    void guarded(const char* what, Action&& action);

    model::SharedPreferences& preferences_;
    ManagedWindow& window_;
    std::shared_ptr<model::CrashReporter> reporter_;
};

} // namespace halvex::app
