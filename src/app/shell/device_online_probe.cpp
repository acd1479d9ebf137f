/*
 * Races a name lookup against a timer and passes on whichever answers first. The two callbacks
 * share one small state object that holds the caller's callback and gives it up on the first
 * answer. Lookup and timer are injected, and the Qt versions of both stay tied to a context
 * object, whose end silences them.
 */
#include "app/shell/device_online_probe.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include <QHostInfo>
#include <QPointer>
#include <QTimer>

#ifndef HALVEX_ONLINE_PROBE_HOST
#define HALVEX_ONLINE_PROBE_HOST "example.com"
#endif

namespace halvex::app {

namespace {

class SystemHostResolver final : public HostResolver {
public:
    explicit SystemHostResolver(QObject* context)
        : context_(context) {}

    // QHostInfo runs the callback through the context's event loop, so that thread must have one
    // running. When the context is already gone, `done` is dropped without a call.
    void lookup(const QString& host, std::function<void(HostLookupOutcome)> done) override {
        if (!context_) {
            return;
        }
        QHostInfo::lookupHost(host, context_.data(), [done = std::move(done)](const QHostInfo& info) {
            HostLookupOutcome outcome;
            outcome.addresses = info.addresses();
            // Every error QHostInfo gives (host not found, a temporary
            // failure of the resolver, no network) is a failed lookup.
            if (info.error() != QHostInfo::NoError) {
                outcome.failure = HostLookupOutcome::Failure::lookup;
                outcome.errorText = info.errorString();
            }
            done(outcome);
        });
    }

private:
    QPointer<QObject> context_;
};

// Shared by the lookup and the time-out of one check, so that only the first
// of them answers.
struct PendingCheck {
    std::function<void(bool)> done;

    void answer(bool online) {
        if (done) {
            // The callback is taken out and the member cleared before the call. A second answer,
            // even one made from inside the callback, then finds nothing to run; clearing is
            // needed because a moved-from std::function has no guaranteed state.
            auto callback = std::move(done);
            done = nullptr;
            callback(online);
        }
    }
};

} // namespace

std::shared_ptr<HostResolver> systemHostResolver(QObject* context) {
    return std::make_shared<SystemHostResolver>(context);
}

TimeoutStarter qtTimeoutStarter(QObject* context) {
    // The QPointer turns null when the context is destroyed, so a starter kept longer than its
    // context does nothing instead of using a dead object.
    return [guard = QPointer<QObject>(context)](std::chrono::milliseconds delay,
                                                std::function<void()> onTimeout) {
        if (guard) {
            QTimer::singleShot(delay, guard.data(), std::move(onTimeout));
        }
    };
}

QString defaultOnlineProbeHost() {
    return QStringLiteral(HALVEX_ONLINE_PROBE_HOST);
}

DeviceOnlineProbe::DeviceOnlineProbe(QString host, std::shared_ptr<HostResolver> resolver,
                                     TimeoutStarter startTimeout,
                                     std::shared_ptr<model::CrashReporter> reporter)
    : host_(std::move(host))
    , resolver_(std::move(resolver))
    , startTimeout_(std::move(startTimeout))
    , reporter_(reporter ? std::move(reporter) : std::make_shared<model::NullCrashReporter>()) {}

// The callbacks capture the shared state and a copy of the reporter, not `this`, so the probe may
// be destroyed while a check is running.
void DeviceOnlineProbe::check(std::function<void(bool online)> done) const {
    auto pending = std::make_shared<PendingCheck>(PendingCheck{std::move(done)});
    try {
        // The timer starts before the lookup, so a resolver that stays silent is still bounded. If
        // the lookup then throws, the catch block answers false and the later time-out finds the
        // callback already used.
        startTimeout_(kTimeout, [pending] { pending->answer(false); });
        resolver_->lookup(host_, [pending, reporter = reporter_](const HostLookupOutcome& outcome) {
            if (outcome.failure == HostLookupOutcome::Failure::other) {
                reporter->captureException(std::make_exception_ptr(
                    std::runtime_error("online probe: " + outcome.errorText.toStdString())));
            }
            // The first entry decides: a list that starts with a null address counts as offline
            // even when a valid one follows.
            pending->answer(outcome.failure == HostLookupOutcome::Failure::none &&
                            !outcome.addresses.isEmpty() && !outcome.addresses.first().isNull());
        });
    } catch (...) {
        reporter_->captureException(std::current_exception());
        pending->answer(false);
    }
}

void isDeviceOnline(QObject* context, std::shared_ptr<model::CrashReporter> reporter,
                    std::function<void(bool online)> done) {
    // The probe is a temporary that ends with this statement, while the check goes on.
    DeviceOnlineProbe(defaultOnlineProbeHost(), systemHostResolver(context), qtTimeoutStarter(context),
                      std::move(reporter))
        .check(std::move(done));
}

} // namespace halvex::app
