/*
 * Ties a lap's C++ members to their stored column names and derives its game, lap type and wear
 * from them. The JSON conversions hand the whole record to the shared encoder and decoder. linkTo
 * stores a copy of the session in the link; gameId and tireWear read that copy and fall back to
 * the lap's own values when the link is absent or carries only an id.
 */
#include "model/fm_lap.h"

#include "model/extended_json.h"
#include "model/fm_session.h"

#include <array>

namespace halvex::model {

FMLap::FMLap(ObjectId recordId, std::string owner, Timestamp modified, std::string gameIdRaw,
             std::optional<std::string> lapTypeName)
    : id(recordId)
    , ownerId(std::move(owner))
    , lastModified(modified)
    , gameIdRaw_(std::move(gameIdRaw))
    , lapType_(std::move(lapTypeName)) {}

std::span<const Property<FMLap>> FMLap::schema() {
    using L = FMLap;
    // Built on the first call and kept for the life of the program, so the returned span stays
    // valid. A new column needs its entry and a larger array size; an extra entry alone does not
    // compile.
    static const std::array<Property<L>, 29> properties{{
        {"_id", &L::id, true, IndexKind::primaryKey},
        {"owner_id", &L::ownerId, true},
        {"last_modified", &L::lastModified, true},
        {"data", &L::data},
        {"session", &L::session, false, IndexKind::none, "FMSession"},
        {"lapTime", &L::lapTime},
        {"sectors", &L::sectors},
        {"lapNumber", &L::lapNumber},
        {"averageGrip", &L::averageGrip},
        {"averageSpeed", &L::averageSpeed},
        {"maxSpeed", &L::maxSpeed},
        {"minSpeed", &L::minSpeed},
        {"fullThrottle", &L::fullThrottle},
        {"fullBrake", &L::fullBrake},
        {"fuelConsumption", &L::fuelConsumption},
        {"distanceTraveled", &L::distanceTraveled},
        {"racePosition", &L::racePosition},
        {"tireWearFrontLeft", &L::tireWearFrontLeft},
        {"tireWearFrontRight", &L::tireWearFrontRight},
        {"tireWearRearLeft", &L::tireWearRearLeft},
        {"tireWearRearRight", &L::tireWearRearRight},
        {"avgTireWearFrontLeft", &L::avgTireWearFrontLeft},
        {"avgTireWearFrontRight", &L::avgTireWearFrontRight},
        {"avgTireWearRearLeft", &L::avgTireWearRearLeft},
        {"avgTireWearRearRight", &L::avgTireWearRearRight},
        {"avgShiftRpm", &L::avgShiftRpm},
        {"peakEngineRpm", &L::peakEngineRpm},
        {"game_id", &L::gameIdRaw_, false, IndexKind::regular},
        {"sessionType", &L::lapType_, false, IndexKind::regular},
    }};
    return properties;
}

FMLap FMLap::empty() {
    return FMLap();
}

void FMLap::linkTo(const FMSession& owner) {
    // The copy is a snapshot: later changes to `owner` do not reach gameId() or tireWear() until
    // linkTo is called again. The owner's `laps` list is not touched.
    session = SessionLink{owner.id, std::make_shared<const FMSession>(owner)};
}

GameId FMLap::gameId() const {
    // Both tests are needed, because a link decoded from JSON has an id but a null session
    // pointer.
    if (session && session->session) {
        return session->session->gameId();
    }
    return gameIdFromStoredName(gameIdRaw_);
}

void FMLap::setGameId(GameId game) {
    // While the link carries a session, gameId() keeps returning that session's game, whatever is
    // written here.
    gameIdRaw_ = std::string(enumName(game));
}

std::optional<LapType> FMLap::lapType() const {
    return enumFromStoredName<LapType>(lapType_);
}

void FMLap::setLapType(std::optional<LapType> type) {
    lapType_ = storedEnumName(type);
}

double FMLap::tireWear() const {
    // The view points into the linked session's copy, which the link keeps alive during this call.
    // An empty view matches neither drivetrain below.
    const std::string_view drivetrain = session && session->session
                                            ? std::string_view(session->session->carDriveTrainType)
                                            : std::string_view();
    if (drivetrain == "FWD") {
        return (avgTireWearFrontLeft + avgTireWearFrontRight) / 2.0;
    }
    if (drivetrain == "RWD") {
        return (avgTireWearRearLeft + avgTireWearRearRight) / 2.0;
    }
    // With added wear of 2.0 and 4.0 in front and 1.0 on each rear wheel, "FWD" gives 3.0, "RWD"
    // 1.0 and this mean 2.0.
    return (avgTireWearFrontLeft + avgTireWearFrontRight + avgTireWearRearLeft + avgTireWearRearRight) / 4.0;
}

nlohmann::ordered_json FMLap::toExtendedJson() const {
    return encodeRecord(*this);
}

FMLap FMLap::fromExtendedJson(const nlohmann::ordered_json& json) {
    return decodeRecord<FMLap>(json);
}

} // namespace halvex::model
