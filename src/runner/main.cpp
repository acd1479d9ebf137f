// halvex: the program the user starts, and the one the main window starts
// again with "--overlay" for the overlay process.
//
// The mode is the app's own rule on the parsed arguments: an argument equal
// to "--overlay" or "--overlay-editing" (nothing inside a link counts). A
// main start takes the single-instance lock first; a second one forwards its
// link to the running window and ends with 0 without opening anything. Then
// the window and the UI engine are created, the arguments go to the app, and
// the event loop runs until the window closes. A start-up failure releases
// the lock, tells the user, and ends with 1.

#include "app/shell/app_root.h"
#include "app/shell/error_hooks.h"
#include "model/data_folder.h"
#include "runner/command_line.h"
#include "runner/host_window.h"
#include "runner/instance_channel.h"
#include "runner/main_instance.h"
#include "runner/startup_error.h"
#include "runner/termination_signals.h"
#include "shell/launch_options.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include <QCoreApplication>
#include <QEvent>
#include <QQuickWindow>

namespace {

using namespace halvex;

constexpr std::chrono::milliseconds kForwardTimeout{3000};

std::optional<std::filesystem::path> runtimeFolder() {
    if (const char* folder = std::getenv("XDG_RUNTIME_DIR"); folder != nullptr && folder[0] != '\0') {
        return std::filesystem::path(folder);
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    const std::vector<std::string> arguments = runner::commandLineArgumentsUtf8();
#else
    const std::vector<std::string> arguments = runner::argumentsFromArgv(argc, argv);
#endif
    if (const auto information = runner::informationRequest(arguments, HALVEX_VERSION)) {
        std::fputs(information->text.c_str(), stdout);
        return 0;
    }
    const shell::LaunchOptions options = shell::parseLaunchOptions(arguments);

    std::unique_ptr<platform::SingleInstanceLock> lock;
    std::optional<runner::InstanceNames> names;
    if (!options.overlay) {
        const runner::StartRole role = runner::claimMainInstance({
            .tryLock =
                [&] {
                    names = runner::instanceNamesFor(model::dataFolder(), runtimeFolder());
                    lock = platform::makeSingleInstanceLock(names->lockFile);
                    return lock->tryAcquire();
                },
            .forward =
                [&] {
                    QCoreApplication forwarding(argc, argv);
                    return runner::forwardToRunningInstance(
                        names->socketName, runner::linkToForward(arguments), kForwardTimeout);
                },
        });
        if (role != runner::StartRole::mainWindow) {
            return 0;
        }
    }

    if (const auto missing = runner::missingDisplay([](const char* name) {
            const char* value = std::getenv(name);
            return std::string(value != nullptr ? value : "");
        })) {
        if (lock) {
            lock->release();
        }
        runner::showStartupError(QString::fromStdString(*missing));
        return 1;
    }
    // A platform plugin that cannot start is Qt's fatal error: told, and
    // ended with 1 rather than an abort.
    const QtMessageHandler previousHandler = qInstallMessageHandler(&runner::platformStartFailure);
    app::GuardedApplication application(argc, argv);
    qInstallMessageHandler(previousHandler);
    QCoreApplication::setOrganizationName(QStringLiteral("Halvex"));
    QCoreApplication::setApplicationName(QStringLiteral("Halvex"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HALVEX_VERSION));
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        // No GPU without a display: Qt Quick draws in software.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    runner::InstanceServer server;
    if (lock && lock->held() && names) {
        server.listen(names->socketName);
    }

    runner::HostWindow host(options.overlay, runner::platformKeepAwake());
    if (!options.overlay) {
        QObject::connect(&server, &runner::InstanceServer::forwarded, &host.links(),
                         &app::LinkInbox::deliver);
    }

    std::unique_ptr<app::AppRoot> root;
    try {
        root = app::AppRoot::start(arguments, host.services());
    } catch (const std::exception& failure) {
        // Released first, so that the next start is not sent to a window
        // that will never show.
        server.close();
        if (lock) {
            lock->release();
        }
        host.teardown();
        runner::showStartupError(QString::fromUtf8(failure.what()));
        return 1;
    }

    runner::TerminationSignals termination([&host] { host.window().close(); });
    const int code = QCoreApplication::exec();
    root.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    host.teardown();
    server.close();
    if (lock) {
        lock->release();
    }
    return code;
}
