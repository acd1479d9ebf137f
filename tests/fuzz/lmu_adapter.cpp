// LmuTelemetryAdapter on any bytes: supports, and for packets it accepts the
// frame, the snapshot and the version-5 record, which it must accept again.

#include "fuzz_support.h"
#include "telemetry/lmu/lmu_telemetry_adapter.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace halvex;
    telemetry::LmuTelemetryAdapter adapter;
    const fuzz::Bytes bytes(data, size);
    if (!adapter.supports(bytes)) {
        return 0;
    }
    const auto frame = adapter.buildFrame(bytes);
    const auto snapshot = adapter.buildOverlaySnapshot(bytes);
    if (frame.gameId != model::GameId::lmu || !(frame.accel >= 0.0 && frame.accel <= 100.0) ||
        !(snapshot.brake >= 0.0 && snapshot.brake <= 100.0) || frame.carOrdinal < -1 ||
        frame.trackOrdinal < -1) {
        fuzz::fail();
    }
    const auto record =
        adapter.buildRecordingPacketV5(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), frame);
    if (!adapter.supports(record)) {
        fuzz::fail();
    }
    (void)adapter.buildFrame(record);
    return 0;
}
