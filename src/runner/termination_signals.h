#pragma once

// POSIX: SIGTERM, SIGINT and SIGHUP (the desktop's session ending, a kill,
// Ctrl+C in a terminal) close the window the way its close button does, so
// the window's state is saved on that path too. The signal handler only
// writes a byte to a pipe; the event loop does the rest.

#include <functional>

#include <QObject>

class QSocketNotifier;

namespace halvex::runner {

class TerminationSignals : public QObject {
    Q_OBJECT

public:
    // `onSignal` runs on the event loop for each signal that arrives.
    explicit TerminationSignals(std::function<void()> onSignal, QObject* parent = nullptr);
    ~TerminationSignals() override;

private:
    std::function<void()> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace halvex::runner
