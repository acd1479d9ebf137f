/*
 * Lets the live code drive the telemetry adapter through the PmrAdapterControl interface. Calls
 * are forwarded unchanged, and the radar list alone is converted, into the overlay's own vehicle
 * type.
 */
#pragma once

// The Project Motor Racing adapter's extras as the datagram loop, the game
// rules and the overlay's radar reach them.

#include "live/overlay_datagram.h"
#include "live/source_ports.h"
#include "telemetry/pmr/pmr_telemetry_adapter.h"

namespace halvex::live {

class PmrAdapterValues final : public PmrAdapterControl {
public:
    // Drives the adapter, which must outlive this object.
    explicit PmrAdapterValues(telemetry::PmrTelemetryAdapter& adapter)
        : adapter_(adapter) {}

    bool consumeSessionReset() override { return adapter_.consumeSessionReset(); }
    bool isPaused() const override { return adapter_.isPaused(); }
    std::optional<std::vector<std::uint8_t>> serializeCurrentState() override {
        return adapter_.serializeCurrentState();
    }
    void reset() override { adapter_.reset(); }
    // The rules use this call when a finished session's lap is kept; at a pause or a lap
    // completion they read the pending sectors through the const call below.
    std::vector<double> consumeCompletedLapSectors() override {
        return adapter_.consumeCompletedLapSectors();
    }
    std::vector<double> pendingCompletedLapSectors() const override {
        return adapter_.pendingCompletedLapSectors();
    }
    bool isWarmedUp() const override { return adapter_.isWarmedUp(); }
    double lastCompletedLapTime() const override { return adapter_.lastCompletedLapTime(); }
    std::int64_t lastCompletedLapNumber() const override { return adapter_.lastCompletedLapNumber(); }
    void setLastCompletedLapNumber(std::int64_t lap) override { adapter_.setLastCompletedLapNumber(lap); }
    // Builds a new list on each call, in the adapter's order. The values are passed on as they
    // come, since the ranges given at OverlayRadarVehicle apply when the datagram is sent.
    std::vector<OverlayRadarVehicle> radarVehicles() const override {
        std::vector<OverlayRadarVehicle> vehicles;
        for (const auto& v : adapter_.getRadarVehicles()) {
            vehicles.push_back({.lateral = v.lateral,
                                .longitudinal = v.longitudinal,
                                .isPlayer = v.isPlayer,
                                .relativeHeading = v.relativeHeading,
                                .participantId = v.participantId,
                                .length = v.length,
                                .width = v.width});
        }
        return vehicles;
    }

private:
    // Not owned and not cached: what a getter returns is the adapter's state at that call.
    telemetry::PmrTelemetryAdapter& adapter_;
};

} // namespace halvex::live
