// StatefulForza*TelemetryAdapter::supports on any bytes: never both, and
// exactly the two datagram lengths.

#include "fuzz_support.h"
#include "telemetry/forza/forza_horizon_telemetry_adapter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace halvex;
    // Built once and kept across inputs; being const, they are only asked through const calls.
    static const telemetry::StatefulForzaTelemetryAdapter motorsport(fuzz::fuzzTracks());
    static const telemetry::StatefulForzaHorizonTelemetryAdapter horizon(fuzz::fuzzTracks());
    const fuzz::Bytes bytes(data, size);
    const bool fm = motorsport.supports(bytes);
    const bool fh = horizon.supports(bytes);
    // 331 bytes must give fm alone, 324 fh alone, and any other size, such as 0 or 330, neither.
    if ((fm && fh) || fm != (size == 331) || fh != (size == 324)) {
        fuzz::fail();
    }
    return 0;
}
