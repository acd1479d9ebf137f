#pragma once

// The contract between the live engine and the per-game decoders.
//
// For one datagram the engine asks `supports` of the candidates (in the order
// of TelemetryAdapterChooser) until one accepts, then calls `buildViews` on
// that adapter once: the datagram is ingested once and both the overlay
// snapshot and the frame are built from that state. The default builds the
// snapshot and then the frame from the same bytes, for adapters that do all
// their bookkeeping in the snapshot and whose `buildFrame` only reads (the
// Forza adapters); a stateful adapter that ingests in both overrides it, so
// that no datagram is ingested twice (a second pass would undo the state's
// own checks, such as a distance that never falls back).
//
// Datagrams come from anyone on the local network. `supports` must never throw
// or read outside the bytes; the builders must not either for bytes that
// `supports` accepted.

#include "model/enums.h"
#include "telemetry/debug_log.h"
#include "telemetry/telemetry_frame.h"
#include "telemetry/telemetry_overlay_snapshot.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace halvex::telemetry {

using Datagram = std::span<const std::uint8_t>;

// Thrown by an adapter from a builder it does not implement; the engine then
// treats the datagram as one the adapter did not accept.
class UnsupportedAdapterOperation : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Both views of one datagram.
struct TelemetryViews {
    TelemetryOverlaySnapshot snapshot;
    TelemetryFrame frame;
};

class TelemetryAdapter {
public:
    virtual ~TelemetryAdapter() = default;

    virtual model::GameId gameId() const = 0;
    // Whether the datagram is one this adapter decodes. Changes no state.
    virtual bool supports(Datagram datagram) const = 0;
    // Ingests the datagram into the adapter's state and builds the snapshot.
    virtual TelemetryOverlaySnapshot buildOverlaySnapshot(Datagram datagram) = 0;
    // Ingests the datagram into the adapter's state and builds the frame.
    virtual TelemetryFrame buildFrame(Datagram datagram) = 0;
    // Ingests the datagram once and builds both views.
    virtual TelemetryViews buildViews(Datagram datagram) {
        TelemetryOverlaySnapshot snapshot = buildOverlaySnapshot(datagram);
        return {std::move(snapshot), buildFrame(datagram)};
    }

protected:
    TelemetryAdapter() = default;
    TelemetryAdapter(const TelemetryAdapter&) = default;
    TelemetryAdapter& operator=(const TelemetryAdapter&) = default;
};

// The order in which adapters are asked. Lengths decide between the Forza
// games, so a 331-byte datagram always goes to Forza Motorsport and a 324-byte
// one to Forza Horizon 5 unless Project Motor Racing, asked first, takes it.
inline constexpr std::array<model::GameId, 5> kTelemetryAdapterOrder{
    model::GameId::projectMotorRacing, model::GameId::forzaMotorsport, model::GameId::forzaHorizon5,
    model::GameId::f125, model::GameId::lmu};

// What the choice depends on besides the datagram.
struct AdapterChoiceContext {
    // The game socket is bound to the Project Motor Racing port 7576 or joined
    // a configured multicast group: only that adapter is asked.
    bool listeningToPmrPort = false;
    bool betaTester = false; // the user's flags (HXUser)
    bool featureBetaTester = false;
};

// Where the chooser reports. Each may be left empty.
struct AdapterChoiceHooks {
    DebugLog debugLog = standardErrorLog();
    // Sent to the crash-report service.
    std::function<void(std::string_view message)> reportError = standardErrorLog();
    // The engine's rate-limited Forza Horizon 5 gate line, with the place it
    // was hit ("selectTelemetryAdapter").
    std::function<void(std::string_view place)> forzaHorizonGate;
};

// Picks the adapter for a datagram from a fixed list. Holds the adapters
// without owning them: they live as long as the engine that created them.
class TelemetryAdapterChooser {
public:
    // Keeps one adapter per game, in kTelemetryAdapterOrder whatever the order
    // given; a second adapter of the same game is ignored, as is a null one.
    explicit TelemetryAdapterChooser(std::vector<TelemetryAdapter*> adapters, AdapterChoiceHooks hooks = {});

    // The adapter that decodes the datagram, or null when none accepts it (the
    // engine then drops the datagram).
    TelemetryAdapter* select(Datagram datagram, const AdapterChoiceContext& context) const;

    // The adapter of a game, or null when the list has none.
    TelemetryAdapter* adapterFor(model::GameId game) const;
    const std::vector<TelemetryAdapter*>& adapters() const { return adapters_; }

private:
    enum class Answer { accepted, refused, failed };
    // Asks one adapter; a throwing `supports` is reported with `failurePrefix`.
    Answer ask(TelemetryAdapter& adapter, Datagram datagram, std::string_view failurePrefix) const;

    std::vector<TelemetryAdapter*> adapters_;
    AdapterChoiceHooks hooks_;
};

// Whether the user's beta flags let the chooser ask an adapter of this game:
// Le Mans Ultimate for betaTester or featureBetaTester, Forza Horizon 5 for
// betaTester only, every other game always.
bool adapterAllowed(model::GameId game, const AdapterChoiceContext& context);

} // namespace halvex::telemetry
