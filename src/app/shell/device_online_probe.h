#pragma once

// Whether the internet can be reached: a name lookup of a well-known public
// host that must give an address within 5 seconds. The sign-in controller
// skips its minimum-version check when the machine is offline.

#include "model/crash_reporter.h"

#include <chrono>
#include <functional>
#include <memory>

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

namespace halvex::app {

struct HostLookupOutcome {
    enum class Failure {
        none,
        // The lookup itself failed: no network, a name that does not resolve,
        // a resolver that cannot be reached. Normal when offline; not reported.
        lookup,
        // Anything else, which is a fault worth reporting.
        other,
    };

    QList<QHostAddress> addresses;
    Failure failure = Failure::none;
    QString errorText;
};

class HostResolver {
public:
    virtual ~HostResolver() = default;
    // Starts a lookup of `host` for any address family. `done` runs at most
    // once, later, on the caller's thread; it may never run.
    virtual void lookup(const QString& host, std::function<void(HostLookupOutcome)> done) = 0;
};

// The system's name lookup (QHostInfo); answers on `context`'s thread and
// never after `context` is gone.
std::shared_ptr<HostResolver> systemHostResolver(QObject* context);

// Runs `onTimeout` once after `delay` on the caller's thread.
using TimeoutStarter = std::function<void(std::chrono::milliseconds delay, std::function<void()> onTimeout)>;

// Qt's single-shot timer on `context`.
TimeoutStarter qtTimeoutStarter(QObject* context);

// The host name looked up; a build setting (HALVEX_ONLINE_PROBE_HOST).
QString defaultOnlineProbeHost();

class DeviceOnlineProbe {
public:
    static constexpr std::chrono::milliseconds kTimeout{5000};

    DeviceOnlineProbe(QString host, std::shared_ptr<HostResolver> resolver, TimeoutStarter startTimeout,
                      std::shared_ptr<model::CrashReporter> reporter);

    // Answers `done` exactly once: true when the lookup gave an address whose
    // first entry is a real address; false when it gave none, failed, or did
    // not answer within kTimeout (a later answer is ignored and the lookup may
    // go on in the background). Only failures other than lookup failures are
    // reported. Never blocks the caller.
    void check(std::function<void(bool online)> done) const;

private:
    QString host_;
    std::shared_ptr<HostResolver> resolver_;
    TimeoutStarter startTimeout_;
    std::shared_ptr<model::CrashReporter> reporter_;
};

// A probe of the default host with the system's lookup and timers on `context`.
void isDeviceOnline(QObject* context, std::shared_ptr<model::CrashReporter> reporter,
                    std::function<void(bool online)> done);

} // namespace halvex::app
