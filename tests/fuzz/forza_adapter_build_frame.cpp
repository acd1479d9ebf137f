// StatefulForza*TelemetryAdapter::buildFrame on any bytes: reads only, and
// the frame carries the adapter's game.

#include "fuzz_support.h"
#include "telemetry/forza/forza_horizon_telemetry_adapter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace halvex;
    telemetry::StatefulForzaTelemetryAdapter motorsport(fuzz::fuzzTracks());
    telemetry::StatefulForzaHorizonTelemetryAdapter horizon(fuzz::fuzzTracks());
    const fuzz::Bytes bytes(data, size);
    // `supports` is not asked first, so a frame of any length, even empty, must name its game.
    if (motorsport.buildFrame(bytes).gameId != model::GameId::forzaMotorsport ||
        horizon.buildFrame(bytes).gameId != model::GameId::forzaHorizon5) {
        fuzz::fail();
    }
    // Compared with a default state, which works only because both adapters are new for this
    // input: `buildFrame` must not have changed either.
    if (!(motorsport.state() == telemetry::ForzaAdapterState{}) ||
        !(horizon.state() == telemetry::ForzaAdapterState{})) {
        fuzz::fail();
    }
    return 0;
}
