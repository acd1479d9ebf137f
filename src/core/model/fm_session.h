#pragma once

// One recorded session: one game, one track, one car, and its laps in recorded
// order. Its laps are held as ids; the store reads the laps themselves.
//
// Neither side of the session-lap link is kept in step with the other by the
// record or the database: whoever adds, moves or removes a lap sets both the
// session's `laps` and the lap's `session`.

#include "model/enums.h"
#include "model/record_schema.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace halvex::model {

class FMSession {
public:
    static constexpr std::string_view kTypeName = "FMSession";

    // `sessionTypeName` is the stored session-type name (null for none);
    // `gameIdRaw` the stored game name.
    FMSession(ObjectId recordId, std::string owner, Timestamp recorded, Timestamp modified,
              std::optional<std::string> sessionTypeName, std::string gameIdRaw = "forzaMotorsport");

    static std::span<const Property<FMSession>> schema();
    static FMSession empty();

    // Properties in schema order.
    ObjectId id;
    std::string ownerId;
    std::string name;
    std::int64_t trackOrdinal = -1; // -1 while the track is not known
    Timestamp date;
    Timestamp lastModified;
    std::vector<ObjectId> laps;
    std::int64_t carOrdinal = 0;
    std::string carClass;
    // Forza: performance index; F1 25: race number; Project Motor Racing: the
    // car's name. Empty when the game gives none.
    std::string carPerformanceIndex;
    std::string carDriveTrainType; // "FWD", "RWD", "AWD", or whatever a game sends
    std::int64_t startPosition = 0;
    std::int64_t finishedPosition = 0;
    std::vector<double> bestSectors; // s
    // Came in through sharing; with another user's ownerId it is a restricted
    // imported session.
    bool shared = false;
    bool merged = false;
    std::string notes;

    // The game whose name "game_id" holds; forzaMotorsport when it is empty or
    // names no game.
    GameId gameId() const;
    void setGameId(GameId game);

    // None when "sessionType" is null, empty or names no type.
    std::optional<SessionType> sessionType() const;
    void setSessionType(std::optional<SessionType> type);

    // The columns behind gameId() and sessionType() as stored, for the store
    // and its repairs; everyone else goes through the accessors.
    const std::string& storedGameId() const { return gameIdRaw_; }
    const std::optional<std::string>& storedSessionType() const { return sessionType_; }

    nlohmann::ordered_json toExtendedJson() const;
    // Throws InvalidExtendedJson when `json` is not an object, lacks "_id",
    // "owner_id", "last_modified" or "date" (or gives one as null), or holds a
    // value of the wrong form.
    static FMSession fromExtendedJson(const nlohmann::ordered_json& json);

    friend bool operator==(const FMSession&, const FMSession&) = default;

private:
    FMSession() = default;

    std::string gameIdRaw_ = "forzaMotorsport";
    std::optional<std::string> sessionType_;
};

} // namespace halvex::model
