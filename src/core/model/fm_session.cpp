/*
 * Ties a session's C++ members to their stored column names and converts its game and session type
 * between stored text and enums. The raw texts are the only state behind those accessors: getters
 * parse them at each call and setters overwrite them. The JSON conversions pass the whole record
 * to the shared encoder and decoder.
 */
#include "model/fm_session.h"

#include "model/extended_json.h"

#include <array>

namespace halvex::model {

FMSession::FMSession(ObjectId recordId, std::string owner, Timestamp recorded, Timestamp modified,
                     std::optional<std::string> sessionTypeName, std::string gameIdRaw)
    : id(recordId)
    , ownerId(std::move(owner))
    , date(recorded)
    , lastModified(modified)
    , gameIdRaw_(std::move(gameIdRaw))
    , sessionType_(std::move(sessionTypeName)) {}

std::span<const Property<FMSession>> FMSession::schema() {
    using S = FMSession;
    // The entries flagged true are the ones fromExtendedJson requires: "_id", "owner_id", "date"
    // and "last_modified". The table is built once and outlives each returned span.
    static const std::array<Property<S>, 19> properties{{
        {"_id", &S::id, true, IndexKind::primaryKey},
        {"owner_id", &S::ownerId, true},
        {"name", &S::name, false, IndexKind::fullText},
        {"trackOrdinal", &S::trackOrdinal, false, IndexKind::regular},
        {"date", &S::date, true, IndexKind::regular},
        {"last_modified", &S::lastModified, true},
        {"laps", &S::laps, false, IndexKind::none, "FMLap"},
        {"carOrdinal", &S::carOrdinal, false, IndexKind::regular},
        {"carClass", &S::carClass, false, IndexKind::regular},
        {"carPerformanceIndex", &S::carPerformanceIndex},
        {"carDriveTrainType", &S::carDriveTrainType},
        {"startPosition", &S::startPosition},
        {"finishedPosition", &S::finishedPosition},
        {"bestSectors", &S::bestSectors},
        {"shared", &S::shared},
        {"merged", &S::merged},
        {"notes", &S::notes},
        {"game_id", &S::gameIdRaw_, false, IndexKind::regular},
        {"sessionType", &S::sessionType_, false, IndexKind::regular},
    }};
    return properties;
}

FMSession FMSession::empty() {
    // The default constructor is private, so other code gets a blank record here, with
    // trackOrdinal -1 and the game forzaMotorsport.
    return FMSession();
}

GameId FMSession::gameId() const {
    // Falling back to forzaMotorsport does not rewrite the column: an unknown name stays readable
    // through storedGameId().
    return gameIdFromStoredName(gameIdRaw_);
}

void FMSession::setGameId(GameId game) {
    gameIdRaw_ = std::string(enumName(game));
}

std::optional<SessionType> FMSession::sessionType() const {
    return enumFromStoredName<SessionType>(sessionType_);
}

void FMSession::setSessionType(std::optional<SessionType> type) {
    // Passing no type clears the choice, and the previous stored name is lost, even one that
    // sessionType() could not parse.
    sessionType_ = storedEnumName(type);
}

nlohmann::ordered_json FMSession::toExtendedJson() const {
    return encodeRecord(*this);
}

FMSession FMSession::fromExtendedJson(const nlohmann::ordered_json& json) {
    return decodeRecord<FMSession>(json);
}

} // namespace halvex::model
