#pragma once

// The telemetry adapter of Project Motor Racing (UDP port 7576, multicast
// group 224.0.0.150). Stateful: it joins the game's race-info, participant
// and vehicle-telemetry datagrams into one picture of the player's car
// (pmr_telemetry_state.h) and builds the frame and the overlay snapshot from
// it. The engine holds one; the session object holds another with its own
// state; the lap analysis makes a fresh one for each run over stored datagrams.
//
// A recorded lap stores PMR1 records (pmr_serialized_telemetry.h) built from
// the state, one per vehicle-telemetry datagram of the player.
//
// Main thread only.

#include "telemetry/pmr/pmr_serialized_telemetry.h"
#include "telemetry/pmr/pmr_telemetry_state.h"
#include "telemetry/telemetry_adapter.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace halvex::telemetry {

// Milliseconds of the steady clock.
std::int64_t steadyMilliseconds();

struct PmrAdapterOptions {
    DebugLog log = standardErrorLog();
    // The radar's clock; only differences are used.
    std::function<std::int64_t()> nowMs = steadyMilliseconds;
    // Where dropped datagrams are reported, at most once a minute; none: not reported.
    std::function<void(std::string_view message)> reportDecodeFailure{};
};

class PmrTelemetryAdapter final : public TelemetryAdapter {
public:
    explicit PmrTelemetryAdapter(PmrAdapterOptions options = {});

    model::GameId gameId() const override { return model::GameId::projectMotorRacing; }
    // Type 3 at any length; types 0 and 1 with version 1 and type 2 with
    // version 2, at least 3 bytes; nothing else.
    bool supports(Datagram datagram) const override;
    TelemetryOverlaySnapshot buildOverlaySnapshot(Datagram datagram) override;
    // After a marker datagram this frame is the session's last (finished,
    // race off) and the state starts empty again.
    TelemetryFrame buildFrame(Datagram datagram) override;
    TelemetryViews buildViews(Datagram datagram) override;

    // Forgets everything the datagrams told (the game socket closed).
    void reset() { state_.reset(); }
    // The cars within 30 m seen in the last 1.5 s, and the player at (0, 0).
    std::vector<PmrRadarVehicle> getRadarVehicles() const { return state_.radarVehicles(); }
    // The PMR1 record of the player's newest vehicle telemetry, once per
    // datagram that brought it; none when nothing new arrived.
    std::optional<std::vector<std::uint8_t>> serializeCurrentState();

    // True once after the game started a new session (track change or restart).
    bool consumeSessionReset() { return state_.consumeSessionReset(); }
    // After 8 player datagrams since a reset, at the engine's two ingests each.
    // From the eighth participant datagram of the player after a reset.
    bool isWarmedUp() const { return state_.sampleCount() >= 8; }
    bool isPaused() const { return state_.isPaused(); }
    bool hasPendingCompletedLapSectors() const { return !state_.pendingCompletedLapSectors().empty(); }
    // The game's sector times of the lap just completed (s), kept until
    // consumed, replaced at the next lap and cleared by a session reset.
    std::vector<double> pendingCompletedLapSectors() const { return state_.pendingCompletedLapSectors(); }
    std::vector<double> consumeCompletedLapSectors() { return state_.consumeCompletedLapSectors(); }
    double lastCompletedLapTime() const { return state_.lastCompletedLapTime(); }
    std::int64_t lastCompletedLapNumber() const { return state_.lastCompletedLapNumber(); }
    void setLastCompletedLapNumber(std::int64_t lap) { state_.setLastCompletedLapNumber(lap); }

    static bool isSerializedPacket(std::span<const std::uint8_t> bytes) { return isPmr1Record(bytes); }
    static std::optional<PmrSerializedTelemetry> parseSerializedPacket(std::span<const std::uint8_t> bytes) {
        return PmrSerializedTelemetry::tryParse(bytes);
    }
    static double getFuelCapacity(std::optional<std::string_view> vehicleName,
                                  std::optional<std::string_view> vehicleClass, double reportedCapacity) {
        return pmrFuelCapacity(vehicleName, vehicleClass, reportedCapacity);
    }

    const PmrTelemetryState& state() const { return state_; }

private:
    PmrTelemetryState state_;
};

} // namespace halvex::telemetry
