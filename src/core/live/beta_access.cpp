/*
 * Holds the user's two beta flags, passes them to the telemetry library's own game check, and
 * keeps two separate time stamps for a refused game: one limits the log, the other feeds the
 * notice.
 */
#include "live/beta_access.h"

#include <string>
#include <utility>

namespace halvex::live {

BetaAccess::BetaAccess(telemetry::DebugLog log, SourceNow now)
    : log_(std::move(log))
    , now_(std::move(now)) {}

void BetaAccess::setUser(bool betaTester, bool featureBetaTester) {
    betaTester_ = betaTester;
    featureBetaTester_ = featureBetaTester;
}

bool BetaAccess::isAllowed(model::GameId game) const {
    return telemetry::adapterAllowed(game, choiceContext(false));
}

telemetry::AdapterChoiceContext BetaAccess::choiceContext(bool listeningToPmrPort) const {
    return {.listeningToPmrPort = listeningToPmrPort,
            .betaTester = betaTester_,
            .featureBetaTester = featureBetaTester_};
}

void BetaAccess::logFh5Gate(std::string_view place) {
    constexpr auto kQuietPeriod = std::chrono::seconds(5);
    const auto now = now_();
    // Stamped before the quiet-period check, so a refusal whose line is held back still renews the
    // notice.
    if (place == "selectTelemetryAdapter" || place == "handleAutoDetectPacket" ||
        place == "handleAutoDetectGame") {
        fh5RefusedAt_ = now;
    }
    // The limit is shared by all places. With calls at 0, 3 and 5 s, the first and last print; the
    // held-back one leaves the stamp alone.
    if (fh5GateLoggedAt_ && now - *fh5GateLoggedAt_ < kQuietPeriod) {
        return;
    }
    fh5GateLoggedAt_ = now;
    telemetry::writeLine(log_, "[FH5 Beta Access] Blocked FH5 in " + std::string(place) +
                                   " because current user is not betaTester.");
}

bool BetaAccess::fh5RefusedRecently() const {
    constexpr auto kNoticePeriod = std::chrono::seconds(10);
    return fh5RefusedAt_ && now_() - *fh5RefusedAt_ < kNoticePeriod;
}

} // namespace halvex::live
