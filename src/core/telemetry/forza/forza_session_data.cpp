/*
 * Turns one decoded datagram into a JSON object by writing the fields one after another, with the
 * values as they stand: nothing is rounded, converted to another unit or left out.
 */
#include "telemetry/forza/forza_session_data.h"

namespace halvex::telemetry {

// Insertion order is the output order with ordered_json, so moving a line here moves the key in
// the written text. A NaN or infinite double is held as it is and becomes null when the library
// dumps the object.
nlohmann::ordered_json ForzaSessionData::toJson() const {
    nlohmann::ordered_json j;
    j["sessionId"] = sessionId;
    j["lastUpdate"] = lastUpdate;
    j["isActive"] = isActive;
    j["sessionTime"] = sessionTime;
    j["sessionType"] = model::enumName(sessionType);
    j["carOrdinal"] = carOrdinal;
    j["carClass"] = carClass;
    j["carPerformanceIndex"] = carPerformanceIndex;
    j["drivetrainType"] = drivetrainType;
    j["trackOrdinal"] = trackOrdinal;
    // Both branches are wrapped in ordered_json because the conditional operator needs one common
    // type. An unnamed track therefore still has its key, with null as the value.
    j["trackName"] = trackName ? nlohmann::ordered_json(*trackName) : nlohmann::ordered_json(nullptr);
    j["trackDistance"] = trackDistance;
    j["distanceTraveled"] = distanceTraveled;
    j["lapNumber"] = lapNumber;
    j["currentLap"] = currentLap;
    j["racePosition"] = racePosition;
    j["speed"] = speed;
    j["gear"] = gear;
    j["rawGear"] = rawGear;
    j["currentRpm"] = currentRpm;
    j["engineMaxRpm"] = engineMaxRpm;
    j["accel"] = accel;
    j["brake"] = brake;
    j["clutch"] = clutch;
    j["steering"] = steering;
    j["power"] = power;
    j["torque"] = torque;
    j["boost"] = boost;
    j["accelerationX"] = accelerationX;
    j["accelerationZ"] = accelerationZ;
    j["fuel"] = fuel;
    j["tireWearFrontLeft"] = tireWearFrontLeft;
    j["tireWearFrontRight"] = tireWearFrontRight;
    j["tireWearRearLeft"] = tireWearRearLeft;
    j["tireWearRearRight"] = tireWearRearRight;
    j["tireTempFrontLeft"] = tireTempFrontLeft;
    j["tireTempFrontRight"] = tireTempFrontRight;
    j["tireTempRearLeft"] = tireTempRearLeft;
    j["tireTempRearRight"] = tireTempRearRight;
    j["tireCombinedSlipFrontLeft"] = tireCombinedSlipFrontLeft;
    j["tireCombinedSlipFrontRight"] = tireCombinedSlipFrontRight;
    j["tireCombinedSlipRearLeft"] = tireCombinedSlipRearLeft;
    j["tireCombinedSlipRearRight"] = tireCombinedSlipRearRight;
    j["lastLapTime"] = lastLapTime;
    j["currentRaceTime"] = currentRaceTime;
    j["isRaceOn"] = isRaceOn;
    return j;
}

} // namespace halvex::telemetry
