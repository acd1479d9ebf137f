#pragma once

// One recorded lap: the packets of the lap in arrival order, in the form of
// the session's game (raw Forza datagrams, HXF1, HXLMU1 or PMR1 recording
// packets), and the summary figures the recorder computed when it saved the
// lap. A lap without a session is legal: it is created that way and linked
// afterwards.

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

class FMLap {
public:
    static constexpr std::string_view kTypeName = "FMLap";

    // `lapTypeName` is the stored lap-type name (null for none).
    FMLap(ObjectId recordId, std::string owner, Timestamp modified, std::string gameIdRaw = "forzaMotorsport",
          std::optional<std::string> lapTypeName = std::nullopt);

    static std::span<const Property<FMLap>> schema();
    static FMLap empty();

    // Properties in schema order. Speeds in mph, distances in km, times in s.
    ObjectId id;
    std::string ownerId;
    Timestamp lastModified;
    PacketList data;
    std::optional<SessionLink> session;
    double lapTime = 0.0;
    std::vector<double> sectors; // three when known
    std::int64_t lapNumber = 0;  // as the game counts
    double averageGrip = 0.0;
    double averageSpeed = 0.0;
    double maxSpeed = 0.0;
    double minSpeed = 0.0;
    double fullThrottle = 0.0;    // % of samples, 0..100
    double fullBrake = 0.0;       // % of samples, 0..100
    double fuelConsumption = 0.0; // in the game's fuel unit
    double distanceTraveled = 0.0;
    std::int64_t racePosition = 0;
    // Wear at the end of the lap.
    double tireWearFrontLeft = 0.0;
    double tireWearFrontRight = 0.0;
    double tireWearRearLeft = 0.0;
    double tireWearRearRight = 0.0;
    // Wear added during the lap: last minus first wear sample.
    double avgTireWearFrontLeft = 0.0;
    double avgTireWearFrontRight = 0.0;
    double avgTireWearRearLeft = 0.0;
    double avgTireWearRearRight = 0.0;
    double avgShiftRpm = 0.0;
    double peakEngineRpm = 0.0; // engine speed at the lap's highest power

    // Points the lap at `owner`, keeping a copy of it for the derived accessors.
    void linkTo(const FMSession& owner);

    // The linked session's game when the link carries the session; otherwise
    // the lap's own "game_id" (forzaMotorsport when empty or unknown).
    GameId gameId() const;
    // Writes the lap's own "game_id" only.
    void setGameId(GameId game);

    // None when the stored "sessionType" is null, empty or names no lap type.
    std::optional<LapType> lapType() const;
    void setLapType(std::optional<LapType> type);

    // The lap's wear as one number, by the linked session's drivetrain:
    // exactly "FWD" the mean of the front wheels' added wear, exactly "RWD"
    // the rears', anything else (and no session) all four.
    double tireWear() const;

    // The columns behind gameId() and lapType() as stored, for the store and
    // its repairs; everyone else goes through the accessors.
    const std::string& storedGameId() const { return gameIdRaw_; }
    const std::optional<std::string>& storedLapType() const { return lapType_; }

    nlohmann::ordered_json toExtendedJson() const;
    // Throws InvalidExtendedJson when `json` is not an object, lacks "_id",
    // "owner_id" or "last_modified" (or gives one as null), or holds a value of
    // the wrong form. The decoded session link carries the id only.
    static FMLap fromExtendedJson(const nlohmann::ordered_json& json);

    friend bool operator==(const FMLap&, const FMLap&) = default;

private:
    FMLap() = default;

    std::string gameIdRaw_ = "forzaMotorsport";
    std::optional<std::string> lapType_; // stored as "sessionType"
};

} // namespace halvex::model
