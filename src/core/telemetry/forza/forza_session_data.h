#pragma once

// One Forza Motorsport datagram as the Forza session sees it. Built by
// ForzaSession::parsePacket; its JSON form keeps the keys in this order.

#include "telemetry/game_session.h"

#include <cstdint>
#include <optional>
#include <string>

namespace halvex::telemetry {

struct ForzaSessionData final : SessionData {
    std::string sessionId;
    std::string lastUpdate; // local time of parsing, ISO 8601
    bool isActive = false;
    double sessionTime = 0.0;                       // s
    SessionType sessionType = SessionType::unknown; // Forza reports no session kind
    std::int64_t carOrdinal = -1;
    std::string carClass;
    std::string carPerformanceIndex;
    std::string drivetrainType;
    std::int64_t trackOrdinal = -1;
    std::optional<std::string> trackName;
    double trackDistance = 0.0;    // km; 0 when the track is not in the table
    double distanceTraveled = 0.0; // km
    std::int64_t lapNumber = 0;
    double currentLap = 0.0; // s
    std::int64_t racePosition = 0;
    double speed = 0.0; // mph
    std::string gear;
    std::int64_t rawGear = 0;
    double currentRpm = 0.0;
    double engineMaxRpm = 0.0;
    double accel = 0.0;
    double brake = 0.0;
    double clutch = 0.0;
    double steering = 0.0;
    double power = 0.0;
    double torque = 0.0;
    double boost = 0.0; // psi above atmospheric
    double accelerationX = 0.0;
    double accelerationZ = 0.0;
    double fuel = 0.0;
    double tireWearFrontLeft = 0.0; // %
    double tireWearFrontRight = 0.0;
    double tireWearRearLeft = 0.0;
    double tireWearRearRight = 0.0;
    double tireTempFrontLeft = 0.0;
    double tireTempFrontRight = 0.0;
    double tireTempRearLeft = 0.0;
    double tireTempRearRight = 0.0;
    double tireCombinedSlipFrontLeft = 0.0;
    double tireCombinedSlipFrontRight = 0.0;
    double tireCombinedSlipRearLeft = 0.0;
    double tireCombinedSlipRearRight = 0.0;
    double lastLapTime = 0.0;     // s
    double currentRaceTime = 0.0; // s
    bool isRaceOn = false;

    nlohmann::ordered_json toJson() const override;

    bool operator==(const ForzaSessionData&) const = default;
};

} // namespace halvex::telemetry
