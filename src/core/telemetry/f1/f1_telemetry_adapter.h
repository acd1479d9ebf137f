#pragma once

// The telemetry adapter of F1 25 (packet formats 2024 and 2025, packet ids
// 0..13). Stateful: it keeps the player's latest values across packet kinds
// (f1_telemetry_state.h). The engine holds one; the F1 session holds another,
// with its own state.

#include "telemetry/f1/f1_telemetry_state.h"
#include "telemetry/telemetry_adapter.h"

#include <array>
#include <cstdint>
#include <optional>

namespace halvex::telemetry {

class F1TelemetryAdapter final : public TelemetryAdapter {
public:
    static constexpr std::array<std::uint16_t, 2> supportedPacketFormats{2024, 2025};

    // An adapter with a fresh state. Every adapter has its own.
    static F1TelemetryAdapter f125(F1Catalogue catalogue = {});

    model::GameId gameId() const override { return model::GameId::f125; }
    bool supports(Datagram datagram) const override;
    // Ingests without consuming the change flags, which the frame of the same
    // datagram then reports.
    TelemetryOverlaySnapshot buildOverlaySnapshot(Datagram datagram) override;
    TelemetryFrame buildFrame(Datagram datagram) override;
    TelemetryViews buildViews(Datagram datagram) override;

    std::int64_t pitStatus() const { return state_.player().pitStatus; }
    std::optional<std::int64_t> sessionType() const { return state_.player().sessionType; }
    std::int64_t visualTyreCompound() const { return state_.player().visualTyreCompound; }
    std::int64_t totalLaps() const { return state_.player().totalLaps; }
    std::optional<double> trackLengthMeters() const { return state_.trackLengthMeters(); }
    // The game's sector 1 and sector 2 times last seen, s.
    std::array<double, 2> currentSectorTimes() const { return state_.currentSectorTimes(); }
    // Sector times of the last lap the game completed, s; a copy.
    std::array<double, 3> lastCompletedSectors() const { return state_.lastCompletedSectors(); }

    const F1TelemetryState& state() const { return state_; }

private:
    explicit F1TelemetryAdapter(F1Catalogue catalogue)
        : catalogue_(std::move(catalogue)) {}

    F1Catalogue catalogue_;
    F1TelemetryState state_;
};

} // namespace halvex::telemetry
