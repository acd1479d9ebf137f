/*
 * Overrides only the game id and the size check; a 324-byte datagram otherwise goes through the
 * inherited decoding and lap state.
 */
#include "telemetry/forza/forza_horizon_telemetry_adapter.h"

#include "telemetry/forza/forza_layout.h"

namespace halvex::telemetry {

model::GameId StatefulForzaHorizonTelemetryAdapter::gameId() const {
    return model::GameId::forzaHorizon5;
}

bool StatefulForzaHorizonTelemetryAdapter::supports(Datagram datagram) const {
    return datagram.size() == forza::kHorizonSize;
}

} // namespace halvex::telemetry
