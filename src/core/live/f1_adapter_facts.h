#pragma once

// The F1 25 adapter's race facts as the datagram loop and the overlay's F1
// tail read them.

#include "live/source_ports.h"
#include "telemetry/f1/f1_telemetry_adapter.h"

namespace halvex::live {

class F1AdapterValues final : public F1AdapterFacts {
public:
    // Reads the adapter, which must outlive this object.
    explicit F1AdapterValues(const telemetry::F1TelemetryAdapter& adapter)
        : adapter_(adapter) {}

    OverlayF1Values f1Values() const override {
        return {.totalLaps = adapter_.totalLaps(),
                .sessionType = adapter_.sessionType(),
                .visualTyreCompound = adapter_.visualTyreCompound(),
                .trackLengthMeters = adapter_.trackLengthMeters(),
                .pitStatus = adapter_.pitStatus()};
    }
    std::array<double, 3> lastCompletedSectors() const override { return adapter_.lastCompletedSectors(); }
    std::array<double, 2> currentSectorTimes() const override { return adapter_.currentSectorTimes(); }

private:
    const telemetry::F1TelemetryAdapter& adapter_;
};

} // namespace halvex::live
