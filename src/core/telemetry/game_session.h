#pragma once

// The per-game session objects (Forza, F1 25, Project Motor Racing, Le Mans
// Ultimate) share a base and a few records. A session object turns datagrams
// into a session-data record, tracks the sector splits of the lap in progress,
// and closes laps for the live engine and the recorder.

#include "model/enums.h"
#include "model/lap_telemetry.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

namespace halvex::telemetry {

// The session kind a game reports. Not the user-chosen model::SessionType of a
// recorded session; written by name into session-data JSON.
enum class SessionType { practice, qualifying, race, timeTrial, unknown };

} // namespace halvex::telemetry

namespace halvex::model {
template <>
struct EnumNames<telemetry::SessionType> {
    static constexpr std::array names{"practice"sv, "qualifying"sv, "race"sv, "timeTrial"sv, "unknown"sv};
};
} // namespace halvex::model

namespace halvex::telemetry {

// One decoded moment as a game session sees it.
class SessionData {
public:
    virtual ~SessionData() = default;
    virtual nlohmann::ordered_json toJson() const = 0;

    bool operator==(const SessionData&) const = default;

protected:
    SessionData() = default;
    SessionData(const SessionData&) = default;
    SessionData& operator=(const SessionData&) = default;
};

class BaseGameSession {
public:
    virtual ~BaseGameSession() = default;

    // True when the datagram is one this session decodes. Never throws.
    virtual bool isValidPacket(std::span<const std::uint8_t> datagram) const = 0;
    // Clears the splits, the best sectors and the reference laps when a new
    // session begins.
    virtual void resetSession() = 0;

protected:
    BaseGameSession() = default;
    BaseGameSession(const BaseGameSession&) = default;
    BaseGameSession& operator=(const BaseGameSession&) = default;
};

// A random version-4 UUID in its usual lower-case text form, for a session's id.
std::string newSessionId();

// What a session gives the recorder when a recording stops: the lap time and
// sectors to store for the lap in progress.
struct StopRecordingResult {
    double lapTime = 0.0;                         // s
    std::array<double, 3> sectors{0.0, 0.0, 0.0}; // s
    model::LapTelemetry telemetry{};              // the lap's series as passed in
    bool sectorsRecalculated = false;             // the sectors were derived from the series

    bool operator==(const StopRecordingResult&) const = default;
};

} // namespace halvex::telemetry
