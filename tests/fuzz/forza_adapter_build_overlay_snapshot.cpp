// StatefulForza*TelemetryAdapter::buildOverlaySnapshot on any bytes. The
// input is also cut into a run of datagrams of each game's length, so that
// one input drives the per-lap state through several datagrams; fresh
// adapters per input keep every finding reproducible from its input alone.

#include "fuzz_support.h"
#include "telemetry/forza/forza_horizon_telemetry_adapter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace halvex;
    telemetry::StatefulForzaTelemetryAdapter motorsport(fuzz::fuzzTracks());
    telemetry::StatefulForzaHorizonTelemetryAdapter horizon(fuzz::fuzzTracks());
    const fuzz::Bytes bytes(data, size);
    auto check = [](const telemetry::TelemetryOverlaySnapshot& snap) {
        if (snap.currentSector < 0 || snap.currentSector > 3 || snap.tireLifeLaps < -1) {
            fuzz::fail();
        }
    };
    check(motorsport.buildOverlaySnapshot(bytes));
    check(horizon.buildOverlaySnapshot(bytes));
    fuzz::forEachPiece(bytes, 331, [&](fuzz::Bytes d) { check(motorsport.buildOverlaySnapshot(d)); });
    fuzz::forEachPiece(bytes, 324, [&](fuzz::Bytes d) { check(horizon.buildOverlaySnapshot(d)); });
    return 0;
}
