#pragma once

// The main window's before-send filter of crash reports: the same error of the
// same user is sent at most once a minute, so an error raised on every frame
// does not flood the service.
//
// An event's key is the user id (or "anon"), "|", the first exception's type
// name (or "unknown"), ":" and its value text: "u1|StateError:boom". An event
// whose key was sent less than 60 seconds ago is dropped; the time is not
// refreshed by a dropped event, so the minute runs from the last event sent,
// and at exactly 60 seconds the event goes out. Events without an exception
// (messages, feedback) always pass.
//
// Time is taken from a steady clock, so a change of the wall clock neither
// suppresses an error for hours nor lets a burst through. Only the keys of the
// last 256 events sent are remembered.

#include <chrono>
#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace halvex::shell {

struct CrashEventException {
    std::optional<std::string> type;
    std::optional<std::string> value;
};

// What the filter reads of an event.
struct CrashEventSummary {
    // None when the event carries no user.
    std::optional<std::string> userId;
    // The event's first exception; none for a message-only event.
    std::optional<CrashEventException> firstException;
};

class CrashEventDeduplicator {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr std::chrono::seconds kWindow{60};
    static constexpr std::size_t kRememberedKeys = 256;

    // `now` defaults to the steady clock.
    explicit CrashEventDeduplicator(Clock now = {});

    // True when the event is to be sent; remembers the send. Thread-safe: the
    // crash-report client calls it from whichever thread raised the error.
    bool shouldSend(const CrashEventSummary& event);

    // The de-duplication key of an event that has an exception.
    static std::string keyOf(const std::optional<std::string>& userId, const CrashEventException& exception);

private:
    struct Entry {
        std::chrono::steady_clock::time_point sentAt;
        std::list<std::string>::iterator order;
    };

    Clock now_;
    std::mutex mutex_;
    // Oldest send first.
    std::list<std::string> order_;
    std::unordered_map<std::string, Entry> sent_;
};

} // namespace halvex::shell
