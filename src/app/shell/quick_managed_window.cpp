/*
 * Carries the main window's operations over to a QQuickWindow, turning fractional sizes and
 * positions into whole ones, and filters the window's events to catch its close. The callback
 * given to interceptClose() and the flag that destroy() sets decide together whether a close goes
 * through. The window is held weakly: isMaximized(), frame() and the queued close cope with its
 * being gone, while the other operations on it need it alive.
 */
#include "app/shell/quick_managed_window.h"

#include <cmath>

#include <QEvent>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

namespace halvex::app {

namespace {

shell::WindowRect toRect(const QRect& rect) {
    return {static_cast<double>(rect.x()), static_cast<double>(rect.y()), static_cast<double>(rect.width()),
            static_cast<double>(rect.height())};
}

int whole(double value) {
    // Rounds to the nearest, halves away from zero: 100.5 becomes 101 and -0.5 becomes -1.
    return static_cast<int>(std::lround(value));
}

} // namespace

QuickManagedWindow::QuickManagedWindow(QQuickWindow& window, QObject* parent)
    : QObject(parent)
    , window_(&window) {
    connect(&window, &QWindow::windowStateChanged, this, &QuickManagedWindow::stateChanged);
}

QuickManagedWindow::~QuickManagedWindow() = default;

void QuickManagedWindow::interceptClose(std::function<void()> onCloseRequested) {
    onCloseRequested_ = std::move(onCloseRequested);
    window_->installEventFilter(this);
}

bool QuickManagedWindow::eventFilter(QObject* watched, QEvent* event) {
    // Once destroy() has set `closingForGood_` the event passes on to the window, which then
    // really closes.
    if (watched == window_ && event->type() == QEvent::Close && !closingForGood_ && onCloseRequested_) {
        event->ignore();
        onCloseRequested_();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool QuickManagedWindow::isMaximized() const {
    return window_ && (window_->windowStates() & Qt::WindowMaximized);
}

shell::WindowRect QuickManagedWindow::frame() const {
    return window_ ? toRect(window_->frameGeometry()) : shell::WindowRect{};
}

std::vector<shell::WindowRect> QuickManagedWindow::screens() const {
    std::vector<shell::WindowRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        areas.push_back(toRect(screen->availableGeometry()));
    }
    return areas;
}

void QuickManagedWindow::setMinimumSize(double width, double height) {
    window_->setMinimumSize(QSize(whole(width), whole(height)));
}

void QuickManagedWindow::resize(double width, double height) {
    window_->resize(whole(width), whole(height));
}

void QuickManagedWindow::move(double x, double y) {
    // Places the frame, title bar included, so that a position read from frame() can be given back
    // unchanged.
    window_->setFramePosition(QPoint(whole(x), whole(y)));
}

void QuickManagedWindow::centre() {
    const QScreen* screen =
        window_->screen() != nullptr ? window_->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize size = window_->frameGeometry().size();
    // An area of 1920 x 1040 at the origin has its centre at (959, 519); a frame of 1000 x 600
    // then goes to (459, 219).
    window_->setFramePosition(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

void QuickManagedWindow::setTitle(const QString& title) {
    window_->setTitle(title);
}

void QuickManagedWindow::maximize() {
    window_->setWindowStates((window_->windowStates() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

void QuickManagedWindow::restore() {
    window_->setWindowStates(Qt::WindowNoState);
}

void QuickManagedWindow::minimize() {
    window_->setWindowStates(window_->windowStates() | Qt::WindowMinimized);
}

void QuickManagedWindow::show() {
    // QWindow::show() would drop a maximised state set while hidden.
    window_->setVisible(true);
    window_->requestActivate();
}

void QuickManagedWindow::startSystemMove() {
    window_->startSystemMove();
}

void QuickManagedWindow::requestClose() {
    window_->close();
}

void QuickManagedWindow::destroy() {
    // Not from inside the window's own close signal.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Set only in the queued call: a close request that arrives before it is still
            // intercepted.
            closingForGood_ = true;
            if (window_) {
                window_->close();
            }
        },
        Qt::QueuedConnection);
}

void QuickManagedWindow::raise() {
    if (window_->windowStates() & Qt::WindowMinimized) {
        // Clears the one flag, so a window minimised while maximised comes back maximised.
        window_->setWindowStates(window_->windowStates() & ~Qt::WindowMinimized);
    }
    window_->setVisible(true);
    window_->raise();
    window_->requestActivate();
}

} // namespace halvex::app
