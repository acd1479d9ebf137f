#pragma once

// The main window's ManagedWindow over its QQuickWindow. Until the window is
// shown, maximise and restore only set the state it will show in.
//
// With close interception on, every close request (the title bar, Alt+F4,
// the taskbar) is refused and handed to `closeRequested` instead; destroy()
// then closes the window for good on the next turn of the event loop, which
// ends the main process.

#include "app/shell/managed_window.h"

#include <functional>

#include <QObject>
#include <QPointer>

class QQuickWindow;

namespace halvex::app {

class QuickManagedWindow final : public QObject, public ManagedWindow {
    Q_OBJECT

public:
    explicit QuickManagedWindow(QQuickWindow& window, QObject* parent = nullptr);
    ~QuickManagedWindow() override;

    // From now on a close request runs `onCloseRequested` instead of closing.
    void interceptClose(std::function<void()> onCloseRequested);

    bool isMaximized() const override;
    shell::WindowRect frame() const override;
    std::vector<shell::WindowRect> screens() const override;
    void setMinimumSize(double width, double height) override;
    void resize(double width, double height) override;
    void move(double x, double y) override;
    void centre() override;
    void setTitle(const QString& title) override;
    void maximize() override;
    void restore() override;
    void minimize() override;
    void show() override;
    void startSystemMove() override;
    void requestClose() override;
    void destroy() override;

    // Brings the window to the front (a second start asked for it).
    void raise();

signals:
    void stateChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QQuickWindow> window_;
    std::function<void()> onCloseRequested_;
    bool closingForGood_ = false;
};

} // namespace halvex::app
