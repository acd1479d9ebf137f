#pragma once

// How often the telemetry source may be reopened. A restart asked for 2 s or
// more after the last one performed runs at once; each further one asked
// sooner waits longer (2, 4, 6, 8, then 10 s), and the sixth in a row is
// reported and pauses the source for 10 s, after which the count starts anew.
// A socket that cannot be bound thus never spins.
//
// Only the decisions live here; the caller owns the timer.

#include "live/source_time.h"

#include <chrono>
#include <optional>

namespace halvex::live {

class RestartThrottle {
public:
    static constexpr int kMaxQuickRestarts = 5;
    static constexpr auto kMinInterval = std::chrono::seconds(2);
    static constexpr auto kPause = std::chrono::seconds(10);

    enum class Action {
        performNow,   // restart now
        performLater, // restart when `delay` has passed
        pause,        // report "Too many telemetry restart attempts (<attempts>)"; after
                      // `delay` call pauseEnded and ask again
    };
    struct Decision {
        Action action = Action::performNow;
        std::chrono::milliseconds delay{0};
        int attempts = 0; // quick restarts in a row, this one included

        bool operator==(const Decision&) const = default;
    };

    // A restart is asked for at `now`. The caller cancels any restart that is
    // still waiting before it acts on the answer.
    Decision request(SourceTime now);
    // A restart was performed at `now`.
    void performed(SourceTime now) { lastRestartAt_ = now; }
    // The pause is over: the next request runs at once.
    void pauseEnded();

    int attempts() const { return attempts_; }
    std::optional<SourceTime> lastRestartAt() const { return lastRestartAt_; }

private:
    std::optional<SourceTime> lastRestartAt_;
    int attempts_ = 0;
};

} // namespace halvex::live
