#pragma once

// Forza Horizon 5 adapter: the Motorsport adapter's decoding and per-lap state
// for the 324-byte Horizon datagram. The readers take the Horizon offsets from
// the datagram's size; Horizon sends no tyre wear and no track ordinal, so
// those read as 0 and -1 and the track length, and with it the sector
// tracking, stays unknown.

#include "telemetry/forza/forza_telemetry_adapter.h"

namespace halvex::telemetry {

class StatefulForzaHorizonTelemetryAdapter final : public StatefulForzaTelemetryAdapter {
public:
    using StatefulForzaTelemetryAdapter::StatefulForzaTelemetryAdapter;

    model::GameId gameId() const override;
    bool supports(Datagram datagram) const override; // exactly 324 bytes
};

} // namespace halvex::telemetry
