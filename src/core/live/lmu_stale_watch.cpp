/*
 * Decides, on each tick without a new packet, whether to wait, reopen the maps or fall back; the
 * stored times and the in-progress flag space out these actions.
 */
#include "live/lmu_stale_watch.h"

namespace halvex::live {

bool isStale(SourceTime now, SourceTime lastAt, SourceClock::duration grace) {
    return lastAt <= now && now - lastAt > grace;
}

LmuStaleWatch::Action LmuStaleWatch::onStaleTick(const Facts& facts) {
    if (facts.recording || !isStale(facts.now, facts.lastTelemetryAt, kGrace)) {
        return Action::none;
    }
    if (!staleSince_) {
        staleSince_ = facts.now;
    }
    // The tick that opens the stale period measures zero here, so it cannot act yet.
    if (facts.now - *staleSince_ < kSettle || fallbackInProgress_) {
        return Action::none;
    }
    if (facts.producerAvailable && facts.producerAvailable()) {
        if (lastReopenAt_ && facts.now - *lastReopenAt_ <= kReopenEvery) {
            return Action::none;
        }
        lastReopenAt_ = facts.now;
        // Restarting the period gives the reopened maps another kSettle before the next action.
        staleSince_ = facts.now;
        return Action::reopen;
    }
    if (!facts.autoDetect || (lastFallbackAt_ && facts.now - *lastFallbackAt_ < kFallbackEvery)) {
        return Action::none;
    }
    fallbackInProgress_ = true;
    lastFallbackAt_ = facts.now;
    return Action::fallBack;
}

} // namespace halvex::live
