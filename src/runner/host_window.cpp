/*
 * Builds the window and the UI engine that the app runs in, connects the keep-awake object to its
 * channel, and takes all of this down in a fixed order. The pointers to the engine and the window
 * that services() lends out are valid only until teardown.
 */
#include "runner/host_window.h"

#include "model/required.h"

#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QQmlEngine>
#include <QQuickWindow>

#ifdef _WIN32
#include "app/platform/keep_awake.h"
#else
#include "app/platform/posix/dbus_keep_awake.h"
#endif

namespace halvex::runner {

namespace {

// Origin and size before the app's set-up gives the window its own.
constexpr QPoint kOrigin{10, 10};
constexpr QSize kSize{1280, 720};

} // namespace

std::unique_ptr<platform::KeepAwake> platformKeepAwake() {
#ifdef _WIN32
    return platform::makeExecutionStateKeepAwake();
#else
    return std::make_unique<platform::DBusKeepAwake>();
#endif
}

// The channel takes its reference from the member keepAwake_, since the parameter has already been
// moved from by then.
HostWindow::HostWindow(bool overlay, std::unique_ptr<platform::KeepAwake> keepAwake)
    : overlay_(overlay)
    , engine_(std::make_unique<QQmlEngine>())
    , window_(std::make_unique<QQuickWindow>())
    , links_(overlay ? nullptr : std::make_unique<app::LinkInbox>())
    , keepAwake_(std::move(keepAwake))
    , keepAwakeChannel_(std::make_unique<KeepAwakeChannel>(
          backgroundSync_, model::required(keepAwake_.get(), "HostWindow", "a keep-awake"))) {
    // Lets the engine create objects asynchronously in slices between this window's frames.
    engine_->setIncubationController(window_->incubationController());
    window_->setTitle(overlay ? QStringLiteral("Halvex - Overlay") : QStringLiteral("Halvex"));
    if (!overlay) {
        window_->setFlags(Qt::Window | Qt::FramelessWindowHint);
    }
    window_->setIcon(QIcon(QStringLiteral(":/halvex/qml/Halvex/Window/icons/halvex.svg")));
    window_->setColor(QColor(0x19, 0x19, 0x19));
    window_->setGeometry(QRect(kOrigin, kSize));
}

HostWindow::~HostWindow() {
    teardown();
}

app::HostServices HostWindow::services() {
    // The last pointer is null in an overlay, which has no inbox; links() must not be called
    // there.
    return {engine_.get(), window_.get(), &backgroundSync_, links_.get()};
}

// May run again from the destructor: the channel is tested first, and resetting an empty pointer
// does nothing.
void HostWindow::teardown() {
    if (keepAwakeChannel_) {
        keepAwakeChannel_->windowDestroyed();
        keepAwakeChannel_.reset();
    }
    // The scene graph hands some of its resources to deleteLater; with the
    // event loop over, they are deleted here or never.
    window_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    engine_.reset();
    // Destroying the engine can queue further deferred deletions after the pass above.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace halvex::runner
