#pragma once

// The presenter behind the main window's own title bar (HXTitleBar and
// WindowButtons in Halvex.Window): the strip's height, the maximised state
// for the maximise/restore icon, and the buttons' actions, which keep the
// window-state store up to date.
//
// Maximise on a normal window: save the size and position, maximise, store
// maximised. On a maximised window: restore, store not maximised with the
// size and position, and once more 100 ms later, when the restored frame has
// settled. A double click on the strip toggles the same way without touching
// the store. Close asks the window to close; the close handling saves the
// state and releases the sounds once, for every way of closing.

#include "app/live/live_clock.h"
#include "app/shell/managed_window.h"
#include "app/shell/window_state_manager.h"
#include "shell/title_bar_metrics.h"

#include <chrono>
#include <memory>

#include <QObject>

namespace halvex::app {

class WindowControls : public QObject {
    Q_OBJECT
    Q_PROPERTY(double titleBarHeight READ titleBarHeight NOTIFY titleBarHeightChanged)
    Q_PROPERTY(bool maximized READ maximized NOTIFY maximizedChanged)

public:
    static constexpr std::chrono::milliseconds kSettleDelay{100};

    WindowControls(ManagedWindow& window, WindowStateManager& state, std::shared_ptr<LiveClock> clock,
                   QObject* parent = nullptr);
    ~WindowControls() override;

    double titleBarHeight() const { return titleBarHeight_; }
    bool maximized() const { return maximized_; }

    // The system's caption metrics for the window's DPI changed.
    void setCaptionMetrics(const shell::CaptionMetrics& metrics);
    // The window's state changed, by these buttons or by the window system.
    void windowStateChanged();

    Q_INVOKABLE void minimize();
    Q_INVOKABLE void toggleMaximize();
    Q_INVOKABLE void toggleMaximizeWithoutSaving();
    Q_INVOKABLE void close();
    Q_INVOKABLE void startMove();

signals:
    void titleBarHeightChanged();
    void maximizedChanged();

private:
    ManagedWindow& window_;
    WindowStateManager& state_;
    std::shared_ptr<LiveClock> clock_;
    std::unique_ptr<OneShotTimer> settleTimer_;
    double titleBarHeight_ = shell::titleBarHeight({});
    bool maximized_ = false;
};

} // namespace halvex::app
