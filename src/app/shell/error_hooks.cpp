/*
 * Routes uncaught exceptions and Qt messages to one process-wide client, then passes control to
 * whatever handlers were there before. Exceptions from event handlers stop in notify(), which goes
 * through the application's own hook instead of that client. The saved previous handlers are
 * written once, at the first installation.
 */
#include "app/shell/error_hooks.h"

#include "app/logging.h"
#include "app/shell/crash_report_client.h"

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace halvex::app {

namespace {

std::shared_ptr<CrashReportClient>& hookedClient() {
    static std::shared_ptr<CrashReportClient> client;
    return client;
}

std::terminate_handler previousTerminate = nullptr;
QtMessageHandler previousMessageHandler = nullptr;
std::atomic<bool> inMessageHandler{false};

// With no exception in flight, current_exception() is null and the client still gets the call. A
// terminate handler must not return, hence the abort() at the end.
void onTerminate() {
    if (const auto& client = hookedClient()) {
        client->captureFatal(std::current_exception());
    }
    if (previousTerminate != nullptr) {
        previousTerminate();
    }
    std::abort();
}

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Reporting may itself log a message, which would come back here. The flag lets such a message
    // skip the client and go straight to the previous handler, so there is no endless recursion.
    if (type != QtDebugMsg && type != QtInfoMsg && !inMessageHandler.exchange(true)) {
        if (const auto& client = hookedClient()) {
            model::Breadcrumb crumb;
            crumb.category = context.category != nullptr ? context.category : "default";
            crumb.message = message.toStdString();
            crumb.level = type == QtWarningMsg ? model::CrashLevel::warning : model::CrashLevel::error;
            client->addBreadcrumb(std::move(crumb));
            // Qt ends the process after a fatal message, so the report is written now; the
            // breadcrumb added just before can still belong to it.
            if (type == QtFatalMsg) {
                client->captureFatal(std::make_exception_ptr(std::runtime_error(message.toStdString())));
            }
        }
        inMessageHandler = false;
    }
    if (previousMessageHandler != nullptr) {
        previousMessageHandler(type, context, message);
    }
}

} // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv)
    : QGuiApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QGuiApplication::notify(receiver, event);
    } catch (...) {
        qCWarning(lcShell) << "[Shell] an event handler failed:"
                           << QString::fromStdString(model::describeError(std::current_exception()));
        if (hook_) {
            hook_(std::current_exception());
        }
        return true;
    }
}

void installErrorHooks(std::shared_ptr<CrashReportClient> client) {
    static std::once_flag once;
    hookedClient() = std::move(client);
    // A second installation would save onTerminate and onMessage as their own predecessors and
    // make them call themselves forever. Later calls therefore just replace the client.
    std::call_once(once, [] {
        previousTerminate = std::set_terminate(onTerminate);
        previousMessageHandler = qInstallMessageHandler(onMessage);
    });
}

} // namespace halvex::app
