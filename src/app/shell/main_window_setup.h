#pragma once

// The main window's set-up once its first screen exists, in order:
//   1. minimum size 1024 by 768; 2. size 1024 by 768; 3. centred;
//   4. title "Halvex"; 5. 100 ms; 6. the saved state restored;
//   7. close interception on (a close request reaches the close handling);
//   8. shown.
// An error in step 7 is logged and the window is still shown; the restore
// reports its own errors and leaves the centred 1024 by 768 frame.

#include "app/live/live_clock.h"
#include "app/shell/managed_window.h"
#include "app/shell/window_state_manager.h"

#include <chrono>
#include <functional>
#include <memory>

namespace halvex::app {

class MainWindowSetup {
public:
    static constexpr double kMinimumWidth = 1024;
    static constexpr double kMinimumHeight = 768;
    static constexpr std::chrono::milliseconds kRestoreDelay{100};

    struct Steps {
        ManagedWindow* window = nullptr;      // required
        WindowStateManager* state = nullptr;  // required
        std::shared_ptr<LiveClock> clock;     // required
        std::function<void()> interceptClose; // may throw
        std::function<void()> shown;          // after step 8; optional
    };

    explicit MainWindowSetup(Steps steps);
    ~MainWindowSetup();

    void run();
    bool done() const { return done_; }

private:
    void finish();

    Steps steps_;
    std::unique_ptr<OneShotTimer> delay_;
    bool done_ = false;
};

} // namespace halvex::app
