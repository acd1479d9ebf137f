/*
 * Spaces out restarts by counting quick requests since the last performed one; request never
 * records a restart itself, so the caller must call performed.
 */
#include "live/restart_throttle.h"

#include <algorithm>

namespace halvex::live {

RestartThrottle::Decision RestartThrottle::request(SourceTime now) {
    using std::chrono::duration_cast;
    using std::chrono::seconds;
    if (!lastRestartAt_) {
        return {Action::performNow, {}, attempts_};
    }
    // Whole seconds, so 1.9 s counts as 1.
    if (duration_cast<seconds>(now - *lastRestartAt_) >= kMinInterval) {
        attempts_ = 0;
        return {Action::performNow, {}, attempts_};
    }
    ++attempts_;
    if (attempts_ > kMaxQuickRestarts) {
        return {Action::pause, kPause, attempts_};
    }
    const auto wait = std::min<seconds>(seconds(2 * attempts_), kPause);
    return {Action::performLater, wait, attempts_};
}

void RestartThrottle::pauseEnded() {
    attempts_ = 0;
    // Without this reset, a request within 2 s of the last restart would still count as quick.
    lastRestartAt_.reset();
}

} // namespace halvex::live
