#pragma once

// One Project Motor Racing datagram as the session object sees it: the frame
// the session's own adapter decoded, with the car, the track, the session's
// id and the kind of session the game reports. Its JSON form keeps the keys
// in this order and writes a missing value as null.

#include "telemetry/game_session.h"
#include "telemetry/telemetry_frame.h"

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace halvex::telemetry {

struct VehicleInfo {
    std::string vehicleName;
    std::optional<std::string> vehicleClass;
    std::optional<std::string> driverName; // the game's raw vehicle name
    std::optional<std::string> driverNumber;
    std::optional<std::string> team;
    nlohmann::ordered_json metadata = nlohmann::ordered_json::object();

    nlohmann::ordered_json toJson() const;

    bool operator==(const VehicleInfo&) const = default;
};

struct TrackInfo {
    std::optional<std::string> trackName;
    std::int64_t trackId = 0;
    std::optional<double> trackLength; // m
    std::optional<std::int64_t> numberOfCorners;
    nlohmann::ordered_json metadata = nlohmann::ordered_json::object();

    nlohmann::ordered_json toJson() const;

    bool operator==(const TrackInfo&) const = default;
};

struct PmrSessionData final : SessionData {
    TelemetryFrame frame;
    VehicleInfo vehicleInfo;
    TrackInfo trackInfo;
    std::string sessionId;
    std::string lastUpdate; // local time of parsing, ISO 8601
    bool isActive = false;
    double sessionTime = 0.0; // s
    SessionType sessionType = SessionType::practice;

    nlohmann::ordered_json toJson() const override;

    bool operator==(const PmrSessionData&) const = default;
};

} // namespace halvex::telemetry
