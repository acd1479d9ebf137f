#pragma once

// The client through which every subsystem reports errors to the crash-report
// service. Every object holds a `CrashReporter&` (or a shared pointer to one)
// given by its owner. The program's entry, the one composition root, hands
// out `processCrashReporter()`, which forwards to whatever client the start-up
// code installed with `installProcessCrashReporter` and drops everything until
// then; no library reaches for it by itself.
//
// Implementations are called from any thread (the settings box reports failed
// writes from its writer thread) and must be thread-safe. None of the calls may
// throw.

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace halvex::model {

enum class CrashLevel { debug, info, warning, error, fatal };

// A named block of extra data attached to one event, e.g. "preference" =
// {"option": "autoRecord"}.
struct CrashContext {
    std::string name;
    nlohmann::ordered_json content;
};

// A trail entry kept by the client and sent with the next event.
struct Breadcrumb {
    std::string category; // e.g. "auth", "migration"
    std::string message;
    CrashLevel level = CrashLevel::info;
    nlohmann::ordered_json data; // null when there is none
};

// The user scope attached to every later event.
struct CrashUser {
    std::string id;
    std::string email;
    std::string name;

    bool operator==(const CrashUser&) const = default;
};

// Identifier of one sent event; empty when the client dropped the event.
using CrashEventId = std::string;

class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual CrashEventId captureException(std::exception_ptr error,
                                          std::optional<CrashContext> context = std::nullopt) = 0;
    virtual CrashEventId captureMessage(std::string message, CrashLevel level = CrashLevel::info) = 0;
    virtual void addBreadcrumb(Breadcrumb breadcrumb) = 0;
    // nullopt clears the user scope (sign-out).
    virtual void setUser(std::optional<CrashUser> user) = 0;
};

// A client that sends nothing anywhere.
class NullCrashReporter final : public CrashReporter {
public:
    CrashEventId captureException(std::exception_ptr, std::optional<CrashContext>) override { return {}; }
    CrashEventId captureMessage(std::string, CrashLevel) override { return {}; }
    void addBreadcrumb(Breadcrumb) override {}
    void setUser(std::optional<CrashUser>) override {}
};

// Replaces the client that `processCrashReporter()` forwards to; nullptr
// restores the null client. Safe to call from any thread.
void installProcessCrashReporter(std::shared_ptr<CrashReporter> client);

// The process-wide client. The returned object lives for the whole process
// and forwards each call to the client installed at the moment of the call.
std::shared_ptr<CrashReporter> processCrashReporter();

// The `what()` text of an error, or "unknown error" for one that is no
// std::exception.
std::string describeError(const std::exception_ptr& error);

} // namespace halvex::model
