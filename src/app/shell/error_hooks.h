#pragma once

// The process-wide error hooks: whatever no caller catches reaches the
// crash-report client.
//
//   - GuardedApplication: an exception thrown out of an event handler or a
//     slot is reported and the event counts as handled, so one failing
//     handler does not end the program.
//   - The terminate handler: an exception that nothing catches (another
//     thread's, one thrown through a destructor) is written to the log
//     folder before the process ends, since no event loop runs after it.
//   - Qt's warnings and errors become breadcrumbs of the next report, and
//     still go to the console.

#include "model/crash_reporter.h"

#include <exception>
#include <functional>
#include <memory>

#include <QGuiApplication>

namespace halvex::app {

class CrashReportClient;

class GuardedApplication final : public QGuiApplication {
    Q_OBJECT

public:
    using ErrorHook = std::function<void(std::exception_ptr)>;

    GuardedApplication(int& argc, char** argv);

    // Null: errors are only logged.
    void setErrorHook(ErrorHook hook) { hook_ = std::move(hook); }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    ErrorHook hook_;
};

// Installs the terminate handler and the message handler for `client`,
// which must live until the process ends.
void installErrorHooks(std::shared_ptr<CrashReportClient> client);

} // namespace halvex::app
