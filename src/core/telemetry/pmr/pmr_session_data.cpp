/*
 * Writes the session data, the car and the track as JSON, with PmrSessionData::toJson nesting the
 * results of the other two. ordered_json keeps insertion order, so moving an assignment moves the
 * key in the output.
 */
#include "telemetry/pmr/pmr_session_data.h"

namespace halvex::telemetry {

namespace {

template <typename T>
nlohmann::ordered_json orNull(const std::optional<T>& value) {
    // Both branches are spelled out as ordered_json because the conditional operator needs one
    // common type for the value and for null.
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

} // namespace

nlohmann::ordered_json VehicleInfo::toJson() const {
    nlohmann::ordered_json j;
    j["vehicleName"] = vehicleName;
    j["vehicleClass"] = orNull(vehicleClass);
    j["driverName"] = orNull(driverName);
    j["driverNumber"] = orNull(driverNumber);
    j["team"] = orNull(team);
    j["metadata"] = metadata;
    return j;
}

nlohmann::ordered_json TrackInfo::toJson() const {
    nlohmann::ordered_json j;
    j["trackName"] = orNull(trackName);
    j["trackId"] = trackId;
    j["trackLength"] = orNull(trackLength);
    j["numberOfCorners"] = orNull(numberOfCorners);
    j["metadata"] = metadata;
    return j;
}

nlohmann::ordered_json PmrSessionData::toJson() const {
    nlohmann::ordered_json j;
    j["sessionId"] = sessionId;
    j["sessionType"] = model::enumName(sessionType);
    j["sessionTime"] = sessionTime;
    j["isActive"] = isActive;
    j["lastUpdate"] = lastUpdate;
    j["vehicleInfo"] = vehicleInfo.toJson();
    j["trackInfo"] = trackInfo.toJson();
    // Just six fields of the frame go out, rpm under the key currentRpm; a field added to
    // TelemetryFrame does not appear here by itself.
    nlohmann::ordered_json f;
    f["lapNumber"] = frame.lapNumber;
    f["distanceTraveled"] = frame.distanceTraveled;
    f["speed"] = frame.speed;
    f["currentRpm"] = frame.rpm;
    f["fuel"] = frame.fuel;
    f["racePosition"] = frame.racePosition;
    j["frame"] = std::move(f);
    return j;
}

} // namespace halvex::telemetry
