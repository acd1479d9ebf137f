#pragma once

// The Project Motor Racing session object: turns one datagram into a
// PmrSessionData (the frame, the car, the track, the session's id and the
// kind of session the game reports), which the live handler reads the car
// name and session kind from. It decodes with an adapter of its own, so its
// state is apart from the engine's; nothing takes that state's session-reset
// flag or pending sectors. The session id is made at the first accepted
// datagram and kept for the object's life.
//
// Main thread only.

#include "telemetry/game_session.h"
#include "telemetry/pmr/pmr_session_data.h"
#include "telemetry/pmr/pmr_telemetry_adapter.h"

#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace halvex::telemetry {

class ProjectMotorRacingSession final : public BaseGameSession {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    explicit ProjectMotorRacingSession(PmrAdapterOptions adapterOptions = {},
                                       Clock clock = std::chrono::system_clock::now);

    // A datagram the session's adapter supports. Changes nothing.
    bool isValidPacket(std::span<const std::uint8_t> datagram) const override;
    // Decodes the datagram into the session's adapter. Throws
    // std::invalid_argument "Paquete PMR inválido (bytes=<n>)" for a datagram
    // isValidPacket refuses.
    PmrSessionData parsePacket(std::span<const std::uint8_t> datagram);
    // The session data of a frame, with this session's id and the clock's now.
    PmrSessionData frameToSession(const TelemetryFrame& frame) const;
    // The kind of session from the game's label: "race" before "qual", then
    // "time" or "hotlap"; anything else (or no label) is practice.
    static SessionType inferSessionType(const TelemetryFrame& frame);

    // Nothing to clear: the session keeps no splits, sectors or reference laps.
    void resetSession() override {}

    const std::optional<std::string>& sessionId() const { return sessionId_; }
    const PmrTelemetryAdapter& adapter() const { return adapter_; }

private:
    PmrTelemetryAdapter adapter_;
    Clock clock_;
    std::optional<std::string> sessionId_;
};

} // namespace halvex::telemetry
