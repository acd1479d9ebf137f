#pragma once

// The signed-in user's beta gates: Forza Horizon 5 for beta testers, Le Mans
// Ultimate for beta testers and feature beta testers; every other game for
// everyone. Also the rate-limited console line printed where Forza Horizon 5
// is turned away, which would otherwise repeat for every datagram.

#include "live/source_time.h"
#include "model/enums.h"
#include "telemetry/debug_log.h"
#include "telemetry/telemetry_adapter.h"

#include <optional>
#include <string_view>

namespace halvex::live {

class BetaAccess {
public:
    explicit BetaAccess(telemetry::DebugLog log = telemetry::standardErrorLog(), SourceNow now = steadyNow());

    // The user's flags; both false before anyone signs in.
    void setUser(bool betaTester, bool featureBetaTester);

    bool fh5BetaEnabled() const { return betaTester_; }
    bool lmuBetaEnabled() const { return betaTester_ || featureBetaTester_; }
    // Whether the user may use the game at all.
    bool isAllowed(model::GameId game) const;

    // The adapter chooser's view of the user, for a socket that does or does
    // not listen on the Project Motor Racing port.
    telemetry::AdapterChoiceContext choiceContext(bool listeningToPmrPort) const;

    // Prints the Forza Horizon 5 gate line with the place it was hit, unless
    // one was printed less than 5 s ago. At the places where a datagram of
    // the game is turned away ("selectTelemetryAdapter",
    // "handleAutoDetectPacket", "handleAutoDetectGame") it is also a refusal
    // the screens tell the user of (fh5RefusedRecently); the places that
    // only leave the game out (listening, settings) are not.
    void logFh5Gate(std::string_view place);

    // A Forza Horizon 5 datagram was turned away within the last 10 s: its
    // telemetry arrives for a user who is not a beta tester.
    bool fh5RefusedRecently() const;

private:
    telemetry::DebugLog log_;
    SourceNow now_;
    bool betaTester_ = false;
    bool featureBetaTester_ = false;
    std::optional<SourceTime> fh5GateLoggedAt_;
    std::optional<SourceTime> fh5RefusedAt_;
};

} // namespace halvex::live
