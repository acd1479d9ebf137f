/*
 * Keeps one replaceable crash-report client for the process behind a forwarder that never changes.
 * The forwarder looks the client up anew on each call, so objects that received it before an
 * install still reach the new client afterwards. The slot is never null: it starts with the null
 * client and falls back to it.
 */
#include "model/crash_reporter.h"

#include <atomic>
#include <utility>

namespace halvex::model {

namespace {

std::atomic<std::shared_ptr<CrashReporter>>& installedClient() {
    static std::atomic<std::shared_ptr<CrashReporter>> client{std::make_shared<NullCrashReporter>()};
    return client;
}

class ForwardingCrashReporter final : public CrashReporter {
public:
    CrashEventId captureException(std::exception_ptr error, std::optional<CrashContext> context) override {
        // The loaded shared pointer keeps this client alive until the call returns, even when
        // another thread installs a different one meanwhile.
        return installedClient().load()->captureException(std::move(error), std::move(context));
    }
    CrashEventId captureMessage(std::string message, CrashLevel level) override {
        return installedClient().load()->captureMessage(std::move(message), level);
    }
    void addBreadcrumb(Breadcrumb breadcrumb) override {
        installedClient().load()->addBreadcrumb(std::move(breadcrumb));
    }
    void setUser(std::optional<CrashUser> user) override {
        installedClient().load()->setUser(std::move(user));
    }
};

} // namespace

void installProcessCrashReporter(std::shared_ptr<CrashReporter> client) {
    if (!client) {
        client = std::make_shared<NullCrashReporter>();
    }
    installedClient().store(std::move(client));
}

std::shared_ptr<CrashReporter> processCrashReporter() {
    // The installed client is created first so that it outlives the forwarder
    // and every object holding it, such as a settings box writing at exit.
    installedClient();
    static const auto forwarder = std::make_shared<ForwardingCrashReporter>();
    return forwarder;
}

std::string describeError(const std::exception_ptr& error) {
    // Rethrowing a null exception_ptr is not allowed, so it is answered before the rethrow that
    // reveals the error's type.
    if (!error) {
        return "unknown error";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace halvex::model
