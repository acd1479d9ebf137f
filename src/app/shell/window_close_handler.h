#pragma once

// What happens when the main window is asked to close, whichever way the
// request comes (the title bar's close button, Alt+F4, the taskbar, the
// desktop's session ending): the window's size, position and maximised state
// are saved, the sound players are released (waiting at most 800 ms for
// them), the data still being written is finished (the data controller's own
// bounded wait, when one is given), and the window is destroyed, which ends
// the main process. A request while this runs is ignored.

#include "app/live/live_clock.h"
#include "app/shell/managed_window.h"
#include "app/shell/window_state_manager.h"

#include <chrono>
#include <functional>
#include <memory>

namespace halvex::app {

class WindowCloseHandler {
public:
    static constexpr std::chrono::milliseconds kDisposeWait{800};

    // Starts releasing every sound player; calls `done` when they are all
    // released. May throw, which skips the wait.
    using DisposeSounds = std::function<void(std::function<void()> done)>;

    // Finishes the work that must reach the disk before the process ends;
    // calls `done` when it has (its own wait is bounded). Must not throw.
    using FinishWork = std::function<void(std::function<void()> done)>;

    WindowCloseHandler(ManagedWindow& window, WindowStateManager& state, std::shared_ptr<LiveClock> clock,
                       DisposeSounds disposeSounds);
    ~WindowCloseHandler();

    // Given once the data controller exists; null: nothing to finish.
    void setFinishWork(FinishWork finishWork) { finishWork_ = std::move(finishWork); }

    // The close request; the window is destroyed later, on the event loop.
    void onCloseRequested();
    bool closing() const { return closing_; }

private:
    void finish();
    void destroyWindow();

    ManagedWindow& window_;
    WindowStateManager& state_;
    std::shared_ptr<LiveClock> clock_;
    DisposeSounds disposeSounds_;
    FinishWork finishWork_;
    std::unique_ptr<OneShotTimer> waitTimer_;
    bool closing_ = false;
    bool finished_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace halvex::app
