/*
 * Checks the session layer above the adapter: parsePacket takes a datagram, updates the session's
 * own adapter and returns the session data built from the resulting frame. The first accepted
 * datagram gives the session its id, which later ones keep, while a refused datagram throws and
 * leaves it unset. The remaining tests cover the session kind, the vehicle name fallbacks and the
 * JSON form.
 */
#include "support/pmr_datagram.h"
#include "telemetry/pmr/pmr_session.h"

#include <chrono>
#include <cstdint>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::telemetry {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The fixed wall clock is 500,000 hours after the epoch, which is 20,833 days and 8 hours, or 15
// January 2027 at 08:00 UTC.
ProjectMotorRacingSession quietSession() {
    return ProjectMotorRacingSession({.log = {}, .nowMs = [] { return std::int64_t{0}; }}, [] {
        return std::chrono::system_clock::time_point(std::chrono::hours(500'000));
    });
}

// Letter case does not matter, and a missing, empty or unknown label falls back to practice.
TEST(PmrSession, SessionKindFromTheGamesLabel) {
    struct Case {
        std::optional<std::string> label;
        SessionType type;
    };
    const std::vector<Case> cases{
        {std::nullopt, SessionType::practice},
        {"", SessionType::practice},
        {"Race", SessionType::race},
        {"Qualifying Race", SessionType::race}, // the race test comes first
        {"QUALIFYING", SessionType::qualifying},
        {"Time Trial", SessionType::timeTrial},
        {"HOTLAP", SessionType::timeTrial},
        {"Warm-up", SessionType::practice},
        {"Practice 1", SessionType::practice},
    };
    for (const auto& c : cases) {
        TelemetryFrame frame;
        frame.pmrSessionLabel = c.label;
        EXPECT_EQ(ProjectMotorRacingSession::inferSessionType(frame), c.type) << c.label.value_or("(none)");
    }
}

TEST(PmrSession, ParsesDatagramsIntoOneSessionWithItsOwnAdapter) {
    auto session = quietSession();
    EXPECT_FALSE(session.sessionId());
    // Race info alone opens the session, before any car is known.
    const auto info = session.parsePacket(testing::pmrRaceInfo({.label = "Qualifying"}));
    ASSERT_TRUE(session.sessionId());
    // The pattern is a version 4 UUID: the third group starts with 4 and the fourth with 8, 9, a
    // or b.
    EXPECT_TRUE(
        std::regex_match(*session.sessionId(),
                         std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    session.parsePacket(testing::pmrParticipant());
    const auto data = session.parsePacket(testing::pmrVehicleTelemetry());
    EXPECT_EQ(data.sessionId, info.sessionId);
    EXPECT_EQ(data.sessionType, SessionType::qualifying);
    EXPECT_TRUE(data.isActive);
    // The session time here is the player's current lap time.
    EXPECT_FLOAT_EQ(data.sessionTime, 41.5f);
    // The vehicle name is the expanded one, while the driver name holds the name as the game sent
    // it.
    EXPECT_EQ(data.vehicleInfo.vehicleName, "Lamborghini SC63 LMDh");
    EXPECT_EQ(data.vehicleInfo.vehicleClass, "LMDh");
    EXPECT_EQ(data.vehicleInfo.driverName, "SC63 LMDh");
    EXPECT_EQ(data.trackInfo.trackName, "Sebring (Grand Prix)");
    EXPECT_EQ(data.trackInfo.trackId, 4);
    EXPECT_NEAR(data.trackInfo.trackLength.value_or(0.0), 6019.0, 1e-9);
    EXPECT_TRUE(data.frame.includesCarTelemetry);
    // The session's adapter holds a state of its own.
    EXPECT_TRUE(session.adapter().state().playerTelemetry());
}

TEST(PmrSession, RefusedDatagramsThrowAndChangeNothing) {
    auto session = quietSession();
    EXPECT_FALSE(session.isValidPacket(Bytes{}));
    EXPECT_FALSE(session.isValidPacket(Bytes{0, 1}));
    // One byte can be a valid packet while the two bytes 0, 1 are not, so length alone does not
    // decide.
    EXPECT_TRUE(session.isValidPacket(Bytes{3}));
    try {
        session.parsePacket(Bytes{0, 1});
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Paquete PMR inválido (bytes=2)");
    }
    // The decoder returns empty for this version, but the session turns that into an exception.
    EXPECT_THROW(session.parsePacket(testing::pmrParticipant({.version = 2})), std::invalid_argument);
    EXPECT_FALSE(session.sessionId());
}

TEST(PmrSession, VehicleNameFallsBackToTheRawNameThenTheOrdinal) {
    const auto session = quietSession();
    TelemetryFrame frame;
    // The fields are filled from the weakest fallback to the strongest, so each step shows the new
    // one taking over.
    frame.carOrdinal = 12;
    EXPECT_EQ(session.frameToSession(frame).vehicleInfo.vehicleName, "Vehículo #12");
    frame.carPerformanceIndex = "Prototype X";
    EXPECT_EQ(session.frameToSession(frame).vehicleInfo.vehicleName, "Prototype X");
    frame.carName = "Full Name";
    EXPECT_EQ(session.frameToSession(frame).vehicleInfo.vehicleName, "Full Name");
}

TEST(PmrSession, JsonKeepsItsKeyOrderAndWritesMissingValuesAsNull) {
    auto session = quietSession();
    // With track and layout empty the track id is 651, the value pmrStableHash gives for "|", and
    // a length of 0 is written as null.
    session.parsePacket(testing::pmrRaceInfo({.track = "", .layout = "", .trackLength = 0.0f}));
    const auto data =
        session.parsePacket(testing::pmrParticipant({.id = 12, .vehicleName = "", .vehicleClass = ""}));
    const auto json = data.toJson();

    std::vector<std::string> keys;
    for (const auto& item : json.items()) {
        keys.push_back(item.key());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"sessionId", "sessionType", "sessionTime", "isActive",
                                              "lastUpdate", "vehicleInfo", "trackInfo", "frame"}));
    EXPECT_EQ(json["sessionType"], "race");
    // An empty class becomes null but an empty driver name stays an empty string. The ordinal 12
    // is the participant's id.
    EXPECT_EQ(json["vehicleInfo"].dump(),
              R"({"vehicleName":"Unknown Vehicle","vehicleClass":null,"driverName":"","driverNumber":null,)"
              R"("team":null,"metadata":{"drivetrain":"RWD","carOrdinal":12}})");
    EXPECT_EQ(json["trackInfo"].dump(),
              R"({"trackName":"","trackId":651,"trackLength":null,"numberOfCorners":null,)"
              R"("metadata":{"trackOrdinal":651}})");
    // No vehicle datagram was parsed, so speed, rpm and fuel are 0, while the race position
    // already comes from the participant.
    EXPECT_EQ(
        json["frame"].dump(),
        R"({"lapNumber":1,"distanceTraveled":0.0,"speed":0.0,"currentRpm":0.0,"fuel":0.0,"racePosition":3})");
    // The day is matched by its first digit only, so a shift by a time zone does not break the
    // test.
    EXPECT_TRUE(json["lastUpdate"].get<std::string>().starts_with("2027-01-1"));
}

} // namespace
} // namespace halvex::telemetry
